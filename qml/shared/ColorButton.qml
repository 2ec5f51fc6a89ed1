import QtQuick 2.9
import QtQuick.Controls 2.2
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

    // Placed by hand rather than by a layout: a layout as the content of a button that a layout
    // stretches loops through the button's implicit size when the font changes.
    contentItem: Item {
        implicitWidth: Math.ceil(label.implicitWidth) + app.style.smallSpacing + swatch.width
        implicitHeight: Math.max(label.implicitHeight, swatch.height)

        Text {
            id: label
            // Never wider than the caption (its width rounded up: a width rounded down would cut
            // it), but cut when the button is too narrow for it.
            width: Math.max(0, Math.min(Math.ceil(implicitWidth),
                                        parent.width - app.style.smallSpacing - swatch.width))
            height: parent.height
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
        }
        Rectangle {
            id: swatch
            objectName: "swatch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            color: button.color
            // A long caption is cut, never the swatch.
            height: label.implicitHeight
            width: 2 * label.implicitHeight
            border.color: "#0066ff"
            border.width: button.visualFocus ? 1 : 0
        }
    }
}
