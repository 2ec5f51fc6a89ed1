import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/shared"
import "TestUtil.js" as Util

Item {
    id: page
    width: 900
    height: 700

    Component {
        id: popupComponent
        PrintTargetPopup {}
    }

    TestCase {
        name: "PrintTargetPopup"
        when: windowShown

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            app.storage.deleteAll()
        }

        function cleanup() {
            testHook.discardSessions()
        }

        function cleanupTestCase() {
            app.storage.deleteAll()
        }

        function find(popup, name) {
            return Util.findByName(popup.contentItem, name)
        }

        // A range as the pages see it: only its session is read.
        function rangeAt(distance, units) {
            var options = { write: false, distance: distance }
            if (units !== undefined)
                options.distanceUnits = units
            return { session: testHook.createSession(options) }
        }

        function openPopup(target, range) {
            var popup = createTemporaryObject(popupComponent, page, { target: target, range: range })
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function test_startingRealDistance_data() {
            return [
                { tag: "far target", defaultDistance: 50, start: 10, text: "10.0" },
                { tag: "near target", defaultDistance: 5, start: 5, text: "5.0" },
                { tag: "closer than the range allows", defaultDistance: 1, start: 2.5, text: "2.5" },
                { tag: "no default distance", defaultDistance: NaN, start: 10, text: "10.0" },
                { tag: "zero default distance", defaultDistance: 0, start: 10, text: "10.0" }
            ]
        }

        function test_startingRealDistance(data) {
            var target = testHook.createTarget({ defaultDistance: data.defaultDistance })
            var popup = openPopup(target, rangeAt(10))
            var realDistance = find(popup, "realDistance")
            compare(realDistance.realValue, data.start)
            compare(realDistance.displayText, data.text)
            compare(find(popup, "printout").realDistance, data.start)
        }

        function test_initialOptions() {
            var target = testHook.createTarget({ name: "Air Rifle 10m" })
            var popup = openPopup(target, rangeAt(10))
            var printout = find(popup, "printout")
            var expected = { printTitle: true, printBorder: false, printScoreRings: false,
                             printScoreMarks: false, printVelkoLogo: true }
            for (var name in expected) {
                compare(find(popup, name).checked, expected[name], name)
                compare(printout[name], expected[name], name)
            }
            compare(printout.printBlack, true)
            compare(find(popup, "titleLabel").text, "Print target - Air Rifle 10m")
            mouseClick(find(popup, "printBorder"))
            compare(printout.printBorder, true)
        }

        function test_title_data() {
            return [
                { tag: "one distance", distances: [10], session: 10,
                  title: "Face. To be placed at 10m from shooter" },
                { tag: "several distances", distances: [10, 50], session: 50,
                  title: "Face, 50m. To be placed at 10m from shooter" }
            ]
        }

        function test_title(data) {
            var target = testHook.createTarget({ name: "Face", defaultDistance: 10,
                                                 distances: data.distances })
            var popup = openPopup(target, rangeAt(data.session))
            var printout = find(popup, "printout")
            compare(printout.title, data.title)
            find(popup, "realDistance").increase()
            compare(printout.title, data.title.replace("10m from", "10.1m from"))
            popup.target = null
            compare(printout.title, "")
        }

        function test_printableOnlyWithDistanceAndTarget_data() {
            return [
                { tag: "ten metres", distance: 10, units: RealValue.METERS, target: true, printable: true },
                { tag: "fifty yards", distance: 50, units: RealValue.YARDS, target: true, printable: true },
                { tag: "no target", distance: 10, units: RealValue.METERS, target: false, printable: false },
                { tag: "distance not a number", distance: NaN, units: RealValue.METERS, target: true, printable: false },
                { tag: "distance without unit", distance: 10, units: RealValue.INVALID, target: true, printable: false },
                { tag: "zero distance", distance: 0, units: RealValue.METERS, target: true, printable: false },
                { tag: "negative distance", distance: -10, units: RealValue.METERS, target: true, printable: false },
                { tag: "infinite distance", distance: Infinity, units: RealValue.METERS, target: true, printable: false }
            ]
        }

        function test_printableOnlyWithDistanceAndTarget(data) {
            var target = data.target ? testHook.createTarget() : null
            var popup = openPopup(target, rangeAt(data.distance, data.units))
            compare(find(popup, "printButton").enabled, data.printable)
            compare(find(popup, "previewButton").enabled, data.printable)
            verify(find(popup, "cancelButton").enabled)
        }

        function test_noRangeIsNotPrintable() {
            var popup = openPopup(testHook.createTarget(), undefined)
            verify(!find(popup, "printButton").enabled)
            compare(find(popup, "simulatedDistance").displayText, "")
        }

        function test_simulatedDistanceShowsTheSession() {
            var range = rangeAt(50)
            var popup = openPopup(testHook.createTarget(), range)
            var field = find(popup, "simulatedDistance")
            verify(!field.enabled)
            compare(field.displayText, "50m")
            compare(find(popup, "printout").simulatedDistance.meters, 50)
            range.session.distance = testHook.realValue(25, RealValue.YARDS)
            compare(field.displayText, "25yrd")
            fuzzyCompare(find(popup, "printout").simulatedDistance.meters, 22.86, 1e-9)
        }

        // The opener keeps one pop-up: the user's choices stay, a new target's start value wins.
        function test_reopeningKeepsTheChoices() {
            var first = testHook.createTarget({ defaultDistance: 10 })
            var popup = openPopup(first, rangeAt(10))
            var realDistance = find(popup, "realDistance")
            mouseClick(find(popup, "printTitle"))
            realDistance.increase()
            mouseClick(find(popup, "cancelButton"))
            tryCompare(popup, "visible", false)

            popup.target = testHook.createTarget({ defaultDistance: 10 })
            popup.open()
            tryCompare(popup, "opened", true)
            compare(find(popup, "printTitle").checked, false)
            compare(realDistance.realValue, 10.1)

            popup.close()
            popup.target = testHook.createTarget({ defaultDistance: 5 })
            popup.open()
            tryCompare(popup, "opened", true)
            compare(realDistance.realValue, 5)
            compare(find(popup, "printTitle").checked, false)
        }

        function test_centredInItsParent() {
            var popup = openPopup(testHook.createTarget(), rangeAt(10))
            compare(popup.x, (page.width - popup.width) / 2)
            compare(popup.y, (page.height - popup.height) / 2)
        }
    }
}
