import QtQuick 2.9
import QtQuick.Controls 2.3
import QtQuick.Controls.impl 2.3

// A button with the look of a drop-down box that opens a pop-up under itself. The pop-up's
// content (popupComponent) is created on each opening and destroyed on each closing.
Button {
    id: control
    objectName: "buttonWithPopup"

    default property Component popupComponent: null
    property alias popup: popup

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: app.style.gridUnit + 2 * app.style.smallSpacing
    baselineOffset: contentItem.y + contentItem.baselineOffset
    leftPadding: control.mirrored && indicator && indicator.visible ? indicator.width : 0
    rightPadding: !control.mirrored && indicator && indicator.visible ? indicator.width : 0

    onClicked: {
        if (popup.visible)
            popup.close()
        else
            popup.open()
    }

    contentItem: Text {
        leftPadding: app.style.smallSpacing
        rightPadding: app.style.smallSpacing
        text: control.text
        font: control.font
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        opacity: enabled || control.highlighted || control.checked ? 1 : 0.3
        color: control.checked || control.highlighted ? "#ffffff"
             : control.visualFocus ? "#0066ff"
             : control.down ? "#26282a" : "#353637"
    }

    // The Default style's double arrow, tinted as its drop-down box tints it.
    indicator: ColorImage {
        width: app.style.gridUnit
        height: app.style.gridUnit
        sourceSize.width: width
        sourceSize.height: height
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding + (control.availableHeight - height) * 0.5
        source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/double-arrow.png"
        color: control.visualFocus ? "#0066ff" : "#353637"
        fillMode: Image.PreserveAspectFit
        opacity: enabled ? 1 : 0.3
    }

    background: Rectangle {
        implicitWidth: 5 * app.style.gridUnit
        color: control.visualFocus ? (control.pressed ? "#cce0ff" : "#f0f6ff")
                                   : (control.pressed || popup.visible ? "#d0d0d0" : "#e0e0e0")
        border.color: "#0066ff"
        border.width: control.visualFocus ? 2 : 0
    }

    Popup {
        id: popup
        objectName: "popup"
        focus: true
        padding: 0
        x: 0
        y: control.visualFocus ? control.height : control.height - 1
        topMargin: app.style.smallSpacing
        bottomMargin: app.style.smallSpacing
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            color: "white"
        }

        contentItem: Loader {
            id: loader
            objectName: "loader"
            focus: true
            sourceComponent: popup.visible ? control.popupComponent : undefined
        }

        onActiveFocusChanged: {
            if (popup.visible && !popup.activeFocus && !control.activeFocus)
                popup.close()
        }
    }
}
