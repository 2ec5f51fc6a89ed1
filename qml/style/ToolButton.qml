import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.ToolButton {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    padding: app.style.spacing

    contentItem: Text {
        text: control.text
        font: control.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: enabled ? 1 : 0.3
        color: control.visualFocus ? Default.focusColor : (control.down ? Default.textDarkColor : Default.textColor)
    }

    background: Rectangle {
        implicitWidth: app.style.gridUnit
        implicitHeight: app.style.gridUnit

        opacity: control.down ? 1.0 : 0.5
        color: control.down || control.checked || control.highlighted ? Default.delegatePressedColor : Default.buttonColor
        visible: control.down || (control.enabled && (control.checked || control.highlighted))
    }
}
