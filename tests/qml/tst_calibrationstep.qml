import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The calibration step on a simulated sensor: which view shows, the marks of the calibration
// shots and their mean, "Clear target", the view before the sensor is configured, and the
// limits of the trigger threshold.
Item {
    id: appWindow
    width: 800
    height: 700

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        RangeView_PracticeMode_CalibrationStep {
            anchors.fill: parent
        }
    }

    TestCase {
        id: testCase
        name: "CalibrationStep"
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
        }

        function cleanup() {
            range.gotoHome()
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.discardSessions()
            hw.microphoneThreshold = 15
        }

        // The range at its calibration step; with a sensor, once it streams in that state. A
        // shooter of its own for every test, so that no calibration stored by another test is
        // restored on the way.
        function toCalibration(withSensor) {
            var sensor = null
            if (withSensor) {
                address = testHook.plugSensor({ port: "calibration", testClock: true })
                sensor = testHook.sensorObject(address)
                tryCompare(sensor, "initialized", true)
            }
            range.gotoHome()
            range.gotoPracticeMode()
            range.session.shooter = app.storage.addShooter("Calibrating Shooter " + (++shooterNumber))
            range.gotoConfigureHardwareStep()
            if (sensor)
                app.connectDevice(range, sensor)
            range.gotoSelectTargetStep()
            range.session.targetDescriptor = app.filteredTargets.get(0)
            range.gotoCalibrationStep()
            compare(range.practiceStep, RangeData.CalibrationStep)
            if (sensor)
                awaitStream()
        }

        // The sensor has the configuration of the state the range asked for, and its clock is
        // past the moment in which the sensor object drops samples after configuring it. No
        // packet is sent meanwhile: the sensor has seen nothing in that state yet.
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

        // An aiming that rests on a sensor pixel, a shot, and the aim off the target.
        function shootAt(x, y) {
            var before = hw.calibrationAimings.count
            testHook.setAim(address, { x: x, y: y })
            send(60)
            testHook.fireShot(address)
            send(1)
            testHook.setAim(address, { visible: false })
            send(30)
            tryCompare(hw.calibrationAimings, "count", before + 1)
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

        function view(page) {
            return part(page, "viewLoader").item.objectName
        }

        function marks(page) {
            var repeater = part(page, "calibrationShots")
            var result = []
            for (var i = 0; i < repeater.count; ++i)
                result.push(repeater.itemAt(i))
            return result
        }

        // Until the sensor is configured for the target, the sensitive diameter is unknown:
        // only the disc shows, and nothing is scaled by an infinite factor.
        function test_beforeTheSensorIsConfigured() {
            toCalibration(false)
            compare(hw.calibrationSensitiveDiameterInPixels, 0)
            var page = openPage()
            compare(view(page), "calibrationView")
            var disc = part(page, "calibrationTarget")
            verify(disc.width > 0)
            compare(part(page, "sensorFrame").visible, false)
            compare(part(page, "clearButton").enabled, false)
            compare(part(page, "continueButton").enabled, false)
            compare(part(page, "backButton").text, "Back")
            save(page, "practice_calibration_unconfigured.png")
        }

        function test_viewChoice_data() {
            return [
                { tag: "preview off", preview: false, script: [], view: "calibrationView" },
                { tag: "preview off, aim within", preview: false, script: ["within"],
                  view: "calibrationView" },
                { tag: "nothing seen yet", preview: true, script: [], view: "previewHint" },
                { tag: "aim within", preview: true, script: ["within"], view: "previewImage" },
                { tag: "aim outside", preview: true, script: ["outside"], view: "previewHint" },
                { tag: "shot within, aim still within", preview: true, script: ["within", "shot"],
                  view: "previewImage" },
                { tag: "shot within, aim outside", preview: true, script: ["within", "shot", "outside"],
                  view: "previewShotImage" },
                { tag: "shot outside", preview: true, script: ["outside", "shot"], view: "previewHint" }
            ]
        }

        function test_viewChoice(data) {
            toCalibration(true)
            var page = openPage()
            if (data.preview) {
                mouseClick(part(page, "previewModeBox"))
                compare(range.calibrationPreviewMode, true)
                compare(part(page, "previewModeBox").checked, true)
                awaitStream()
            }
            for (var i = 0; i < data.script.length; ++i) {
                var step = data.script[i]
                if (step === "within")
                    testHook.setAim(address, { tilt: 0.02 })
                else if (step === "outside")
                    testHook.setAim(address, { tilt: 0.3 })
                else
                    testHook.fireShot(address)
                send(30)
            }
            tryCompare(part(page, "viewLoader").item, "objectName", data.view)
            if (data.tag === "shot within, aim outside")
                save(page, "practice_calibration_shot_picture.png")
            if (data.tag === "aim within")
                save(page, "practice_calibration_preview.png")
        }

        // A sensor that has seen nothing in the preview shows the hint, not the picture that
        // the sensor before it showed.
        function test_previewOfTheNextSensor() {
            toCalibration(true)
            var page = openPage()
            mouseClick(part(page, "previewModeBox"))
            awaitStream()
            testHook.setAim(address, { tilt: 0.02 })
            send(30)
            tryCompare(part(page, "viewLoader").item, "objectName", "previewImage")

            page.destroy()
            testHook.unplugSensor(address)
            toCalibration(true)
            page = openPage()
            mouseClick(part(page, "previewModeBox"))
            compare(range.calibrationPreviewMode, true)
            awaitStream()
            compare(part(page, "viewLoader").item.objectName, "previewHint")
        }

        function test_threeShotsAndClear() {
            toCalibration(true)
            var page = openPage()
            var points = [[380, 236], [384, 240], [378, 244]]
            for (var i = 0; i < points.length; ++i)
                shootAt(points[i][0], points[i][1])
            var shown = marks(page)
            compare(shown.length, 3)
            // Only the last shot is drawn in the active colour.
            for (i = 0; i < 3; ++i) {
                verify(Qt.colorEqual(shown[i].color, i === 2 ? app.style.colors.activeBreach
                                                             : app.style.colors.breach))
            }
            // Each mark stands on its shot, scaled from sensor pixels about the disc's centre.
            var disc = part(page, "calibrationTarget")
            var k = disc.width / hw.calibrationSensitiveDiameterInPixels
            for (i = 0; i < 3; ++i) {
                var shotPoint = hw.calibrationAimings.get(i).shotPoint
                var centre = shown[i].mapToItem(disc, shown[i].width / 2, shown[i].height / 2)
                fuzzyCompare(centre.x, disc.width / 2 + k * shotPoint.x, 0.01)
                fuzzyCompare(centre.y, disc.height / 2 + k * shotPoint.y, 0.01)
            }
            var cross = part(page, "averageCrossHorizontal")
            verify(cross.visible)
            var crossCentre = cross.mapToItem(disc, cross.width / 2, cross.height / 2)
            fuzzyCompare(crossCentre.x, disc.width / 2 + k * hw.calibrationAveragePoint.x, 0.01)
            fuzzyCompare(crossCentre.y, disc.height / 2 + k * hw.calibrationAveragePoint.y, 0.01)
            // The cursor follows an aim that sees the target.
            testHook.setAim(address, { x: 376, y: 240 })
            send(5)
            tryCompare(part(page, "calibrationCursor"), "visible", true)
            compare(part(page, "continueButton").enabled, true)
            // With room to spare, the ends of the sensitivity scale read whole.
            tryCompare(part(page, "maxSensitivityLabel"), "truncated", false)
            tryCompare(part(page, "minSensitivityLabel"), "truncated", false)
            save(page, "practice_calibration_three_shots.png")

            mouseClick(part(page, "clearButton"))
            compare(marks(page).length, 0)
            compare(cross.visible, false)
            compare(part(page, "clearButton").enabled, false)
            compare(part(page, "continueButton").enabled, false)

            testHook.setAim(address, { visible: false })
            send(30)
            shootAt(376, 240)
            shown = marks(page)
            compare(shown.length, 1)
            verify(Qt.colorEqual(shown[0].color, app.style.colors.activeBreach))
            verify(cross.visible)

            mouseClick(part(page, "continueButton"))
            compare(range.practiceStep, RangeData.ShootingStep)
        }

        // The threshold keeps to what the sensor takes: a value beyond the ends shows at the
        // nearer end and becomes that end, set before or while the page is open.
        function test_thresholdLimits_data() {
            return [
                { tag: "lowest", threshold: 15, shown: 15 },
                { tag: "inside", threshold: 1000, shown: 1000 },
                { tag: "highest", threshold: 4095, shown: 4095 },
                { tag: "below", threshold: 3, shown: 15 },
                { tag: "zero", threshold: 0, shown: 15 },
                { tag: "above", threshold: 5000, shown: 4095 }
            ]
        }

        function test_thresholdLimits(data) {
            toCalibration(false)
            hw.microphoneThreshold = data.threshold
            var page = openPage()
            var slider = part(page, "thresholdSlider")
            compare(slider.value, data.shown)
            compare(hw.microphoneThreshold, data.shown)
            hw.microphoneThreshold = data.threshold
            compare(slider.value, data.shown)
            compare(hw.microphoneThreshold, data.shown)
        }

        function test_thresholdSliderEnds() {
            toCalibration(false)
            hw.microphoneThreshold = 1000
            var page = openPage()
            var slider = part(page, "thresholdSlider")
            mouseDrag(slider, slider.width / 2, slider.height / 2, -slider.width, 0)
            compare(hw.microphoneThreshold, 15)
            mouseDrag(slider, slider.width / 2, slider.height / 2, slider.width, 0)
            compare(hw.microphoneThreshold, 4095)
        }
    }
}
