import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"

// A list of the catalogue whose current row shows an object that the range keeps (`selected`).
// The row follows that object; the user's choices (a click on a row, Up, Down, Home, End) are
// handed out as chosen(index) for the page to write into the range. The list never writes the
// range from its own index: while a model resets, refilters or sorts, the view's index passes
// through rows that nobody chose, and it returns to the range's object once the model settles.
ListView {
    id: list
    // Rows only for what is in view: a row made ahead in the background and dropped half
    // made (the list changed or went) is never freed.
    cacheBuffer: 0

    property var selected: null
    property string emptyText

    signal chosen(int index)

    // The row of the range's object, -1 when it has none or it is not listed.
    function selectedRow() {
        return list.model && list.selected ? list.model.indexOf(list.selected) : -1
    }

    function choose(index) {
        list.chosen(index)
    }

    property bool _following: false

    function follow() {
        _following = true
        list.currentIndex = selectedRow()
        _following = false
    }

    // Follows once the model has settled. A timer of the list's own goes with the list, where a
    // call queued with Qt.callLater would still come after the page that held it went away.
    Timer {
        id: followLater
        interval: 0
        onTriggered: list.follow()
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    focus: true
    activeFocusOnTab: true
    clip: true
    highlightFollowsCurrentItem: false

    // Draws nothing (the current row shows itself highlighted); the view scrolls to it.
    highlight: Item {
        x: list.currentItem ? list.currentItem.x : 0
        y: list.currentItem ? list.currentItem.y : 0
        width: list.currentItem ? list.currentItem.width : 0
        height: list.currentItem ? list.currentItem.height : 0
    }

    ScrollIndicator.vertical: ScrollIndicator {
        active: true
    }

    Binding {
        target: list
        property: "currentIndex"
        value: list.selectedRow()
    }

    onCurrentIndexChanged: {
        if (!_following && currentIndex !== selectedRow())
            followLater.restart()
    }

    Connections {
        target: list.model
        ignoreUnknownSignals: true
        function onCountChanged() { followLater.restart() }
        function onModelReset() { followLater.restart() }
        function onLayoutChanged() { followLater.restart() }
        function onRowsMoved() { followLater.restart() }
    }

    Component.onCompleted: followLater.restart()

    // The list's own keys, with the choice going to the range instead of the index.
    Keys.onPressed: {
        var count = list.model ? list.model.count : 0
        switch (event.key) {
        case Qt.Key_Home:
            event.accepted = true
            list.choose(0)
            break
        case Qt.Key_End:
            event.accepted = true
            list.choose(count - 1)
            break
        case Qt.Key_Up:
            if (list.currentIndex > 0) {
                event.accepted = true
                list.choose(list.currentIndex - 1)
            }
            break
        case Qt.Key_Down:
            if (list.currentIndex < count - 1) {
                event.accepted = true
                list.choose(list.currentIndex + 1)
            }
            break
        }
    }

    LargeLabel {
        objectName: "emptyLabel"
        // Over the view, not in its scrolling content.
        parent: list
        anchors.centerIn: list
        text: list.emptyText
        color: "#bdbebf"
        visible: !!list.model && list.model.count === 0
    }
}
