import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// A modal question with an accepting and a rejecting button. Every opening ends in exactly one
// of accepted() or rejected(): closing it without a button (Escape, a press outside, close()
// from outside) counts as a rejection.
Popup {
    id: popup
    objectName: "confirmPopup"

    property alias message: messageText.text
    property alias acceptText: acceptButton.text
    property alias rejectText: rejectButton.text
    property real maximumTextWidth: parent ? parent.width * 0.5 : 0
    property real maximumTextHeight: parent ? parent.height * 0.5 : 0
    property bool buttonClicked: false

    signal accepted()
    signal rejected()

    modal: true
    focus: true
    padding: app.style.largeSpacing
    x: parent ? (parent.width - width) * 0.5 : 0
    y: parent ? (parent.height - height) * 0.5 : 0

    // Every opening starts on the accepting button, framed as the keys' target: the pop-up
    // would otherwise keep the keys on "Cancel" if the last answer was given there, unframed,
    // and Return would cancel. The frame shows for focus given by keys, as Tab gives it.
    onAboutToShow: acceptButton.focus = true
    onOpened: {
        buttonClicked = false
        if (acceptButton.activeFocus)
            acceptButton.focusReason = Qt.TabFocusReason
    }
    onClosed: {
        if (!buttonClicked)
            rejected()
    }

    function accept() {
        popup.accepted()
        popup.buttonClicked = true
        close()
    }

    function reject() {
        popup.rejected()
        popup.buttonClicked = true
        close()
    }

    ColumnLayout {
        id: layout
        spacing: app.style.spacing

        // Return and Enter answer with the button that has the keys, the accepting one unless
        // the user tabbed to the other; Escape closes the question, which rejects it.
        Keys.onReturnPressed: rejectButton.activeFocus ? popup.reject() : popup.accept()
        Keys.onEnterPressed: rejectButton.activeFocus ? popup.reject() : popup.accept()

        Item {
            implicitWidth: Math.min(popup.maximumTextWidth, messageText.implicitWidth)
            implicitHeight: Math.min(popup.maximumTextHeight, messageText.implicitHeight)

            Label {
                id: messageText
                objectName: "message"
                width: parent.width
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                // Messages may quote names and paths the user typed or imported.
                textFormat: Text.PlainText
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: app.style.spacing

            Button {
                id: acceptButton
                objectName: "acceptButton"
                text: qsTr("OK")
                focus: true
                activeFocusOnTab: true
                onClicked: popup.accept()
            }

            Button {
                id: rejectButton
                objectName: "rejectButton"
                text: qsTr("Cancel")
                activeFocusOnTab: true
                onClicked: popup.reject()
            }
        }
    }
}
