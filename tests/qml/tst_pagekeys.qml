import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// The keys stay where the user works, in the program's own window: with the range pressed in
// after a visit to another mode's page, and with the add-shooter pop-up's Cancel reached by Tab.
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
        name: "PageKeys"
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
            app.diagnosticMode = false
            rig.reset()
            app.powerSupplyFrequencyMode = 0
        }

        function find(name) {
            var found = rig.find(name)
            verify(found, name)
            return found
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

        function opened(item) {
            tryCompare(item, "opened", true)
            return item
        }

        function closed(item) {
            tryCompare(item, "visible", false)
        }

        // ---- Another mode's page and back

        // Range 2 pressed in, then another page and back by its mode buttons (or round by
        // Ctrl+Tab): range 2 is framed, and Home and End move its shots, not range 1's shooter.
        // A mains change in the preferences sends range 1's practice home meanwhile.
        function test_backFromPage_data() {
            return [
                { tag: "preferences", pages: ["SettingsEditorMode"] },
                { tag: "preferences with a mains change", pages: ["SettingsEditorMode"],
                  mains: true },
                { tag: "about", pages: ["AboutMode"] },
                { tag: "diagnostics", pages: ["AboutMode"], diagnostics: true },
                { tag: "round by Ctrl+Tab", pages: ["SettingsEditorMode", "AboutMode"],
                  keys: true }
            ]
        }

        function test_backFromPage(data) {
            while (app.ranges.count < 2)
                app.newRange()
            var sessions = rig.store([{ shooter: "Anna", series: [3, 2] },
                                      { shooter: "Bert", series: [1] }])
            rig.open(1024, 768)
            // Range 2 shows Anna's practice, range 1 is at its shooter step.
            var page = rig.reach("session", 1)
            compare(rig.range(1).session, sessions[0])
            rig.reach("shooters", 0)
            var shooter = rig.range(0).session.shooter
            compare(marked(), [0], "the range worked in last has the keys")
            mouseClick(rig.part(page, "titleLabel"))
            compare(marked(), [1], "a press gives range 2 the keys")
            keyClick(Qt.Key_End)
            tryCompare(rig.range(1), "selectedShot", sessions[0].shots.get(4))

            if (data.keys) {
                for (var k = 0; k < data.pages.length; ++k) {
                    keySequence("Ctrl+Tab")
                    tryCompare(app, "modeName", data.pages[k])
                }
            } else {
                mouseClick(find("modeButton" + data.pages[0]))
                tryCompare(app, "modeName", data.pages[0])
            }
            rig.settle()
            if (data.mains) {
                var fixed = app.powerSupplyFrequency === 60 ? "frequency50" : "frequency60"
                mouseClick(find(fixed))
                tryCompare(app, "powerSupplyFrequencyMode", fixed === "frequency50" ? 1 : 2)
                compare(rig.range(0).mode, RangeData.UndefinedMode, "the practice went home")
            }
            if (data.diagnostics) {
                mouseClick(find("diagnosticsButton"))
                tryCompare(app, "diagnosticMode", true)
                rig.settle()
                verify(find("deviceList"))
            }
            if (data.keys)
                keySequence("Ctrl+Tab")
            else
                mouseClick(find("modeButtonShootingViewMode"))
            tryCompare(app, "mode", App.ShootingViewMode)

            page = rig.pageIs(1, "RangeView_CatalogMode_SessionViewStep")
            rig.pageIs(0, data.mains ? "RangeView_UndefinedMode"
                                     : "RangeView_PracticeMode_SelectShooterStep")
            tryVerify(function() { return marked().join() === "1" }, 3000, "range 2 is framed")
            verify(rig.pane(1).activeFocus, "range 2 has the keys")
            rig.settle()
            var image = grabImage(rig.win.contentItem)
            image.save(testHook.outputPath("pagekeys_back_from_" + data.tag.replace(/ /g, "_")
                                           + ".png"))
            var frame = Util.findByName(rig.pane(1), "keysFrame")
            var edge = rig.pane(1).mapToItem(rig.win.contentItem, 1, rig.pane(1).height / 2)
            verify(Qt.colorEqual(image.pixel(edge.x, edge.y), frame.border.color),
                   "range 2's edge is framed: " + image.pixel(edge.x, edge.y))

            keyClick(Qt.Key_Home)
            tryCompare(rig.range(1), "selectedShot", sessions[0].shots.get(0))
            keyClick(Qt.Key_End)
            tryCompare(rig.range(1), "selectedShot", sessions[0].shots.get(4))
            if (!data.mains) {
                compare(rig.range(0).mode, RangeData.PracticeMode)
                compare(rig.range(0).session.shooter, shooter, "range 1 keeps its shooter")
            }
        }

        // ---- The add-shooter pop-up of the shooter step

        // Tab from the name to "Add" and on to "Cancel": Return and Enter then cancel.
        function test_addShooterCancelByKeys_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter of the keypad", key: Qt.Key_Enter }
            ]
        }

        function test_addShooterCancelByKeys(data) {
            rig.store([{ shooter: "Anna", series: [1] }])
            rig.open()
            var page = rig.reach("shooters", 0)
            var shooter = rig.range(0).session.shooter
            rig.click(page, "addButton")
            var add = opened(rig.part(page, "addShooterPopup"))
            keyClick("D")
            keyClick("o")
            keyClick("r")
            keyClick("a")
            tryCompare(rig.part(add, "addButton"), "enabled", true)
            keyClick(Qt.Key_Tab)
            verify(rig.part(add, "addButton").activeFocus, "Tab goes from the name to Add")
            keyClick(Qt.Key_Tab)
            verify(rig.part(add, "cancelButton").activeFocus, "and on to Cancel")
            keyClick(data.key)
            closed(add)
            compare(rig.shooter("Dora"), null, "no shooter was added")
            compare(rig.range(0).session.shooter, shooter)
            compare(app.storage.shooters.count, 1)
        }
    }
}
