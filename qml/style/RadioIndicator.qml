import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

// The round mark of radio buttons and radio delegates: one grid unit across, the dot a small
// spacing narrower, so both stay circles at every font size.
Rectangle {
    id: indicator

    property Item control

    implicitWidth: app.style.gridUnit
    implicitHeight: app.style.gridUnit

    radius: width / 2
    color: control.down ? (control.visualFocus ? Default.focusPressedColor : Default.indicatorPressedColor)
                        : Default.backgroundColor
    border.width: control.visualFocus ? 2 : 1
    border.color: control.visualFocus ? Default.focusColor
                                      : (control.down ? Default.indicatorFramePressedColor : Default.indicatorFrameColor)
    opacity: enabled ? 1 : 0.3

    Rectangle {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: app.style.gridUnit - app.style.smallSpacing
        height: app.style.gridUnit - app.style.smallSpacing
        radius: width / 2
        color: control.visualFocus ? Default.focusColor : (control.down ? Default.textDarkColor : Default.textColor)
        visible: control.checked
    }
}
