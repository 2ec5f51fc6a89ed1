import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The shot list over stored sessions: its rows, header, numbering, sums and times, the current
// row and view position that follow the range's selected shot, the keys and the mouse.
Item {
    id: window
    width: 700
    height: 1000

    // Keys the list leaves unaccepted arrive here, as they would at the target view.
    Item {
        id: keyCatcher
        anchors.fill: parent

        property var keys: []
        Keys.onPressed: {
            if (event.key !== Qt.Key_Shift && event.key !== Qt.Key_Control)
                keys.push(event.key)
        }
    }

    Component {
        id: listComponent
        ShotList {
            width: 320
            height: 2400
            focus: true
        }
    }
    Component {
        id: boldTextComponent
        Text { font: app.style.boldFont }
    }

    TestCase {
        id: testCase
        name: "ShotList"
        when: windowShown

        // A face of ten rings 20 mm apart (200 down to 20 mm), scoring in tenths.
        function createFace(decimals) {
            var face = testHook.createTarget({ rings: [200, 180, 160, 140, 120, 100, 80, 60, 40, 20] })
            face.scoreCalculator.decimals = decimals
            return face
        }

        // Two series of two shots with breaches and aiming times of known scores and texts:
        // 10.4 up, 9.8 right (aimed 10.0 s and 12.0 s); 9.0 down (12.3 s), 10.9 just right of
        // the centre.
        function createScoredSession(face) {
            return testHook.createSession({ target: face, write: false, shots: [
                [{ x: 0, y: -6.7375, ms: 10010 }, { x: 13.75, y: 0, ms: 12000 }],
                [{ x: 0, y: 21.75, ms: 12350 }, { x: 1, y: 0, ms: 500 }]] })
        }

        property var lists: []

        // A list on a range controller that shows the session, with no shot selected.
        function createList(session, properties) {
            var range = testHook.createRange()
            range.session = session
            var props = properties || {}
            props.range = range
            var list = createTemporaryObject(listComponent, keyCatcher, props)
            lists.push(list)
            list.forceActiveFocus()
            tryCompare(list, "activeFocus", true)
            verify(testHook.drawFrame(list), "the window drew a frame")
            return list
        }

        // The loaded row of each model row, in order.
        function rowItems(list) {
            var items = []
            for (var i = 0; i < list.count; ++i) {
                var delegate = list.itemAtIndex(i)
                verify(delegate, "row " + i + " has a delegate")
                items.push(delegate.children[0].item)
            }
            return items
        }

        function rowNames(list) {
            return rowItems(list).map(function(item) { return item ? item.objectName : "" })
        }

        function texts(row, name) {
            return Util.findAll(row, function(n) { return n.objectName === name })
                .map(function(n) { return n.text })
        }

        function shotRows(list) {
            return rowItems(list).filter(function(item) { return item.objectName === "shotRow" })
        }

        // The shot of the current row.
        function currentShot(list) {
            var delegate = list.currentItem
            verify(delegate, "there is a current row")
            return delegate.children[0].item.shot
        }

        function rowOf(list, name, n) {
            return rowItems(list).filter(function(item) { return item.objectName === name })[n || 0]
        }

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            testHook.takeWarnings()
        }

        function cleanup() {
            keyCatcher.keys = []
            // The lists go before their ranges, the ranges before their sessions.
            for (var i = 0; i < lists.length; ++i) {
                if (lists[i])
                    lists[i].destroy()
            }
            lists = []
            wait(0)
            testHook.discardRanges()
            testHook.discardSessions()
            compare(testHook.takeWarnings(), [])
        }

        function test_rows_data() {
            return [
                { tag: "serie targets", showSeries: true, rows: [
                    "serieTitleRow", "serieTargetRow", "shotDescriptorRow", "shotRow", "shotRow", "shotRow",
                    "serieSummaryRow", "serieTitleRow", "serieTargetRow", "shotDescriptorRow", "shotRow",
                    "shotRow", "serieSummaryRow", "sessionSummaryRow"] },
                { tag: "no serie targets", showSeries: false, rows: [
                    "serieTitleRow", "shotDescriptorRow", "shotRow", "shotRow", "shotRow", "serieSummaryRow",
                    "serieTitleRow", "shotDescriptorRow", "shotRow", "shotRow", "serieSummaryRow",
                    "sessionSummaryRow"] }
            ]
        }

        // Each row type gets its own component, as high as the frame reckons when it positions
        // the view.
        function test_rows(data) {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session, { showSeries: data.showSeries })
            compare(rowNames(list), data.rows)
            var heights = {
                serieTitleRow: list.serieTitleRowHeight,
                serieTargetRow: list.targetHeight,
                shotDescriptorRow: list.descriptorRowHeight,
                shotRow: list.shotRowHeight,
                serieSummaryRow: list.summaryRowHeight,
                sessionSummaryRow: list.summaryRowHeight
            }
            var items = rowItems(list)
            for (var i = 0; i < items.length; ++i)
                compare(items[i].height, heights[items[i].objectName], items[i].objectName + " " + i)
            compare(list.shotRowHeight, list.shotRowCellHeight + 2 * list.cellTopBottomPadding)
            verify(list.shotRowCellHeight >= app.style.gridUnit)
            compare(texts(rowOf(list, "serieTitleRow", 0), "title"), ["Serie 1"])
            compare(texts(rowOf(list, "serieTitleRow", 1), "title"), ["Serie 2"])
        }

        // The sample rows measure again when the font changes; the rows keep their heights.
        function test_fontChange() {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            var shotRowHeight = list.shotRowHeight
            app.style.font = Qt.font({ family: app.style.font.family, pointSize: app.style.font.pointSize * 2 })
            try {
                verify(list.shotRowHeight > shotRowHeight)
                verify(testHook.drawFrame(list), "the window drew a frame")
                var items = rowItems(list)
                compare(items[3].height, list.shotRowHeight)
                compare(items[2].height, list.descriptorRowHeight)
                compare(items[6].height, list.summaryRowHeight)
                compare(items[0].height, list.serieTitleRowHeight)
            } finally {
                app.style.reset_font()
            }
        }

        function test_emptySession() {
            var session = testHook.createSession({ write: false })
            var list = createList(session)
            compare(list.count, 0)
            compare(list.currentIndex, -1)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_PageDown)
            compare(list.range.selectedShot, null)
        }

        function test_headerAndNumbering() {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            var header = rowOf(list, "shotDescriptorRow")
            var labels = Util.findAll(header, function(n) { return n.objectName === "headerLabel" })
            compare(labels.map(function(l) { return l.contentItem.text }), ["#", "D", "R", "T", "S1"])
            compare(labels.map(function(l) { return l.contentItem.horizontalAlignment }),
                    [Text.AlignLeft, Text.AlignHCenter, Text.AlignRight, Text.AlignRight, Text.AlignRight])
            // The number runs on across series.
            compare(shotRows(list).map(function(r) { return texts(r, "indexText")[0] }),
                    ["1", "2", "3", "4", "5"])
        }

        // The columns of the header, shot and summary rows line up.
        function test_columnsLineUp() {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            function centres(row) {
                var cells = row.contentItem.children
                var result = []
                for (var i = 0; i < cells.length; ++i)
                    result.push(Math.round(cells[i].mapToItem(list, cells[i].width / 2, 0).x))
                return result
            }
            var header = centres(rowOf(list, "shotDescriptorRow"))
            compare(header.length, 5)
            compare(centres(rowOf(list, "shotRow")), header)
            compare(centres(rowOf(list, "serieSummaryRow")), header)
            compare(centres(rowOf(list, "sessionSummaryRow")), header)
            verify(list.implicitWidth >= list.itemsWidth)
            compare(list.itemsWidth, list.shotRowIndexWidth + list.shotRowDirectionWidth + list.shotRowResultWidth
                    + list.shotRowAimingTimeWidth + list.shotRowSpeedWidth + 2 * list.cellLeftRightPadding)
        }

        function test_values_data() {
            return [
                { tag: "tenths", decimals: true, scores: ["10.4", "9.8", "9.0", "10.9"], directions: [1, 3, 5, 0],
                  serieSums: [["19", "20.2"], ["19", "19.9"]], sessionSums: ["38", "40.1"] },
                { tag: "whole rings", decimals: false, scores: ["10", "9", "9", "10"], directions: [1, 3, 5, 3],
                  serieSums: [["19", "19"], ["19", "19"]], sessionSums: ["38", "38"] }
            ]
        }

        function test_values(data) {
            var session = createScoredSession(createFace(data.decimals))
            var list = createList(session)
            var rows = shotRows(list)
            compare(rows.map(function(r) { return texts(r, "resultText")[0] }), data.scores)
            compare(rows.map(function(r) {
                return Util.findByName(r, "directionImage").source.toString()
            }), data.directions.map(function(d) { return "qrc:/images/velko_shot_position_" + d + "_48px.svg" }))
            compare(rows.map(function(r) { return texts(r, "aimingTimeText")[0] }), ["10.0", "12.0", "12.3", "0.5"])
            for (var i = 0; i < rows.length; ++i)
                compare(texts(rows[i], "speedText")[0], session.shots.get(i).speed.toFixed(1))

            for (var s = 0; s < 2; ++s) {
                var summary = rowOf(list, "serieSummaryRow", s)
                compare([texts(summary, "indexText")[0], texts(summary, "resultText")[0]], data.serieSums[s])
                compare(texts(summary, "indexText").concat(texts(summary, "resultText")).length, 2)
                var colour = Util.findByName(summary, "indexText").color
                verify(Qt.colorEqual(colour, "black"))
            }
            compare(texts(rowOf(list, "serieSummaryRow", 0), "aimingTimeText"), ["11.0"])

            var total = rowOf(list, "sessionSummaryRow")
            compare([texts(total, "indexText")[0], texts(total, "resultText")[0]], data.sessionSums)
            var named = ["indexText", "resultText", "aimingTimeText", "speedText"]
            for (var n = 0; n < named.length; ++n)
                verify(Qt.colorEqual(Util.findByName(total, named[n]).color, "red"), named[n])
        }

        // A stored session whose face is gone from the catalogue, and a face that cannot score:
        // listed with whole-number scores, without script errors.
        function test_faceWithoutScoring_data() {
            return [
                { tag: "face not in the catalogue", target: "{0BADFACE-0000-0000-0000-000000000000}" },
                { tag: "face without a score calculator", face: { width: 300, height: 300 } }
            ]
        }

        function test_faceWithoutScoring(data) {
            var target = data.face ? testHook.createTarget(data.face) : data.target
            var session = testHook.createSession({ target: target, series: [3, 2], write: false })
            compare(session.targetDescriptor === null, !data.face)
            var list = createList(session)
            compare(list.count, 14)
            compare(shotRows(list).map(function(r) { return texts(r, "resultText")[0] }),
                    ["", "", "", "", ""])
            var sample = createTemporaryObject(boldTextComponent, testCase, { text: "109" })
            compare(list.shotRowResultWidth, sample.implicitWidth)
        }

        // The index column is as wide as the number 100, or ten times the shot count once that
        // is larger; the score column as wide as the highest possible total.
        function test_columnWidths_data() {
            return [
                { tag: "5 shots, tenths", series: [3, 2], decimals: true, index: "100", result: "109.0" },
                { tag: "5 shots, whole rings", series: [3, 2], decimals: false, index: "100", result: "109" },
                { tag: "10 shots", series: [10], decimals: true, index: "100", result: "109.0" },
                { tag: "12 shots, tenths", series: [10, 2], decimals: true, index: "120", result: "130.8" },
                { tag: "12 shots, whole rings", series: [10, 2], decimals: false, index: "120", result: "131" }
            ]
        }

        function test_columnWidths(data) {
            var session = testHook.createSession({ target: createFace(data.decimals), series: data.series,
                                                   write: false })
            var list = createList(session)
            var index = createTemporaryObject(boldTextComponent, testCase, { text: data.index })
            var result = createTemporaryObject(boldTextComponent, testCase, { text: data.result })
            compare(list.shotRowIndexWidth, index.implicitWidth)
            compare(list.shotRowResultWidth, result.implicitWidth)
        }

        // Square and at most 12 grid units high; in a low list no higher than leaves a shot row
        // in view below the title and the header, and none below two grid units.
        function test_targetHeight_data() {
            return [
                { tag: "narrow", width: 6 * app.style.gridUnit, height: 6 * app.style.gridUnit },
                { tag: "wide", width: 30 * app.style.gridUnit, height: 12 * app.style.gridUnit },
                { tag: "low", width: 30 * app.style.gridUnit, listHeight: 10 * app.style.gridUnit,
                  rowsBelow: true },
                { tag: "too low for a picture", width: 30 * app.style.gridUnit,
                  listHeight: 3 * app.style.gridUnit, height: 0 }
            ]
        }

        function test_targetHeight(data) {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var properties = { width: data.width }
            if (data.listHeight)
                properties.height = data.listHeight
            var list = createList(session, properties)
            var expected = data.rowsBelow ? data.listHeight - list.serieTitleRowHeight
                                            - list.descriptorRowHeight - list.shotRowHeight
                                          : data.height
            compare(list.targetHeight, expected)
            if (expected === 0)
                return
            // The first serie's picture, below its title.
            var target = list.itemAtIndex(1).children[0].item
            compare(target.objectName, "serieTargetRow")
            compare(target.width, data.width)
            compare(target.height, expected)
            // Each serie target shows the breaches of its own serie.
            compare(Util.findAll(target, function(n) { return n.caliber !== undefined }).length, 3)
        }

        // The current row is the selected shot's row, and follows it through a rebuild.
        function test_currentRow() {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            compare(list.currentIndex, -1)
            list.range.selectedShot = session.shots.get(3)
            compare(list.currentIndex, 10)
            verify(rowItems(list)[10].highlighted)
            verify(!rowItems(list)[3].highlighted)
            list.showSeries = false
            compare(list.currentIndex, 8)
            list.range.selectedShot = null
            compare(list.currentIndex, -1)
        }

        // The view shows the selected shot's row, and its whole serie block where that fits;
        // it starts at the top of a row, so that no row (a serie's picture above all) is cut at
        // its top, also at the end of the list. Reached from the first shot, from the last and
        // from the view scrolled to its end.
        function test_position_data() {
            return [
                { tag: "first shot, block fits", shot: 0, height: 400, showSeries: true },
                { tag: "middle shot, no serie targets", shot: 1, height: 150, showSeries: false },
                { tag: "last serie: two summaries after", shot: 4, height: 400, showSeries: true },
                { tag: "block taller than the view", shot: 1, height: 260, showSeries: true },
                { tag: "last shot, block taller than the view", shot: 4, height: 260, showSeries: true },
                { tag: "second serie from the end", shot: 3, height: 300, showSeries: true, from: "end" },
                { tag: "first serie from the last shot", shot: 2, height: 330, showSeries: true, from: 4 },
                { tag: "a low view", shot: 4, height: 110, showSeries: true },
                { tag: "no room for the rows after", shot: 0, height: 60, showSeries: false }
            ]
        }

        function test_position(data) {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session, { height: data.height, showSeries: data.showSeries })
            if (data.from === "end") {
                list.positionViewAtEnd()
            } else if (data.from !== undefined) {
                list.range.selectedShot = session.shots.get(data.from)
                verify(testHook.drawFrame(list), "the window drew a frame")
            }
            var shot = session.shots.get(data.shot)
            list.range.selectedShot = shot
            verify(testHook.drawFrame(list), "the window drew a frame")

            // Where each row with a delegate lies in the view; NaN for a row without one (the
            // view makes delegates only for the rows in view).
            function top(index) {
                var delegate = list.itemAtIndex(index)
                return delegate ? delegate.y - list.contentY : NaN
            }
            function bottom(index) {
                var delegate = list.itemAtIndex(index)
                return delegate ? delegate.y + delegate.height - list.contentY : NaN
            }
            var current = list.currentIndex
            compare(list.currentItem.children[0].item.shot, shot)
            var first = current
            while (list.model.get(first).rowType !== SerieListItem.SerieTitleRow)
                --first
            var end = current + 1
            while (end < list.count && list.model.get(end).rowType !== SerieListItem.SerieTitleRow)
                ++end
            var blockHeight = 0
            for (var i = first; i < end; ++i)
                blockHeight += list.rowHeight(list.model.get(i))
            function problems() {
                var found = []
                if (!(top(current) >= -1 && bottom(current) <= data.height + 1))
                    found.push("the shot's row at " + top(current) + " in " + data.height)
                if (blockHeight <= data.height
                        && !(top(first) >= -1 && bottom(end - 1) <= data.height + 1))
                    found.push("the block at " + top(first) + " to " + bottom(end - 1))
                for (var i = 0; i < list.count; ++i) {
                    if (list.itemAtIndex(i) && top(i) < -1 && bottom(i) > 1)
                        found.push("row " + i + " cut at the top: " + top(i) + " to " + bottom(i))
                }
                return found
            }
            // Until the view has placed itself.
            tryVerify(function() { return problems().length === 0 }, 5000,
                      "the shot's row and its block in view, no row cut at its top: " + problems())
            // A picture, if any, leaves room for the shot's row below the title and the header.
            if (data.showSeries && list.targetHeight > 0)
                verify(list.serieTitleRowHeight + list.targetHeight + list.descriptorRowHeight
                       + list.shotRowHeight <= data.height + 1)
        }

        function test_keys_data() {
            return [
                { tag: "down without a selection", from: -1, key: Qt.Key_Down, to: 0 },
                { tag: "up without a selection", from: -1, key: Qt.Key_Up, to: 0 },
                { tag: "down", from: 0, key: Qt.Key_Down, to: 1 },
                { tag: "down into the next serie", from: 2, key: Qt.Key_Down, to: 3 },
                { tag: "down at the last", from: 4, key: Qt.Key_Down, to: 4 },
                { tag: "up", from: 3, key: Qt.Key_Up, to: 2 },
                { tag: "up at the first", from: 0, key: Qt.Key_Up, to: 0 },
                { tag: "page up inside a serie", from: 2, key: Qt.Key_PageUp, to: 0 },
                { tag: "page up across series", from: 3, key: Qt.Key_PageUp, to: 0 },
                { tag: "page down inside a serie", from: 0, key: Qt.Key_PageDown, to: 2 },
                { tag: "page down across series", from: 2, key: Qt.Key_PageDown, to: 4 },
                { tag: "page down at the last", from: 4, key: Qt.Key_PageDown, to: 4 },
                { tag: "home", from: 4, key: Qt.Key_Home, to: 0 },
                { tag: "end", from: 1, key: Qt.Key_End, to: 4 },
                { tag: "shift+up", from: 2, key: Qt.Key_Up, modifiers: Qt.ShiftModifier, to: 1 },
                { tag: "ctrl+down", from: 2, key: Qt.Key_Down, modifiers: Qt.ControlModifier, to: 3 }
            ]
        }

        function test_keys(data) {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            if (data.from >= 0)
                list.range.selectedShot = session.shots.get(data.from)
            keyClick(data.key, data.modifiers || Qt.NoModifier)
            compare(list.range.selectedShot, session.shots.get(data.to))
            compare(currentShot(list), session.shots.get(data.to))
            compare(keyCatcher.keys, [])
        }

        // Space starts, pauses and resumes; Escape stops an active replay and passes otherwise;
        // Return restarts the replay and passes on.
        function test_replayKeys() {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            var selection = list.range.traceSelection
            // At a twentieth of real time, so that the replay is on, and the restarted one near
            // its start, at every step however busy the machine.
            selection.replaySpeed = 5
            list.range.selectedShot = session.shots.get(1)
            tryCompare(selection, "replayAllowed", true)

            keyClick(Qt.Key_Escape)
            compare(keyCatcher.keys, [Qt.Key_Escape])
            keyClick(Qt.Key_Space)
            verify(selection.replayActive)
            verify(!selection.replayPaused)
            keyClick(Qt.Key_Space)
            verify(selection.replayPaused)
            var paused = selection.position
            keyClick(Qt.Key_Space)
            verify(selection.replayActive)
            verify(!selection.replayPaused)
            verify(selection.position >= paused)

            tryVerify(function() { return selection.position > selection.startPosition + 5 })
            keyClick(Qt.Key_Return)
            verify(selection.replayActive)
            verify(selection.position < selection.startPosition + 5)
            compare(keyCatcher.keys, [Qt.Key_Escape, Qt.Key_Return])

            keyClick(Qt.Key_Escape)
            verify(!selection.replayActive)
            compare(selection.position, selection.endPosition)
            compare(keyCatcher.keys, [Qt.Key_Escape, Qt.Key_Return])
            // The keypad's Enter is not the Return key.
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            verify(!selection.replayActive)
        }

        function test_mouse() {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            var selection = list.range.traceSelection
            // At a fiftieth of real time: still on for the clicks that pause and resume it.
            selection.replaySpeed = 2
            var rows = shotRows(list)

            mouseClick(rows[3])
            compare(list.range.selectedShot, session.shots.get(3))
            compare(currentShot(list), session.shots.get(3))
            mouseClick(rowOf(list, "shotDescriptorRow"))
            mouseClick(rowOf(list, "serieSummaryRow"))
            mouseClick(rowOf(list, "sessionSummaryRow"))
            mouseClick(rowOf(list, "serieTitleRow"))
            compare(list.range.selectedShot, session.shots.get(3))
            verify(!selection.replayActive)

            // A double click selects and replays; the next pauses, the one after resumes.
            mouseDoubleClickSequence(shotRows(list)[1])
            compare(list.range.selectedShot, session.shots.get(1))
            verify(selection.replayActive)
            verify(!selection.replayPaused)
            mouseDoubleClickSequence(shotRows(list)[1])
            verify(selection.replayPaused)
            mouseDoubleClickSequence(shotRows(list)[1])
            verify(selection.replayActive)
            verify(!selection.replayPaused)
            selection.stopReplay()

            // The clicked row has the keyboard focus: Space clicks it again and does not reach the
            // list's replay key; the arrows still move the selection.
            keyClick(Qt.Key_Space)
            verify(!selection.replayActive)
            compare(list.range.selectedShot, session.shots.get(1))
            keyClick(Qt.Key_Down)
            compare(list.range.selectedShot, session.shots.get(2))
        }

        // The shown session is destroyed: the rows go without script errors.
        function test_sessionDestroyed() {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            list.range.selectedShot = session.shots.get(1)
            testHook.discardSessions()
            tryCompare(list, "count", 0)
            compare(list.currentIndex, -1)
            verify(testHook.drawFrame(list), "the window drew a frame")
        }

        // The rows whose delegates lie in the view, with their delegates.
        function rowsInView(list) {
            var shown = []
            for (var i = 0; i < list.count; ++i) {
                var item = list.itemAtIndex(i)
                if (item && item.y + item.height > list.contentY && item.y < list.contentY + list.height)
                    shown.push({ row: list.model.get(i), delegate: item, index: i })
            }
            return shown
        }

        // A long practice in a list of ordinary height: each new shot is selected, and the view
        // follows it to the end; delegates are made for the rows in view, not for the session.
        // The rows in view before and after a shot keep their delegates: the view does not pass
        // through another place on its way.
        function test_longPractice() {
            var session = testHook.createSession({ series: [10, 10, 10, 10, 10, 9], write: false })
            var list = createList(session, { height: 400 })
            compare(list.count, 5 * 14 + 13 + 1)
            // The rows other than the current one whose delegates lie outside the view.
            function outOfView() {
                var rows = []
                for (var i = 0; i < list.count; ++i) {
                    var item = list.itemAtIndex(i)
                    if (item && item !== list.currentItem
                            && (item.y + item.height <= list.contentY || item.y >= list.contentY + list.height))
                        rows.push(i)
                }
                return rows
            }
            // The last serie's tenth shot (the view leaves the top), two shots that each open a
            // serie, and one more in the last serie, whose rows in view stay in view.
            var shots = [{ serie: 5, count: 85 }, { serie: 6, count: 90 }, { serie: 7, count: 95 },
                         { serie: 7, count: 96, rowsStay: true }]
            var trace = session.segments.get(5)
            for (var n = 0; n < shots.length; ++n) {
                var before = rowsInView(list)
                var shot = trace.appendShot(shots[n].serie, -1, false, NaN)
                list.range.selectedShot = shot
                tryCompare(list, "count", shots[n].count)
                compare(currentShot(list), shot)
                var row = list.currentItem
                tryVerify(function() {
                    return row.y >= list.contentY && row.y + row.height <= list.contentY + list.height
                }, 2000, "the new shot's row is in the view")
                var after = rowsInView(list)
                var kept = 0
                // Rows below the new ones move down, and a row pushed out of the view goes; the
                // rows above them stand where they stood.
                for (var a = 0; a < after.length; ++a) {
                    for (var b = 0; b < before.length; ++b) {
                        if (before[b].row === after[a].row && before[b].index === after[a].index) {
                            verify(before[b].delegate === after[a].delegate,
                                   "row " + after[a].index + " kept its delegate")
                            ++kept
                        }
                    }
                }
                if (shots[n].rowsStay)
                    verify(kept > 0, "rows in view before the shot are still in view")
                compare(list.itemAtIndex(0), null)
                // Once the view moves (here by a pixel) it keeps delegates only for the rows in
                // view.
                list.contentY -= 1
                tryVerify(function() { return outOfView().length === 0 }, 2000,
                          "rows with delegates out of view: " + outOfView())
            }
            keyClick(Qt.Key_Home)
            compare(currentShot(list), session.shots.get(0))
            tryVerify(function() {
                var first = list.currentItem
                return first.y >= list.contentY && first.y + first.height <= list.contentY + list.height
            }, 2000, "the first shot's row is in the view")
            compare(list.itemAtIndex(list.count - 1), null)
        }

        // A picture of a list with scores in tenths and one selected shot, for the eye.
        // The picture of a scored session with its third shot selected: that row is highlighted
        // and wholly in the view.
        function test_picture() {
            var session = createScoredSession(createFace(true))
            var list = createList(session, { height: window.height })
            list.range.selectedShot = session.shots.get(2)
            var row = list.itemAtIndex(list.currentIndex)
            verify(row, "the selected shot has a row")
            verify(row.children[0].item.highlighted)
            tryVerify(function() {
                return row.y >= list.contentY && row.y + row.height <= list.contentY + list.height
            }, 2000, "the selected row is in the view")
            verify(testHook.drawFrame(list), "the window drew a frame")
            var image = grabImage(list)
            image.save(testHook.outputPath("shotlist.png"))
        }

        // A shot added to the session shows in the list on the next pass of the event loop, and
        // the selected new shot becomes the current row. The rows around it keep their
        // delegates; a shot that opens a serie brings that serie's rows.
        function test_newShot_data() {
            return [
                { tag: "in the last serie", serie: 1, count: 15, current: 12,
                  rows: ["shotRow", "serieSummaryRow", "sessionSummaryRow"] },
                { tag: "in a new serie", serie: 2, count: 19, current: 16,
                  rows: ["serieSummaryRow", "serieTitleRow", "serieTargetRow", "shotDescriptorRow",
                         "shotRow", "serieSummaryRow", "sessionSummaryRow"] }
            ]
        }

        function test_newShot(data) {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var list = createList(session)
            var before = []
            for (var i = 0; i < list.count; ++i)
                before.push(list.itemAtIndex(i))
            var trace = session.segments.get(1)
            var shot = trace.appendShot(data.serie, -1, false, NaN)
            verify(shot)
            list.range.selectedShot = shot
            compare(list.currentIndex, -1)
            tryCompare(list, "count", data.count)
            compare(list.currentIndex, data.current)
            compare(currentShot(list), shot)
            verify(list.currentItem.children[0].item.highlighted)
            compare(shotRows(list).map(function(r) { return texts(r, "indexText")[0] }),
                    ["1", "2", "3", "4", "5", "6"])
            compare(rowNames(list).slice(-data.rows.length), data.rows)
            compare(texts(rowOf(list, "serieSummaryRow", 1), "indexText")[0],
                    String(session.series.get(1).stat.resultInt))

            // The rows before the new ones and the session's sums keep their delegates.
            var added = data.count - before.length
            var first = data.current - (data.serie === 1 ? 0 : 3)
            for (var k = 0; k < first; ++k)
                verify(list.itemAtIndex(k) === before[k], "row " + k + " kept its delegate")
            for (k = first; k < first + added; ++k)
                verify(before.indexOf(list.itemAtIndex(k)) < 0, "row " + k + " is new")
            for (k = first + added; k < data.count; ++k)
                verify(list.itemAtIndex(k) === before[k - added], "row " + k + " kept its delegate")
        }
    }
}
