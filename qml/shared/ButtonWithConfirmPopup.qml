import QtQuick 2.9
import QtQuick.Controls 2.2

// A push button that asks before it acts: a click opens a question over the whole main window
// (appWindow), and only its acceptance is passed on as accepted().
Button {
    id: control

    property string message
    property string acceptText: text
    property var popup
    property Component popupComponent: ConfirmPopup {
        message: control.message
        acceptText: control.acceptText
        onAccepted: control.accepted()
    }

    signal accepted()

    onClicked: {
        if (!popup)
            popup = popupComponent.createObject(appWindow.contentItem)
        popup.open()
    }

    // The question lives in the window, not in the button: it goes with the button.
    Component.onDestruction: {
        if (popup) {
            popup.close()
            popup.destroy()
        }
    }
}
