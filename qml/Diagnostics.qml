import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "shared"
import "Links.js" as Links

// The connected sensors with their identity, state and firmware update, and the event log.
Pane {
    id: root
    objectName: "diagnostics"
    padding: 0

    // The question before updating a sensor that a range works with; made on first use.
    property var updateQuestion
    readonly property Component updateQuestionComponent: ConfirmPopup {
        objectName: "updateQuestion"

        property var device

        acceptText: qsTr("Update")
        onAccepted: {
            if (device)
                device.updateFirmware()
        }
        // The row may go (the sensor left the bus) while the question is open.
        onClosed: device = null
    }

    // Whether a range has the sensor bound: an update restarts the sensor under it.
    function deviceInUse(device) {
        var ranges = app.ranges
        for (var i = 0; ranges && i < ranges.count; ++i) {
            var range = ranges.get(i)
            if (range && range.hardware && range.hardware.device === device)
                return true
        }
        return false
    }

    function requestUpdate(device) {
        if (!deviceInUse(device)) {
            device.updateFirmware()
            return
        }
        if (!updateQuestion)
            updateQuestion = updateQuestionComponent.createObject(appWindow.contentItem)
        updateQuestion.device = device
        updateQuestion.message = qsTr("The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?")
                                 .arg(device.serialNumber)
        updateQuestion.open()
    }

    // The question lives in the window, not in the page: it goes with the page.
    Component.onDestruction: {
        if (updateQuestion) {
            updateQuestion.close()
            updateQuestion.destroy()
        }
    }

    function statusText(device) {
        if (!device)
            return ""
        if (device.unsupportedHardware)
            return qsTr("The device is not supported by this version of software")
        if (device.hardwareServiceRequired)
            return qsTr("Service required. Please contact VELKO tech support")
        if (device.updating)
            return device.updateStatusText
        if (device.startupFailed)
            return qsTr("The device did not respond while starting up")
        if (device.firmwareUpdateAvailable)
            return qsTr("Update is available to firmware version %1")
                   .arg(device.firmwareStubVersion + "." + device.firmwareUpdateVersion)
        return qsTr("Firmware is up to date")
    }

    function firmwareVersionText(device) {
        if (!device)
            return ""
        var stub = device.firmwareStubVersion
        var prefix = stub > 0 && stub < 65535 ? stub + "." : "0."
        return prefix + device.firmwareVersion
    }

    contentItem: ColumnLayout {
        spacing: app.style.spacing

        LargeLabel {
            text: qsTr("Connected devices")
        }

        ListView {
            id: listview
            objectName: "deviceList"
            // Rows only for what is in view: a row made ahead in the background and dropped half
            // made (the list changed or went) is never freed.
            cacheBuffer: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: app.devices
            clip: true
            focus: true
            activeFocusOnTab: true
            ScrollIndicator.vertical: ScrollIndicator { active: true }
            highlightFollowsCurrentItem: false
            highlight: Item {
                x: listview.currentItem ? listview.currentItem.x : 0
                y: listview.currentItem ? listview.currentItem.y : 0
                width: listview.currentItem ? listview.currentItem.width : 0
                height: listview.currentItem ? listview.currentItem.height : 0
            }

            delegate: ItemDelegate {
                // Not "item": the loader of its views has a property of that name.
                id: deviceRow
                objectName: "deviceRow"

                // Not "device": the role of the sensor's USB device has that name.
                property var sensor: model.qtObject
                // What the views show, copied from the sensor into plain values: blanks when
                // there is no sensor, so that rows torn down after their sensor (or the page)
                // went read no property of a missing object.
                readonly property string name: sensor ? sensor.name : ""
                readonly property string serialNumber: sensor ? sensor.serialNumber : ""
                readonly property int hardwareVersion: sensor ? sensor.hardwareVersion : 0
                readonly property int firmwareVersion: sensor ? sensor.firmwareVersion : 0
                readonly property int firmwareStubVersion: sensor ? sensor.firmwareStubVersion : 65535
                readonly property bool unsupportedHardware: sensor ? sensor.unsupportedHardware : false
                readonly property bool hardwareServiceRequired: sensor ? sensor.hardwareServiceRequired
                                                                       : false
                readonly property bool updating: sensor ? sensor.updating : false
                readonly property bool startupFailed: sensor ? sensor.startupFailed : false
                readonly property string updateStatusText: sensor ? sensor.updateStatusText : ""
                readonly property real updateProgress: sensor ? sensor.updateProgress : -1
                readonly property bool firmwareUpdateAvailable: sensor ? sensor.firmwareUpdateAvailable
                                                                       : false
                readonly property int firmwareUpdateVersion: sensor ? sensor.firmwareUpdateVersion : 0
                readonly property string statusText: root.statusText(deviceRow)

                padding: app.style.spacing
                width: listview.width
                // As high as the view it shows: the loader passes its view's height on too late
                // for the row's own sizing, which then keeps one line for five. The view hands
                // its height over when it changes; read in this binding, the height of a layout
                // of wrapping labels would settle in the middle of it.
                property real viewHeight: 0
                implicitHeight: viewHeight + topPadding + bottomPadding
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.ClickFocus
                onClicked: listview.currentIndex = index

                contentItem: Loader {
                    id: deviceView
                    objectName: "deviceView"

                    property Component componentStub: RowLayout {
                        objectName: "updateView"
                        width: deviceRow.availableWidth
                        onImplicitHeightChanged: deviceRow.viewHeight = implicitHeight
                        Component.onCompleted: deviceRow.viewHeight = implicitHeight
                        spacing: app.style.largeSpacing

                        Label {
                            text: qsTr("Update status")
                        }
                        Label {
                            objectName: "updateStatus"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: deviceRow.statusText
                            textFormat: Text.PlainText
                        }
                        ProgressBar {
                            objectName: "updateProgress"
                            Layout.fillWidth: true
                            value: deviceRow.updateProgress
                            visible: deviceRow.updateProgress >= 0
                        }
                        Item {
                            Layout.fillWidth: true
                            height: 1
                            visible: deviceRow.updateProgress < 0
                        }
                    }

                    property Component componentInfo: GridLayout {
                        objectName: "infoView"
                        width: deviceRow.availableWidth
                        onImplicitHeightChanged: deviceRow.viewHeight = implicitHeight
                        Component.onCompleted: deviceRow.viewHeight = implicitHeight
                        columns: 2
                        rowSpacing: app.style.smallSpacing
                        columnSpacing: app.style.largeSpacing

                        Label { text: qsTr("Device model") }
                        Label {
                            objectName: "name"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: deviceRow.name
                            textFormat: Text.PlainText
                        }
                        Label { text: qsTr("Serial number") }
                        Label {
                            objectName: "serialNumber"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: deviceRow.serialNumber
                            textFormat: Text.PlainText
                        }
                        Label { text: qsTr("Hardware version") }
                        Label {
                            objectName: "hardwareVersion"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: deviceRow.hardwareVersion.toString()
                        }
                        Label { text: qsTr("Firmware version") }
                        Label {
                            objectName: "firmwareVersion"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: root.firmwareVersionText(deviceRow)
                        }
                        Label { text: qsTr("Status") }
                        Label {
                            objectName: "status"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: deviceRow.statusText
                            textFormat: Text.PlainText
                        }
                        RowLayout {
                            Layout.columnSpan: 2
                            spacing: app.style.smallSpacing

                            Button {
                                objectName: "updateButton"
                                text: qsTr("Update")
                                highlighted: true
                                visible: deviceRow.firmwareUpdateAvailable
                                         && !deviceRow.unsupportedHardware
                                onClicked: root.requestUpdate(deviceRow.sensor)
                            }
                        }
                    }

                    sourceComponent: deviceRow.updating ? componentStub : componentInfo
                }
            }

            Label {
                objectName: "noDevicesLabel"
                anchors.centerIn: parent
                font: app.style.font
                text: qsTr("No devices connected")
                visible: app.devices.count === 0
            }
        }

        LargeLabel {
            text: qsTr("Log")
        }

        ListView {
            id: listview2
            objectName: "logList"
            // Rows only for what is in view: a row made ahead in the background and dropped half
            // made (the list changed or went) is never freed.
            cacheBuffer: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: app.log.items
            // Follows each new entry until the user picks one.
            currentIndex: app.log.items.count - 1
            clip: true
            focus: true
            activeFocusOnTab: true
            ScrollIndicator.vertical: ScrollIndicator { active: true }
            highlightFollowsCurrentItem: false
            highlight: Item {
                x: listview2.currentItem ? listview2.currentItem.x : 0
                y: listview2.currentItem ? listview2.currentItem.y : 0
                width: listview2.currentItem ? listview2.currentItem.width : 0
                height: listview2.currentItem ? listview2.currentItem.height : 0
            }

            section.property: "date"
            section.criteria: ViewSection.FullString
            section.delegate: LargeLabel {
                objectName: "logSection"
                width: listview2.width
                text: section.toUpperCase()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            delegate: ItemDelegate {
                id: item2
                objectName: "logRow"

                property var logitem: model.qtObject

                padding: app.style.spacing
                width: listview2.width
                highlighted: ListView.isCurrentItem
                focusPolicy: Qt.ClickFocus
                onClicked: listview2.currentIndex = index

                contentItem: RowLayout {
                    id: layout
                    width: item2.availableWidth
                    spacing: app.style.largeSpacing

                    Label {
                        id: timeLabel
                        objectName: "time"
                        text: Qt.formatTime(item2.logitem.dateTime, "hh:mm:ss")
                    }
                    Label {
                        objectName: "message"
                        Layout.fillWidth: true
                        width: layout.width - timeLabel.width - layout.spacing
                        text: item2.logitem.message
                        // Plain text unless the program wrote the entry as a link itself.
                        textFormat: item2.logitem.textFormat
                        wrapMode: Text.WordWrap
                        color: item2.logitem.level === EventLogItem.Info ? "black"
                             : item2.logitem.level === EventLogItem.Warning ? "blue" : "red"
                        onLinkActivated: Links.open(link)

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.NoButton
                            cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                }
            }
        }
    }
}
