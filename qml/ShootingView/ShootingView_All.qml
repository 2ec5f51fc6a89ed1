import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// Every range in a grid of equal cells, in the order of the application's list.
Pane {
    id: root

    // Columns by the number of ranges: one alone, two side by side, three in a row, four in two
    // rows of two (the larger counts only matter if the limit of four ever grows).
    readonly property var columnsByCount: [1, 1, 2, 3, 2, 3, 3, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4]

    function columnsFor(count) {
        return count < root.columnsByCount.length ? root.columnsByCount[count] : 4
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
            model: app.ranges

            // Same implicit size everywhere and all filling: the cells share the space equally.
            RangeView {
                range: model.qtObject
                implicitWidth: 100
                implicitHeight: 100
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
