import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// A practice through the program's main window on a simulated sensor while the training database
// refuses every write: the range's message line and the event log say that the practice could not
// be saved and why, in sentences with their stops, the shooter goes on shooting, and once the
// database takes writes again the next aiming stores every shot of the practice. A picture of the
// message.
Item {
    id: root
    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "PracticeRefused"
        when: windowShown

        property var win: null
        property string address
        readonly property var pace: ({ raise: 20, settle: 120, follow: 150, lower: 30, spread: 4 })
        readonly property int cycle: pace.raise + pace.settle + pace.follow + pace.lower

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function cleanup() {
            testHook.setStoreReadOnly(false)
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

        function click(name) {
            var item = Util.findByName(page(), name)
            verify(item, name)
            verify(item.enabled, name + " enabled")
            mouseClick(item)
        }

        // A burst at a time, with one pass of the event loop after each, as between a real
        // sensor's reads.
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

        function awaitStream(state) {
            tryCompare(range().hardware, "state", state)
            tryVerify(function() { return testHook.sensorConfigured(address) })
            verify(testHook.passDropWindow(address))
        }

        function test_refusedPracticeIsShownAndKept() {
            verify(app.storage.addShooter("Refused Walker"))
            app.lastShooterName = "Refused Walker"
            address = testHook.plugSensor({ port: "refused", testClock: true })
            var sensor = testHook.sensorObject(address)
            verify(testHook.startShooter(address, pace, false))

            app.mode = 0 // the shooting view
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            win = createTemporaryObject(component, root, { width: 1200, height: 800 })
            verify(win)
            tryCompare(win, "visible", true)
            win.requestActivate()
            tryCompare(win, "active", true)
            range().gotoHome()

            pageIs("RangeView_UndefinedMode")
            click("newPracticeButton")
            pageIs("RangeView_PracticeMode_SelectShooterStep")
            compare(range().session.shooter.name, "Refused Walker")
            click("continueButton")
            pageIs("RangeView_PracticeMode_ConfigureHardwareStep")
            tryCompare(sensor, "initialized", true)
            click("continueButton")
            pageIs("RangeView_PracticeMode_SelectTargetStep")
            verify(range().session.targetDescriptor)
            click("continueButton")
            pageIs("RangeView_PracticeMode_CalibrationStep")
            awaitStream(Hardware.Calibration)
            tryVerify(function() { return range().hardware.calibrationSensitiveDiameterInPixels > 0 })
            advance(3 * cycle)
            tryCompare(range().hardware.calibrationAimings, "count", 3)
            click("continueButton")

            // Two shots while the database refuses every write.
            pageIs("RangeView_PracticeMode_ShootingStep")
            awaitStream(Hardware.Shooting)
            verify(testHook.setStoreReadOnly(true))
            advance(2 * cycle)
            var session = range().session
            tryCompare(session.shots, "count", 2)
            var box = Util.findByName(page(), "messageBox")
            var label = Util.findByName(page(), "messageLabel")
            verify(box && label)
            tryVerify(function() { return Util.isShown(box) })
            compare(label.text, "The practice could not be saved: the database file is read-only.")
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
            grabImage(win.contentItem).save(testHook.outputPath("practice_refused_message.png"))
            // The event log says it in a sentence of its own, without SQLite's words.
            var logged = []
            for (var i = 0; i < app.log.items.count; ++i) {
                var entry = app.log.items.get(i)
                if (entry.message.indexOf("Unable to save the session of ") === 0)
                    logged.push(entry.message)
            }
            compare(logged.length, 1, "the failure is in the event log once")
            var tail = ": the database file is read-only."
            compare(logged[0].substring(logged[0].length - tail.length), tail)

            // The database takes writes again: the next aiming stores the whole practice.
            verify(testHook.setStoreReadOnly(false))
            advance(cycle)
            tryCompare(session.shots, "count", 3)
            tryVerify(function() { return !Util.isShown(box) })
            compare(range().message, "")
            var uuid = session.uuid
            click("stopButton")
            pageIs("RangeView_UndefinedMode")
            var stored = testHook.storedSessions()
            var found = null
            for (i = 0; i < stored.length; ++i) {
                if (stored[i].uuid === uuid)
                    found = stored[i]
            }
            verify(found, "the session is stored")
            compare(found.shots.length, 3)
        }
    }
}
