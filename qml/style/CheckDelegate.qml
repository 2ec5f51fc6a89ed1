import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.CheckDelegate {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             Math.max(contentItem.implicitHeight,
                                      indicator ? indicator.implicitHeight : 0) + topPadding + bottomPadding)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    padding: app.style.smallSpacing
    spacing: app.style.spacing

    contentItem: ControlText {
        leftPadding: control.mirrored ? (control.indicator ? control.indicator.width : 0) + control.spacing : 0
        rightPadding: !control.mirrored ? (control.indicator ? control.indicator.width : 0) + control.spacing : 0

        text: control.text
        font: control.font
        color: control.enabled ? Default.textDarkColor : Default.textDisabledColor
        elide: Text.ElideRight
        visible: control.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    // A delegate keeps the Default style's indicator with its fixed pixel sizes, whatever the
    // metrics; only the check box's indicator follows the grid unit.
    indicator: Rectangle {
        implicitWidth: 28
        implicitHeight: 28
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2

        color: control.enabled ? (control.down ? (control.visualFocus ? Default.focusPressedColor
                                                                      : Default.indicatorPressedColor)
                                               : Default.backgroundColor)
                               : Default.disabledDarkColor
        border.width: control.visualFocus ? 2 : 1
        border.color: !control.enabled ? "transparent"
                    : control.visualFocus ? Default.focusColor
                    : control.down ? Default.indicatorFramePressedColor : Default.indicatorFrameColor
        opacity: enabled ? 1 : 0.3

        Image {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            source: "image://default/check/" + (control.visualFocus ? Default.focusColor : Default.textColor)
            visible: control.checkState === Qt.Checked
        }

        Rectangle {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 16
            height: 3
            color: control.visualFocus ? Default.focusColor : Default.frameDarkColor
            visible: control.checkState === Qt.PartiallyChecked
        }
    }

    background: Rectangle {
        implicitWidth: 5 * app.style.gridUnit
        implicitHeight: app.style.gridUnit
        visible: control.down || control.highlighted
        color: control.down ? Default.delegatePressedColor : Default.delegateColor
    }
}
