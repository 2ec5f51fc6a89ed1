import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// Every page and pop-up of the program's window at its first size (1024 x 768), with one range,
// with two side by side and with four in the 2 x 2 grid, at the default font and at 14 points, in the languages given:
// what the window shows must fit (LayoutCheck). Language, font and ranges change inside the
// running program, as the user changes them: the language and the font on the preferences,
// which take them while they are shown. A picture of every screen, named
// layout_<language>_<font>_<screen>.png.
Item {
    id: walk
    width: 100
    height: 100

    property alias name: testCase.name
    // The catalogues' language codes (app.translations.locales) to walk through.
    property var languages: []

    LayoutCheck { id: check }

    TestCase {
        id: testCase
        when: windowShown

        property var win: null
        // The window until it is really gone (a destroyed object reads as null here).
        property QtObject closing: null
        property var sensors: []
        property var defaultFont
        property var found: []
        property string tag
        readonly property string shooterName: "Layout Shooter"

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
            // A copy: a font read from a property follows that property.
            defaultFont = Qt.font({ family: app.style.font.family, pointSize: app.style.font.pointSize })
            app.confirmQuit = true
            app.mode = App.ShootingViewMode
            // Two stored practices with shots: the catalogue's lists and the session view.
            testHook.createSession({ shooter: shooterName, series: [10, 10], timer: 1546300800000,
                                     comments: "Morning practice before the league match" })
            testHook.createSession({ shooter: shooterName, series: [10, 5], timer: 1546387200000 })
            // A sensor for each range.
            for (var i = 0; i < app.maxRanges; ++i) {
                var address = testHook.plugSensor({ port: "layout" + i,
                                                    serial: [1, 0, 255, 16, 2, 3, 4, 10 + i] })
                sensors.push(address)
                tryCompare(testHook.sensorObject(address), "initialized", true)
            }
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            win = component.createObject(walk)
            verify(win)
            win.width = 1024
            win.height = 768
            tryCompare(win, "visible", true)
            win.requestActivate()
            tryCompare(win, "active", true)
            // From here on the warnings are looked at (layouts that do not settle).
            testHook.takeWarnings()
        }

        function cleanupTestCase() {
            // The window goes first, whole: the program's state changed below would otherwise
            // still reach its pages, which would make rows until the end of the run.
            if (win) {
                app.confirmQuit = false
                tryVerify(function() { return testHook.incubatingObjects(win) === 0 })
                closing = win
                win.destroy()
                win = null
                tryVerify(function() { return closing === null }, 10000, "the window is gone")
            }
            keepOneRange()
            app.ranges.get(0).gotoHome()
            app.mode = App.ShootingViewMode
            app.style.font = defaultFont
            app.translations.currentIndex = 0
            app.storage.setChecked(false)
            for (var i = 0; i < sensors.length; ++i)
                testHook.unplugSensor(sensors[i])
            testHook.discardSessions()
            app.confirmQuit = true
        }

        function test_layout_data() {
            var rows = []
            for (var i = 0; i < walk.languages.length; ++i) {
                rows.push({ tag: walk.languages[i] + ", default font", locale: walk.languages[i],
                            size: 0 })
                rows.push({ tag: walk.languages[i] + ", font 14", locale: walk.languages[i],
                            size: 14 })
            }
            return rows
        }

        function test_layout(data) {
            var index = app.translations.locales.indexOf(data.locale)
            verify(index >= 0, "a catalogue for " + data.locale)
            tag = data.locale + "_" + (data.size > 0 ? data.size : "default")
            found = []
            preferences(index, data.size > 0 ? Qt.font({ family: defaultFont.family, pointSize: data.size })
                                             : defaultFont)
            oneRange()
            grid()
            app.mode = App.ShootingViewMode
            for (var i = 0; i < found.length; ++i)
                console.log(found[i])
            compare(found.length, 0, "controls or texts that do not fit (listed above)")
        }

        // ---- The screens

        // The language and the font chosen where the user chooses them: the page is made anew in
        // the language, and lays itself out again in the font while it is shown.
        function preferences(languageIndex, font) {
            app.mode = App.SettingsEditorMode
            app.translations.currentIndex = languageIndex
            app.style.font = font
            checkWindow("preferences")
            note("preferences", elidedTexts(findIn(win.contentItem, "settingsEditorMode")))
            var languageSelector = findIn(win.contentItem, "languageSelector")
            openAndCheck("preferences_language", languageSelector, function() {
                return languageSelector.popup
            }, false, function(popup) { return wholeListProblems(popup) })
            var fontButton = findIn(win.contentItem, "fontButton")
            openAndCheck("preferences_font", fontButton, function() { return fontButton.popup })
        }

        function oneRange() {
            keepOneRange()
            var range = app.ranges.get(0)
            var sensor = testHook.sensorObject(sensors[0])
            app.mode = App.ShootingViewMode

            range.gotoHome()
            checkWindow("home")

            range.gotoCatalogMode()
            catalogChoosesItsShooter(range)
            checkWindow("catalog")
            app.storage.setChecked(true)
            var deleteButton = part(pageOf(0), "deleteButton")
            openAndCheck("catalog_delete", deleteButton, function() { return deleteButton.popup })
            app.storage.setChecked(false)

            click(part(pageOf(0), "openButton"))
            compare(range.catalogStep, RangeData.SessionViewStep)
            checkWindow("sessionview")

            toPractice(range, sensor, RangeData.SelectShooterStep)
            checkWindow("shooter")
            openAndCheck("shooter_add", part(pageOf(0), "addButton"), addShooterPopup(0), true)

            toPractice(range, sensor, RangeData.ConfigureHardwareStep)
            checkWindow("sensors")
            toPractice(range, sensor, RangeData.SelectTargetStep)
            checkWindow("target")
            var printButton = part(pageOf(0), "printButton")
            openAndCheck("target_print", printButton, function() { return printButton.printTargetPopup })
            toPractice(range, sensor, RangeData.CalibrationStep)
            checkWindow("calibration")
            toPractice(range, sensor, RangeData.ShootingStep)
            shoot(range, sensors[0])
            checkWindow("shooting")
            testHook.setRangeClockAhead(range, 0)
            range.gotoHome()

            // The diagnostics of the walk before stay on until left: the About page itself.
            app.diagnosticMode = false
            app.mode = App.AboutMode
            checkWindow("about")
            app.gotoDiagnistics()
            checkWindow("diagnostics")
            app.mode = App.ShootingViewMode

            win.close()
            checkPopup("quit", win.confirmQuitPopup)
        }

        function addShooterPopup(index) {
            // A pop-up is no visual child of its page.
            var popup = Util.findByName(pageOf(index), "addShooterPopup")
            verify(popup, "the page's pop-up")
            return function() { return popup }
        }

        function grid() {
            var printButton
            // Two ranges side by side, each pane narrower than high, at home.
            while (app.ranges.count < 2)
                app.newRange()
            app.ranges.get(0).gotoHome()
            app.ranges.get(1).gotoHome()
            checkWindow("two_home")
            while (app.ranges.count < 4)
                app.newRange()
            var ranges = []
            for (var i = 0; i < 4; ++i) {
                ranges.push(app.ranges.get(i))
                ranges[i].gotoHome()
            }
            // The first four pages of a practice side by side, then the last two and the
            // catalogue's two.
            toPractice(ranges[1], testHook.sensorObject(sensors[1]), RangeData.SelectShooterStep)
            toPractice(ranges[2], testHook.sensorObject(sensors[2]), RangeData.ConfigureHardwareStep)
            toPractice(ranges[3], testHook.sensorObject(sensors[3]), RangeData.SelectTargetStep)
            checkWindow("grid_1")
            openAndCheck("grid_shooter_add", part(pageOf(1), "addButton"), addShooterPopup(1), true)
            printButton = part(pageOf(3), "printButton")
            openAndCheck("grid_target_print", printButton, function() { return printButton.printTargetPopup })

            for (i = 0; i < 4; ++i)
                ranges[i].gotoHome()
            toPractice(ranges[0], testHook.sensorObject(sensors[0]), RangeData.CalibrationStep)
            toPractice(ranges[1], testHook.sensorObject(sensors[1]), RangeData.ShootingStep)
            shoot(ranges[1], sensors[1])
            ranges[2].gotoCatalogMode()
            catalogChoosesItsShooter(ranges[2])
            ranges[3].gotoCatalogMode()
            catalogChoosesItsShooter(ranges[3])
            click(part(pageOf(3), "openButton"))
            compare(ranges[3].catalogStep, RangeData.SessionViewStep)
            checkWindow("grid_2")
            testHook.setRangeClockAhead(ranges[1], 0)
            for (i = 0; i < 4; ++i)
                ranges[i].gotoHome()
            keepOneRange()
        }

        // ---- Getting there

        function keepOneRange() {
            while (app.ranges.count > 1)
                app.ranges.remove(app.ranges.get(app.ranges.count - 1))
            app.maximizedRange = null
        }

        function shooter() {
            var shooters = app.storage.sortedShooters
            for (var i = 0; i < shooters.count; ++i) {
                if (shooters.get(i).name === shooterName)
                    return shooters.get(i)
            }
            return null
        }

        // Chosen afresh: the range chose its shooter before the walk stored the practices.
        function catalogChoosesItsShooter(range) {
            range.catalogSelectedShooter = null
            range.catalogSelectedShooter = shooter()
            tryVerify(function() { return !!range.catalogSelectedSession })
        }

        // The range at a step of a practice for the walk's shooter, with its own sensor and the
        // first face of the catalogue; a step is entered from the one before it.
        function toPractice(range, sensor, step) {
            if (range.mode !== RangeData.PracticeMode) {
                range.gotoHome()
                range.gotoPracticeMode()
            }
            if (step === RangeData.SelectShooterStep) {
                range.gotoSelectShooterStep()
                return
            }
            range.session.shooter = shooter()
            if (range.practiceStep === RangeData.SelectShooterStep)
                range.gotoConfigureHardwareStep()
            if (step === RangeData.ConfigureHardwareStep)
                return
            if (range.practiceStep === RangeData.ConfigureHardwareStep) {
                app.connectDevice(range, sensor)
                range.gotoSelectTargetStep()
            }
            if (step === RangeData.SelectTargetStep)
                return
            range.session.targetDescriptor = app.filteredTargets.get(0)
            if (range.practiceStep === RangeData.SelectTargetStep)
                range.gotoCalibrationStep()
            if (step === RangeData.ShootingStep)
                range.gotoShootingStep()
            compare(range.practiceStep, step)
        }

        // A shot at the shooting step, with the time since the first shot as long as an hour's
        // practice makes it (1:02:03).
        function shoot(range, address) {
            var before = range.session.shots.count
            testHook.setAim(address, { x: 370, y: 236 })
            // Until the sensor, set up for the step, streams what the range takes.
            tryVerify(function() {
                testHook.sendPackets(address, 1)
                return range.hardware.targetVisible
            }, 5000, "the range takes the sensor's samples")
            send(address, 60)
            testHook.fireShot(address)
            send(address, 121)
            testHook.setAim(address, { visible: false })
            send(address, 30)
            tryVerify(function() { return range.session.shots.count > before }, 5000, "a shot")
            testHook.setRangeClockAhead(range, 3723)
            tryVerify(function() { return range.secondsSinceFirstShot >= 3723 }, 5000, "the clock")
        }

        // Packets of the simulated sensor, decoded in the order sent, before anything that the
        // test waits for next.
        function send(address, packets) {
            compare(testHook.sendPackets(address, packets), packets)
        }

        // ---- Looking

        function findIn(item, name) {
            var found = check.findItem(item, function(node) { return node.objectName === name })
            verify(found, name)
            return found
        }

        // The page that the pane of the range at this index shows.
        function pageOf(index) {
            var range = app.ranges.get(index)
            var pane = check.findItem(win.contentItem, function(node) {
                return check.isRangePane(node) && node.range === range
            })
            verify(pane, "the pane of range " + index)
            return pane.page
        }

        function part(page, name) {
            return findIn(page, name)
        }

        // Enabling may follow from the event loop (the catalogue's check marks do).
        function click(item) {
            tryVerify(function() { return item.enabled }, 5000, check.describe(item) + " enabled")
            // Where the layout puts it once the page has settled.
            frame()
            mouseClick(item)
        }

        // The window as it is drawn, with the pointer away from everything that shows on hover.
        // Two frames: rows that take their height from their content move the rows below them
        // in the frame after.
        function settle() {
            // A sensor that a closed range let go starts up again, and its row in the
            // diagnostics changes while it does.
            tryVerify(function() {
                return sensors.every(function(address) {
                    return testHook.sensorObject(address).initialized
                })
            }, 10000, "the sensors are started")
            mouseMove(win.contentItem, 1, win.contentItem.height - 1)
            frame()
            // Rows that a list makes in the background take their place once made.
            tryVerify(function() { return testHook.incubatingObjects(win) === 0 }, 10000,
                      "the lists' rows are made")
            frame()
            // A list places the rows that it made or that changed size after the last frame in
            // its next polish: each list lays out what it holds before it is looked at.
            var lists = []
            // The window's and the pop-ups' (the overlay is no child of the content item).
            check.findItem(win.contentItem.parent, function(node) {
                if (node.visible && node instanceof ListView)
                    lists.push(node)
                return false
            })
            for (var i = 0; i < lists.length; ++i) {
                lists[i].forceLayout()
                waitForItemPolished(lists[i])
            }
        }

        // One frame drawn from now on: the layouts have settled (a frame is asked for, since an
        // unchanged window draws none).
        function frame() {
            win.update()
            testHook.waitForFrame(win.contentItem)
        }

        function save(screen) {
            verify(testHook.savePicture(win.contentItem.parent,
                                        testHook.outputPath("layout_" + tag + "_" + screen + ".png")))
        }

        // Warnings of layouts that do not settle, or of a page that did not load.
        function layoutWarnings() {
            return testHook.takeWarnings().filter(function(warning) {
                return /Binding loop|recursive rearrange|Polish loop|Unexpected token|is not a type|unavailable/
                        .test(warning)
            })
        }

        function note(screen, problems) {
            for (var i = 0; i < problems.length; ++i)
                found.push(tag + " " + screen + ": " + problems[i])
        }

        function checkWindow(screen) {
            settle()
            save(screen)
            for (var i = 0; i < app.ranges.count; ++i) {
                if (app.mode === App.ShootingViewMode && !pageOf(i))
                    found.push(tag + " " + screen + ": range " + i + " shows no page")
            }
            note(screen, layoutWarnings())
            note(screen, check.problems(win.contentItem.parent, win, null, "the window", [win.overlay]))
            note(screen, shotListProblems())
            note(screen, infoBoxProblems())
            note(screen, footerProblems())
        }

        function shownItems(name) {
            var items = []
            function walk(item) {
                if (!item || !item.visible)
                    return
                if (item.objectName === name)
                    items.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(win.contentItem)
            return items
        }

        // A shot list with shots shows at least one shot row whole, and no row cut at its top
        // (the serie's picture above all).
        function shotListProblems() {
            var problems = []
            var lists = shownItems("shotList")
            for (var l = 0; l < lists.length; ++l) {
                var list = lists[l]
                if (!list.range || !list.range.session || list.range.session.shots.count === 0)
                    continue
                var whole = 0
                for (var i = 0; i < list.count; ++i) {
                    var delegate = list.itemAtIndex(i)
                    if (!delegate)
                        continue
                    var top = delegate.y - list.contentY
                    var bottom = top + delegate.height
                    if (top < -1 && bottom > 1)
                        problems.push("shot list row " + i + " cut at its top (" + top + " to "
                                      + bottom + ")")
                    var row = delegate.children[0].item
                    if (row && row.objectName === "shotRow" && top >= -1 && bottom <= list.height + 1)
                        ++whole
                }
                if (whole === 0)
                    problems.push("shot list " + check.describeRect(check.rectOf(list))
                                  + " shows no shot row whole")
            }
            return problems
        }

        // A form that scrolls has the room for every text: none of them is elided.
        function elidedTexts(page) {
            var problems = []
            check.findItem(page, function(node) {
                if (node.visible && node instanceof Text && node.truncated)
                    problems.push(check.describe(node) + " " + check.describeRect(check.rectOf(node))
                                  + " is elided")
                return false
            })
            return problems
        }

        // The buttons of a step page's footer are whole: inside the page, in rows that the page
        // makes room for, each with its text unless it alone is wider than the row (then it is
        // narrowed and shows the text on hover), and clear of the page's bottom edge (the pane's
        // frame or the window's edge) by a small spacing.
        function footerProblems() {
            var problems = []
            var homes = shownItems("homeButton")
            for (var h = 0; h < homes.length; ++h) {
                var footer = homes[h].parent
                var pane = footer
                while (pane && !check.isRangePane(pane))
                    pane = pane.parent
                verify(pane && pane.page, "the range pane of a footer")
                var page = check.rectOf(pane.page)
                var row = null
                for (var c = 0; c < footer.children.length; ++c) {
                    if (footer.children[c].objectName === "placeholder")
                        row = footer.children[c]
                }
                verify(row, "the footer's row of buttons")
                for (var i = 0; i < row.children.length; ++i) {
                    var button = row.children[i]
                    if (!button.visible)
                        continue
                    var what = "the footer's " + check.describe(button) + " "
                            + check.describeRect(check.rectOf(button))
                    var box = check.rectOf(button)
                    if (!check.inside(box, page))
                        problems.push(what + " is cut by its page " + check.describeRect(page))
                    else if (box.y + box.h > page.y + page.h - app.style.smallSpacing + check.tolerance)
                        problems.push(what + " touches the bottom of its page "
                                      + check.describeRect(page))
                    if (button.contentItem && button.contentItem.truncated
                            && button.implicitWidth <= row.width)
                        problems.push(what + " is elided in a row of " + row.width + " with room for its "
                                      + button.implicitWidth)
                }
            }
            return problems
        }

        // A drop-down list shows every entry whole, unless the window is too low for all of them
        // (then it scrolls).
        function wholeListProblems(popup) {
            var list = popup.contentItem
            var area = check.rectOf(list)
            var whole = 0
            for (var i = 0; i < list.count; ++i) {
                var entry = list.itemAtIndex(i)
                if (entry && check.inside(check.rectOf(entry), area))
                    ++whole
            }
            var room = win.height - popup.topMargin - popup.bottomMargin
            if (whole === list.count || popup.height >= room - check.tolerance)
                return []
            var last = list.itemAtIndex(list.count - 1)
            return ["the list " + check.describeRect(area) + " shows " + whole + " of its "
                    + list.count + " entries whole"
                    + (last ? ", the last one " + check.describe(last) + " at "
                              + check.describeRect(check.rectOf(last)) : ", the last one not at all")]
        }

        // The result and the clock over the target stay apart and inside it.
        function infoBoxProblems() {
            var problems = []
            var timers = shownItems("timerBox")
            for (var t = 0; t < timers.length; ++t) {
                var timer = check.rectOf(timers[t])
                var target = check.rectOf(timers[t].parent.parent)
                if (!check.inside(timer, target))
                    problems.push("the clock " + check.describeRect(timer) + " is not inside its target "
                                  + check.describeRect(target))
                var results = shownItems("resultBox")
                for (var r = 0; r < results.length; ++r) {
                    var result = check.rectOf(results[r])
                    if (check.overlap(timer, result))
                        problems.push("the clock " + check.describeRect(timer) + " overlaps the result "
                                      + check.describeRect(result))
                }
            }
            return problems
        }

        // `fitsRows`: the pop-up's content is rows stacked one above the other, and the pop-up is
        // as high as they are, with no empty space below them. `more`: checks of its own, a
        // function of the pop-up that lists problems.
        function checkPopup(screen, popup, fitsRows, more) {
            verify(popup, screen + ": a pop-up")
            tryCompare(popup, "opened", true)
            settle()
            if (fitsRows) {
                var content = popup.contentItem
                var bottom = 0
                for (var i = 0; i < content.children.length; ++i) {
                    var row = content.children[i]
                    if (row.visible)
                        bottom = Math.max(bottom, row.y + row.height)
                }
                if (Math.abs(content.height - bottom) > 1)
                    found.push(tag + " " + screen + ": the pop-up's content is " + content.height
                               + " high for rows " + bottom + " high")
            }
            save(screen)
            var item = popup.contentItem.parent
            var area = check.rectOf(item)
            if (!check.inside(area, check.rect(0, 0, win.width, win.height)))
                found.push(tag + " " + screen + ": the pop-up " + check.describeRect(area)
                           + " is not inside the window")
            note(screen, layoutWarnings())
            note(screen, check.problems(item, win, area, "its pop-up", []))
            if (more)
                note(screen, more(popup))
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }

        // A click on a button that opens a pop-up; `popup` tells which, once it is made.
        function openAndCheck(screen, button, popup, fitsRows, more) {
            click(button)
            tryVerify(function() { return !!popup() && popup().opened }, 5000, screen + ": the pop-up opens")
            checkPopup(screen, popup(), fitsRows, more)
        }
    }
}
