import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.MenuSeparator {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    padding: 2 * app.style.tinySpacing
    topPadding: padding + 4 * app.style.tinySpacing
    bottomPadding: padding + 4 * app.style.tinySpacing

    contentItem: Rectangle {
        implicitWidth: 5 * app.style.gridUnit
        implicitHeight: app.style.tinySpacing
        color: Default.separatorColor
    }
}
