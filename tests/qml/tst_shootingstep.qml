import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The shooting step on a simulated sensor: its buttons before and after the first shot, a new
// session only after confirmation, and the correction button, which always shows the range's
// correction state.
Item {
    id: appWindow
    width: 1000
    height: 700

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        RangeView_PracticeMode_ShootingStep {
            anchors.fill: parent
        }
    }

    Component {
        id: calibrationComponent
        RangeView_PracticeMode_CalibrationStep {
            anchors.fill: parent
        }
    }

    TestCase {
        id: testCase
        name: "ShootingStep"
        when: windowShown

        property var range: null
        property var hw: null
        property string address
        property int shooterNumber: 0

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            range = app.ranges.get(0)
            hw = range.hardware
            toShooting()
        }

        function cleanup() {
            range.gotoHome()
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.discardSessions()
        }

        // The sensor has the configuration of the state the range asked for, and its clock is
        // past the moment in which the sensor object drops samples after configuring it.
        function awaitStream() {
            tryVerify(function() { return testHook.sensorConfigured(address) })
            verify(testHook.passDropWindow(address))
        }

        // The packets are decoded as they are sent; one pass of the event loop runs what their
        // samples left to it, as between a real sensor's reads.
        function send(packets) {
            compare(testHook.sendPackets(address, packets), packets)
            wait(0)
        }

        // An aiming that rests on a sensor pixel, a shot, the follow-through and the aim off
        // the target.
        function shootAt(x, y, followThrough) {
            testHook.setAim(address, { x: x, y: y })
            send(60)
            testHook.fireShot(address)
            send(1)
            send(followThrough === undefined ? 120 : followThrough)
            testHook.setAim(address, { visible: false })
            send(30)
        }

        // Through calibration with one shot to the shooting step, waiting for the sensor there.
        function toShooting() {
            address = testHook.plugSensor({ port: "shooting", testClock: true })
            var sensor = testHook.sensorObject(address)
            tryCompare(sensor, "initialized", true)
            range.gotoHome()
            range.gotoPracticeMode()
            range.session.shooter = app.storage.addShooter("Shooting Shooter " + (++shooterNumber))
            range.gotoConfigureHardwareStep()
            app.connectDevice(range, sensor)
            range.gotoSelectTargetStep()
            range.session.targetDescriptor = app.filteredTargets.get(0)
            range.gotoCalibrationStep()
            compare(range.practiceStep, RangeData.CalibrationStep)
            awaitStream()
            testHook.setAim(address, { x: 376, y: 240 })
            send(60)
            testHook.fireShot(address)
            send(1)
            tryCompare(hw.calibrationAimings, "count", 1)
            testHook.setAim(address, { visible: false })
            send(30)
            range.acceptCalibration()
            compare(range.practiceStep, RangeData.ShootingStep)
            awaitStream()
        }

        function recordShot() {
            var shots = range.session.shots.count
            shootAt(370, 236)
            tryCompare(range.session.shots, "count", shots + 1)
        }

        function openPage() {
            var page = createTemporaryObject(pageComponent, content, { range: range })
            verify(page)
            verify(testHook.drawFrame(page), "the window drew a frame")
            return page
        }

        function part(item, name) {
            return Util.findByName(item, name)
        }

        function save(item, name) {
            verify(testHook.drawFrame(item), "the window drew a frame")
            grabImage(item).save(testHook.outputPath(name))
        }

        function test_buttonsBeforeAndAfterTheFirstShot() {
            var page = openPage()
            compare(part(page, "stopButton").enabled, true)
            compare(part(page, "calibrationButton").enabled, true)
            compare(part(page, "correctionButton").enabled, false)
            compare(part(page, "newSessionButton").enabled, false)

            recordShot()
            compare(part(page, "correctionButton").enabled, true)
            compare(part(page, "newSessionButton").enabled, true)
            save(page, "practice_shooting_one_shot.png")
        }

        function test_newSessionOnlyWhenConfirmed() {
            var storedBefore = testHook.storedSessions().length
            recordShot()
            var page = openPage()
            var session = range.session
            var listed = app.storage.sessions.count
            var button = part(page, "newSessionButton")

            mouseClick(button)
            var popup = button.popup
            verify(popup)
            tryCompare(popup, "opened", true)
            compare(popup.message, "Are you sure you want to restart session?")
            save(appWindow, "practice_shooting_new_session_question.png")
            mouseClick(Util.findByText(popup, "Cancel"))
            tryCompare(popup, "visible", false)
            compare(range.session, session)
            compare(session.shots.count, 1)
            compare(session.live, true)

            mouseClick(button)
            tryCompare(popup, "opened", true)
            mouseClick(Util.findByText(popup, "New session"))
            tryCompare(popup, "visible", false)
            verify(range.session !== session)
            // The old session is stored and stays listed with its shot; the new one is empty
            // and not stored before its first shot.
            compare(session.dirty, false)
            compare(session.live, false)
            var stored = testHook.storedSessions()
            compare(stored.length, storedBefore + 1)
            var mine = stored.filter(function(each) { return each.uuid === session.uuid })
            compare(mine.length, 1)
            compare(mine[0].shots.length, 1)
            compare(app.storage.sessions.count, listed + 1)
            compare(range.session.isEmpty, true)
            compare(range.session.shooter, session.shooter)
            compare(range.session.targetDescriptor, session.targetDescriptor)
            compare(button.enabled, false)
            compare(part(page, "correctionButton").enabled, false)
        }

        function test_makeCorrection() {
            recordShot()
            var page = openPage()
            var button = part(page, "correctionButton")
            var shot = range.session.shots.get(range.session.shots.count - 1)
            // A copy: a point read from a property stays bound to it.
            var offset = Qt.point(hw.calibrationOffset.x, hw.calibrationOffset.y)

            mouseClick(button)
            compare(hw.correctionMode, true)
            compare(button.checked, true)
            compare(range.selectedShot, shot)
            compare(range.message, "To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.")

            // The breach belongs where the target is clicked, left of the shot's.
            var target = part(page, "mainTarget")
            verify(target)
            var at = Qt.point(target.centerPx.x + (shot.breach.x - 20) * target.targetScale.x,
                              target.centerPx.y + shot.breach.y * target.targetScale.y)
            mousePress(target, at.x, at.y)
            mouseRelease(target, at.x, at.y)
            verify(Math.abs(hw.correctionPoint.x - (shot.breach.x - 20)) < 0.5)
            save(page, "practice_shooting_correction.png")

            mouseClick(button)
            compare(hw.correctionMode, false)
            compare(button.checked, false)
            compare(range.message, "")
            verify(hw.calibrationOffset.x !== offset.x || hw.calibrationOffset.y !== offset.y)
            compare(hw.correctionAllowed, false)
            compare(button.enabled, false)
        }

        // A click that starts no correction leaves the button showing the range's state: here
        // the range is no longer at its shooting step, so it refuses.
        function test_correctionRefusedShowsUnchecked() {
            recordShot()
            range.gotoCalibrationStep()
            compare(range.practiceStep, RangeData.CalibrationStep)
            compare(hw.correctionAllowed, true)
            var page = openPage()
            var button = part(page, "correctionButton")
            compare(button.enabled, true)
            mouseClick(button)
            compare(hw.correctionMode, false)
            compare(button.checked, false)
            // And it still follows the range afterwards.
            range.cancelCalibration()
            compare(range.practiceStep, RangeData.ShootingStep)
            mouseClick(button)
            compare(hw.correctionMode, true)
            compare(button.checked, true)
            range.abortCorrection()
            compare(button.checked, false)
        }

        // From here the calibration page offers the way back, with the session kept.
        function test_calibrationAndBack() {
            recordShot()
            var session = range.session
            var page = openPage()
            mouseClick(part(page, "calibrationButton"))
            compare(range.practiceStep, RangeData.CalibrationStep)
            var calibration = createTemporaryObject(calibrationComponent, content, { range: range })
            var back = part(calibration, "backButton")
            compare(back.text, "Back to Shooting")
            mouseClick(back)
            compare(range.practiceStep, RangeData.ShootingStep)
            compare(range.session, session)
        }
    }
}
