import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.ProgressBar {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    // Bar and track share one implicit length, so a bar on its own is as long as its track.
    contentItem: ProgressBarImpl {
        implicitWidth: 5 * app.style.gridUnit
        implicitHeight: app.style.spacing
        scale: control.mirrored ? -1 : 1
        progress: control.position
        indeterminate: control.visible && control.indeterminate
        // Set here: the painter's own default is black.
        color: Default.textColor
    }

    background: Rectangle {
        implicitWidth: 5 * app.style.gridUnit
        implicitHeight: app.style.spacing
        y: (control.height - height) / 2
        height: app.style.spacing
        color: Default.progressBarColor
    }
}
