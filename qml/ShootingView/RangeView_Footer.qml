import QtQuick 2.9
import Velko 1.0
import "../shared"

// The bar at the bottom of every step page: "Home" at the left, and the page's own buttons,
// declared inside the footer, centred in the rest of the bar in their declaration order.
Item {
    id: root

    property var range: null
    default property alias contents: placeholder.children

    // Placed by hand rather than by a layout: the buttons' rows depend on the width they get,
    // which a layout would hand out while it asks for their height.
    readonly property real gap: app.style.smallSpacing

    implicitWidth: homeButton.implicitWidth + gap + placeholder.implicitWidth
    // The buttons' rows keep the gap above and below them: buttons taller than "Home" (a large
    // font, Japanese, a second row) would otherwise touch the page's edge, the pane's frame.
    implicitHeight: Math.max(homeButton.implicitHeight, placeholder.implicitHeight + 2 * gap)

    ImageToolButton {
        id: homeButton
        objectName: "homeButton"
        source: "qrc:/images/ic_home_48px.svg"
        text: qsTr("Home")
        // The keyboard stays where it was (the shot list, a list of the page).
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.NoFocus
        enabled: !!root.range && root.range.mode !== RangeData.UndefinedMode
        onClicked: root.range.gotoHome()
    }

    // The page's buttons in rows centred in the room right of "Home": a row too narrow for
    // them all wraps onto more rows, and a button wider than the whole row is narrowed to
    // it (its text elides; the button shows the whole text as its tool tip). No button is
    // ever out of reach, whatever the language, the font or the size of the pane.
    Item {
        id: placeholder
        objectName: "placeholder"

        readonly property real spacing: app.style.spacing
        // The buttons whose size and visibility are followed, each once.
        property var followed: []
        property bool arranging: false
        property bool arrangeAgain: false

        x: homeButton.width + root.gap
        width: Math.max(0, root.width - x)
        height: implicitHeight
        anchors.verticalCenter: parent.verticalCenter

        // Arranged in handlers, not in bindings: a button's size settles while the page is
        // made and on every change of language, and a binding over all of them would read
        // them in the middle of that. Calls that come in while arranging arrange once more.
        function arrange() {
            if (!placeholder)
                return
            if (placeholder.arranging) {
                placeholder.arrangeAgain = true
                return
            }
            placeholder.arranging = true
            do {
                placeholder.arrangeAgain = false
                placeholder.arrangeOnce()
            } while (placeholder.arrangeAgain)
            placeholder.arranging = false
        }

        function arrangeOnce() {
            var room = width
            var rows = []
            var row = null
            var oneRow = 0
            for (var i = 0; i < children.length; ++i) {
                var item = children[i]
                if (!item.visible)
                    continue
                oneRow += (oneRow > 0 ? spacing : 0) + item.implicitWidth
                var w = room > 0 ? Math.min(item.implicitWidth, room) : item.implicitWidth
                if (!row || row.width + spacing + w > room) {
                    row = { items: [], widths: [], width: -spacing, height: 0 }
                    rows.push(row)
                }
                row.items.push(item)
                row.widths.push(w)
                row.width += spacing + w
                row.height = Math.max(row.height, item.implicitHeight)
            }
            var y = 0
            for (var r = 0; r < rows.length; ++r) {
                if (r > 0)
                    y += spacing
                var x = Math.round((room - rows[r].width) / 2)
                for (var k = 0; k < rows[r].items.length; ++k) {
                    var placed = rows[r].items[k]
                    placed.width = rows[r].widths[k]
                    placed.x = x
                    placed.y = y + Math.round((rows[r].height - placed.implicitHeight) / 2)
                    x += rows[r].widths[k] + spacing
                }
                y += rows[r].height
            }
            implicitWidth = oneRow
            implicitHeight = y
        }

        onWidthChanged: arrange()
        onChildrenChanged: {
            for (var i = 0; i < children.length; ++i) {
                var item = children[i]
                if (followed.indexOf(item) >= 0)
                    continue
                followed.push(item)
                // A click on a page's button leaves the keys with the page's list or target
                // view, as "Home" does; Tab still reaches the button.
                if (item.focusPolicy !== undefined)
                    item.focusPolicy = Qt.TabFocus
                item.implicitWidthChanged.connect(arrange)
                item.implicitHeightChanged.connect(arrange)
                item.visibleChanged.connect(arrange)
            }
            arrange()
        }
        Component.onDestruction: {
            for (var i = 0; i < followed.length; ++i) {
                var item = followed[i]
                if (!item)
                    continue
                item.implicitWidthChanged.disconnect(arrange)
                item.implicitHeightChanged.disconnect(arrange)
                item.visibleChanged.disconnect(arrange)
            }
            followed = []
        }
    }
}
