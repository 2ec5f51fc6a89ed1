import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// A whole practice through the program's window in its shooting mode, on a simulated sensor with
// a shooter in front of it: home, a new shooter, the sensor, a target and distance, calibration
// with three shots, a series of ten, and home again. The training database then holds the
// session with ten shots where the aim of the simulated shooter puts them. A picture of every
// step.
Item {
    id: root
    width: 100
    height: 100

    // The program's main window when the build has it, else a window of the same kind around
    // the shooting view, which is what the main window shows in its shooting mode.
    Component {
        id: shootingWindowComponent
        Window {
            id: appWindow
            width: 1200
            height: 800
            visible: true
            color: app.style.colors.windowBackground

            ShootingView {
                anchors.fill: parent
            }
        }
    }

    TestCase {
        id: testCase
        name: "Practice"
        when: windowShown

        property var win: null
        property string address
        // One cycle of the simulated shooter, in packets: off the target, settling on the shot
        // point, following through (longer than the second after a shot that ends an aiming)
        // and off again.
        readonly property var pace: ({ raise: 20, settle: 120, follow: 150, lower: 30, spread: 4 })
        readonly property int cycle: pace.raise + pace.settle + pace.follow + pace.lower

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function cleanup() {
            if (win) {
                win.close()
                win.destroy()
                win = null
            }
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.discardSessions()
        }

        function range() {
            return app.ranges.get(0)
        }

        // The page the first range's pane shows.
        function page() {
            var loader = Util.findByName(win.contentItem, "pageLoader")
            return loader ? loader.item : null
        }

        function pageIs(file) {
            tryVerify(function() {
                var p = page()
                return p && String(Util.findByName(win.contentItem, "pageLoader").source).indexOf(file + ".qml") >= 0
            }, 5000, "the page " + file)
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
            return page()
        }

        function part(name) {
            var item = Util.findByName(page(), name)
            verify(item, name)
            return item
        }

        function click(name) {
            var item = part(name)
            verify(item.enabled, name + " enabled")
            mouseClick(item)
        }

        function save(name) {
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
            grabImage(win.contentItem).save(testHook.outputPath(name))
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // The shooter's script, a burst at a time. The sensor object decodes a packet as it is
        // sent; one pass of the event loop after each burst runs what the samples left to it,
        // as it runs between a real sensor's reads.
        function advance(packets) {
            var sent = 0
            while (sent < packets) {
                var burst = Math.min(20, packets - sent)
                var n = testHook.advanceShooter(address, burst)
                verify(n === burst, "the sensor streams")
                sent += n
                wait(0)
            }
        }

        // The state a step asked for is configured, and the sensor's clock is past the moment
        // in which its object drops the samples after a configuration.
        function awaitStream(state) {
            tryCompare(range().hardware, "state", state)
            tryVerify(function() { return testHook.sensorConfigured(address) })
            verify(testHook.passDropWindow(address))
        }

        function test_wholePractice() {
            var hardware = range().hardware
            address = testHook.plugSensor({ port: "practice", testClock: true })
            var sensor = testHook.sensorObject(address)
            verify(testHook.startShooter(address, pace, false))

            app.mode = 0 // the shooting view
            var mainWindow = Qt.createComponent("qrc:/qml/MainWindow.qml")
            if (mainWindow.status === Component.Ready)
                win = createTemporaryObject(mainWindow, root, { width: 1200, height: 800 })
            else
                win = createTemporaryObject(shootingWindowComponent, root)
            verify(win)
            tryCompare(win, "visible", true)
            win.requestActivate()
            tryCompare(win, "active", true)
            range().gotoHome()

            // Home.
            pageIs("RangeView_UndefinedMode")
            save("practice_1_home.png")
            click("newPracticeButton")

            // A new shooter, typed into the pop-up.
            pageIs("RangeView_PracticeMode_SelectShooterStep")
            click("addButton")
            var popup = part("addShooterPopup")
            tryCompare(popup, "opened", true)
            var field = Util.findByName(popup, "nameField")
            tryCompare(field, "activeFocus", true)
            typeText("Practice Walker")
            save("practice_2_add_shooter.png")
            mouseClick(Util.findByName(popup, "addButton"))
            tryCompare(popup, "visible", false)
            compare(range().session.shooter.name, "Practice Walker")
            var list = part("listShooters")
            tryCompare(list, "currentIndex", app.storage.sortedShooters.indexOf(range().session.shooter))
            save("practice_3_shooter.png")
            click("continueButton")

            // The sensor, once it has started.
            pageIs("RangeView_PracticeMode_ConfigureHardwareStep")
            tryCompare(sensor, "initialized", true)
            compare(page().device, sensor)
            save("practice_4_sensor.png")
            click("continueButton")
            compare(hardware.device, sensor)

            // The target, picked in the grid, and its distance.
            pageIs("RangeView_PracticeMode_SelectTargetStep")
            var grid = part("selectorLoader").item
            var target = null
            var row = -1
            for (var i = 0; i < app.filteredTargets.count && !target; ++i) {
                var candidate = app.filteredTargets.get(i)
                if (candidate.distances.length > 1 && candidate.scoreCalculator) {
                    target = candidate
                    row = i
                }
            }
            verify(target, "a target with a choice of distances")
            grid.positionViewAtIndex(row, GridView.Contain)
            verify(testHook.drawFrame(grid), "the window drew a frame")
            mouseClick(grid.itemAtIndex(row))
            compare(range().session.targetDescriptor, target)
            var distance = target.distances[1]
            var distanceButton = Util.findFirst(part("distanceFlow"), function(node) {
                return node.checkable === true && node.text === distance.display
            })
            mouseClick(distanceButton)
            verify(range().session.distance.isEqual(distance))
            save("practice_5_target.png")
            click("continueButton")

            // Calibration with three shots of the simulated shooter.
            pageIs("RangeView_PracticeMode_CalibrationStep")
            awaitStream(Hardware.Calibration)
            tryVerify(function() { return hardware.calibrationSensitiveDiameterInPixels > 0 })
            advance(3 * cycle)
            compare(testHook.shooterShots(address), 3)
            tryCompare(hardware.calibrationAimings, "count", 3)
            compare(Util.findByName(page(), "calibrationShots").count, 3)
            save("practice_6_calibration.png")
            click("continueButton")

            // A series of ten.
            pageIs("RangeView_PracticeMode_ShootingStep")
            awaitStream(Hardware.Shooting)
            var offset = Qt.point(hardware.calibrationOffset.x, hardware.calibrationOffset.y)
            var mmPerPixel = hardware.pixelsPerMm
            verify(isFinite(mmPerPixel) && mmPerPixel > 0)
            advance(10 * cycle)
            compare(testHook.shooterShots(address), 13)
            var session = range().session
            tryCompare(session.shots, "count", 10)
            save("practice_7_shooting.png")
            // The shot list and the target take the keys without a click into them.
            compare(range().selectedShot, session.shots.get(9))
            keyClick(Qt.Key_Home)
            compare(range().selectedShot, session.shots.get(0))
            var mainTarget = part("mainTarget")
            keyClick(Qt.Key_Plus)
            tryVerify(function() { return mainTarget.zoomLevel > 1 }, 2000, "zoomed in")
            var uuid = session.uuid
            click("stopButton")

            // Home again; the session is in the database.
            pageIs("RangeView_UndefinedMode")
            save("practice_8_home_again.png")
            var stored = testHook.storedSessions()
            var found = null
            for (i = 0; i < stored.length; ++i) {
                if (stored[i].uuid === uuid)
                    found = stored[i]
            }
            verify(found, "the session is stored")
            compare(found.shooter, "Practice Walker")
            compare(found.target, target.uuid)
            compare(found.distance, distance.display)
            compare(found.shots.length, 10)
            // Each breach lies where the shooter's aim rested when the shot fell, seen from the
            // calibrated centre at the target's scale.
            for (i = 0; i < 10; ++i) {
                var aim = testHook.shooterShotPoint(address, 3 + i)
                var x = (offset.x - aim.x) * mmPerPixel
                var y = (offset.y - aim.y) * mmPerPixel
                var shot = found.shots[i]
                verify(Math.abs(shot.x - x) < 0.1 && Math.abs(shot.y - y) < 0.1,
                       "shot %1 at %2, %3 instead of %4, %5".arg(i).arg(shot.x).arg(shot.y).arg(x).arg(y))
            }
        }
    }
}
