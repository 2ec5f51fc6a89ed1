import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.Slider {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            (handle ? handle.implicitWidth : 0) + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             (handle ? handle.implicitHeight : 0) + topPadding + bottomPadding)

    padding: app.style.smallSpacing

    handle: Rectangle {
        readonly property bool horizontal: control.orientation === Qt.Horizontal

        x: control.leftPadding + (horizontal ? control.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) / 2)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2
                                            : control.visualPosition * (control.availableHeight - height))
        implicitWidth: app.style.gridUnit
        implicitHeight: app.style.gridUnit
        radius: width / 2
        color: control.enabled ? (control.pressed ? (control.visualFocus ? Default.focusPressedColor : Default.indicatorPressedColor)
                                                  : (control.visualFocus ? Default.focusLightColor : Default.backgroundColor))
                               : Default.indicatorDisabledColor
        border.width: control.visualFocus ? 2 : 1
        border.color: control.enabled ? (control.visualFocus ? Default.focusColor
                                                             : (control.pressed ? Default.indicatorFramePressedColor : Default.indicatorFrameColor))
                                      : Default.indicatorFrameDisabledColor
    }

    background: Rectangle {
        readonly property bool horizontal: control.orientation === Qt.Horizontal

        x: control.leftPadding + (horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2 : 0)
        implicitWidth: horizontal ? 10 * app.style.gridUnit : app.style.smallSpacing
        implicitHeight: horizontal ? app.style.smallSpacing : 10 * app.style.gridUnit
        width: horizontal ? control.availableWidth : implicitWidth
        height: horizontal ? implicitHeight : control.availableHeight
        radius: app.style.smallSpacing / 2
        color: control.enabled ? Default.buttonColor : Default.progressBarColor
        scale: horizontal && control.mirrored ? -1 : 1
    }
}
