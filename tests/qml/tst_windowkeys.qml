import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// The keys of the range pages in the program's own window, pressed as a user presses them after
// reaching the page with the mouse: they work as soon as the page is shown, without a click into
// its list first, with one range or several, maximised or not.
Item {
    id: root
    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "WindowKeys"
        when: windowShown

        property var win: null
        // Session start times a minute apart, oldest first.
        readonly property double firstTimer: 1546300800000

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            app.mode = App.ShootingViewMode
            app.maximizedRange = null
            while (app.ranges.count > 1)
                app.ranges.remove(app.ranges.get(app.ranges.count - 1))
            app.style.targetListAsGrid = true
            range(0).gotoHome()
            tryCompare(app.storage, "jobInProgress", false)
            app.storage.setChecked(false)
            testHook.discardSessions()
            app.storage.deleteAll()
            tryCompare(app.storage, "jobInProgress", false)
            // The shooters the deletion took leave from the event loop.
            wait(0)
        }

        function cleanup() {
            if (win) {
                win.close()
                win.destroy()
                win = null
            }
            app.maximizedRange = null
            while (app.ranges.count > 1)
                app.ranges.remove(app.ranges.get(app.ranges.count - 1))
            range(0).gotoHome()
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.discardSessions()
            app.style.targetListAsGrid = true
        }

        function range(index) {
            return app.ranges.get(index)
        }

        function openWindow() {
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            win = createTemporaryObject(component, root)
            verify(win)
            tryCompare(win, "visible", true)
            // Wide enough for three ranges side by side, whatever size an earlier window left.
            win.width = 1800
            win.height = 800
            win.requestActivate()
            tryCompare(win, "active", true)
            return win
        }

        // One frame drawn: the layouts have placed what the mouse clicks.
        function settle() {
            win.update()
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
        }

        // The pane that shows the range at this position.
        function pane(index) {
            var r = range(index)
            return Util.findFirst(win.contentItem, function(node) {
                return node.page !== undefined && node.range === r
            })
        }

        function pageIs(index, file) {
            tryVerify(function() {
                var p = pane(index)
                var loader = p ? Util.findByName(p, "pageLoader") : null
                return loader && loader.item && String(loader.source).indexOf(file + ".qml") >= 0
            }, 5000, "the page " + file)
            settle()
            return pane(index).page
        }

        function part(page, name) {
            var item = Util.findByName(page, name)
            verify(item, name)
            return item
        }

        function click(page, name) {
            var item = part(page, name)
            tryCompare(item, "enabled", true)
            mouseClick(item)
        }

        function shooter(name) {
            var shooters = app.storage.sortedShooters
            for (var i = 0; i < shooters.count; ++i) {
                if (shooters.get(i).name === name)
                    return shooters.get(i)
            }
            return null
        }

        function plugStarted(port, serial) {
            var address = testHook.plugSensor({ port: port, serial: serial })
            verify(address !== "")
            var sensor = testHook.sensorObject(address)
            tryCompare(sensor, "initialized", true)
            return sensor
        }

        // Practices of known shooters with their shots per series, oldest first.
        function store(practices) {
            var sessions = []
            for (var i = 0; i < practices.length; ++i) {
                sessions.push(testHook.createSession({ shooter: practices[i].shooter,
                                                       timer: firstTimer + 60000 * i,
                                                       series: practices[i].series }))
            }
            return sessions
        }

        // ---- Right after the start

        // The window's first page has the keys without a click: the stack holds the active
        // focus and hands it down through the shooting view and the range's pane to the page,
        // whose list then takes End.
        function test_keysAtStart_data() {
            return [
                { tag: "one range at home", ranges: 1, page: "RangeView_UndefinedMode" },
                { tag: "three ranges at home", ranges: 3, page: "RangeView_UndefinedMode" },
                { tag: "a range in the catalogue", ranges: 1, catalogue: true,
                  page: "RangeView_CatalogMode_SelectSessionStep" }
            ]
        }

        function test_keysAtStart(data) {
            store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] }])
            while (app.ranges.count < data.ranges)
                app.newRange()
            if (data.catalogue)
                range(0).gotoCatalogMode()
            openWindow()
            var page = pageIs(0, data.page)
            var stack = Util.findByName(win.contentItem, "stack")
            verify(stack)
            tryVerify(function() { return stack.activeFocus }, 2000, "the stack has the keys")
            tryVerify(function() { return pane(0).activeFocus }, 2000, "the first range has them")
            verify(page.activeFocus, "its page has them")
            if (data.catalogue) {
                keyClick(Qt.Key_End)
                compare(range(0).catalogSelectedShooter, shooter("Bert"))
            }
        }

        // ---- The step lists

        // Which row of its list the page's choice is, by step.
        function choice(step, index) {
            var r = range(index)
            switch (step) {
            case "shooters":
                return app.storage.sortedShooters.indexOf(r.session.shooter)
            case "sensors":
                var device = pane(index).page.device
                for (var i = 0; device && i < app.devices.count; ++i) {
                    if (app.devices.get(i) === device)
                        return i
                }
                return -1
            case "catalogue shooters":
                return app.storage.sortedShooters.indexOf(r.catalogSelectedShooter)
            case "practices":
                return r.catalogSessions.indexOf(r.catalogSelectedSession)
            case "targets":
                return app.filteredTargets.indexOf(r.session.targetDescriptor)
            }
            fail("unknown step " + step)
        }

        // The range at this position shows the page of the step, reached with the mouse.
        function reach(step, index) {
            var r = range(index)
            var page = pageIs(index, "RangeView_UndefinedMode")
            switch (step) {
            case "shooters":
                click(page, "newPracticeButton")
                return pageIs(index, "RangeView_PracticeMode_SelectShooterStep")
            case "sensors":
            case "targets":
                r.gotoPracticeMode()
                r.session.shooter = shooter("Anna")
                page = pageIs(index, "RangeView_PracticeMode_SelectShooterStep")
                click(page, "continueButton")
                page = pageIs(index, "RangeView_PracticeMode_ConfigureHardwareStep")
                if (step === "sensors")
                    return page
                click(page, "continueButton")
                return pageIs(index, "RangeView_PracticeMode_SelectTargetStep")
            case "catalogue shooters":
            case "practices":
                click(page, "catalogButton")
                return pageIs(index, "RangeView_CatalogMode_SelectSessionStep")
            case "session":
                click(page, "catalogButton")
                page = pageIs(index, "RangeView_CatalogMode_SelectSessionStep")
                var sessions = part(page, "listSessions")
                sessions.forceLayout()
                mouseClick(sessions.itemAtIndex(0))
                click(page, "openButton")
                return pageIs(index, "RangeView_CatalogMode_SessionViewStep")
            }
            fail("unknown step " + step)
        }

        function test_stepLists_data() {
            return [
                { tag: "shooters", step: "shooters",
                  keys: [Qt.Key_End, Qt.Key_Home, Qt.Key_Down], rows: [2, 0, 1] },
                { tag: "shooters, none stored", step: "shooters", noShooters: true,
                  keys: [Qt.Key_End], rows: [-1] },
                { tag: "sensors", step: "sensors", sensors: 2,
                  keys: [Qt.Key_End, Qt.Key_Home, Qt.Key_Down], rows: [1, 0, 1] },
                { tag: "sensors, none plugged", step: "sensors", sensors: 0,
                  keys: [Qt.Key_End], rows: [-1] },
                { tag: "target grid", step: "targets", sensors: 1, grid: true,
                  keys: [Qt.Key_Home, Qt.Key_Right, Qt.Key_End], rows: [0, 1, "last"] },
                { tag: "target list", step: "targets", sensors: 1, grid: false,
                  keys: [Qt.Key_Home, Qt.Key_Down, Qt.Key_End], rows: [0, 1, "last"] },
                { tag: "catalogue shooters", step: "catalogue shooters",
                  keys: [Qt.Key_End, Qt.Key_Home, Qt.Key_Down], rows: [2, 0, 1] },
                { tag: "practices", step: "practices",
                  keys: [Qt.Key_End, Qt.Key_Up, Qt.Key_Home], rows: [2, 1, 0] },
                { tag: "practices, none with shots", step: "practices", noSessions: true,
                  keys: [Qt.Key_End], rows: [-1] }
            ]
        }

        function test_stepLists(data) {
            if (data.noSessions) {
                verify(app.storage.addShooter("Anna"))
            } else if (!data.noShooters) {
                store([{ shooter: "Anna", series: [1] }, { shooter: "Anna", series: [2] },
                       { shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] },
                       { shooter: "Carl", series: [1] }])
            }
            for (var s = 0; s < (data.sensors || 0); ++s)
                plugStarted("keys" + s, [s + 1, 0, 0, 0, 0, 0, 0, 0])
            if (data.grid !== undefined)
                app.style.targetListAsGrid = data.grid
            openWindow()
            var page = reach(data.step, 0)
            // The practices come after the shooters and the practices' header box in the tab
            // chain.
            if (data.step === "practices") {
                var practices = part(page, "listSessions")
                for (var tabs = 0; tabs < 3 && !practices.activeFocus; ++tabs)
                    keyClick(Qt.Key_Tab)
                verify(practices.activeFocus, "Tab reaches the practices")
            }
            for (var i = 0; i < data.keys.length; ++i) {
                keyClick(data.keys[i])
                var row = data.rows[i] === "last" ? app.filteredTargets.count - 1 : data.rows[i]
                tryVerify(function() { return choice(data.step, 0) === row }, 2000,
                          "after key " + i + " the choice is row " + row + ", not "
                          + choice(data.step, 0))
                compare(list(page, data.step).currentIndex, row, "the current row")
            }
            settle()
            grabImage(win.contentItem).save(testHook.outputPath(
                "windowkeys_" + data.tag.replace(/[ ,]+/g, "_") + ".png"))
        }

        // The list of the step's choice on its page.
        function list(page, step) {
            switch (step) {
            case "shooters":
            case "catalogue shooters":
                return part(page, "listShooters")
            case "sensors":
                return part(page, "listDevices")
            case "practices":
                return part(page, "listSessions")
            case "targets":
                return part(page, "selectorLoader").item
            }
            fail("unknown step " + step)
        }

        // ---- The session view: the shot list's keys and the target's zoom keys

        // After each key: the selected shot (from 0), whether a replay runs and is paused, or
        // the zoom level (a number, or "in" for more than the fit).
        function test_sessionKeys_data() {
            // Series of three and two shots; the first shot is selected when the session opens.
            return [
                { tag: "shots", keys: [Qt.Key_Down, Qt.Key_End, Qt.Key_Up, Qt.Key_Home,
                                       Qt.Key_PageDown, Qt.Key_PageDown, Qt.Key_PageUp],
                  shots: [1, 4, 3, 0, 2, 4, 3] },
                { tag: "replay by Space", keys: [Qt.Key_Space, Qt.Key_Space, Qt.Key_Escape],
                  replay: [true, true, false], paused: [false, true, false] },
                { tag: "replay by Return", keys: [Qt.Key_Return, Qt.Key_Escape],
                  replay: [true, false], paused: [false, false] },
                { tag: "zoom", keys: [Qt.Key_Equal, Qt.Key_Plus, Qt.Key_Minus, Qt.Key_5, Qt.Key_0],
                  zoom: [1.2, 1.44, 1.2, "in", 1] }
            ]
        }

        function test_sessionKeys(data) {
            var session = store([{ shooter: "Anna", series: [3, 2] }])[0]
            openWindow()
            var page = reach("session", 0)
            var r = range(0)
            compare(r.session, session)
            compare(r.selectedShot, session.shots.get(0))
            var target = part(page, "mainTarget")
            compare(target.zoomLevel, 1)

            for (var i = 0; i < data.keys.length; ++i) {
                keyClick(data.keys[i])
                var after = "after key " + i
                if (data.shots)
                    compare(r.selectedShot, session.shots.get(data.shots[i]), after)
                if (data.replay) {
                    compare(r.traceSelection.replayActive, data.replay[i], after)
                    compare(r.traceSelection.replayPaused, data.paused[i], after)
                }
                if (data.zoom) {
                    var zoom = data.zoom[i]
                    tryVerify(function() {
                        return zoom === "in" ? target.zoomLevel > 1.5
                                             : Math.abs(target.zoomLevel - zoom) < 1e-6
                    }, 2000, after + ": zoom level " + zoom + ", not " + target.zoomLevel)
                }
            }
            r.traceSelection.stopReplay()
        }

        // ---- The about page's diagnostics

        function test_diagnosticsKeys() {
            plugStarted("diag0", [1, 0, 0, 0, 0, 0, 0, 0])
            plugStarted("diag1", [2, 0, 0, 0, 0, 0, 0, 0])
            app.diagnosticMode = false
            app.mode = App.AboutMode
            openWindow()
            var button = Util.findByName(win.contentItem, "diagnosticsButton")
            verify(button)
            settle()
            mouseClick(button)
            tryCompare(app, "diagnosticMode", true)
            settle()
            var list = Util.findByName(win.contentItem, "deviceList")
            verify(list)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
            app.diagnosticMode = false
        }

        // ---- The add-shooter pop-up: typed, then confirmed with the keyboard

        function test_addShooterByKeys_data() {
            return [
                { tag: "Return", name: "Dora", key: Qt.Key_Return, added: true },
                { tag: "Enter of the keypad", name: "Dora", key: Qt.Key_Enter, added: true },
                { tag: "a stored name", name: "anna", key: Qt.Key_Return, added: false },
                { tag: "Escape", name: "Dora", key: Qt.Key_Escape, added: false }
            ]
        }

        function test_addShooterByKeys(data) {
            store([{ shooter: "Anna", series: [1] }])
            openWindow()
            var page = reach("shooters", 0)
            click(page, "addButton")
            var popup = part(page, "addShooterPopup")
            tryCompare(popup, "opened", true)
            for (var i = 0; i < data.name.length; ++i)
                keyClick(data.name.charAt(i))
            compare(Util.findByName(popup, "nameField").text, data.name)
            keyClick(data.key)
            if (data.added) {
                tryCompare(popup, "visible", false)
                verify(shooter(data.name), "the shooter is stored")
                compare(range(0).session.shooter, shooter(data.name))
            } else {
                compare(shooter("Dora"), null)
                compare(app.storage.sortedShooters.count, 1)
                // A refused name leaves the pop-up open for another one; Escape closes it.
                tryCompare(popup, "visible", data.key !== Qt.Key_Escape)
            }
        }

        // ---- The grid going away

        // The grid of four ranges places the keys once its panes are made, after the event
        // loop's pass. Taken away before that, in the same pass (clicks in quick succession, a
        // language and back), it goes quietly, and the keys are where they belong.
        property QtObject goneGrid: null

        function test_gridGoesAway_data() {
            return [
                { tag: "preferences, shooting, preferences", how: "modes" },
                { tag: "a language and back", how: "language" }
            ]
        }

        function grid() {
            var found = Util.findByName(win.contentItem, "grid")
            verify(found, "the grid")
            return found
        }

        function modeButton(mode) {
            var button = Util.findByName(win.header, "modeButton" + mode)
            verify(button, mode)
            return button
        }

        function test_gridGoesAway(data) {
            var session = store([{ shooter: "Anna", series: [3] }])[0]
            while (app.ranges.count < 4)
                app.newRange()
            openWindow()
            reach("session", 1)
            testHook.takeWarnings()
            switch (data.how) {
            case "modes":
                mouseClick(modeButton("SettingsEditorMode"))
                mouseClick(modeButton("ShootingViewMode"))
                goneGrid = grid()
                mouseClick(modeButton("SettingsEditorMode"))
                break
            case "language":
                app.translations.currentIndex = app.translations.locales.indexOf("de")
                goneGrid = grid()
                testHook.resetLanguage()
                break
            }
            tryVerify(function() { return goneGrid === null }, 10000, "the grid is gone")
            compare(testHook.takeWarnings(), [])
            switch (data.how) {
            case "modes":
                tryCompare(app, "mode", App.SettingsEditorMode)
                mouseClick(modeButton("ShootingViewMode"))
                // fall through: the grid takes the keys to the range the user worked in
            case "language":
                pageIs(1, "RangeView_CatalogMode_SessionViewStep")
                keyClick(Qt.Key_End)
                compare(range(1).selectedShot, session.shots.get(2))
                break
            }
        }

        // ---- Back from another mode

        // A click on the header's mode buttons leaves the keys with the page: the shooting
        // mode's page takes them again when the user comes back to it.
        function test_modeButtonsLeaveTheKeysToThePage() {
            var session = store([{ shooter: "Anna", series: [3] }])[0]
            openWindow()
            reach("session", 0)
            var header = win.header
            mouseClick(Util.findByName(header, "modeButtonAboutMode"))
            tryCompare(app, "mode", App.AboutMode)
            mouseClick(Util.findByName(header, "modeButtonShootingViewMode"))
            tryCompare(app, "mode", App.ShootingViewMode)
            pageIs(0, "RangeView_CatalogMode_SessionViewStep")
            compare(range(0).selectedShot, session.shots.get(0))
            keyClick(Qt.Key_End)
            compare(range(0).selectedShot, session.shots.get(2))
        }

        // ---- Several ranges

        // The range whose page the user just opened takes the keys, in the grid and maximised.
        function test_severalRanges_data() {
            return [
                { tag: "second of two", ranges: 2, active: 1 },
                { tag: "first of three", ranges: 3, active: 0 },
                { tag: "second of two, maximised", ranges: 2, active: 1, maximise: true }
            ]
        }

        function test_severalRanges(data) {
            var session = store([{ shooter: "Anna", series: [3] }])[0]
            while (app.ranges.count < data.ranges)
                app.newRange()
            openWindow()
            if (data.maximise)
                keySequence("Ctrl+" + (data.active + 1))
            tryCompare(app, "maximizedRange", data.maximise ? range(data.active) : null)
            // Every range shown opens the session too, the one under test last.
            for (var i = 0; i < data.ranges && !data.maximise; ++i) {
                if (i !== data.active)
                    reach("session", i)
            }
            reach("session", data.active)
            var before = []
            for (i = 0; i < data.ranges; ++i)
                before.push(range(i).selectedShot)
            keyClick(Qt.Key_End)
            for (i = 0; i < data.ranges; ++i) {
                compare(range(i).selectedShot, i === data.active ? session.shots.get(2) : before[i],
                        "range " + i)
            }
        }
    }
}
