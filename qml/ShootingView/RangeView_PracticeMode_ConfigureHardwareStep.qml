import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"

// The sensor of the practice: every sensor on the bus with its name, serial number and the first
// status that applies to it. "Continue" binds the chosen sensor to the range.
Pane {
    id: root

    property var range: null

    // Read again when rows come and go, as the row at the current index may be another sensor.
    property var device: app.devices.count, listDevices.currentIndex >= 0
                         ? app.devices.get(listDevices.currentIndex) : null
    property bool deviceInUse: isDeviceInUse(root.device)
    // A sensor that is being updated, waits in its boot loader or is not supported cannot run a
    // practice: binding it to the range would only configure a sensor that cannot stream.
    readonly property bool deviceUsable: !!root.device && !root.device.updating
                                         && !root.device.stub && !root.device.unsupportedHardware

    // Whether another range works with this sensor. This range holds no serial number while it
    // is at this step, so the loop finds only the others.
    function isDeviceInUse(d) {
        if (!d || !d.initialized)
            return false
        for (var i = 0; i < app.ranges.count; ++i) {
            var range = app.ranges.get(i)
            if (range && range.hardware && d.serialNumber === range.hardware.serialNumber)
                return true
        }
        return false
    }

    // Fills %1, %2, ... in one pass, so that a text holding "%2" stays as it is.
    function fill(pattern, values) {
        return pattern.replace(/%(\d+)/g, function(match, number) {
            var index = Number(number) - 1
            return index < values.length ? values[index] : match
        })
    }

    // The line of a sensor: its name and serial number, with the first status that applies.
    function deviceLine(d) {
        if (!d)
            return ""
        var status = ""
        if (d.unsupportedHardware)
            status = qsTr("The device is not supported by this version of software")
        else if (d.updating)
            status = d.updateStatusText
        else if (d.hardwareServiceRequired)
            status = qsTr("Service required. Please contact VELKO tech support")
        else if (d.firmwareUpgradeRequired)
            status = qsTr("The device firmware is outdated. Please update to latest version")
        else if (d.startupFailed)
            status = qsTr("The device did not respond while starting up")
        else if (isDeviceInUse(d))
            status = qsTr("This device is already used in another window")
        else if (d.firmwareUpdateAvailable)
            status = qsTr("Update is available to firmware version %1")
                        .arg(d.firmwareStubVersion + "." + d.firmwareUpdateVersion)
        if (status === "")
            return fill(qsTr("%1 (s/n: %2)"), [d.name, d.serialNumber])
        if (d.name !== "")
            return fill(qsTr("%1 - %2 (s/n: %3)"), [d.name, status, d.serialNumber])
        // Before the sensor has told its name (a boot loader being written, for one) the line
        // names it by its serial number when that is known, and has no dash before the status.
        if (d.serialNumber !== "")
            return fill(qsTr("%1 (s/n: %2)"), [status, d.serialNumber])
        return status
    }

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                Layout.fillWidth: true
                range: root.range
            }

            ListView {
                id: listDevices
                objectName: "listDevices"
                // Rows only for what is in view: a row made ahead in the background and dropped half
                // made (the list changed or went) is never freed.
                cacheBuffer: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                focus: true
                // Tab comes back to the list from the footer's buttons.
                activeFocusOnTab: true
                clip: true
                model: app.devices

                ScrollIndicator.vertical: ScrollIndicator {
                    active: true
                }

                // Nothing drawn: the view only scrolls to the current row.
                highlightFollowsCurrentItem: false
                highlight: Item {
                    x: listDevices.currentItem ? listDevices.currentItem.x : 0
                    y: listDevices.currentItem ? listDevices.currentItem.y : 0
                    width: listDevices.currentItem ? listDevices.currentItem.width : 0
                    height: listDevices.currentItem ? listDevices.currentItem.height : 0
                }

                Keys.onPressed: {
                    if (event.key === Qt.Key_Home) {
                        event.accepted = true
                        listDevices.currentIndex = 0
                    } else if (event.key === Qt.Key_End) {
                        event.accepted = true
                        listDevices.currentIndex = listDevices.model.count - 1
                    }
                }

                delegate: ItemDelegate {
                    id: delegate

                    property var device: model.qtObject

                    padding: app.style.smallSpacing
                    width: listDevices.width
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.ClickFocus
                    onClicked: listDevices.currentIndex = index

                    contentItem: RowLayout {
                        spacing: app.style.smallSpacing

                        Item {
                            implicitWidth: image.height
                            implicitHeight: image.height

                            Image {
                                id: image
                                source: "qrc:/images/ic_usb_48px.svg"
                                height: app.style.gridUnit
                                sourceSize.height: app.style.gridUnit * app.style.devicePixelRatio
                                fillMode: Image.PreserveAspectFit
                            }
                        }

                        Text {
                            objectName: "deviceLine"
                            Layout.fillWidth: true
                            width: delegate.availableWidth - image.width - parent.spacing
                            // What the sensor reports is shown as it is, never as markup.
                            textFormat: Text.PlainText
                            text: root.deviceLine(delegate.device)
                            font: app.style.font
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            HorizontalBar {
                Layout.fillWidth: true
            }

            RangeView_Footer {
                Layout.fillWidth: true
                range: root.range

                Button {
                    objectName: "backButton"
                    text: qsTr("Back")
                    onClicked: root.range.gotoSelectShooterStep()
                }
                Button {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    enabled: root.deviceUsable && !root.deviceInUse
                    onClicked: {
                        app.connectDevice(root.range, root.device)
                        root.range.gotoSelectTargetStep()
                    }
                }
            }
        }

        LargeLabel {
            objectName: "noDevicesLabel"
            anchors.centerIn: parent
            text: qsTr("No devices")
            visible: app.devices.count === 0
        }
    }
}
