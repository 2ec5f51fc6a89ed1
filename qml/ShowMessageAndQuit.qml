import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "shared"

// The fatal state: the reason and the one way out.
Pane {
    id: root
    objectName: "showMessageAndQuit"
    padding: app.style.largeSpacing
    // The stack hands its keys to the page, and the page to its one button.
    focus: true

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
        // The only way on, so it has the keys from the start, framed as their target: Return,
        // Enter and Space press it, and Escape too, which leaves the page as closing the window
        // does (as a message box with one button takes Escape for it).
        Button {
            objectName: "quitButton"
            text: qsTr("Quit")
            Layout.alignment: Qt.AlignHCenter
            focus: true
            onActiveFocusChanged: {
                if (activeFocus)
                    focusReason = Qt.TabFocusReason
            }
            onClicked: qApp.quit()
            Keys.onReturnPressed: qApp.quit()
            Keys.onEnterPressed: qApp.quit()
            Keys.onEscapePressed: qApp.quit()
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
