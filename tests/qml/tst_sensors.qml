import QtQuick 2.9
import QtTest 1.2
import Velko 1.0

// The sensors of the simulated bus as the pages see them: plugged in and pulled out by the test
// hook, listed in app.devices with their sensor objects.
TestCase {
    name: "Sensors"

    function cleanup() {
        var plugged = testHook.pluggedSensors()
        for (var i = 0; i < plugged.length; ++i)
            testHook.unplugSensor(plugged[i])
        compare(app.devices.count, 0)
    }

    function test_plugAndUnplug() {
        var first = testHook.plugSensor({port: "left", serial: [9, 8, 7, 6, 5, 4, 3, 2]})
        var second = testHook.plugSensor({port: "right"})
        verify(first !== "" && second !== first)
        compare(app.devices.count, 2)
        var sensor = testHook.sensorObject(first)
        compare(app.devices.get(0), sensor)
        tryCompare(sensor, "initialized", true)
        compare(sensor.serialNumber, "9-8-7-6-5-4-3-2")
        compare(sensor.error, false)
        // Nothing streams before a range asks for samples.
        compare(testHook.sendPackets(first, 3), 0)

        testHook.unplugSensor("left")
        compare(app.devices.count, 1)
        compare(app.devices.get(0), testHook.sensorObject(second))
    }

    function test_sensorThatCannotStart() {
        var entries = app.log.items.count
        var address = testHook.plugSensor({firmwareVersion: 30, hardwareVersion: 4})
        var sensor = testHook.sensorObject(address)
        tryCompare(sensor, "error", true)
        compare(sensor.firmwareUpgradeRequired, true)
        compare(app.log.items.count, entries + 1)
        compare(app.log.items.get(entries).level, EventLogItem.Error)
    }

    function test_bootloaderIsListed() {
        // A hardware version without an image: no upload starts.
        var address = testHook.plugSensor({bootloader: true, hardwareVersion: 7})
        compare(app.devices.count, 1)
        var sensor = testHook.sensorObject(address)
        compare(sensor.usbDevice.product, 0x00FF)
    }
}
