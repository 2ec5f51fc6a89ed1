import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.ScrollBar {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    padding: 2
    visible: control.policy !== T.ScrollBar.AlwaysOff

    // The state and the fade name the handle by its id: a page that replaces the content item
    // leaves this one's animations alone.
    contentItem: Rectangle {
        id: handle

        implicitWidth: control.interactive ? app.style.smallSpacing : app.style.lineWidth
        implicitHeight: control.interactive ? app.style.smallSpacing : app.style.lineWidth

        radius: width / 2
        color: control.pressed ? Default.scrollBarPressedColor : Default.scrollBarColor
        opacity: 0.0

        states: State {
            name: "active"
            when: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
            PropertyChanges { target: handle; opacity: 0.75 }
        }

        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: handle; duration: 200; property: "opacity"; to: 0.0 }
            }
        }
    }
}
