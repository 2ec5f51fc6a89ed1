import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.SwipeDelegate {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             Math.max(contentItem.implicitHeight,
                                      indicator ? indicator.implicitHeight : 0) + topPadding + bottomPadding)
    baselineOffset: contentItem.y + contentItem.baselineOffset

    padding: app.style.smallSpacing
    spacing: app.style.smallSpacing

    swipe.transition: Transition { SmoothedAnimation { velocity: 3; easing.type: Easing.InOutCubic } }

    contentItem: Text {
        leftPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0

        text: control.text
        font: control.font
        color: control.enabled ? Default.textDarkColor : Default.textDisabledColor
        elide: Text.ElideRight
        visible: control.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    // Opaque, so that the row hides the items behind it until it is swiped aside.
    background: Rectangle {
        color: control.down ? Default.delegatePressedColor
                            : (control.visualFocus || control.highlighted ? Default.delegateColor : Default.backgroundColor)
    }
}
