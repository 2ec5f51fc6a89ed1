import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The shooting view against the application's own range list: the grid by the number of ranges,
// maximising and restoring by shortcut and tab, and pictures of the layouts.
Item {
    id: appWindow
    width: 1000
    height: 640

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: viewComponent
        ShootingView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "ShootingView"
        when: windowShown

        property var view: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
            appWindow.Window.window.requestActivate()
            tryVerify(function() { return appWindow.Window.active })
        }

        // Back to the one range the program starts with, at its home page.
        function resetRanges() {
            app.maximizedRange = null
            while (app.ranges.count > 1)
                app.ranges.remove(app.ranges.get(app.ranges.count - 1))
            wait(0)
            app.ranges.get(0).gotoHome()
        }

        function init() {
            resetRanges()
            view = createTemporaryObject(viewComponent, content)
        }

        function cleanup() {
            view = null
            resetRanges()
        }

        function addRanges(count) {
            while (app.ranges.count < count)
                keySequence("Ctrl+T")
            compare(app.ranges.count, count)
        }

        function layout() {
            return Util.findByName(view, "layoutLoader").item
        }

        function panes() {
            return Util.findAll(layout(), function(node) {
                return node.hasOwnProperty("page") && node.hasOwnProperty("range")
                        && node.visible
            })
        }

        function maximizedIndex() {
            return app.maximizedRange ? app.ranges.indexOf(app.maximizedRange) : -1
        }

        function test_grid_data() {
            return [
                { tag: "one range fills the view", ranges: 1, columns: 1, cells: [[0, 0]] },
                { tag: "two side by side", ranges: 2, columns: 2, cells: [[0, 0], [1, 0]] },
                { tag: "three in one row", ranges: 3, columns: 3, cells: [[0, 0], [1, 0], [2, 0]] },
                { tag: "four in two rows of two", ranges: 4, columns: 2,
                  cells: [[0, 0], [1, 0], [0, 1], [1, 1]] },
            ]
        }

        function test_grid(data) {
            addRanges(data.ranges)
            // The grid places its cells when it is polished, before the next frame.
            verify(testHook.drawFrame(view), "the window drew a frame")
            var grid = Util.findByName(layout(), "grid")
            compare(grid.columns, data.columns)
            var shown = panes()
            compare(shown.length, data.ranges)
            var rows = Math.ceil(data.ranges / data.columns)
            var spacing = app.style.smallSpacing
            var cellWidth = (grid.width - (data.columns - 1) * spacing) / data.columns
            var cellHeight = (grid.height - (rows - 1) * spacing) / rows
            // On a slow machine the layout may take more than one frame to settle.
            tryVerify(function() {
                var now = panes()
                for (var j = 0; j < now.length; ++j) {
                    if (Math.abs(now[j].width - cellWidth) > 1 || Math.abs(now[j].height - cellHeight) > 1)
                        return false
                }
                return true
            }, 5000, "the grid has placed its panes")
            shown = panes()
            for (var i = 0; i < shown.length; ++i) {
                var pane = shown[i]
                compare(pane.range, app.ranges.get(i), "pane " + i + " shows range " + i)
                fuzzyCompare(pane.x, data.cells[i][0] * (cellWidth + spacing), 1)
                fuzzyCompare(pane.y, data.cells[i][1] * (cellHeight + spacing), 1)
                fuzzyCompare(pane.width, cellWidth, 1)
                fuzzyCompare(pane.height, cellHeight, 1)
                compare(Util.findByName(pane, "pageLoader").source,
                        "qrc:/qml/ShootingView/RangeView_UndefinedMode.qml")
                compare(pane.page.range, pane.range)
            }
        }

        function test_newRangeStopsAtFour() {
            addRanges(4)
            keySequence("Ctrl+T")
            compare(app.ranges.count, 4)
            compare(panes().length, 4)
        }

        // Each row: ranges, the shortcut digits pressed in turn, and the maximised position after
        // each press (-1: the grid).
        function test_shortcuts_data() {
            return [
                { tag: "Ctrl+1 with one range", ranges: 1, keys: [1, 1], expected: [0, -1] },
                { tag: "Ctrl+2 maximises, again restores", ranges: 2, keys: [2, 2], expected: [1, -1] },
                { tag: "Ctrl+1 while the second is maximised", ranges: 2, keys: [2, 1], expected: [1, 0] },
                { tag: "Ctrl+3 with two ranges", ranges: 2, keys: [3], expected: [-1] },
                { tag: "Ctrl+3 with two ranges, maximised", ranges: 2, keys: [1, 3], expected: [0, 0] },
                { tag: "Ctrl+5 to Ctrl+8 with four ranges", ranges: 4, keys: [5, 6, 7, 8],
                  expected: [-1, -1, -1, -1] },
                { tag: "Ctrl+4 with four ranges", ranges: 4, keys: [4, 4], expected: [3, -1] },
            ]
        }

        function test_shortcuts(data) {
            addRanges(data.ranges)
            for (var i = 0; i < data.keys.length; ++i) {
                keySequence("Ctrl+" + data.keys[i])
                compare(maximizedIndex(), data.expected[i], "after Ctrl+" + data.keys[i])
                var maximized = data.expected[i] >= 0
                compare(Util.findByName(layout(), "grid") === null, maximized)
                var shown = panes()
                compare(shown.length, maximized ? 1 : data.ranges)
                if (maximized)
                    compare(shown[0].range, app.ranges.get(data.expected[i]))
            }
        }

        function tabs() {
            var row = Util.findByName(layout(), "tabRow")
            return Util.findAll(row, function(node) {
                return node.hasOwnProperty("checkable") && node.hasOwnProperty("range")
            })
        }

        function test_tabs() {
            addRanges(3)
            keySequence("Ctrl+2")
            var row = Util.findByName(layout(), "tabRow")
            verify(row.visible)
            var buttons = tabs()
            compare(buttons.length, 3)
            for (var i = 0; i < buttons.length; ++i) {
                compare(buttons[i].text, "Window " + (i + 1))
                compare(buttons[i].checked, i === 1)
            }

            var pane = Util.findByName(layout(), "maximizedRangeView")
            var page = pane.page
            mouseClick(buttons[2])
            compare(maximizedIndex(), 2)
            // Only the pane is rebound: the layout stays, the page is new.
            compare(Util.findByName(layout(), "maximizedRangeView"), pane)
            compare(pane.range, app.ranges.get(2))
            verify(pane.page !== page)
            compare(pane.page.range, app.ranges.get(2))
            compare(buttons[2].checked, true)
            compare(buttons[1].checked, false)

            page = pane.page
            mouseClick(buttons[2])
            compare(maximizedIndex(), 2)
            compare(buttons[2].checked, true)
            compare(pane.page, page)
        }

        function test_tabRowHiddenWithOneRange() {
            keySequence("Ctrl+1")
            compare(maximizedIndex(), 0)
            var row = Util.findByName(layout(), "tabRow")
            compare(row.visible, false)
            compare(Util.findByName(layout(), "maximizedRangeView").range, app.ranges.get(0))
        }

        function test_newRangeWhileMaximized() {
            addRanges(2)
            keySequence("Ctrl+2")
            compare(maximizedIndex(), 1)
            keySequence("Ctrl+T")
            compare(app.ranges.count, 3)
            compare(maximizedIndex(), -1)
            compare(Util.findByName(layout(), "grid").columns, 3)
            compare(panes().length, 3)
        }

        // Switching layouts builds new panes and pages: a page keeps only what its range stores.
        function test_layoutSwitchGivesNewPages() {
            addRanges(2)
            var before = panes()[1].page
            keySequence("Ctrl+2")
            var maximizedPage = panes()[0].page
            verify(maximizedPage !== before)
            keySequence("Ctrl+2")
            var after = panes()[1].page
            verify(after !== before && after !== maximizedPage)
        }

        function save(name) {
            verify(testHook.drawFrame(view), "the window drew a frame")
            var image = grabImage(appWindow)
            image.save(testHook.outputPath(name))
        }

        // The page each pane of a picture shows, by range.
        function shownPages() {
            return panes().map(function(pane) {
                var source = String(Util.findByName(pane, "pageLoader").source)
                return source.substring(source.lastIndexOf("/") + 1).replace(".qml", "")
            })
        }

        function test_pictures() {
            app.ranges.get(0).gotoPracticeMode()
            compare(shownPages(), ["RangeView_PracticeMode_SelectShooterStep"])
            save("shootingview_1_range.png")
            addRanges(2)
            app.ranges.get(1).gotoCatalogMode()
            compare(shownPages(), ["RangeView_PracticeMode_SelectShooterStep",
                                   "RangeView_CatalogMode_SelectSessionStep"])
            save("shootingview_2_ranges.png")
            addRanges(4)
            compare(shownPages(), ["RangeView_PracticeMode_SelectShooterStep",
                                   "RangeView_CatalogMode_SelectSessionStep",
                                   "RangeView_UndefinedMode", "RangeView_UndefinedMode"])
            save("shootingview_4_ranges.png")
            keySequence("Ctrl+2")
            compare(shownPages(), ["RangeView_CatalogMode_SelectSessionStep"])
            compare(panes()[0].range, app.ranges.get(1))
            save("shootingview_maximized.png")
        }
    }
}
