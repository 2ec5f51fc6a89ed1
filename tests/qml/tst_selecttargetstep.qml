import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The target step and its two selectors: when "Continue" may go on, the grid and list switch
// and the tag filters that every range shares, the tiles' size, the distance and calibre
// buttons, the links of a description and the target that "Print target" prints.
Item {
    id: appWindow
    width: 1000
    height: 600

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Row {
        id: twoPanes
        anchors.fill: parent
        property real paneWidth: width / 2
    }

    Component {
        id: pageComponent
        RangeView_PracticeMode_SelectTargetStep {
            anchors.fill: parent
        }
    }
    Component {
        id: halfPageComponent
        RangeView_PracticeMode_SelectTargetStep {
            width: twoPanes.paneWidth
            height: twoPanes.height
        }
    }
    Component {
        id: gridComponent
        TargetGridSelector {
            height: 300
        }
    }

    TestCase {
        id: testCase
        name: "SelectTargetStep"
        when: windowShown

        property var range: null
        property var otherRange: null
        property string sensorAddress

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            app.style.targetListAsGrid = true
            app.style.targetGridCellWidth = 10
            app.filteredTargets.tags1 = []
            app.filteredTargets.tags2 = []
            range = app.ranges.get(0)
            sensorAddress = testHook.plugSensor({ port: "target step" })
            var sensor = testHook.sensorObject(sensorAddress)
            tryCompare(sensor, "initialized", true)
            toTargetStep(range, sensor)
        }

        function cleanup() {
            if (otherRange) {
                app.ranges.remove(otherRange)
                otherRange = null
            }
            range.gotoHome()
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.discardSessions()
            app.style.targetListAsGrid = true
            app.style.targetGridCellWidth = 10
            app.filteredTargets.tags1 = []
            app.filteredTargets.tags2 = []
        }

        function toTargetStep(r, sensor) {
            r.gotoHome()
            r.gotoPracticeMode()
            r.session.shooter = app.storage.addShooter("Target Tester")
            r.gotoConfigureHardwareStep()
            if (sensor)
                app.connectDevice(r, sensor)
            r.gotoSelectTargetStep()
            compare(r.practiceStep, RangeData.SelectTargetStep)
        }

        function openPage(r, component, parentItem) {
            var page = createTemporaryObject(component || pageComponent, parentItem || content,
                                             { range: r })
            verify(page)
            verify(testHook.drawFrame(page), "the window drew a frame")
            return page
        }

        function part(item, name) {
            return Util.findByName(item, name)
        }

        function save(item, name) {
            verify(testHook.drawFrame(item), "the window drew a frame")
            grabImage(item).save(testHook.outputPath(name))
        }

        // The first catalogue target that carries exactly these second tags.
        function targetWithTags2(tags) {
            var all = app.targetManager.allTargets
            for (var i = 0; i < all.count; ++i) {
                var target = all.get(i)
                if (target.visible && String(target.tags2) === String(tags))
                    return target
            }
            return null
        }

        function tagButton(page, text) {
            return Util.findFirst(part(page, "tagsFlow"), function(node) {
                return node.text === text && node.checkable === true
            })
        }

        // Each condition that keeps a practice from going on to calibration.
        function test_continueRule_data() {
            return [
                { tag: "everything set", enabled: true },
                { tag: "no target", target: "none", enabled: false },
                { tag: "distance not a number", distanceNaN: true, enabled: false },
                { tag: "calibre not a number", caliberNaN: true, enabled: false },
                { tag: "no sensor", unplug: true, enabled: false },
                { tag: "every target filtered out", tags1: ["no such tag"], enabled: false },
                { tag: "the chosen target filtered out", tags2: ["rifle"], enabled: false },
                { tag: "the chosen target kept by one tag of two", tags2: ["rifle", "pistol"],
                  enabled: true },
                { tag: "a target outside the catalogue", target: "own", enabled: false }
            ]
        }

        function test_continueRule(data) {
            var session = range.session
            var pistol = targetWithTags2(["pistol"])
            verify(pistol)
            session.targetDescriptor = pistol
            verify(!session.distance.isNaN && !session.caliber.isNaN)
            if (data.target === "none")
                session.targetDescriptor = null
            else if (data.target === "own")
                session.targetDescriptor = testHook.createTarget({ name: "Own face" })
            if (data.distanceNaN)
                session.distance = testHook.realValue(NaN, session.distance.units)
            if (data.caliberNaN)
                session.caliber = testHook.realValue(NaN, session.caliber.units)
            if (data.tags1)
                app.filteredTargets.tags1 = data.tags1
            if (data.tags2)
                app.filteredTargets.tags2 = data.tags2
            if (data.unplug)
                testHook.unplugSensor(sensorAddress)

            var page = openPage(range)
            var button = part(page, "continueButton")
            compare(button.enabled, data.enabled)
            // Without a target nothing of one is shown and nothing can be printed.
            var hasTarget = data.target !== "none"
            compare(part(page, "targetTitle").visible, hasTarget)
            compare(part(page, "distanceFlow").visible, hasTarget)
            compare(part(page, "caliberFlow").visible, hasTarget)
            compare(part(page, "printButton").enabled, hasTarget)
            if (!hasTarget)
                compare(part(page, "descriptionLabel").text, "")
            if (data.tag === "every target filtered out")
                compare(part(page, "selectorLoader").item.count, 0)

            mouseClick(button)
            compare(range.practiceStep, data.enabled ? RangeData.CalibrationStep
                                                     : RangeData.SelectTargetStep)
        }

        // The grid or list choice and the tag filters belong to the application: a change on one
        // range's page shows on the other's at once.
        function test_sharedChoicesOnTwoRanges() {
            app.newRange()
            otherRange = app.ranges.get(app.ranges.count - 1)
            toTargetStep(otherRange, null)
            var rifle = targetWithTags2(["rifle"])
            range.session.targetDescriptor = rifle
            otherRange.session.targetDescriptor = targetWithTags2(["pistol"])
            var first = openPage(range, halfPageComponent, twoPanes)
            var second = openPage(otherRange, halfPageComponent, twoPanes)
            compare(part(first, "selectorLoader").item.objectName, "targetGrid")
            tryCompare(part(first, "selectorLoader").item, "currentIndex",
                       app.filteredTargets.indexOf(rifle))
            save(twoPanes, "practice_target_two_ranges_grid.png")

            mouseClick(part(first, "listViewButton"))
            compare(app.style.targetListAsGrid, false)
            var firstList = part(first, "selectorLoader").item
            var secondList = part(second, "selectorLoader").item
            compare(firstList.objectName, "targetList")
            compare(secondList.objectName, "targetList")
            // The new selector starts on the session's target; the other range keeps its own.
            tryCompare(firstList, "currentIndex", app.filteredTargets.indexOf(rifle))
            tryCompare(secondList, "currentIndex",
                       app.filteredTargets.indexOf(otherRange.session.targetDescriptor))
            compare(part(first, "cellWidthSlider").visible, false)
            compare(part(second, "listViewButton").checked, true)
            compare(part(second, "gridViewButton").checked, false)

            mouseClick(tagButton(first, "rifle"))
            compare(app.filteredTargets.tags2, ["rifle"])
            compare(tagButton(second, "rifle").checked, true)
            mouseClick(tagButton(second, "issf"))
            compare(app.filteredTargets.tags1, ["issf"])
            compare(tagButton(first, "issf").checked, true)
            // The other range's pistol target is gone from the list: no row is current there.
            tryCompare(secondList, "currentIndex", -1)
            compare(part(second, "continueButton").enabled, false)
            tryCompare(firstList, "currentIndex", app.filteredTargets.indexOf(rifle))
            save(twoPanes, "practice_target_two_ranges_list.png")

            mouseClick(tagButton(second, "rifle"))
            compare(app.filteredTargets.tags2, [])
            compare(tagButton(first, "rifle").checked, false)
            mouseClick(tagButton(first, "issf"))
            compare(app.filteredTargets.tags1, [])
            compare(tagButton(second, "issf").checked, false)

            mouseClick(part(second, "gridViewButton"))
            compare(app.style.targetListAsGrid, true)
            compare(part(first, "selectorLoader").item.objectName, "targetGrid")
            compare(part(first, "cellWidthSlider").visible, true)
        }

        // Columns nearest the desired tile width, filling the view, never under 7 grid units.
        function test_cellSize_data() {
            return [
                { tag: "three columns", cellWidth: 10, width: 31.25, cell: 31.25 / 3 },
                { tag: "four narrower columns", cellWidth: 10, width: 35, cell: 8.75 },
                { tag: "a half rounds up", cellWidth: 10, width: 25, cell: 25 / 3 },
                // Never wider than the view, which would cut it off.
                { tag: "narrower than a tile", cellWidth: 10, width: 6.25, cell: 6.25 },
                { tag: "no width", cellWidth: 10, width: 0, cell: 7 },
                { tag: "six of ten", cellWidth: 10, width: 62.5, cell: 62.5 / 6 },
                { tag: "two of thirty", cellWidth: 30, width: 62.5, cell: 31.25 },
                { tag: "a width of no use", cellWidth: 0, width: 40, cell: 40 },
                { tag: "a negative width", cellWidth: -5, width: 40, cell: 40 }
            ]
        }

        function test_cellSize(data) {
            var unit = app.style.gridUnit
            app.style.targetGridCellWidth = data.cellWidth
            var grid = createTemporaryObject(gridComponent, content,
                                             { range: range, width: data.width * unit })
            fuzzyCompare(grid.cellSize, data.cell * unit, 1e-6)
            compare(grid.cellWidth, grid.cellHeight)
            compare(grid.cellWidth, grid.cellSize)
        }

        function test_cellWidthSlider_data() {
            return [
                { tag: "inside", stored: 12, shown: 12 },
                { tag: "above", stored: 40, shown: 30 },
                { tag: "below", stored: 3, shown: 7 }
            ]
        }

        function test_cellWidthSlider(data) {
            app.style.targetGridCellWidth = data.stored
            var page = openPage(range)
            var slider = part(page, "cellWidthSlider")
            compare(slider.value, data.shown)
            compare(app.style.targetGridCellWidth, data.shown)
            // The same value set elsewhere while the page is open, with the slider already at
            // the end it clamps to.
            app.style.targetGridCellWidth = data.stored
            compare(slider.value, data.shown)
            compare(app.style.targetGridCellWidth, data.shown)
        }

        // The keys of the selectors are tested in the program's window (tst_windowkeys.qml).

        function test_clickATile() {
            var page = openPage(range)
            var grid = part(page, "selectorLoader").item
            var pistol = targetWithTags2(["pistol"])
            var row = app.filteredTargets.indexOf(pistol)
            grid.positionViewAtIndex(row, GridView.Contain)
            verify(testHook.drawFrame(grid), "the window drew a frame")
            mouseClick(grid.itemAtIndex(row))
            compare(range.session.targetDescriptor, pistol)
            tryCompare(grid, "currentIndex", row)
            compare(part(page, "targetTitle").text, pistol.displayName)
            save(page, "practice_target_grid.png")
        }

        function test_distanceButtons() {
            var target = testHook.createTarget({ name: "Three distances", defaultDistance: 25,
                                                 distances: [10, 25, 50] })
            range.session.targetDescriptor = target
            var page = openPage(range)
            var flow = part(page, "distanceFlow")
            var buttons = Util.findAll(flow, function(node) { return node.checkable === true })
            compare(buttons.length, 3)
            // The controller keeps a distance the target offers, else takes its default: one
            // button is checked, the session's.
            var checked = buttons.filter(function(b) { return b.checked })
            compare(checked.length, 1)
            verify(range.session.distance.isEqual(checked[0].value))

            var other = buttons[0] === checked[0] ? buttons[2] : buttons[0]
            mouseClick(other)
            verify(range.session.distance.isEqual(other.value))
            compare(other.checked, true)
            compare(checked[0].checked, false)
            // The checked one clicked again stays checked and changes nothing.
            mouseClick(other)
            compare(other.checked, true)
            verify(range.session.distance.isEqual(other.value))
        }

        function test_linkAllowed_data() {
            return [
                { tag: "http", link: "http://example.org/rules", allowed: true },
                { tag: "https", link: "https://example.org/rules?x=1#y", allowed: true },
                { tag: "capitals", link: "HTTPS://EXAMPLE.ORG", allowed: true },
                { tag: "file", link: "file:///etc/passwd", allowed: false },
                { tag: "script", link: "javascript:alert(1)", allowed: false },
                { tag: "mail", link: "mailto:someone@example.org", allowed: false },
                { tag: "relative", link: "rules.html", allowed: false },
                { tag: "no host", link: "http:///etc/passwd", allowed: false },
                { tag: "another scheme looking like one", link: "xhttp://example.org", allowed: false },
                { tag: "blank inside", link: "http://example.org/a b", allowed: false },
                { tag: "empty", link: "", allowed: false }
            ]
        }

        function test_linkAllowed(data) {
            var page = openPage(range)
            compare(page.linkAllowed(data.link), data.allowed)
        }

        function test_description_data() {
            return [
                { tag: "both", description: "Air pistol.", comments: "See <a href=\"https://example.org\">rules</a>.",
                  text: "Air pistol. See <a href=\"https://example.org\">rules</a>." },
                { tag: "no comments", description: "Air pistol.", comments: "", text: "Air pistol." },
                { tag: "no description", description: "", comments: "Only comments", text: "Only comments" },
                { tag: "none", description: "", comments: "", text: "" }
            ]
        }

        function test_description(data) {
            var target = testHook.createTarget({ name: "Described" })
            target.description = data.description
            target.comments = data.comments
            range.session.targetDescriptor = target
            var page = openPage(range)
            compare(part(page, "descriptionLabel").text, data.text)
        }

        // A face printed for another target is what "Print target" prints, when the catalogue
        // holds it.
        function test_printTarget_data() {
            return [
                { tag: "its own face", printout: "" , prints: "self" },
                { tag: "a printout face", printout: "catalogue", prints: "printout" },
                { tag: "a printout face the catalogue lacks", printout: "{00000000-0000-0000-0000-000000000000}",
                  prints: "self" }
            ]
        }

        function test_printTarget(data) {
            var printout = app.filteredTargets.get(0)
            var target = testHook.createTarget({ name: "Printed" })
            target.printoutUuid = data.printout === "catalogue" ? printout.uuid : data.printout
            range.session.targetDescriptor = target
            var page = openPage(range)
            mouseClick(part(page, "printButton"))
            var popup = part(page, "printButton").printTargetPopup
            verify(popup)
            compare(popup.parent, content)
            tryCompare(popup, "opened", true)
            compare(popup.target, data.prints === "self" ? target : printout)
            compare(popup.range, range)
            popup.close()
            tryCompare(popup, "visible", false)
            // The same pop-up again for the next click.
            mouseClick(part(page, "printButton"))
            compare(part(page, "printButton").printTargetPopup, popup)
            popup.close()
            tryCompare(popup, "visible", false)
            popup.destroy()
        }
    }
}
