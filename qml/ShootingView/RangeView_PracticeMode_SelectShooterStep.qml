import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"

// Stands in for the step page until it is built: the title bar, the page's name and the footer.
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

            Label {
                objectName: "placeholderLabel"
                text: "RangeView_PracticeMode_SelectShooterStep"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            HorizontalBar {
                Layout.fillWidth: true
            }

            RangeView_Footer {
                Layout.fillWidth: true
                range: root.range
            }
        }
    }
}
