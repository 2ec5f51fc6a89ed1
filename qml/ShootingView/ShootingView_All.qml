import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// Every range in a grid of equal cells, in the order of the application's list. One of them has
// the keys: a new grid gives them to the range the user works in (app.keysRange: the one pressed
// in or shown maximised last, kept while other modes are shown), else to the first range, and so
// does the loss of the pane that had them.
Pane {
    id: root

    // Columns by the number of ranges: one alone, two side by side, three in a row, four in two
    // rows of two (the larger counts only matter if the limit of four ever grows).
    readonly property var columnsByCount: [1, 1, 2, 3, 2, 3, 3, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4]

    function columnsFor(count) {
        return count < root.columnsByCount.length ? root.columnsByCount[count] : 4
    }

    // Read while the grid is shown: a grid made and taken away in one pass of the event loop
    // (clicks in quick succession) still places its keys after it, when its names no longer
    // reach the application object.
    readonly property var keysRange: app.keysRange

    // Only where no pane has them, so that a range added or closed elsewhere takes nothing away.
    function placeKeys() {
        var chosen = null
        for (var i = 0; i < panes.count; ++i) {
            var pane = panes.itemAt(i)
            if (!pane)
                continue
            if (pane.focus)
                return
            if (!chosen || (pane.range && pane.range === root.keysRange))
                chosen = pane
        }
        if (chosen)
            chosen.focus = true
    }

    padding: 0
    focus: true

    contentItem: GridLayout {
        id: grid
        objectName: "grid"
        columns: root.columnsFor(app.ranges.count)
        columnSpacing: app.style.smallSpacing
        rowSpacing: app.style.smallSpacing

        Repeater {
            id: panes
            model: app.ranges

            // Same implicit size everywhere and all filling: the cells share the space equally.
            RangeView {
                range: model.qtObject
                markKeys: app.ranges.count > 1
                implicitWidth: 100
                implicitHeight: 100
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            // The keys of a closed range go on to another one.
            onItemAdded: Qt.callLater(root.placeKeys)
            onItemRemoved: Qt.callLater(root.placeKeys)
        }
    }
}
