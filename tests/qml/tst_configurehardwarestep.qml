import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The sensor step: every sensor with the first status that applies, a sensor that another range
// works with, and which sensors "Continue" binds to the range.
Item {
    id: appWindow
    width: 800
    height: 500

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        RangeView_PracticeMode_ConfigureHardwareStep {
            anchors.fill: parent
        }
    }

    TestCase {
        id: testCase
        name: "ConfigureHardwareStep"
        when: windowShown

        property var range: null
        property var otherRange: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            range = app.ranges.get(0)
            toSensorStep(range)
        }

        function cleanup() {
            if (otherRange) {
                app.ranges.remove(otherRange)
                otherRange = null
            }
            range.gotoHome()
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.discardSessions()
        }

        function toSensorStep(r) {
            r.gotoHome()
            r.gotoPracticeMode()
            r.session.shooter = app.storage.addShooter("Sensor Tester")
            r.gotoConfigureHardwareStep()
            compare(r.practiceStep, RangeData.ConfigureHardwareStep)
        }

        function openPage(r) {
            var page = createTemporaryObject(pageComponent, content, { range: r })
            verify(page)
            verify(testHook.drawFrame(page), "the window drew a frame")
            return page
        }

        function part(page, name) {
            return Util.findByName(page, name)
        }

        function lineOf(page, row) {
            var list = part(page, "listDevices")
            return Util.findByName(list.itemAtIndex(row), "deviceLine").text
        }

        function plugStarted(options) {
            var address = testHook.plugSensor(options || {})
            verify(address !== "")
            var sensor = testHook.sensorObject(address)
            verify(sensor)
            return sensor
        }

        function save(page, name) {
            verify(testHook.drawFrame(page), "the window drew a frame")
            grabImage(page).save(testHook.outputPath(name))
        }

        // A second range that works with the sensor: it took it at its own sensor step.
        function takeInOtherRange(sensor) {
            tryCompare(sensor, "initialized", true)
            app.newRange()
            otherRange = app.ranges.get(app.ranges.count - 1)
            toSensorStep(otherRange)
            app.connectDevice(otherRange, sensor)
            otherRange.gotoSelectTargetStep()
            compare(otherRange.practiceStep, RangeData.SelectTargetStep)
            compare(otherRange.hardware.serialNumber, sensor.serialNumber)
        }

        function test_noSensor() {
            var page = openPage(range)
            var list = part(page, "listDevices")
            compare(list.count, 0)
            verify(Util.isShown(part(page, "noDevicesLabel")))
            compare(part(page, "continueButton").enabled, false)
            compare(page.device, null)
            save(page, "practice_sensor_none.png")
        }

        // One status at most, the first that applies; a sensor of the same number as the one
        // another range holds is in use only once it has started.
        function test_statusLine_data() {
            var inUse = "1-0-255-16-2-3-4-5"
            return [
                { tag: "no status", device: {}, line: "VELKO KR (s/n: 9-9-9)" },
                { tag: "starting up", device: { name: "", serialNumber: "", initialized: false },
                  line: " (s/n: )" },
                { tag: "unsupported before updating",
                  device: { unsupportedHardware: true, updating: true, updateStatusText: "Writing" },
                  line: "VELKO KR - The device is not supported by this version of software (s/n: 9-9-9)" },
                { tag: "updating before service",
                  device: { updating: true, updateStatusText: "Writing firmware",
                            hardwareServiceRequired: true },
                  line: "VELKO KR - Writing firmware (s/n: 9-9-9)" },
                // Before the sensor has told its name: named by what is known, and no dash.
                { tag: "updating before the name is known",
                  device: { name: "", updating: true, updateStatusText: "Writing firmware" },
                  line: "Writing firmware (s/n: 9-9-9)" },
                { tag: "updating before name and serial number are known",
                  device: { name: "", serialNumber: "", updating: true,
                            updateStatusText: "Writing firmware" },
                  line: "Writing firmware" },
                { tag: "updating without a stage text",
                  device: { updating: true, hardwareServiceRequired: true, firmwareUpgradeRequired: true },
                  line: "VELKO KR (s/n: 9-9-9)" },
                { tag: "service before outdated",
                  device: { hardwareServiceRequired: true, firmwareUpgradeRequired: true },
                  line: "VELKO KR - Service required. Please contact VELKO tech support (s/n: 9-9-9)" },
                { tag: "outdated before not responding",
                  device: { firmwareUpgradeRequired: true, startupFailed: true, initialized: false },
                  line: "VELKO KR - The device firmware is outdated. Please update to latest version (s/n: 9-9-9)" },
                { tag: "not responding before update",
                  device: { startupFailed: true, initialized: false, firmwareUpdateAvailable: true },
                  line: "VELKO KR - The device did not respond while starting up (s/n: 9-9-9)" },
                { tag: "outdated before in use",
                  device: { firmwareUpgradeRequired: true, serialNumber: inUse },
                  line: "VELKO KR - The device firmware is outdated. Please update to latest version (s/n: " + inUse + ")" },
                { tag: "in use before update",
                  device: { serialNumber: inUse, firmwareUpdateAvailable: true },
                  line: "VELKO KR - This device is already used in another window (s/n: " + inUse + ")" },
                { tag: "not started is not in use",
                  device: { serialNumber: inUse, initialized: false },
                  line: "VELKO KR (s/n: " + inUse + ")" },
                { tag: "update available",
                  device: { firmwareUpdateAvailable: true, firmwareStubVersion: 3, firmwareUpdateVersion: 41 },
                  line: "VELKO KR - Update is available to firmware version 3.41 (s/n: 9-9-9)" },
                { tag: "placeholders in the name stay",
                  device: { name: "KR %2 %3", hardwareServiceRequired: true },
                  line: "KR %2 %3 - Service required. Please contact VELKO tech support (s/n: 9-9-9)" }
            ]
        }

        function test_statusLine(data) {
            takeInOtherRange(plugStarted())
            var page = openPage(range)
            var d = { name: "VELKO KR", serialNumber: "9-9-9", initialized: true,
                      unsupportedHardware: false, updating: false, updateStatusText: "",
                      hardwareServiceRequired: false, firmwareUpgradeRequired: false,
                      startupFailed: false, firmwareUpdateAvailable: false, firmwareStubVersion: 65535,
                      firmwareUpdateVersion: 0 }
            for (var key in data.device)
                d[key] = data.device[key]
            compare(page.deviceLine(d), data.line)
        }

        // A sensor that stops answering in its start-up shows it while the start-up is tried
        // again.
        function test_sensorThatDoesNotRespond() {
            var sensor = plugStarted({ failingRequest: 0x41 })
            tryCompare(sensor, "startupFailed", true)
            var page = openPage(range)
            compare(lineOf(page, 0), "%1 - The device did not respond while starting up (s/n: %2)"
                    .arg(sensor.name).arg(sensor.serialNumber))
            verify(sensor.serialNumber !== "")
            save(page, "practice_sensor_not_responding.png")
        }

        function test_sensorInUseByAnotherRange() {
            var sensor = plugStarted()
            tryCompare(sensor, "initialized", true)
            var page = openPage(range)
            var list = part(page, "listDevices")
            // The first row is current from the start.
            compare(list.currentIndex, 0)
            compare(page.device, sensor)
            compare(lineOf(page, 0), "%1 (s/n: %2)".arg(sensor.name).arg(sensor.serialNumber))
            compare(part(page, "continueButton").enabled, true)

            // Another range at its own sensor step holds no number yet: not in use.
            app.newRange()
            otherRange = app.ranges.get(app.ranges.count - 1)
            toSensorStep(otherRange)
            var otherPage = openPage(otherRange)
            compare(part(otherPage, "continueButton").enabled, true)
            compare(part(page, "continueButton").enabled, true)

            mouseClick(part(otherPage, "continueButton"))
            compare(otherRange.practiceStep, RangeData.SelectTargetStep)
            compare(otherRange.hardware.device, sensor)
            compare(lineOf(page, 0), "%1 - This device is already used in another window (s/n: %2)"
                    .arg(sensor.name).arg(sensor.serialNumber))
            compare(page.deviceInUse, true)
            compare(part(page, "continueButton").enabled, false)
            otherPage.visible = false
            save(page, "practice_sensor_in_use.png")

            // Released when the other range leaves the practice.
            otherRange.gotoHome()
            compare(page.deviceInUse, false)
            compare(part(page, "continueButton").enabled, true)
        }

        // What the sensor step binds to a range: sensors that cannot stream are listed but not
        // taken; the other statuses only inform.
        function test_continue_data() {
            return [
                { tag: "ready", options: {}, ready: "initialized", bound: true },
                { tag: "outdated firmware", options: { firmwareVersion: 30 },
                  ready: "firmwareUpgradeRequired", bound: true },
                { tag: "service required", options: { focus: 10 },
                  ready: "hardwareServiceRequired", bound: true },
                { tag: "unsupported model", options: { model: 2 },
                  ready: "unsupportedHardware", bound: false },
                { tag: "boot loader", options: { bootloader: true, hardwareVersion: 7 },
                  ready: "stub", bound: false },
                // Slow enough that the update is still running when the page is looked at.
                { tag: "updating", options: { bootloader: true, completionDelay: 40 },
                  imageFirst: true, ready: "updating", bound: false }
            ]
        }

        function test_continue(data) {
            if (data.imageFirst) {
                // A started sensor of the same hardware puts its image into the catalogue,
                // which the boot loader then receives.
                var started = testHook.plugSensor({ port: "first" })
                tryCompare(testHook.sensorObject(started), "initialized", true)
                testHook.unplugSensor("first")
            }
            var sensor = plugStarted(data.options)
            tryCompare(sensor, data.ready, true)
            var page = openPage(range)
            compare(page.device, sensor)
            var button = part(page, "continueButton")
            compare(button.enabled, data.bound)
            mouseClick(button)
            if (data.bound) {
                compare(range.practiceStep, RangeData.SelectTargetStep)
                compare(range.hardware.device, sensor)
            } else {
                compare(range.practiceStep, RangeData.ConfigureHardwareStep)
                compare(range.hardware.device, null)
                if (data.tag === "updating")
                    save(page, "practice_sensor_updating.png")
            }
        }

        // The keys of the list are tested in the program's window (tst_windowkeys.qml).
        function test_currentRowUnplugged() {
            var first = plugStarted({ port: "a", serial: [1, 1, 1, 1, 1, 1, 1, 1] })
            var second = plugStarted({ port: "b", serial: [2, 2, 2, 2, 2, 2, 2, 2] })
            var page = openPage(range)
            var list = part(page, "listDevices")
            mouseClick(list.itemAtIndex(1))
            compare(page.device, second)
            mouseClick(list.itemAtIndex(0))
            compare(page.device, first)
            // The row that was current goes: the sensor below it takes its place.
            testHook.unplugSensor("a")
            compare(page.device, second)
        }
    }
}
