import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.Menu {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem ? contentItem.implicitWidth + leftPadding + rightPadding : 0)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem ? contentItem.implicitHeight : 0) + topPadding + bottomPadding

    margins: 0

    contentItem: ListView {
        // Rows only for what is in view: a row made ahead in the background and dropped half
        // made (the list changed or went) is never freed.
        cacheBuffer: 0
        // As wide as the widest item: five grid units leave most texts elided.
        implicitWidth: {
            var widest = 0
            for (var i = 0; i < control.contentModel.count; ++i) {
                var item = control.itemAt(i)
                if (item)
                    widest = Math.max(widest, item.implicitWidth)
            }
            return widest
        }
        implicitHeight: contentHeight
        model: control.contentModel
        // Flickable only when the items do not fit in the window.
        interactive: ApplicationWindow.window ? contentHeight > ApplicationWindow.window.height : false
        clip: true
        keyNavigationWraps: false
        currentIndex: -1

        ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: 5 * app.style.gridUnit
        implicitHeight: app.style.gridUnit
        color: Default.backgroundColor
        border.color: Default.frameDarkColor
    }
}
