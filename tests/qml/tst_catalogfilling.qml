import QtQuick 2.9
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// The catalogue opened in the program's own window while a large store is still being listed,
// as at a start: it shows at once what is listed so far and that the list is still filling,
// answers clicks meanwhile without waiting for the rest, and ends complete: every practice in
// order, the counts of all of them, the range's choice or the user's.
Item {
    id: root
    width: 100
    height: 100

    WindowRig {
        id: rig
        testCase: testCase
        parentItem: root
    }

    // Holds the listing again as soon as one slice has come in.
    Connections {
        id: afterOneSlice
        target: app.storage.sessions
        enabled: false
        function onCountChanged() {
            afterOneSlice.enabled = false
            testHook.setListingHeld(true)
        }
    }

    TestCase {
        id: testCase
        name: "CatalogFilling"
        when: windowShown

        // Anna's and Bert's practices in turn, the newest first: each slice brings older ones,
        // which go before those listed already. Every fifth has no shot and is not shown; each
        // shooter has pairs of practices at the same time, which show in the order of the store.
        readonly property int stored: 600
        readonly property int shownEach: stored / 2 - stored / 10

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            rig.reset()
        }

        function cleanup() {
            afterOneSlice.enabled = false
            testHook.setListingHeld(false)
            tryVerify(function() { return app.storage.sessionsListed }, 30000)
            rig.close()
            app.storage.setChecked(false)
            app.storage.deleteAll()
        }

        // The practices with shots of the store's list for this shooter, by time, equal times
        // in the order of the list: as the catalogue of a store listed at once shows them.
        function expected(name) {
            var rows = []
            for (var i = 0; i < app.storage.sessions.count; ++i) {
                var s = app.storage.sessions.get(i)
                if (s.summaryShotCount !== 0 && s.shooter && s.shooter.name === name)
                    rows.push({ session: s, row: i })
            }
            rows.sort(function(a, b) { return a.session.timer - b.session.timer || a.row - b.row })
            return rows.map(function(r) { return r.session })
        }

        // The first row of the list that does not show the expected practice, or -1.
        function firstDifference(list, sessions) {
            if (list.model.count !== sessions.length)
                return Math.min(list.model.count, sessions.length)
            for (var i = 0; i < sessions.length; ++i) {
                if (list.model.get(i) !== sessions[i])
                    return i
            }
            return -1
        }

        function rowOf(list, index) {
            list.positionViewAtIndex(index, ListView.Contain)
            list.forceLayout()
            var row = list.itemAtIndex(index)
            verify(row, list.objectName + " has a row " + index)
            return row
        }

        function picture(name) {
            rig.settle()
            grabImage(rig.win.contentItem).save(testHook.outputPath("catalogfilling_" + name + ".png"))
        }

        function test_opensWhileListing_data() {
            return [
                { tag: "left to the range", meanwhile: false },
                { tag: "chosen and ticked meanwhile", meanwhile: true }
            ]
        }

        function test_opensWhileListing(data) {
            rig.open(1024, 768)
            var range = rig.range(0)
            var page = rig.pageIs(0, "RangeView_UndefinedMode")
            verify(testHook.storeUnlistedSessions(["Anna", "Bert"], stored))
            verify(!app.storage.sessionsListed)
            afterOneSlice.enabled = true
            testHook.setListingHeld(false)
            tryVerify(function() { return !afterOneSlice.enabled }, 10000, "a slice listed")
            var anna = rig.shooter("Anna")
            var bert = rig.shooter("Bert")
            var listed = expected("Anna")
            verify(listed.length > 0 && listed.length < shownEach, "a part of Anna's practices")

            rig.click(page, "catalogButton")
            page = rig.pageIs(0, "RangeView_CatalogMode_SelectSessionStep")
            verify(!app.storage.sessionsListed, "still listing")
            var list = rig.part(page, "listSessions")
            var filling = rig.part(page, "sessionsFilling")
            verify(filling.running, "the sign that the list is still filling")
            compare(firstDifference(list, listed), -1, "what is listed so far, by time")
            compare(range.catalogSelectedShooter, anna)
            compare(range.catalogSelectedSession, listed[0])
            // The counts follow the listing a moment later.
            tryCompare(rig.part(page, "sessionCount"), "text", "(" + listed.length + ")")
            picture(data.meanwhile ? "chosen_filling" : "filling")

            var chosen = null
            if (data.meanwhile) {
                var shooters = rig.part(page, "listShooters")
                mouseClick(rowOf(shooters, app.storage.sortedShooters.indexOf(bert)))
                compare(range.catalogSelectedShooter, bert)
                listed = expected("Bert")
                compare(firstDifference(list, listed), -1, "Bert's practices listed so far")
                mouseClick(rowOf(list, 1))
                chosen = listed[1]
                compare(range.catalogSelectedSession, chosen)
                mouseClick(rig.part(page, "checkboxShooterSessions"))
                tryCompare(bert, "checkState", Qt.Checked)
                verify(!app.storage.sessionsListed, "the clicks did not wait for the rest")
            }

            // The rest, slice by slice.
            testHook.setListingHeld(false)
            tryVerify(function() { return app.storage.sessionsListed }, 30000, "every practice listed")
            var shooter = data.meanwhile ? bert : anna
            var all = expected(shooter.name)
            compare(all.length, shownEach)
            rig.settle()
            compare(firstDifference(list, all), -1, "every practice, by time")
            compare(range.catalogSelectedSession, data.meanwhile ? chosen : all[0])
            verify(!filling.running, "no more sign of filling")
            tryVerify(function() { return !filling.contentItem.visible }, 5000, "the sign gone")
            compare(shooter.sessionCount, shownEach)
            compare(shooter.checkedSessionCount, data.meanwhile ? shownEach : 0)
            compare(rig.part(page, "sessionCount").text,
                    data.meanwhile ? "(" + shownEach + "/" + shownEach + ")" : "(" + shownEach + ")")
            compare(rig.part(page, "shooterCount").text, data.meanwhile ? "(1/2)" : "(2)")
            picture(data.meanwhile ? "chosen_complete" : "complete")
        }
    }
}
