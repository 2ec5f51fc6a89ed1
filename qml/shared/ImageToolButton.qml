import QtQuick 2.9
import QtQuick.Controls 2.2

// A tool button that shows an icon; its text is only its tool tip.
ToolButton {
    id: control

    property alias source: image.source
    property real imageHeight: app.style.iconSize

    padding: 0
    hoverEnabled: text !== ""

    ToolTip.visible: hovered
    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
    ToolTip.timeout: app.style.tooltipTimeout
    ToolTip.text: text

    contentItem: Item {
        implicitWidth: control.imageHeight
        implicitHeight: control.imageHeight

        Image {
            id: image
            objectName: "image"
            height: control.imageHeight
            sourceSize.height: control.imageHeight * app.style.devicePixelRatio
            fillMode: Image.PreserveAspectFit
            opacity: enabled || control.highlighted || control.checked ? 1 : 0.3
        }
    }

    background: Rectangle {
        color: control.visualFocus ? (control.down ? "#cce0ff" : "#f0f6ff")
                                   : Qt.darker("#33333333", control.enabled && (control.checked || control.highlighted) ? 1.5 : 1.0)
        opacity: control.visualFocus || control.down ? 1
               : control.enabled && (control.checked || control.highlighted) ? 0.5 : 0
        visible: control.visualFocus || control.down || (control.enabled && (control.checked || control.highlighted))
    }
}
