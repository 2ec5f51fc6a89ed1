import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.BusyIndicator {
    id: control

    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    padding: app.style.spacing

    contentItem: BusyIndicatorImpl {
        implicitWidth: app.style.gridUnit
        implicitHeight: app.style.gridUnit

        pen: Default.textColor
        fill: Default.textColor

        // Shown while running and for as long as it fades out after it stops. The fade is a
        // number animation: an opacity animator neither moves the opacity property while it runs
        // nor notifies its running flag inside a behaviour, so the visibility could not follow it.
        visible: control.running || opacity > 0
        opacity: control.running ? 1 : 0
        Behavior on opacity { NumberAnimation { id: animator; objectName: "fade"; duration: 250 } }
    }
}
