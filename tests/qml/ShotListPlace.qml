import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// Where the shot list of a range stands in the program's window after the window changes around
// it: a new session or a new shot (also one that another range records in the practice this
// range shows), a new window size, maximising and restoring, the preferences and back, a larger
// font and another language there, ranges opened and closed. After each, the
// current shot's row (between two shots of a practice, the newest shot's) is whole in view, with
// its serie's whole block where that fits, else the tail of the block from that row on (or that
// row at the top where even the tail does not fit); no row is cut at the view's top, and the
// session's sums are not cut at its bottom. While the window takes a new size, every frame shows
// the list so. The cases are shared out among the files that use this one by `part`, each file a
// run of its own.
Item {
    id: root
    width: 100
    height: 100

    property alias name: testCase.name
    // The cases of this run: "one range" and "2 x 2" over stored practices, "live", and "between
    // shots" of a live practice.
    property string part

    WindowRig {
        id: rig
        testCase: testCase
        parentItem: root
    }

    TestCase {
        id: testCase
        when: windowShown

        property var defaultFont
        property string address: ""
        // The range whose shot list is looked at.
        property int watched: 0

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
            defaultFont = Qt.font({ family: app.style.font.family, pointSize: app.style.font.pointSize })
            app.confirmQuit = false
        }

        function init() {
            rig.reset()
            testHook.takeWarnings()
        }

        function cleanup() {
            rig.close()
            app.mode = App.ShootingViewMode
            app.style.font = defaultFont
            testHook.resetLanguage()
            address = ""
            watched = 0
        }

        function cleanupTestCase() {
            app.confirmQuit = true
        }

        // ---- Driving the window

        function modeButton(mode) {
            var button = rig.find("modeButton" + app.enumAppDataMode.get(mode).key)
            verify(button, "the mode button " + mode)
            return button
        }

        // The shot list of the range looked at, once its page shows it.
        function shotList() {
            var list = null
            tryVerify(function() {
                var pane = rig.pane(watched)
                list = pane && pane.page ? Util.findByName(pane.page, "shotList") : null
                return !!list && list.visible && list.height > 0
            }, 5000, "range " + (watched + 1) + " shows its shot list")
            return list
        }

        function send(packets) {
            compare(testHook.sendPackets(address, packets), packets)
            wait(0)
        }

        // One aiming of the simulated sensor's shooter with a shot, which the range selects.
        function shoot(n) {
            var range = rig.range(0)
            var before = range.session.shots.count
            // Breaches spread over the face, so that the serie targets have something to show.
            testHook.setAim(address, { x: 360 + (n % 5) * 8, y: 226 + (n % 3) * 10 })
            tryVerify(function() {
                testHook.sendPackets(address, 1)
                wait(0)
                return range.hardware.targetVisible
            }, 5000, "the range takes the sensor's samples")
            send(2)
            testHook.fireShot(address)
            // The second after the shot ends the aiming.
            send(110)
            testHook.setAim(address, { visible: false })
            send(1)
            tryVerify(function() { return range.session.shots.count > before }, 5000, "shot " + (before + 1))
            compare(range.selectedShot, range.session.shots.get(before))
        }

        // The shooter brings the aim onto the target again after a shot: the next aiming begins,
        // and no shot is selected until it ends in a shot.
        function aimAgain() {
            var range = rig.range(0)
            var shots = range.session.shots.count
            testHook.setAim(address, { x: 366, y: 236 })
            tryVerify(function() {
                testHook.sendPackets(address, 1)
                wait(0)
                return !!range.hardware.currentTrace && !range.hardware.currentTrace.readOnly
            }, 5000, "the next aiming begins")
            send(20)
            compare(range.selectedShot, null)
            compare(range.session.shots.count, shots)
        }

        // The first range at the shooting step of a practice on a simulated sensor, with shots.
        function practise(shots) {
            address = testHook.plugSensor({ port: "shotlist" })
            verify(address !== "")
            var sensor = testHook.sensorObject(address)
            tryCompare(sensor, "initialized", true)
            var range = rig.range(0)
            range.gotoPracticeMode()
            range.session.shooter = app.storage.addShooter("Shot List Shooter")
            range.gotoConfigureHardwareStep()
            app.connectDevice(range, sensor)
            range.gotoSelectTargetStep()
            range.session.targetDescriptor = app.filteredTargets.get(0)
            range.gotoCalibrationStep()
            range.gotoShootingStep()
            compare(range.practiceStep, RangeData.ShootingStep)
            for (var i = 0; i < shots; ++i)
                shoot(i)
        }

        function step(name) {
            switch (name) {
            case "maximise":
            case "restore":
                keySequence("Ctrl+1")
                compare(app.maximizedRange === rig.range(0), name === "maximise")
                return
            case "shot":
                shoot(rig.range(0).session.shots.count)
                return
            case "aim":
                aimAgain()
                return
            case "open the practice in range 2":
                // From the catalogue, where the practice that the first range records is the
                // only one.
                rig.reach("session", 1)
                compare(rig.range(1).session, rig.range(0).session)
                return
            case "end":
                keyClick(Qt.Key_End)
                var shots = app.keysRange.session.shots
                compare(app.keysRange.selectedShot, shots.get(shots.count - 1))
                return
            case "new range":
                var ranges = app.ranges.count
                keySequence("Ctrl+T")
                tryCompare(app.ranges, "count", ranges + 1)
                return
            case "about":
                mouseClick(modeButton(App.AboutMode))
                tryCompare(app, "mode", App.AboutMode)
                rig.settle()
                return
            case "previous session":
            case "next session":
                var session = rig.range(0).session
                rig.click(rig.pane(0).page, name === "next session" ? "nextButton" : "previousButton")
                tryVerify(function() { return rig.range(0).session !== session })
                return
            case "preferences":
                mouseClick(modeButton(App.SettingsEditorMode))
                tryCompare(app, "mode", App.SettingsEditorMode)
                rig.settle()
                return
            case "shooting":
                mouseClick(modeButton(App.ShootingViewMode))
                tryCompare(app, "mode", App.ShootingViewMode)
                return
            case "font 14":
                app.style.font = Qt.font({ family: defaultFont.family, pointSize: 14 })
                return
            }
            var range = /^(click|close) range (\d)$/.exec(name)
            if (range) {
                // The title bar: a click there gives the range the keys and does nothing else.
                var page = rig.pane(Number(range[2]) - 1).page
                if (range[1] === "click") {
                    mouseClick(rig.part(page, "titleLabel"))
                    compare(app.keysRange, rig.range(Number(range[2]) - 1))
                } else {
                    var count = app.ranges.count
                    rig.click(page, "closeButton")
                    tryCompare(app.ranges, "count", count - 1)
                }
                return
            }
            if (name.indexOf("language ") === 0) {
                var index = app.translations.locales.indexOf(name.substring(9))
                verify(index >= 0, name)
                app.translations.currentIndex = index
                return
            }
            var size = /^window (\d+) x (\d+)$/.exec(name)
            verify(size, "a step " + name)
            return resize(Number(size[1]), Number(size[2]))
        }

        // A new size of the window, and what is wrong with the list in the frames drawn as the
        // window takes it: the list is placed as its size changes, before the event loop runs on,
        // so that no frame shows it out of place.
        function resize(width, height) {
            var list = shotList()
            var wrong = []
            function look() {
                var problems = placement(list)
                if (problems.length > 0)
                    wrong.push("a frame at " + list.width + " x " + list.height + ": " + problems.join("; "))
            }
            rig.win.afterAnimating.connect(look)
            rig.win.width = width
            rig.win.height = height
            // The window's own root item, which takes the size as the window is told of it.
            var whole = rig.win.contentItem.parent
            tryVerify(function() { return whole.width === width && whole.height === height }, 5000,
                      "the window takes its new size")
            rig.settle()
            rig.win.afterAnimating.disconnect(look)
            return wrong
        }

        // ---- Looking at the list

        function rowHeight(list, row) {
            switch (row.rowType) {
            case SerieListItem.SerieTitleRow:
                return list.serieTitleRowHeight
            case SerieListItem.SerieTargetRow:
                return list.targetHeight
            case SerieListItem.ShotDescriptionRow:
                return list.descriptorRowHeight
            case SerieListItem.ShotRow:
                return list.shotRowHeight
            }
            return list.summaryRowHeight
        }

        // The row of the shot that the list shows as current: the selected shot's; between two
        // shots of a practice, while none is selected, the newest shot's.
        function shownRow(list) {
            var session = list.range.session
            var shot = list.range.selectedShot
            if (!shot && session.live && session.shots.count > 0)
                shot = session.shots.get(session.shots.count - 1)
            for (var i = list.count - 1; shot && i >= 0; --i) {
                var row = list.model.get(i)
                if (row.rowType === SerieListItem.ShotRow && row.object === shot)
                    return i
            }
            return -1
        }

        // What is wrong with where the list stands; empty when all is well.
        function placement(list) {
            var tolerance = 1
            var rows = list.model
            var count = list.count
            var height = list.height
            var current = shownRow(list)
            if (current < 0)
                return ["no shot to show"]
            if (list.range.selectedShot && list.currentIndex !== current)
                return ["the current row " + list.currentIndex + ", not the selected shot's " + current]
            function top(i) {
                var delegate = list.itemAtIndex(i)
                return delegate ? delegate.y - list.contentY : NaN
            }
            function bottom(i) {
                var delegate = list.itemAtIndex(i)
                return delegate ? delegate.y + delegate.height - list.contentY : NaN
            }
            function inView(i) { return top(i) < height - tolerance && bottom(i) > tolerance }
            function whole(i) { return top(i) >= -tolerance && bottom(i) <= height + tolerance }
            function span(from, to) {
                var sum = 0
                for (var i = from; i < to; ++i)
                    sum += rowHeight(list, rows.get(i))
                return sum
            }
            var found = []
            // The rows in view, from the top one down, each right below the one before.
            var first = -1
            for (var i = 0; i < count; ++i) {
                if (inView(i)) {
                    first = i
                    break
                }
            }
            if (first < 0)
                return ["no row in view"]
            if (top(first) < -tolerance)
                found.push("row " + first + " cut at the top (" + top(first) + " to " + bottom(first) + ")")
            for (var y = top(first), i = first; i < count && y < height - tolerance; y = bottom(i), ++i) {
                if (!list.itemAtIndex(i)) {
                    found.push("row " + i + " missing in the view at " + y)
                    break
                }
                if (Math.abs(bottom(i) - top(i) - rowHeight(list, rows.get(i))) > tolerance)
                    found.push("row " + i + " is " + (bottom(i) - top(i)) + " high, not "
                               + rowHeight(list, rows.get(i)))
                if (Math.abs(top(i) - y) > tolerance)
                    found.push("row " + i + " at " + top(i) + " below a row ending at " + y)
                if (rows.get(i).rowType === SerieListItem.SessionSummaryRow && !whole(i))
                    found.push("the session's sums cut (" + top(i) + " to " + bottom(i) + ")")
            }
            if (!whole(current))
                found.push("the shot's row " + current + " at " + top(current) + " to " + bottom(current)
                           + " in a view " + height + " high")
            // The current shot's serie block, from its title to its sums (the session's with the
            // last serie).
            var blockFirst = current
            while (blockFirst > 0 && rows.get(blockFirst).rowType !== SerieListItem.SerieTitleRow)
                --blockFirst
            var blockEnd = current + 1
            while (blockEnd < count && rows.get(blockEnd).rowType !== SerieListItem.SerieTitleRow)
                ++blockEnd
            if (span(blockFirst, blockEnd) <= height) {
                if (!whole(blockFirst) || !whole(blockEnd - 1))
                    found.push("the block of rows " + blockFirst + " to " + (blockEnd - 1) + " not whole in view: "
                               + top(blockFirst) + " to " + bottom(blockEnd - 1))
            } else if (span(current, blockEnd) <= height) {
                // The tail of the block down to its end, from the highest row that leaves it whole.
                if (!whole(blockEnd - 1))
                    found.push("the block's end (row " + (blockEnd - 1) + ") at " + top(blockEnd - 1) + " to "
                               + bottom(blockEnd - 1))
                else if (first > blockFirst
                         && bottom(blockEnd - 1) + rowHeight(list, rows.get(first - 1)) <= height - tolerance)
                    found.push("the view could start a row higher, at row " + (first - 1))
            } else if (Math.abs(top(current)) > tolerance) {
                found.push("the current row at " + top(current) + ", not at the top")
            }
            return found
        }

        // The rows with delegates, by where they stand in the view, for the messages.
        function describe(list) {
            var shown = []
            for (var i = 0; i < list.count; ++i) {
                var delegate = list.itemAtIndex(i)
                if (delegate)
                    shown.push(i + " at " + (delegate.y - list.contentY))
            }
            return "current row " + list.currentIndex + " (shown " + shownRow(list) + ") of " + list.count
                    + " in a view " + list.width
                    + " x " + list.height + ", rows " + shown.join(", ")
        }

        // What is wrong with where the list stands once it has settled: the list stands right
        // within a few frames, and stays so over the next ones.
        function placementProblems(what) {
            var list = shotList()
            var problems = placement(list)
            for (var frame = 0; frame < 20 && problems.length > 0; ++frame) {
                rig.settle()
                problems = placement(list)
            }
            if (problems.length === 0) {
                rig.settle()
                rig.settle()
                problems = placement(list)
                what += ", a moment later"
            }
            if (problems.length > 0)
                problems.push(describe(list))
            return problems.map(function(p) { return what + ": " + p })
        }

        function save(name) {
            rig.settle()
            grabImage(rig.win.contentItem.parent).save(testHook.outputPath("shotlistplace_" + name + ".png"))
        }

        // ---- Cases

        // Each row: its part, the ranges, the session (stored: its practices and the keys that
        // select a shot in the first one; live: the shots taken, the newest selected) and the
        // steps, each followed by a look at the list; a picture is saved after the first run of
        // the step named with it.
        function test_place_data() {
            var stored = [{ shooter: "Anna", series: [10, 10, 10, 2] },
                          { shooter: "Anna", series: [10, 10, 10, 3] }]
            var series = []
            for (var i = 0; i < 17; ++i)
                series.push(10)
            var longPractice = [{ shooter: "Anna", series: series.concat([9]) }]
            var rows = [
                { part: "one range", tag: "stored, one range, resized", ranges: 1, stored: stored,
                  keys: ["Home", 13], steps: ["window 800 x 600", "window 1280 x 1024", "window 1024 x 768"] },
                { part: "one range", tag: "stored, one range, 179 shots, 1280 x 1024, maximised and back",
                  ranges: 1, stored: longPractice, keys: ["End"],
                  steps: ["window 1280 x 1024", "maximise", "restore"] },
                { part: "one range", tag: "stored, one range, Russian, 14 points, maximised", ranges: 1,
                  stored: stored, keys: ["Home", 11],
                  steps: ["preferences", "language ru", "font 14", "shooting", "maximise"],
                  picture: ["maximise", "russian_14pt_maximised"] },
                { part: "2 x 2", tag: "stored, 2 x 2, maximised and back", ranges: 4, stored: stored,
                  keys: ["End"], steps: ["maximise", "restore"] },
                { part: "2 x 2", tag: "stored, 2 x 2, another session", ranges: 4, stored: stored,
                  keys: ["End"], steps: ["next session", "previous session"] },
                { part: "2 x 2", tag: "stored, 2 x 2, preferences and back", ranges: 4, stored: stored,
                  keys: ["Home", 13], steps: ["preferences", "shooting"] },
                { part: "2 x 2", tag: "stored, 2 x 2, 14 points while shown", ranges: 4, stored: stored,
                  keys: ["Home", 13], steps: ["font 14"] },
                { part: "2 x 2", tag: "stored, 2 x 2, German, 14 points, back from the preferences", ranges: 4,
                  stored: stored, keys: ["End"],
                  steps: ["preferences", "language de", "font 14", "shooting", "maximise"],
                  picture: ["shooting", "german_14pt_2x2"] },
                { part: "live", tag: "live, 2 x 2", ranges: 4, shots: 31,
                  steps: ["shot", "shot", "maximise", "window 1280 x 1024", "restore", "window 1024 x 768",
                          "preferences", "language de", "font 14", "shooting", "maximise", "restore"] },
                // The second range shows the practice that the first one records, at its newest
                // shot, with the tail of that shot's serie down to the session's sums: the shots
                // that come join the serie below the shot, whose row stays the current one.
                { part: "live", tag: "live, the practice shown in another range", ranges: 2, shots: 18,
                  prepare: ["open the practice in range 2", "click range 2", "end"], watched: 1,
                  steps: ["shot", "shot"], picture: ["shot", "practice_shown_in_another_range"] },
                // Between two shots: the shooter aims again ("aim") when the window changes, and no
                // shot is selected until the next one.
                { part: "between shots", tag: "live, one range", ranges: 1, shots: 28,
                  steps: ["aim", "preferences", "shooting", "about", "shooting", "font 14", "shot", "aim",
                          "window 1400 x 950", "window 1920 x 1080", "window 1400 x 950"],
                  picture: ["shooting", "between_shots_one_range"] },
                { part: "between shots", tag: "live, two ranges, the other one clicked", ranges: 2, shots: 23,
                  steps: ["click range 2", "shot", "aim", "preferences", "shooting", "maximise", "restore"] },
                { part: "between shots", tag: "live, two ranges to 2 x 2 and back to one", ranges: 2,
                  shots: 21,
                  steps: ["aim", "new range", "new range", "preferences", "shooting", "close range 4",
                          "close range 3", "close range 2"],
                  picture: ["shooting", "between_shots_2x2"] }
            ]
            return rows.filter(function(row) { return row.part === root.part })
        }

        function test_place(data) {
            while (app.ranges.count < data.ranges)
                app.newRange()
            if (data.stored)
                rig.store(data.stored)
            rig.open(1024, 768)
            if (data.stored) {
                rig.reach("session", 0)
                for (var k = 0; k < data.keys.length; ++k) {
                    if (typeof data.keys[k] === "number") {
                        for (var n = 0; n < data.keys[k]; ++n)
                            keyClick(Qt.Key_Down)
                    } else {
                        keyClick(data.keys[k] === "End" ? Qt.Key_End : Qt.Key_Home)
                    }
                }
            } else {
                practise(data.shots)
            }
            for (var p = 0; data.prepare && p < data.prepare.length; ++p)
                step(data.prepare[p])
            watched = data.watched || 0
            var problems = placementProblems("at the start")
            for (var s = 0; s < data.steps.length; ++s) {
                var steps = data.steps.slice(0, s + 1).join(", ")
                // What the frames drawn during the step showed wrong (a new window size).
                var during = step(data.steps[s]) || []
                problems = problems.concat(during.map(function(p) { return "during " + steps + ": " + p }))
                if (app.mode === App.ShootingViewMode)
                    problems = problems.concat(placementProblems("after " + steps))
                if (data.picture && data.steps.indexOf(data.picture[0]) === s)
                    save(data.picture[1])
            }
            compare(problems, [])
            // The preferences' own layouts at a large font are not this test's business.
            compare(testHook.takeWarnings().filter(function(warning) {
                return warning.indexOf("SettingsEditorMode.qml") < 0
            }), [])
        }
    }
}
