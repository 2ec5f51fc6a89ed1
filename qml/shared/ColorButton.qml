import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.2

// A button with a caption and a colour swatch that lets the user pick an opaque colour in the
// platform's colour dialog. It only reports the choice (accepted); the user stores the colour.
Button {
    id: button
    objectName: "colorButton"

    property alias color: dialog.color
    property alias dialog: dialog

    signal accepted()

    onClicked: dialog.open()

    ColorDialog {
        id: dialog
        title: button.text
        modality: Qt.WindowModal
        showAlphaChannel: false
        onAccepted: button.accepted()
    }

    contentItem: RowLayout {
        Text {
            id: label
            text: button.text
            font: button.font
            textFormat: Text.PlainText
            opacity: enabled || button.highlighted || button.checked ? 1 : 0.3
            color: button.checked || button.highlighted ? "#ffffff"
                 : button.visualFocus ? "#0066ff"
                 : button.down ? "#26282a" : "#353637"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            // Never wider than the caption, but cut when the button is too narrow for it.
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
        }
        Item {
            Layout.fillWidth: true
        }
        Rectangle {
            objectName: "swatch"
            color: button.color
            implicitHeight: label.implicitHeight
            implicitWidth: 2 * label.implicitHeight
            // A long caption is cut, never the swatch.
            Layout.minimumWidth: implicitWidth
            border.color: "#0066ff"
            border.width: button.visualFocus ? 1 : 0
        }
    }
}
