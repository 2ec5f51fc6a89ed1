import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "shared"

// The fatal state: the reason and the one way out.
Pane {
    id: root
    objectName: "showMessageAndQuit"
    padding: app.style.largeSpacing

    contentItem: ColumnLayout {
        spacing: app.style.spacing

        Item {
            Layout.fillHeight: true
        }
        LargeLabel {
            objectName: "message"
            text: app.message
            textFormat: Text.PlainText
            color: app.style.colors.windowText
            wrapMode: Text.WordWrap
            Layout.maximumWidth: root.availableWidth
            Layout.alignment: Qt.AlignHCenter
        }
        // Why, where the program knows: what to close or mend.
        Label {
            objectName: "messageDetail"
            visible: text !== ""
            text: app.messageDetail
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Layout.maximumWidth: root.availableWidth
            Layout.alignment: Qt.AlignHCenter
        }
        Button {
            objectName: "quitButton"
            text: qsTr("Quit")
            Layout.alignment: Qt.AlignHCenter
            onClicked: qApp.quit()
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
