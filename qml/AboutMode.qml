import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Qt.labs.platform 1.0 as Platform
import "shared"
import "Links.js" as Links

// The about page: the program's identity and the way to the diagnostics. The diagnostic view adds
// the sensors and the event log, and a recording of the sensor link that ten clicks on the icon
// start (for the maker's support, so it stays out of sight).
Pane {
    id: root
    objectName: "aboutMode"

    function setTestDeviceMode(on) {
        var ranges = app.ranges
        for (var i = 0; ranges && i < ranges.count; ++i)
            ranges.get(i).hardware.testDeviceMode = on
    }

    Platform.FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: "Save LOG as"
        acceptLabel: "Save"
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: ["VELKO files (*.%1)".arg(app.diagnostics.fileExtension)]
        defaultSuffix: app.diagnostics.fileExtension
        onAccepted: {
            root.setTestDeviceMode(false)
            app.diagnostics.stopAndSave(saveDialog.file)
        }
    }

    contentItem: Loader {
        objectName: "viewLoader"
        // A loader is a focus scope: the diagnostics' lists take the keys without a click.
        focus: true
        sourceComponent: app.diagnosticMode ? diagnosticComponent : aboutComponent
    }

    Component {
        id: identityLabels

        ColumnLayout {
            spacing: app.style.smallSpacing

            LargeLabel {
                objectName: "versionLabel"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                text: qsTr("%1 version %2").arg(app.applicationDisplayName).arg(app.applicationVersion)
                textFormat: Text.PlainText
                color: app.style.colors.windowText
            }
            SmallLabel {
                objectName: "buildLabel"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                text: "%1 (%2)".arg(app.gitDateTime).arg(app.gitCommit)
                textFormat: Text.PlainText
                color: app.style.colors.windowText
            }
            SmallLabel {
                objectName: "supportLabel"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                text: qsTr("Check for support and updates <a href=\"%1\">%2</a>")
                      .arg(app.applicationSupportUrl).arg(app.applicationSupportHost)
                textFormat: Text.StyledText
                color: app.style.colors.windowText
                onLinkActivated: Links.open(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
    }

    Component {
        id: aboutComponent

        ColumnLayout {
            spacing: app.style.spacing

            Item {
                Layout.fillHeight: true
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                spacing: app.style.smallSpacing

                Icon {
                    Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                    imageHeight: 10 * app.style.gridUnit
                    source: app.iconSource
                }
                Loader {
                    Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                    sourceComponent: identityLabels
                }
                Item {
                    Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                    implicitWidth: button1.implicitWidth
                    implicitHeight: button1.implicitHeight

                    Button {
                        id: button1
                        objectName: "diagnosticsButton"
                        text: qsTr("Diagnostics")
                        onClicked: app.diagnosticMode = true
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }

    Component {
        id: diagnosticComponent

        ColumnLayout {
            spacing: app.style.spacing

            Item {
                Layout.fillHeight: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: app.style.spacing

                ColumnLayout {
                    Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                    spacing: app.style.smallSpacing

                    Icon {
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                        imageHeight: 10 * app.style.gridUnit
                        source: app.iconSource

                        MouseArea {
                            objectName: "recordingClickArea"
                            anchors.fill: parent

                            property int counter: 10

                            onClicked: {
                                counter -= 1
                                if (counter === 0) {
                                    app.diagnostics.start()
                                    counter = 10
                                }
                            }
                        }
                    }
                    Loader {
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                        sourceComponent: identityLabels
                    }
                    Item {
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                        implicitWidth: button2.implicitWidth
                        implicitHeight: button2.implicitHeight

                        Button {
                            id: button2
                            objectName: "closeDiagnosticsButton"
                            text: qsTr("Close Diagnostics")
                            onClicked: app.diagnosticMode = false
                        }
                    }
                    Item {
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                        implicitWidth: button3.implicitWidth
                        implicitHeight: button3.implicitHeight
                        visible: app.diagnostics.active

                        Button {
                            id: button3
                            objectName: "stopLogButton"
                            // A click leaves the keys with the diagnostics' lists.
                            focusPolicy: Qt.TabFocus
                            text: "STOP LOG"
                            onClicked: saveDialog.open()
                        }
                    }
                    Item {
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                        implicitWidth: button4.implicitWidth
                        implicitHeight: button4.implicitHeight
                        visible: app.diagnostics.active

                        Button {
                            id: button4
                            objectName: "testThroughputButton"
                            // A click leaves the keys with the diagnostics' lists.
                            focusPolicy: Qt.TabFocus
                            text: "TEST THROUGHPUT"
                            onClicked: root.setTestDeviceMode(true)
                        }
                    }
                }
                VerticalBar {
                    Layout.fillHeight: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: app.style.spacing

                    Diagnostics {
                        focus: true
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
}
