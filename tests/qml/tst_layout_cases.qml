import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// Layouts of states that the walk over every page (LayoutWalk) does not reach, in the program's
// window: the diagnostics with two devices, three ranges side by side, the hint of a restored
// calibration in a quarter pane, the shooting page's buttons in the 2 x 2 grid at a large font,
// and a footer button narrowed below its text. A picture of each.
Item {
    id: root
    width: 100
    height: 100

    LayoutCheck { id: check }

    TestCase {
        id: testCase
        name: "LayoutCases"
        when: windowShown

        property var win: null
        // The window until it is really gone (a destroyed object reads as null here).
        property QtObject closing: null
        property var defaultFont
        property int shooterNumber: 0

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
            defaultFont = Qt.font({ family: app.style.font.family, pointSize: app.style.font.pointSize })
            app.confirmQuit = false
        }

        function init() {
            app.mode = App.ShootingViewMode
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            win = component.createObject(root)
            verify(win)
            win.width = 1024
            win.height = 768
            tryCompare(win, "visible", true)
            win.requestActivate()
            tryCompare(win, "active", true)
        }

        function cleanup() {
            if (win) {
                closing = win
                win.destroy()
                win = null
                tryVerify(function() { return closing === null }, 10000, "the window is gone")
            }
            while (app.ranges.count > 1)
                app.ranges.remove(app.ranges.get(app.ranges.count - 1))
            app.maximizedRange = null
            app.ranges.get(0).gotoHome()
            app.mode = App.ShootingViewMode
            app.style.font = defaultFont
            app.translations.currentIndex = 0
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.discardSessions()
        }

        function cleanupTestCase() {
            app.confirmQuit = true
        }

        // ---- Helpers

        function frame() {
            win.update()
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
        }

        function settle() {
            mouseMove(win.contentItem, 1, win.contentItem.height - 1)
            frame()
            frame()
        }

        function save(name) {
            verify(testHook.savePicture(win.contentItem.parent, testHook.outputPath("layout_" + name + ".png")))
        }

        function findIn(item, name) {
            var found = check.findItem(item, function(node) { return node.objectName === name })
            verify(found, name)
            return found
        }

        function pageOf(range) {
            var pane = check.findItem(win.contentItem, function(node) {
                return check.isRangePane(node) && node.range === range
            })
            verify(pane && pane.page, "the page of the range")
            return pane.page
        }

        // Warnings of layouts that do not settle.
        function layoutWarnings() {
            return testHook.takeWarnings().filter(function(warning) {
                return /Binding loop|recursive rearrange|Polish loop/.test(warning)
            })
        }

        // Nothing of the window sticks out or lies over anything else.
        function verifyFits(what) {
            var problems = check.problems(win.contentItem.parent, win, null, "the window", [win.overlay])
            for (var i = 0; i < problems.length; ++i)
                console.log(what + ": " + problems[i])
            compare(problems.length, 0, what + ": controls or texts that do not fit (listed above)")
        }

        function plug(index, options) {
            var settings = { port: "cases" + index, serial: [1, 0, 255, 16, 2, 3, 5, 10 + index] }
            for (var key in options)
                settings[key] = options[key]
            return testHook.plugSensor(settings)
        }

        // Decoded in the order sent, before anything that the test waits for next.
        function send(address, packets) {
            compare(testHook.sendPackets(address, packets), packets)
        }

        // An aiming that rests on a sensor pixel, a shot, the follow-through and the aim off
        // the target.
        function shootAt(address, x, y) {
            testHook.setAim(address, { x: x, y: y })
            send(address, 60)
            testHook.fireShot(address)
            send(address, 1)
            send(address, 120)
            testHook.setAim(address, { visible: false })
            send(address, 30)
        }

        // The range takes the sensor's samples in the state it asked for last (the sensor drops
        // them for a moment after each request): an aim on the target reaches it.
        function awaitStream(range, address) {
            testHook.setAim(address, { x: 376, y: 240 })
            tryVerify(function() {
                testHook.sendPackets(address, 1)
                return range.hardware.targetVisible
            }, 5000, "the range takes the sensor's samples")
        }

        // A practice of `shooter` on the sensor at `address` up to the step that follows the
        // target choice: the calibration, or the shooting with the calibration stored before.
        function startPractice(range, address, shooter) {
            var sensor = testHook.sensorObject(address)
            tryCompare(sensor, "initialized", true)
            range.gotoHome()
            range.gotoPracticeMode()
            range.session.shooter = shooter
            range.gotoConfigureHardwareStep()
            app.connectDevice(range, sensor)
            range.gotoSelectTargetStep()
            range.session.targetDescriptor = app.filteredTargets.get(0)
            range.gotoCalibrationStep()
        }

        // Calibrated with one shot at the sensor's centre, at the shooting step.
        function toShooting(range, address, shooter) {
            startPractice(range, address, shooter)
            compare(range.practiceStep, RangeData.CalibrationStep)
            awaitStream(range, address)
            shootAt(address, 376, 240)
            tryCompare(range.hardware.calibrationAimings, "count", 1)
            range.acceptCalibration()
            compare(range.practiceStep, RangeData.ShootingStep)
            awaitStream(range, address)
        }

        function newShooter() {
            return app.storage.addShooter("Layout Case Shooter " + (++shooterNumber))
        }

        function setFont(pointSize) {
            app.style.font = Qt.font({ family: defaultFont.family, pointSize: pointSize })
        }

        // ---- Cases

        // Each row is as high as its five lines of details: the rows stand one below the other,
        // and a click on a row's last line makes that row current.
        function test_diagnosticsDeviceRows_data() {
            return [
                { tag: "two sensors", second: {} },
                { tag: "a sensor and a boot loader", second: { bootloader: true } }
            ]
        }

        function test_diagnosticsDeviceRows(data) {
            plug(0, {})
            plug(1, data.second)
            tryCompare(app.devices, "count", 2)
            app.gotoDiagnistics()
            var list = findIn(win.contentItem, "deviceList")
            var rows = []
            tryVerify(function() {
                rows = []
                for (var i = 0; i < list.contentItem.children.length; ++i) {
                    var child = list.contentItem.children[i]
                    if (child.objectName === "deviceRow" && child.visible)
                        rows.push(child)
                }
                return rows.length === 2
            })
            settle()
            save("diagnostics_" + data.tag.replace(/ /g, "_"))
            // The rows as they are now (a boot loader's row may have been made afresh).
            rows = []
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var child = list.contentItem.children[i]
                if (child.objectName === "deviceRow" && child.visible)
                    rows.push(child)
            }
            compare(rows.length, 2)
            rows.sort(function(a, b) { return a.y - b.y })
            verify(rows[1].y >= rows[0].y + rows[0].height, "the second row (" + rows[1].y
                   + ") below the first (" + rows[0].y + ", " + rows[0].height + ")")
            verifyFits("diagnostics")
            for (var r = 0; r < 2; ++r) {
                var lastLine = findIn(rows[r], rows[r].updating ? "updateStatus" : "status")
                mouseClick(lastLine, 1, lastLine.height - 1)
                compare(list.currentIndex, list.indexAt(rows[r].x + 1, rows[r].y + 1), "row " + r)
                compare(list.currentItem, rows[r])
            }
        }

        // Three ranges in a row: the target keeps room for a face at least half as wide as the
        // pane, with the shot list still shown.
        function test_threeRangesKeepTheTarget() {
            app.newRange()
            app.newRange()
            compare(app.ranges.count, 3)
            var range = app.ranges.get(0)
            var address = plug(0, {})
            toShooting(range, address, newShooter())
            shootAt(address, 370, 236)
            tryCompare(range.session.shots, "count", 1)
            settle()
            save("three_ranges_shooting")
            var page = pageOf(range)
            var target = findIn(page, "mainTarget")
            var list = findIn(page, "shotList")
            verify(list.visible)
            // The face is drawn into the square that fits the target item.
            var view = findIn(page, "targetView")
            verify(Math.min(target.width, target.height) >= view.width / 2,
                   "target " + target.width + " x " + target.height + " in a view " + view.width + " wide")
            verifyFits("three ranges")
        }

        // The hint that a stored calibration is in use keeps the target in view in a quarter
        // pane, at the default font and at a large one.
        function test_restoredCalibrationHint_data() {
            return [
                { tag: "default font", size: 0 },
                { tag: "font 14", size: 14 }
            ]
        }

        function test_restoredCalibrationHint(data) {
            if (data.size > 0)
                setFont(data.size)
            while (app.ranges.count < 4)
                app.newRange()
            var range = app.ranges.get(0)
            var address = plug(0, {})
            var shooter = newShooter()
            toShooting(range, address, shooter)
            // The next practice of the same shooter with the same sensor and face takes the
            // stored calibration up at once.
            startPractice(range, address, shooter)
            compare(range.practiceStep, RangeData.ShootingStep)
            verify(range.message !== "", "the hint")
            settle()
            save("restored_calibration_hint_" + data.tag.replace(/ /g, "_"))
            var page = pageOf(range)
            var target = findIn(page, "mainTarget")
            var box = findIn(page, "messageBox")
            verify(box.visible)
            verify(box.height <= target.height / 2, "hint " + box.height + " over a target " + target.height)
            verifyFits("hint")
        }

        // A font chosen while the ranges show their pages (the calibration, the catalogue): the
        // pages take it without a binding loop, and the window still fits. One range, and four
        // in the grid.
        function test_fontChangedOnAPage_data() {
            var rows = []
            var pages = ["calibration", "catalogue"]
            for (var p = 0; p < pages.length; ++p) {
                for (var ranges = 1; ranges <= 4; ranges += 3) {
                    rows.push({ tag: pages[p] + ", " + ranges + " ranges, to 14 points", page: pages[p],
                                ranges: ranges, from: 0, to: 14 })
                    rows.push({ tag: pages[p] + ", " + ranges + " ranges, back to the default",
                                page: pages[p], ranges: ranges, from: 14, to: 0 })
                }
            }
            return rows
        }

        function test_fontChangedOnAPage(data) {
            if (data.from > 0)
                setFont(data.from)
            while (app.ranges.count < data.ranges)
                app.newRange()
            var shooter = newShooter()
            testHook.createSession({ shooter: shooter.name, series: [10, 5], timer: 1546300800000,
                                     comments: "Morning practice before the league match" })
            for (var i = 0; i < data.ranges; ++i) {
                var range = app.ranges.get(i)
                if (data.page === "calibration") {
                    startPractice(range, plug(i, {}), shooter)
                    compare(range.practiceStep, RangeData.CalibrationStep)
                } else {
                    range.gotoCatalogMode()
                    range.catalogSelectedShooter = null
                    range.catalogSelectedShooter = shooter
                    tryVerify(function() { return !!range.catalogSelectedSession })
                }
            }
            settle()
            testHook.takeWarnings()
            if (data.to > 0)
                setFont(data.to)
            else
                app.style.font = defaultFont
            settle()
            save(data.page + "_" + data.ranges + "_font_" + (data.to > 0 ? data.to : "default"))
            compare(layoutWarnings(), [])
            verifyFits(data.page + " after a font change")
        }

        // The catalogue's practice rows in a quarter pane keep the date and the shot count whole;
        // the target's name, the longest the catalogue has in the language, gives way first.
        function test_sessionRowsInTheGrid_data() {
            return [
                { tag: "Russian, default font", locale: "ru", size: 0 },
                { tag: "Russian, font 14", locale: "ru", size: 14 },
                { tag: "German, font 14", locale: "de", size: 14 }
            ]
        }

        function test_sessionRowsInTheGrid(data) {
            app.translations.currentIndex = app.translations.locales.indexOf(data.locale)
            if (data.size > 0)
                setFont(data.size)
            while (app.ranges.count < 4)
                app.newRange()
            var faces = app.targetManager.allTargets
            var face = faces.get(0)
            for (var i = 1; i < faces.count; ++i) {
                if (faces.get(i).displayName.length > face.displayName.length)
                    face = faces.get(i)
            }
            var name = "Layout Case Catalogue " + (++shooterNumber)
            testHook.createSession({ shooter: name, target: face.uuid, series: [10, 10, 10, 10, 10, 10],
                                     timer: 1546300800000 })
            testHook.createSession({ shooter: name, target: face.uuid, series: [5], timer: 1546387200000,
                                     comments: "Morning practice before the league match" })
            var range = app.ranges.get(0)
            range.gotoCatalogMode()
            var shooters = app.storage.sortedShooters
            range.catalogSelectedShooter = null
            for (i = 0; i < shooters.count; ++i) {
                if (shooters.get(i).name === name)
                    range.catalogSelectedShooter = shooters.get(i)
            }
            tryVerify(function() { return !!range.catalogSelectedSession })
            settle()
            save("grid_catalog_" + data.locale + "_" + (data.size > 0 ? data.size : "default"))
            var list = findIn(pageOf(range), "listSessions")
            compare(list.count, 2)
            var area = check.rectOf(list)
            for (var r = 0; r < list.count; ++r) {
                var row = list.itemAtIndex(r)
                verify(row, "row " + r)
                var names = ["sessionDate", "sessionShots"]
                for (var n = 0; n < names.length; ++n) {
                    var text = findIn(row, names[n])
                    var what = "row " + r + " " + names[n] + " \"" + text.text + "\""
                    verify(text.visible && text.text !== "", what + " shown")
                    verify(!text.truncated, what + " whole")
                    verify(text.width >= Math.ceil(text.implicitWidth) - 1, what + " has its width")
                    // The list may scroll to a row below; across, the texts stay inside it.
                    var box = check.rectOf(text)
                    verify(box.x >= area.x - 1 && box.x + box.w <= area.x + area.w + 1,
                           what + " inside the list's width")
                }
            }
            verifyFits("the catalogue in the grid")
        }

        // In the 2 x 2 grid at 14 points every button of the shooting page is in reach: "New
        // session" asks its question.
        function test_shootingButtonsInTheGridAtALargeFont() {
            setFont(14)
            while (app.ranges.count < 4)
                app.newRange()
            var range = app.ranges.get(0)
            var address = plug(0, {})
            toShooting(range, address, newShooter())
            shootAt(address, 370, 236)
            tryCompare(range.session.shots, "count", 1)
            settle()
            save("grid_font_14_shooting")
            verifyFits("grid at 14 points")
            var button = findIn(pageOf(range), "newSessionButton")
            tryCompare(button, "enabled", true)
            mouseClick(button)
            tryVerify(function() { return !!button.popup && button.popup.opened })
            keyClick(Qt.Key_Escape)
            tryCompare(button.popup, "visible", false)
            compare(range.session.shots.count, 1)
        }

        // The replay bar of a stored practice in a quarter pane: its buttons, the time and the
        // slider stand side by side, none over another, in a language with a long time text
        // and at a large font; the slider still takes the user's hand.
        function test_replayBarInTheGrid_data() {
            return [
                { tag: "French, font 14", locale: "fr", size: 14 },
                { tag: "French, default font", locale: "fr", size: 0 },
                { tag: "French, 14 points chosen on the preferences during the replay",
                  locale: "fr", size: 14, during: true },
                { tag: "Japanese, font 14", locale: "ja", size: 14 },
                { tag: "English, font 14", locale: "en", size: 14 }
            ]
        }

        function test_replayBarInTheGrid(data) {
            app.translations.currentIndex = app.translations.locales.indexOf(data.locale)
            if (data.size > 0 && !data.during)
                setFont(data.size)
            while (app.ranges.count < 4)
                app.newRange()
            var name = "Layout Case Replay " + (++shooterNumber)
            // An aiming of half a minute: the replay runs long enough to be paused by hand.
            testHook.createSession({ shooter: name, timer: 1546300800000,
                                     shots: [[{ x: 3, y: -2, ms: 30000 }]] })
            var range = app.ranges.get(0)
            range.gotoCatalogMode()
            var shooters = app.storage.sortedShooters
            range.catalogSelectedShooter = null
            for (var i = 0; i < shooters.count; ++i) {
                if (shooters.get(i).name === name)
                    range.catalogSelectedShooter = shooters.get(i)
            }
            tryVerify(function() { return !!range.catalogSelectedSession })
            settle()
            mouseClick(findIn(pageOf(range), "openButton"))
            tryCompare(range, "catalogStep", RangeData.SessionViewStep)
            settle()
            var page = pageOf(range)
            var play = findIn(page, "replayButton")
            tryCompare(play, "enabled", true)
            var selection = range.traceSelection
            testHook.takeWarnings()
            // Started, and paused once it shows running, as a user stops it to look.
            mouseClick(play)
            tryCompare(selection, "replayActive", true)
            settle()
            mouseClick(play)
            settle()
            // The page is made anew, at the new font, while the replay is on.
            if (data.during) {
                mouseClick(findIn(win.header, "modeButtonSettingsEditorMode"))
                tryCompare(app, "mode", App.SettingsEditorMode)
                settle()
                setFont(data.size)
                settle()
                mouseClick(findIn(win.header, "modeButtonShootingViewMode"))
                tryCompare(app, "mode", App.ShootingViewMode)
                settle()
                page = pageOf(range)
                play = findIn(page, "replayButton")
            }
            save("grid_replay_" + data.locale + "_" + (data.size > 0 ? data.size : "default")
                 + (data.during ? "_during" : ""))
            verify(selection.replayActive && selection.replayPaused, "a paused replay")
            // Left to right, each beside the one before it or in a row below all before it.
            var items = ["replayButton", "stopReplayButton", "replayLabel", "replaySlider"].map(
                        function(item) { return findIn(page, item) })
            var bar = check.rectOf(findIn(page, "mainTarget"))
            var bottom = 0
            for (i = 0; i < items.length; ++i) {
                var box = check.rectOf(items[i])
                var what = items[i].objectName + " " + check.describeRect(box)
                verify(items[i].visible && box.w > 0, what + " shown")
                verify(check.inside(box, bar), what + " inside the target " + check.describeRect(bar))
                if (i > 0) {
                    var before = check.rectOf(items[i - 1])
                    verify(box.x >= before.x + before.w - check.tolerance
                           || box.y >= bottom - check.tolerance,
                           what + " right of " + items[i - 1].objectName + " "
                           + check.describeRect(before) + " or below all before it")
                }
                bottom = Math.max(bottom, box.y + box.h)
            }
            verify(items[3].width >= 3 * app.style.gridUnit, "the slider has room to move its handle")
            var label = findIn(page, "replayLabel")
            verify(!label.truncated, "the time \"" + label.text + "\" whole")
            verifyFits("the replay bar in the grid")
            compare(layoutWarnings(), [])
            // The handle at the slider's end ends the replay's time there.
            var slider = findIn(page, "replaySlider")
            mouseDrag(slider, slider.leftPadding + 1, slider.height / 2, slider.width, 0)
            tryCompare(selection, "position", selection.endPosition)
            mouseClick(findIn(page, "stopReplayButton"))
            tryCompare(selection, "replayActive", false)
        }

        // A text longer than the whole footer row (a translation may grow): the button is
        // narrowed to the row, elides its text and shows it whole on hover, and still works.
        function test_narrowedButtonShowsItsText() {
            setFont(14)
            while (app.ranges.count < 4)
                app.newRange()
            var range = app.ranges.get(0)
            var address = plug(0, {})
            toShooting(range, address, newShooter())
            var button = findIn(pageOf(range), "stopButton")
            var text = "Stop the practice and go back to the home page of this range now"
            button.text = text
            settle()
            save("narrowed_button")
            verifyFits("a narrowed button")
            verify(button.width < button.implicitWidth, "narrowed")
            verify(button.contentItem.truncated, "elided")
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(function() {
                return !!check.findItem(win.overlay, function(node) {
                    return node.visible && node.text === text
                })
            }, 5000, "a tool tip with the whole text")
            mouseClick(button)
            compare(range.mode, RangeData.UndefinedMode)
        }
    }
}
