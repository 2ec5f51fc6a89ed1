import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.DelayButton {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    font: app.style.font
    padding: app.style.smallSpacing
    leftPadding: padding + app.style.smallSpacing
    rightPadding: padding + app.style.smallSpacing

    transition: Transition {
        NumberAnimation {
            duration: control.delay * (control.pressed ? 1.0 - control.progress : 0.3 * control.progress)
        }
    }

    // The label in two colours split at the progress boundary: each pane clips its own copy of
    // the text, and both copies stand at the content item's origin, so the glyphs never move.
    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Item {
            objectName: "unfilledPane"
            x: -control.leftPadding + control.progress * control.width
            width: (1.0 - control.progress) * control.width
            height: parent.height
            clip: control.progress > 0
            visible: control.progress < 1

            ControlText {
                id: label
                objectName: "label"
                x: -parent.x
                width: control.availableWidth
                height: parent.height

                text: control.text
                font: control.font
                opacity: enabled ? 1 : 0.3
                color: control.visualFocus ? Default.focusColor
                     : control.down ? Default.textDarkColor : Default.textColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }

        Item {
            objectName: "filledPane"
            x: -control.leftPadding
            width: control.progress * control.width
            height: parent.height
            clip: control.progress > 0
            visible: control.progress > 0

            Text {
                objectName: "filledLabel"
                x: control.leftPadding
                width: label.width
                height: label.height

                text: control.text
                font: control.font
                opacity: label.opacity
                color: Default.textLightColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                lineHeightMode: label.lineHeightMode
                lineHeight: label.lineHeight
            }
        }
    }

    background: Rectangle {
        implicitWidth: 5 * app.style.gridUnit
        implicitHeight: app.style.gridUnit
        color: control.visualFocus ? (control.down ? Default.focusPressedColor : Default.focusLightColor)
                                   : (control.down ? Default.buttonPressedColor : Default.buttonColor)
        border.color: Default.focusColor
        border.width: control.visualFocus ? 2 : 0

        Rectangle {
            width: control.progress * parent.width
            height: parent.height
            color: control.visualFocus ? (control.down ? Default.buttonCheckedFocusColor : Default.focusColor)
                                       : (control.down ? Default.buttonCheckedPressedColor : Default.textColor)
        }
    }
}
