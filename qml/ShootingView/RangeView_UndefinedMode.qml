import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"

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

            // The choices keep their size and stay centred; a pane too small cuts them off.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                GridLayout {
                    anchors.centerIn: parent
                    flow: GridLayout.TopToBottom
                    rows: 2
                    columnSpacing: 2 * app.style.gridUnit
                    rowSpacing: app.style.spacing

                    ImageToolButton {
                        objectName: "newPracticeButton"
                        source: "qrc:/images/velko_start_new_practice_hc_96px.svg"
                        imageHeight: 3 * app.style.iconSize
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignCenter
                        onClicked: root.range.gotoPracticeMode()
                    }
                    Label {
                        text: qsTr("Start new practice")
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignCenter
                    }
                    ImageToolButton {
                        objectName: "catalogButton"
                        source: "qrc:/images/velko_open_file_hc_96px.svg"
                        imageHeight: 3 * app.style.iconSize
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignCenter
                        onClicked: root.range.gotoCatalogMode()
                    }
                    Label {
                        text: qsTr("Open recent sessions")
                        Layout.alignment: Qt.AlignVCenter | Qt.AlignCenter
                    }
                }
            }
        }
    }
}
