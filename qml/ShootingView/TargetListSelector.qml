import QtQuick 2.9
import QtQml 2.14
import QtQuick.Controls 2.2
import Velko 1.0

// The application's filtered targets as a list of names. The current row is the range session's
// target; choosing a row (click or keys) makes its target the session's.
ListView {
    id: root
    // Rows only for what is in view: a row made ahead in the background and dropped half
    // made (the list changed or went) is never freed.
    cacheBuffer: 0

    property var range: null

    implicitWidth: 20 * app.style.gridUnit
    implicitHeight: 20 * app.style.gridUnit

    model: app.filteredTargets

    ScrollIndicator.vertical: ScrollIndicator {
        active: true
    }

    // Nothing drawn: the view only scrolls to the current row.
    highlightFollowsCurrentItem: false
    highlight: Item {
        x: root.currentItem ? root.currentItem.x : 0
        y: root.currentItem ? root.currentItem.y : 0
        width: root.currentItem ? root.currentItem.width : 0
        height: root.currentItem ? root.currentItem.height : 0
    }

    function select(descriptor) {
        if (root.range && root.range.session)
            root.range.session.targetDescriptor = descriptor
    }

    // Written once the events in flight are handled, so that a passing value of a filter change
    // never moves the selection.
    Binding {
        target: root
        property: "currentIndex"
        delayed: true
        restoreMode: Binding.RestoreNone
        value: {
            var count = root.model ? root.model.count : 0
            if (count === 0 || !root.range || !root.range.session)
                return -1
            return root.model.indexOf(root.range.session.targetDescriptor)
        }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Home) {
            event.accepted = true
            root.currentIndex = 0
        } else if (event.key === Qt.Key_End) {
            event.accepted = true
            root.currentIndex = root.model.count - 1
        }
    }

    delegate: ItemDelegate {
        id: delegate

        property var descriptor: model.qtObject

        width: root.width
        padding: app.style.smallSpacing
        text: descriptor ? descriptor.displayName : ""
        highlighted: ListView.isCurrentItem
        focusPolicy: Qt.ClickFocus

        // A name is shown as it is, never as markup.
        Binding {
            target: delegate.contentItem
            property: "textFormat"
            value: Text.PlainText
            restoreMode: Binding.RestoreNone
        }

        // Keys and the session both make a row current; either way its target is the session's.
        onHighlightedChanged: {
            if (highlighted)
                root.select(descriptor)
        }
        onClicked: root.select(descriptor)
    }
}
