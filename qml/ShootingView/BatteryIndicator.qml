import QtQuick 2.9
import "../shared"

// Whether the range's sensor is connected. Only a status: a click does nothing.
ImageToolButton {
    id: battery

    property var device: null

    source: battery.device && battery.device.connected
            ? "qrc:/images/velko_device_connected_48.svg"
            : "qrc:/images/velko_device_disconnected_48.svg"
}
