import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"

// A stored session of the catalogue: the target view with its shot list, breaches and traces,
// and the way back to the list or on to the older and newer practices of the same shooter. The
// session shown is the range's; the page keeps nothing.
Pane {
    id: root

    property var range: null

    padding: 0
    focus: true

    // Only the target view claims the focus here: it hands it to its shot list.
    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                Layout.fillWidth: true
                range: root.range
            }

            RangeView_TargetView {
                id: mainTarget
                objectName: "targetView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                range: root.range
                focus: true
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
                    onClicked: root.range.gotoSelectSessionStep()
                }
                Button {
                    objectName: "previousButton"
                    text: qsTr("Previous session")
                    enabled: !!root.range && root.range.previousSessionAvailable
                    onClicked: root.range.gotoPreviousSession()
                }
                Button {
                    objectName: "nextButton"
                    text: qsTr("Next session")
                    enabled: !!root.range && root.range.nextSessionAvailable
                    onClicked: root.range.gotoNextSession()
                }
            }
        }
    }
}
