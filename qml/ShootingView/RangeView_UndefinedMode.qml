import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"
import "../style" as Style

// The home page of a range: start a new practice or open the stored sessions.
Pane {
    id: root

    property var range: null

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                Layout.fillWidth: true
                range: root.range
            }

            // The choices stay centred; in a narrow pane their captions wrap within their
            // column, clear of the pane's edges (and of its frame beside other ranges).
            // Positioners, not a layout: a caption's height follows the width it gets.
            Item {
                id: choices
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: app.style.spacing
                Layout.rightMargin: app.style.spacing

                Row {
                    id: choiceRow
                    anchors.centerIn: parent
                    spacing: 2 * app.style.gridUnit

                    readonly property real columnWidth: (choices.width - spacing) / 2

                    Column {
                        spacing: app.style.spacing

                        ImageToolButton {
                            objectName: "newPracticeButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: "qrc:/images/velko_start_new_practice_hc_96px.svg"
                            imageHeight: 3 * app.style.iconSize
                            onClicked: root.range.gotoPracticeMode()
                        }
                        Label {
                            id: practiceCaption
                            anchors.horizontalCenter: parent.horizontalCenter
                            // Its width on one line, taken from a twin that never wraps.
                            width: Math.min(practiceCaptionLine.wholeWidth, choiceRow.columnWidth)
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: qsTr("Start new practice")

                            Style.WholeText {
                                id: practiceCaptionLine
                                of: practiceCaption
                            }
                        }
                    }
                    Column {
                        spacing: app.style.spacing

                        ImageToolButton {
                            objectName: "catalogButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: "qrc:/images/velko_open_file_hc_96px.svg"
                            imageHeight: 3 * app.style.iconSize
                            onClicked: root.range.gotoCatalogMode()
                        }
                        Label {
                            id: catalogCaption
                            anchors.horizontalCenter: parent.horizontalCenter
                            // Its width on one line, taken from a twin that never wraps.
                            width: Math.min(catalogCaptionLine.wholeWidth, choiceRow.columnWidth)
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: qsTr("Open recent sessions")

                            Style.WholeText {
                                id: catalogCaptionLine
                                of: catalogCaption
                            }
                        }
                    }
                }
            }
        }
    }
}
