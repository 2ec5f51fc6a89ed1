import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.Dial {
    id: control

    implicitWidth: 5 * app.style.gridUnit
    implicitHeight: 5 * app.style.gridUnit

    background: DialImpl {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        color: control.visualFocus ? Default.focusColor : Default.textColor
        progress: control.position
        opacity: control.enabled ? 1 : 0.3
    }

    handle: Image {
        id: handleItem
        x: control.background.x + control.background.width / 2 - width / 2
        y: control.background.y + control.background.height / 2 - height / 2
        width: app.style.gridUnit / 2
        height: app.style.gridUnit / 3
        sourceSize.width: width
        sourceSize.height: height
        source: "image://default/dial-indicator/" + (control.visualFocus ? Default.focusColor : Default.textColor)
        antialiasing: true
        opacity: control.enabled ? 1 : 0.3
        transform: [
            Translate {
                y: -Math.min(control.background.width, control.background.height) * 0.4 + handleItem.height / 2
            },
            Rotation {
                angle: control.angle
                origin.x: handleItem.width / 2
                origin.y: handleItem.height / 2
            }
        ]
    }
}
