import QtQuick 2.9
import QtTest 1.2
import Velko 1.0
import "qrc:/qml"
import "TestUtil.js" as Util

// The device diagnostics and event log page against the real application object.
Item {
    id: appWindow
    width: 900
    height: 800

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        Diagnostics {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "DiagnosticsPage"
        when: windowShown

        property var page: null

        function cleanup() {
            testHook.setLogTime(new Date(NaN))
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.removeFirmwareImages()
            page = null
        }

        function openPage() {
            page = createTemporaryObject(pageComponent, content)
            verify(testHook.drawFrame(page), "the window drew a frame")
            return page
        }

        function logList() { return Util.findByName(page, "logList") }

        // The delegate of a log row, made once the list shows it.
        function logRow(index) {
            var list = logList()
            list.positionViewAtIndex(index, ListView.Contain)
            var row = null
            tryVerify(function() {
                row = Util.findFirst(list.contentItem, function(node) {
                    return node.objectName === "logRow" && node.logitem === app.log.items.get(index)
                })
                return row !== null
            })
            return row
        }
        function deviceList() { return Util.findByName(page, "deviceList") }

        // The row of a sensor object, once the list shows it.
        function deviceRow(sensor) {
            var row = null
            tryVerify(function() {
                row = Util.findFirst(deviceList().contentItem, function(node) {
                    return node.objectName === "deviceRow" && node.sensor === sensor
                })
                return row !== null
            })
            return row
        }

        function text(row, name) {
            var label = Util.findByName(row, name)
            return label ? label.text : undefined
        }

        // The status rules in their order, on sensor objects of every state (also states a real
        // sensor cannot be brought into here, such as unsupported with an update).
        function test_statusText_data() {
            return [
                { tag: "up to date", device: {}, text: "Firmware is up to date" },
                { tag: "update", device: { firmwareUpdateAvailable: true, firmwareUpdateVersion: 40 },
                  text: "Update is available to firmware version 3.40" },
                { tag: "update, bootloader version unknown",
                  device: { firmwareUpdateAvailable: true, firmwareUpdateVersion: 40, firmwareStubVersion: 65535 },
                  text: "Update is available to firmware version 65535.40" },
                { tag: "unsupported with an update",
                  device: { unsupportedHardware: true, firmwareUpdateAvailable: true, firmwareUpdateVersion: 40 },
                  text: "The device is not supported by this version of software" },
                { tag: "unsupported needing service",
                  device: { unsupportedHardware: true, hardwareServiceRequired: true },
                  text: "The device is not supported by this version of software" },
                { tag: "service with an update",
                  device: { hardwareServiceRequired: true, firmwareUpdateAvailable: true, updating: true },
                  text: "Service required. Please contact VELKO tech support" },
                { tag: "updating", device: { updating: true, updateStatusText: "Erasing the flash memory",
                                             firmwareUpdateAvailable: true },
                  text: "Erasing the flash memory" },
                { tag: "not responding with an update",
                  device: { startupFailed: true, firmwareUpdateAvailable: true, firmwareUpdateVersion: 40 },
                  text: "The device did not respond while starting up" },
                { tag: "service before not responding",
                  device: { hardwareServiceRequired: true, startupFailed: true },
                  text: "Service required. Please contact VELKO tech support" }
            ]
        }

        function test_statusText(data) {
            openPage()
            var device = { unsupportedHardware: false, hardwareServiceRequired: false, updating: false,
                           updateStatusText: "", firmwareUpdateAvailable: false, firmwareStubVersion: 3,
                           firmwareUpdateVersion: 0, firmwareVersion: 36 }
            for (var key in data.device)
                device[key] = data.device[key]
            compare(page.statusText(device), data.text)
        }

        function test_firmwareVersionText_data() {
            return [
                { tag: "bootloader 3", stub: 3, firmware: 37, text: "3.37" },
                { tag: "bootloader 1", stub: 1, firmware: 37, text: "1.37" },
                { tag: "bootloader 65534", stub: 65534, firmware: 37, text: "65534.37" },
                { tag: "bootloader unknown", stub: 65535, firmware: 37, text: "0.37" },
                { tag: "bootloader 0", stub: 0, firmware: 37, text: "0.37" }
            ]
        }

        function test_firmwareVersionText(data) {
            openPage()
            compare(page.firmwareVersionText({ firmwareStubVersion: data.stub, firmwareVersion: data.firmware }),
                    data.text)
        }

        // Simulated sensors as the page lists them. An image of version 40 in the catalogue
        // offers an update to sensors of hardware version 5 below it.
        function test_sensorRows_data() {
            return [
                { tag: "up to date", sensor: { hardwareVersion: 5, firmwareVersion: 40 },
                  firmware: "3.40", status: "Firmware is up to date", update: false },
                { tag: "update available", sensor: { hardwareVersion: 5, firmwareVersion: 37 },
                  firmware: "3.37", status: "Update is available to firmware version 3.40", update: true },
                { tag: "bootloader version unknown", sensor: { hardwareVersion: 5, firmwareVersion: 37, stubVersion: -1 },
                  firmware: "0.37", status: "Update is available to firmware version 65535.40", update: true },
                { tag: "unsupported model", sensor: { hardwareVersion: 5, firmwareVersion: 37, model: 2 },
                  firmware: "3.37", status: "The device is not supported by this version of software", update: false },
                { tag: "service required, with an update", sensor: { hardwareVersion: 5, firmwareVersion: 37, focus: 5 },
                  firmware: "3.37", status: "Service required. Please contact VELKO tech support", update: true },
                { tag: "does not respond", sensor: { hardwareVersion: 5, firmwareVersion: 40, failingRequest: 0x41 },
                  firmware: "3.40", status: "The device did not respond while starting up", update: false,
                  picture: "diagnostics_sensor_not_responding.png" }
            ]
        }

        function test_sensorRows(data) {
            testHook.addFirmwareImage(5, 40)
            data.sensor.serial = [7, 0, 31, 4, 1, 2, 3, 9]
            var address = testHook.plugSensor(data.sensor)
            var sensor = testHook.sensorObject(address)
            tryVerify(function() { return sensor.initialized || sensor.error })
            openPage()
            var row = deviceRow(sensor)
            verify(Util.findByName(row, "infoView"))
            compare(text(row, "name"), sensor.name)
            compare(text(row, "serialNumber"), "7-0-31-4-1-2-3-9")
            compare(text(row, "hardwareVersion"), "5")
            compare(text(row, "firmwareVersion"), data.firmware)
            compare(text(row, "status"), data.status)
            compare(Util.isShown(Util.findByName(row, "updateButton")), data.update)
            compare(Util.findByName(row, "serialNumber").textFormat, Text.PlainText)
            compare(Util.findByName(row, "name").textFormat, Text.PlainText)
            compare(Util.findByName(page, "noDevicesLabel").visible, false)
            if (data.picture) {
                verify(testHook.drawFrame(page), "the window drew a frame")
                grabImage(page).save(testHook.outputPath(data.picture))
            }
        }

        function test_rowsFollowTheBus() {
            openPage()
            var label = Util.findByName(page, "noDevicesLabel")
            compare(app.devices.count, 0)
            verify(label.visible)
            compare(label.text, "No devices connected")
            var first = testHook.plugSensor({ port: "left", serial: [1, 1, 1, 1, 1, 1, 1, 1] })
            var second = testHook.plugSensor({ port: "right", serial: [2, 2, 2, 2, 2, 2, 2, 2] })
            verify(!label.visible)
            deviceRow(testHook.sensorObject(first))
            var row = deviceRow(testHook.sensorObject(second))
            mouseClick(row)
            compare(deviceList().currentIndex, 1)
            verify(row.highlighted)
            testHook.unplugSensor("left")
            compare(deviceList().count, 1)
            verify(!label.visible)
            testHook.unplugSensor("right")
            compare(deviceList().count, 0)
            verify(label.visible)
        }

        // "Update" restarts a free sensor into its bootloader at once; the bootloader's row
        // shows the upload and the sensor comes back.
        function test_updateOfAFreeSensor() {
            testHook.addFirmwareImage(5, 40)
            // A number no range remembers.
            var address = testHook.plugSensor({ port: "bench", hardwareVersion: 5, firmwareVersion: 37,
                                                serial: [9, 9, 9, 9, 1, 2, 3, 4] })
            var sensor = testHook.sensorObject(address)
            tryCompare(sensor, "initialized", true)
            openPage()

            // The bootloader's object is taken as the list gets it, before its upload has gone
            // past the erase, and its answers are held after the first piece written: the row
            // is looked at in the middle of the writing however fast the upload runs.
            var loader = null
            var heldAt = ""
            var stages = []
            var progress = []
            function takeLoader() {
                for (var i = 0; i < app.devices.count && !loader; ++i) {
                    var device = app.devices.get(i)
                    if (!device.usbDevice || device.usbDevice.product !== 0x00FF)
                        continue
                    loader = device
                    loader.updateStatusTextChanged.connect(function() { stages.push(loader.updateStatusText) })
                    loader.updateProgressChanged.connect(function() {
                        progress.push(loader.updateProgress)
                        if (!heldAt && loader.updateProgress > 0 && loader.updateProgress < 1
                                && testHook.holdCompletions(loader.usbDevice.address, true))
                            heldAt = loader.usbDevice.address
                    })
                }
            }
            // Let go however the wait ends: a handler left connected would act in later tests.
            app.devices.countChanged.connect(takeLoader)
            try {
                var button = Util.findByName(deviceRow(sensor), "updateButton")
                verify(Util.isShown(button))
                mouseClick(button)
                compare(Util.findByName(appWindow, "updateQuestion"), null)
                tryVerify(function() { return heldAt !== "" }, 10000, "stages: " + stages)
            } finally {
                app.devices.countChanged.disconnect(takeLoader)
            }

            compare(loader.updateStatusText, "Writing the firmware to the device")
            verify(loader.updating)
            var row = deviceRow(loader)
            tryVerify(function() { return Util.isShown(Util.findByName(row, "updateProgress")) })
            compare(Util.findByName(row, "infoView"), null)
            compare(text(row, "updateStatus"), "Writing the firmware to the device")
            verify(testHook.holdCompletions(heldAt, false))

            // The sensor comes back in place of its bootloader.
            tryVerify(function() {
                for (var i = 0; i < app.devices.count; ++i) {
                    var device = app.devices.get(i)
                    if (device.usbDevice && device.usbDevice.product === 0x1F01 && device.initialized)
                        return true
                }
                return false
            }, 30000, "stages: " + stages)
            verify(stages.indexOf("Restarting the device") >= 0, stages)
            verify(stages.indexOf("Firmware update has failed") < 0, stages)
            // The message, the whole list, is made once: made for each of the thousands of
            // steps, it cost most of the run.
            var back = -1
            for (var i = 1; i < progress.length && back < 0; ++i) {
                if (!(progress[i] >= progress[i - 1] || progress[i] === -1))
                    back = i
            }
            verify(back < 0, "the progress goes back at step " + back + ": " + progress)
        }

        function bootloaderOnTheBus() {
            for (var i = 0; i < app.devices.count; ++i) {
                var device = app.devices.get(i)
                if (device.usbDevice && device.usbDevice.product === 0x00FF)
                    return true
            }
            return false
        }

        // A range works with the sensor: "Update" first asks, naming the sensor, and only the
        // acceptance restarts it.
        function test_updateOfASensorInUse_data() {
            return [
                { tag: "accepted", answer: "acceptButton", updates: true },
                { tag: "rejected", answer: "rejectButton", updates: false },
                { tag: "escape", answer: "escape", updates: false }
            ]
        }

        function test_updateOfASensorInUse(data) {
            if (!app.ranges || app.ranges.count === 0)
                skip("the application object has no range to bind the sensor to")
            testHook.addFirmwareImage(5, 40)
            var address = testHook.plugSensor({ port: "range", hardwareVersion: 5, firmwareVersion: 37,
                                                serial: [9, 9, 9, 9, 5, 6, 7, 8] })
            var sensor = testHook.sensorObject(address)
            tryCompare(sensor, "initialized", true)
            var hardware = app.ranges.get(0).hardware
            app.connectDevice(app.ranges.get(0), sensor)
            compare(hardware.device, sensor)
            openPage()
            mouseClick(Util.findByName(deviceRow(sensor), "updateButton"))
            var question = page.updateQuestion
            verify(question)
            tryCompare(question, "opened", true)
            compare(Util.findByName(question.contentItem, "message").text,
                    "The sensor 9-9-9-9-5-6-7-8 is in use. It restarts to take the new firmware, "
                    + "and its range stops until the update is done. Update now?")
            compare(Util.findByName(question.contentItem, "acceptButton").text, "Update")
            verify(!sensor.updating && !bootloaderOnTheBus())
            // The bootloader is looked for each time the list changes: a fast upload can be over,
            // and the sensor back, between two looks of a wait that polls.
            var loaderSeen = false
            function lookForLoader() {
                loaderSeen = loaderSeen || bootloaderOnTheBus()
            }
            // Let go however the waits end: a handler left connected would act in later tests.
            app.devices.countChanged.connect(lookForLoader)
            try {
                if (data.answer === "escape")
                    keyClick(Qt.Key_Escape)
                else
                    mouseClick(Util.findByName(question.contentItem, data.answer))
                tryCompare(question, "visible", false)
                if (data.updates)
                    tryVerify(function() { lookForLoader(); return loaderSeen }, 10000)
            } finally {
                app.devices.countChanged.disconnect(lookForLoader)
            }
            if (!data.updates) {
                // An update starts with that request, sent as the question is answered.
                compare(testHook.bootloaderSwitches(address), 0)
                verify(!bootloaderOnTheBus())
                compare(sensor.updating, false)
                compare(hardware.device, sensor)
            }
            // The range forgets the sensor; it remembers a number that no other case uses.
            hardware.device = null
        }

        function test_levelColours_data() {
            return [
                { tag: "info", level: "info", color: "#000000" },
                { tag: "warning", level: "warning", color: "#0000ff" },
                { tag: "error", level: "error", color: "#ff0000" }
            ]
        }

        function test_levelColours(data) {
            openPage()
            app.log[data.level]("An entry of level " + data.tag)
            var row = logRow(app.log.items.count - 1)
            var message = Util.findByName(row, "message")
            compare(message.text, "An entry of level " + data.tag)
            compare(message.color, data.color)
        }

        // Outside text is shown as it is, never as markup or a link.
        function test_messagesArePlainText() {
            openPage()
            var text = "Shooter <b>Anna</b> & <a href=\"file:///etc/passwd\">file</a>"
            app.log.error(text)
            var message = Util.findByName(logRow(app.log.items.count - 1), "message")
            compare(message.text, text)
            compare(message.textFormat, Text.PlainText)
            compare(message.linkAt(message.width / 2, message.height / 2), "")
        }

        // Sections by the UTC date of the entries, in the entries' order.
        function test_sections() {
            openPage()
            testHook.setLogTime(new Date(Date.UTC(2031, 2, 4, 23, 59, 30)))
            app.log.info("Before midnight")
            testHook.setLogTime(new Date(Date.UTC(2031, 2, 5, 0, 0, 30)))
            app.log.info("After midnight")
            app.log.warning("Later the same day")
            var list = logList()
            var last = app.log.items.count - 1
            logRow(last)
            compare(Util.findByName(logRow(last - 2), "time").text, "23:59:30")
            compare(Util.findByName(logRow(last - 1), "time").text, "00:00:30")
            var headers = Util.findAll(list.contentItem, function(node) {
                return node.objectName === "logSection" && node.visible
            }).map(function(node) { return node.text })
            verify(headers.indexOf("2031-03-04") >= 0, headers)
            verify(headers.indexOf("2031-03-05") >= 0, headers)
            compare(headers.filter(function(h) { return h === "2031-03-05" }).length, 1)
        }

        function test_longMessageWraps() {
            openPage()
            app.log.info("short")
            var shortRow = logRow(app.log.items.count - 1)
            var timeWidth = Util.findByName(shortRow, "time").width
            var text = "A long message that goes on. "
            for (var i = 0; i < 5; ++i)
                text += text
            app.log.info(text)
            var row = logRow(app.log.items.count - 1)
            var message = Util.findByName(row, "message")
            verify(message.lineCount > 1)
            verify(message.x + message.width <= row.width)
            compare(Util.findByName(row, "time").width, timeWidth)
        }

        // The list follows new entries until the user picks one.
        function test_currentRow() {
            openPage()
            var list = logList()
            app.log.info("first")
            app.log.info("second")
            compare(list.currentIndex, app.log.items.count - 1)
            app.log.info("third")
            compare(list.currentIndex, app.log.items.count - 1)
            var picked = app.log.items.count - 2
            var row = logRow(picked)
            mouseClick(row)
            compare(list.currentIndex, picked)
            verify(row.highlighted)
            app.log.info("fourth")
            compare(list.currentIndex, picked)
            verify(list.currentItem === row)
        }
    }
}
