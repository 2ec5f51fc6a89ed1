import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "shared"

// The preferences: every control shows a property of the application object and writes the
// user's change straight back, where it is stored.
Pane {
    id: root
    objectName: "settingsEditorMode"
    padding: 0

    // The colours of app.style.colors that the user may choose, in the order shown.
    readonly property var colorChoices: [
        { name: "targetBackground", text: qsTr("Target background") },
        { name: "targetWhite", text: qsTr("Target 'White'") },
        { name: "targetBlack", text: qsTr("Target 'Black'") },
        { name: "breach", text: qsTr("Shot") },
        { name: "breachBorder", text: qsTr("Shot border") },
        { name: "activeBreach", text: qsTr("Selected shot") },
        { name: "activeBreachBorder", text: qsTr("Selected shot border") },
        { name: "aimingPoint", text: qsTr("Aimpoint") },
        { name: "trace", text: qsTr("Trace") },
        { name: "traceBeforeShot", text: qsTr("Trace 1 sec before shot") },
        { name: "traceAfterShot", text: qsTr("Follow through trace") }
    ]

    contentItem: ControlScrollView {
        objectName: "preferencesScrollView"
        clip: true

        contentItem: Pane {
            id: content
            objectName: "preferencesContent"
            padding: app.style.spacing

            ColumnLayout {
                spacing: app.style.spacing

                GroupBox {
                    objectName: "generalGroup"
                    title: qsTr("General")
                    Layout.fillWidth: true
                    padding: app.style.spacing

                    // A child that keeps its own height, not the group's content item: a layout
                    // that the group resizes keeps the height of a larger font after a change.
                    ColumnLayout {
                        id: generalLayout
                        spacing: app.style.smallSpacing

                        // The group's width a pass later: a new font changes the group's padding
                        // and this layout's size at once, and a width handed over at once would
                        // measure the layout again while the group still measures it.
                        Binding {
                            target: generalLayout
                            property: "width"
                            value: generalLayout.parent ? generalLayout.parent.width : 0
                            delayed: true
                        }

                        GridLayout {
                            Layout.fillWidth: true
                            columns: 3
                            columnSpacing: app.style.largeSpacing
                            rowSpacing: app.style.smallSpacing

                            Label {
                                text: qsTr("Language")
                            }
                            LanguageSelector {
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                            }
                            Label {
                                text: qsTr("Font")
                            }
                            FontButton {
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                selectedFont: app.style.font
                                onAccepted: app.style.font = selectedFont
                            }
                        }
                        CheckBox {
                            objectName: "autoReplayCheckBox"
                            text: qsTr("Auto replay aiming trace after the shot")
                            Layout.fillWidth: true
                            visible: app.TarnoBuild
                            checked: app.autoReplayEnabled
                            onCheckedChanged: app.autoReplayEnabled = checked
                        }
                        CheckBox {
                            objectName: "shotSoundCheckBox"
                            text: qsTr("Play shot sound")
                            Layout.fillWidth: true
                            visible: app.TarnoBuild
                            checked: app.shotSoundEnabled
                            onCheckedChanged: app.shotSoundEnabled = checked
                        }
                        CheckBox {
                            objectName: "confirmQuitCheckBox"
                            text: qsTr("Ask for confirmation when closing the program")
                            Layout.fillWidth: true
                            checked: app.confirmQuit
                            onCheckedChanged: app.confirmQuit = checked
                        }
                    }
                }

                GroupBox {
                    objectName: "frequencyGroup"
                    title: qsTr("Power supply frequency")
                    Layout.fillWidth: true
                    padding: app.style.spacing

                    // Nothing here stretches, and this group is the widest: a width taken
                    // from the group would feed back into the group's own implicit size.
                    ColumnLayout {
                        spacing: app.style.smallSpacing

                        SmallLabel {
                            text: qsTr("Some types of lamps may cause excessive flickering.\nTo improve sensor performance please select the power frequency corresponding to your region.\nYou need to restart practice session(s) to apply the change.")
                        }
                        Row {
                            spacing: app.style.smallSpacing

                            RadioButton {
                                objectName: "frequencyAuto"
                                text: qsTr("Auto")
                                checked: app.powerSupplyFrequencyMode == 0
                                onClicked: app.powerSupplyFrequencyMode = 0
                            }
                            RadioButton {
                                objectName: "frequency50"
                                text: qsTr("50 Hz")
                                checked: app.powerSupplyFrequencyMode == 1
                                onClicked: app.powerSupplyFrequencyMode = 1
                            }
                            RadioButton {
                                objectName: "frequency60"
                                text: qsTr("60 Hz")
                                checked: app.powerSupplyFrequencyMode == 2
                                onClicked: app.powerSupplyFrequencyMode = 2
                            }
                        }
                        SmallLabel {
                            objectName: "detectedFrequencyLabel"
                            visible: app.powerSupplyFrequencyMode == 0 && !app.powerSupplyFrequencyDual
                            textFormat: Text.PlainText
                            // A system locale without a country (C, POSIX) leaves the country out.
                            text: app.translations.systemNativeCountryName !== ""
                                  ? qsTr("Auto-detected power supply frequency for %1 is %2 Hz.")
                                    .arg(app.translations.systemNativeCountryName)
                                    .arg(app.powerSupplyFrequency)
                                  : qsTr("Auto-detected power supply frequency is %1 Hz.")
                                    .arg(app.powerSupplyFrequency)
                        }
                        SmallLabel {
                            objectName: "dualFrequencyLabel"
                            color: "red"
                            visible: app.powerSupplyFrequencyMode == 0 && app.powerSupplyFrequencyDual
                            textFormat: Text.PlainText
                            text: qsTr("Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.")
                                  .arg(app.translations.systemNativeCountryName)
                        }
                    }
                }

                GroupBox {
                    objectName: "colorsGroup"
                    title: qsTr("Colors")
                    Layout.fillWidth: true
                    padding: app.style.spacing
                    spacing: app.style.smallSpacing

                    ColumnLayout {
                        width: parent.width
                        spacing: app.style.smallSpacing

                        Repeater {
                            model: root.colorChoices
                            ColorButton {
                                objectName: "colorButton_" + modelData.name
                                Layout.fillWidth: true
                                text: modelData.text
                                color: app.style.colors[modelData.name]
                                onAccepted: app.style.colors[modelData.name] = color
                            }
                        }
                        RowLayout {
                            Item {
                                Layout.fillWidth: true
                            }
                            Button {
                                objectName: "colorDefaultsButton"
                                text: qsTr("Defaults")
                                onClicked: app.style.colors.resetToDefaults()
                            }
                        }
                    }
                }

                ButtonWithConfirmPopup {
                    objectName: "resetStorageButton"
                    text: qsTr("Reset storage")
                    message: qsTr("Are you sure you want to permanently delete all data?")
                    acceptText: qsTr("Reset")
                    onAccepted: app.storage.deleteAll()
                }
            }
        }
    }
}
