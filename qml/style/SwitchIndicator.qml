import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

// Track and sliding handle of switches and switch delegates, sized in grid units: the track's
// ends are fully rounded and the handle is a circle at every font size.
Item {
    id: indicator

    property Item control

    implicitWidth: 2 * app.style.gridUnit
    implicitHeight: app.style.gridUnit

    Rectangle {
        y: (parent.height - height) / 2
        width: 2 * app.style.gridUnit
        height: app.style.gridUnit / 2
        radius: app.style.gridUnit / 4
        color: control.enabled ? (control.checked ? (control.visualFocus ? Default.focusColor : Default.buttonCheckedColor)
                                                  : Default.buttonColor)
                               : Default.indicatorFrameDisabledColor
    }

    Rectangle {
        x: Math.max(0, Math.min(parent.width - width, control.visualPosition * parent.width - (width / 2)))
        y: (parent.height - height) / 2
        width: app.style.gridUnit
        height: app.style.gridUnit
        radius: app.style.gridUnit / 2
        color: control.enabled ? (control.down ? (control.visualFocus ? Default.focusPressedColor : Default.indicatorPressedColor)
                                               : (control.visualFocus ? Default.focusLightColor : Default.backgroundColor))
                               : Default.indicatorDisabledColor
        border.width: control.visualFocus ? 2 : 1
        border.color: control.enabled ? (control.visualFocus ? Default.focusColor
                                                             : (control.down ? Default.indicatorFramePressedColor : Default.indicatorFrameColor))
                                      : Default.indicatorFrameDisabledColor

        Behavior on x {
            enabled: !control.down
            SmoothedAnimation { velocity: 200 }
        }
    }
}
