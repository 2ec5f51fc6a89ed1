import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// Which range has the keys, in the program's own window with several ranges: a press anywhere in
// a range's pane gives it the keys, a page that the program changes by itself takes none, and
// the range with the keys is framed while several ranges are shown side by side.
Item {
    id: root
    width: 100
    height: 100

    WindowRig {
        id: rig
        testCase: testCase
        parentItem: root
    }

    TestCase {
        id: testCase
        name: "RangeKeys"
        when: windowShown

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            rig.reset()
        }

        function cleanup() {
            rig.reset()
            app.powerSupplyFrequencyMode = 0
            app.style.colors.resetToDefaults()
        }

        function addRanges(count) {
            while (app.ranges.count < count)
                app.newRange()
        }

        // The ranges whose pane shows the frame of the keys.
        function marked() {
            var result = []
            for (var i = 0; i < app.ranges.count; ++i) {
                var pane = rig.pane(i)
                if (pane && pane.keysMarked)
                    result.push(i)
            }
            return result
        }

        // The spot of a range's session view that a press lands on.
        function press(index, where) {
            var page = rig.pane(index).page
            switch (where) {
            case "title":
                mouseClick(rig.part(page, "titleLabel"))
                return
            case "target":
                mouseClick(rig.part(page, "mainTarget"))
                return
            case "shot list":
                // Below the list's small target, on its rows.
                var list = rig.part(page, "shotList")
                mouseClick(list, list.width / 2, list.height - 4)
                return
            case "empty area":
                // The footer's end, right of its centred buttons.
                var bar = Util.findFirst(page, function(node) {
                    return node.objectName === "placeholder"
                })
                verify(bar)
                mouseClick(bar, bar.width - 2, bar.height / 2)
                return
            }
            fail("unknown spot " + where)
        }

        // The selected shot (from 0) and the zoom level of every range.
        function states(sessions) {
            var result = []
            for (var i = 0; i < app.ranges.count; ++i) {
                var r = rig.range(i)
                var target = Util.findByName(rig.pane(i).page, "mainTarget")
                result.push({ shot: r.selectedShot ? sessions[i].shots.indexOf(r.selectedShot) : -1,
                              zoom: target.zoomLevel })
            }
            return result
        }

        // Presses in one range after the other, each followed by Home, End and "+": only the range
        // pressed in moves its shot and its zoom, and only it is framed.
        function test_pressGivesKeys_data() {
            return [
                { tag: "two ranges", ranges: 2,
                  presses: [[0, "title"], [1, "target"], [0, "empty area"], [1, "title"],
                            [0, "target"], [1, "shot list"]] },
                { tag: "four ranges", ranges: 4,
                  presses: [[1, "target"], [2, "title"], [0, "empty area"], [3, "shot list"],
                            [1, "empty area"], [3, "title"], [2, "target"]] }
            ]
        }

        function test_pressGivesKeys(data) {
            addRanges(data.ranges)
            var practices = []
            for (var i = 0; i < data.ranges; ++i)
                practices.push({ shooter: "Shooter " + (i + 1), series: [3, 2] })
            var sessions = rig.store(practices)
            rig.open(1024, 768)
            // Each range opens the session of its own shooter: its first practice, by shooter.
            for (i = 0; i < data.ranges; ++i) {
                var page = rig.reach("catalogue", i)
                var shooters = rig.part(page, "listShooters")
                shooters.forceLayout()
                mouseClick(shooters.itemAtIndex(i))
                tryCompare(rig.range(i), "catalogSelectedShooter", sessions[i].shooter)
                var practices = rig.part(page, "listSessions")
                practices.forceLayout()
                tryVerify(function() { return !!practices.itemAtIndex(0) })
                mouseClick(practices.itemAtIndex(0))
                tryCompare(rig.range(i), "catalogSelectedSession", sessions[i])
                rig.click(page, "openButton")
                rig.pageIs(i, "RangeView_CatalogMode_SessionViewStep")
                compare(rig.range(i).session, sessions[i])
            }
            compare(marked(), [data.ranges - 1], "the range opened last has the keys")

            for (var p = 0; p < data.presses.length; ++p) {
                var index = data.presses[p][0]
                var step = "press " + p + " (" + data.presses[p][1] + " of range " + index + ")"
                press(index, data.presses[p][1])
                compare(marked(), [index], step + ": the framed range")
                var before = states(sessions)
                keyClick(Qt.Key_Home)
                keyClick(Qt.Key_End)
                keyClick(Qt.Key_Plus)
                var target = Util.findByName(rig.pane(index).page, "mainTarget")
                // One zoom step, its animation over.
                tryVerify(function() {
                    return Math.abs(target.zoomLevel - before[index].zoom * 1.2) < 1e-6
                }, 3000, step + ": the range zooms in")
                var after = states(sessions)
                for (i = 0; i < data.ranges; ++i) {
                    if (i === index) {
                        compare(after[i].shot, 4, step + ": End selects the last shot")
                    } else {
                        compare(after[i].shot, before[i].shot, step + ": range " + i + " keeps its shot")
                        compare(after[i].zoom, before[i].zoom, step + ": range " + i + " keeps its zoom")
                    }
                }
            }
        }

        // With one range, or one shown maximised, nothing is framed: the keys have no other
        // place. The range shown maximised has them, also after a click on another's tab, and
        // keeps them back in the grid.
        function test_frameOnlyBesideOthers_data() {
            return [
                { tag: "one range", ranges: 1, maximise: false },
                { tag: "two ranges, one maximised", ranges: 2, maximise: true }
            ]
        }

        function test_frameOnlyBesideOthers(data) {
            addRanges(data.ranges)
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] }])
            rig.open(1024, 768)
            rig.pageIs(0, "RangeView_UndefinedMode")
            if (data.maximise) {
                keySequence("Ctrl+2")
                tryCompare(app, "maximizedRange", rig.range(1))
            }
            var shown = data.maximise ? 1 : 0
            rig.pageIs(shown, "RangeView_UndefinedMode")
            compare(marked(), [])
            var pane = rig.pane(shown)
            compare(pane.padding, 0, "the page fills its pane")
            tryVerify(function() { return pane.activeFocus }, 3000, "the range shown has the keys")
            if (!data.maximise)
                return
            mouseClick(Util.findByText(rig.win.contentItem, "Window 1"))
            tryCompare(app, "maximizedRange", rig.range(0))
            rig.pageIs(0, "RangeView_UndefinedMode")
            tryVerify(function() { return rig.pane(0).activeFocus }, 3000,
                      "the tab leaves the keys with the range shown")
            rig.reach("catalogue", 0)
            keyClick(Qt.Key_End)
            tryCompare(rig.range(0), "catalogSelectedShooter", rig.shooter("Bert"))
            // Back in the grid, the range that was maximised keeps them.
            keySequence("Ctrl+1")
            tryCompare(app, "maximizedRange", null)
            rig.pageIs(1, "RangeView_UndefinedMode")
            tryVerify(function() { return marked().join() === "0" }, 3000, "range 1 is framed")
            keyClick(Qt.Key_Home)
            tryCompare(rig.range(0), "catalogSelectedShooter", rig.shooter("Anna"))
        }

        // Pages that the program changes by itself leave the keys where the user put them: a
        // mains change sends every practice home, and so does a practice's session that loses
        // its shooter (the store emptied).
        function test_reloadLeavesKeys_data() {
            return [
                { tag: "mains change", reload: "mains" },
                { tag: "the practice's shooter gone", reload: "shooter" }
            ]
        }

        function test_reloadLeavesKeys(data) {
            addRanges(2)
            rig.store([{ shooter: "Anna", series: [3, 2] }])
            verify(app.storage.addShooter("Bert"))
            rig.plugStarted("keys0", [1, 0, 0, 0, 0, 0, 0, 0])
            rig.open(1024, 768)
            // Range 1 shoots for Bert (at the sensor step), range 2 works in the catalogue.
            rig.reach("sensors", 0, "Bert")
            var page = rig.reach("catalogue", 1)
            compare(marked(), [1])
            compare(rig.range(1).catalogSelectedShooter, rig.shooter("Anna"))

            if (data.reload === "mains") {
                app.powerSupplyFrequencyMode = app.powerSupplyFrequency === 60 ? 1 : 2
            } else {
                rig.range(0).session.shooter = null
            }
            rig.pageIs(0, "RangeView_UndefinedMode")
            compare(marked(), [1], "range 2 keeps the frame")
            keyClick(Qt.Key_End)
            tryCompare(rig.range(1), "catalogSelectedShooter",
                       app.storage.sortedShooters.get(app.storage.sortedShooters.count - 1))
            compare(rig.range(1).mode, RangeData.CatalogMode)
            compare(rig.range(0).mode, RangeData.UndefinedMode)
        }

        // A range added elsewhere takes no keys; when the range that has them closes (a press
        // on its "Close" gave them to it), the first range takes them.
        function test_addAndClose() {
            addRanges(2)
            rig.open(1500, 768)
            rig.pageIs(1, "RangeView_UndefinedMode")
            mouseClick(rig.part(rig.pane(1).page, "titleLabel"))
            compare(marked(), [1])
            mouseClick(rig.part(rig.pane(1).page, "newRangeButton"))
            tryCompare(app.ranges, "count", 3)
            rig.pageIs(2, "RangeView_UndefinedMode")
            compare(marked(), [1], "a new range by the title's button")
            keySequence("Ctrl+T")
            tryCompare(app.ranges, "count", 4)
            rig.pageIs(3, "RangeView_UndefinedMode")
            compare(marked(), [1], "a new range by the shortcut")
            mouseClick(rig.part(rig.pane(2).page, "closeButton"))
            tryCompare(app.ranges, "count", 3)
            tryVerify(function() { return marked().join() === "0" }, 3000, "range 1 is framed")
            tryVerify(function() { return rig.pane(0).activeFocus }, 3000, "range 1 has the keys")
        }

        // The framed range with four ranges, in the program's colours and in dark ones.
        function test_picture_data() {
            return [
                { tag: "light", colors: {} },
                { tag: "dark", colors: { windowBackground: "#202124", windowText: "#e8eaed",
                                         targetBackground: "#1e1e1e", targetWhite: "#3c4043",
                                         targetBlack: "#000000" } }
            ]
        }

        function test_picture(data) {
            addRanges(4)
            rig.store([{ shooter: "Anna", series: [3, 2] }])
            for (var name in data.colors)
                app.style.colors[name] = data.colors[name]
            rig.open(1024, 768)
            rig.reach("session", 0)
            rig.reach("catalogue", 3)
            rig.reach("session", 2)
            mouseClick(rig.part(rig.pane(2).page, "titleLabel"))
            compare(marked(), [2])
            var frame = Util.findByName(rig.pane(2), "keysFrame")
            verify(frame)
            compare(frame.border.width, rig.pane(2).frameWidth)
            rig.settle()
            var image = grabImage(rig.win.contentItem)
            image.save(testHook.outputPath("rangekeys_four_ranges_" + data.tag + ".png"))
            // The frame's colour on the framed pane's edge, none on the others'.
            var pane = rig.pane(2)
            var edge = pane.mapToItem(rig.win.contentItem, 1, pane.height / 2)
            verify(Qt.colorEqual(image.pixel(edge.x, edge.y), frame.border.color),
                   "framed: " + image.pixel(edge.x, edge.y))
            var other = rig.pane(0).mapToItem(rig.win.contentItem, 1, rig.pane(0).height / 2)
            verify(!Qt.colorEqual(image.pixel(other.x, other.y), frame.border.color), "not framed")
        }
    }
}
