import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

// The box of a check box: a check mark while checked, a bar while partially checked.
Rectangle {
    id: indicator

    property Item control

    implicitWidth: app.style.gridUnit
    implicitHeight: app.style.gridUnit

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
        width: app.style.gridUnit
        height: app.style.gridUnit
        sourceSize.width: width
        sourceSize.height: height
        source: "image://default/check/" + (control.visualFocus ? Default.focusColor : Default.textColor)
        visible: control.checkState === Qt.Checked
    }

    Rectangle {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: app.style.spacing
        height: app.style.lineWidth
        color: control.visualFocus ? Default.focusColor : Default.frameDarkColor
        visible: control.checkState === Qt.PartiallyChecked
    }
}
