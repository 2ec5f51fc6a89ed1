import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml"
import "TestUtil.js" as Util

// The main window against the real application object: pages by mode, shortcuts, the quit
// question, the fatal state, the storage job pop-ups and the language switch.
Item {
    id: root
    width: 100
    height: 100

    Component {
        id: windowComponent
        MainWindow {}
    }

    SignalSpy { id: modeSpy; target: app; signalName: "modeChanged" }

    TestCase {
        name: "MainWindow"
        when: windowShown

        property var win: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
        }

        function init() {
            // Earlier cases log warnings; having seen the log clears the attention flag.
            app.gotoDiagnistics()
            compare(app.attentionNeeded, false)
            app.mode = App.ShootingViewMode
            app.diagnosticMode = false
            app.confirmQuit = true
            qApp.resetQuitRequests()
        }

        function cleanup() {
            if (win) {
                win.close()
                win.destroy()
                win = null
            }
            testHook.setShowMessageAndQuit(false)
            app.mode = App.ShootingViewMode
            app.diagnosticMode = false
            app.confirmQuit = true
            testHook.discardSessions()
        }

        function openWindow() {
            win = createTemporaryObject(windowComponent, root)
            verify(win)
            testHook.countFrames(win)
            tryCompare(win, "visible", true)
            win.requestActivate()
            tryCompare(win, "active", true)
            // Its first frame is drawn (waiting for the next one would wait in vain when nothing
            // changes).
            tryVerify(function() { return testHook.countFrames(win) > 0 })
            return win
        }

        function find(name) {
            return Util.findByName(win.contentItem.parent, name)
        }

        function header() { return find("headerLoader") }
        function stack() { return find("stack") }
        function page() { return stack().currentItem }
        function modeButton(mode) { return find("modeButton" + app.enumAppDataMode.get(mode).key) }

        readonly property var pageNames: ["shootingView", "settingsEditorMode", "aboutMode"]

        function checkMode(mode) {
            compare(app.mode, mode)
            tryVerify(function() { return page() && page().objectName === pageNames[mode] })
            for (var m = 0; m < app.enumAppDataMode.count; ++m)
                compare(modeButton(m).checked, m === mode, "button of mode " + m)
        }

        function test_modeButtons_data() {
            return [
                { tag: "preferences", mode: App.SettingsEditorMode, title: "Preferences" },
                { tag: "about", mode: App.AboutMode, title: "About" },
                { tag: "shooting", mode: App.ShootingViewMode, title: "Shooting", from: App.AboutMode }
            ]
        }

        function test_modeButtons(data) {
            if (data.from !== undefined)
                app.mode = data.from
            openWindow()
            var button = modeButton(data.mode)
            compare(button.text, data.title)
            modeSpy.clear()
            mouseClick(button)
            checkMode(data.mode)
            compare(modeSpy.count, 1)
        }

        function test_storedModeIsTheFirstPage() {
            app.mode = App.AboutMode
            openWindow()
            checkMode(App.AboutMode)
        }

        function test_clickingTheCheckedModeDoesNothing_data() {
            return [
                { tag: "shooting", mode: App.ShootingViewMode },
                { tag: "preferences", mode: App.SettingsEditorMode },
                { tag: "about", mode: App.AboutMode }
            ]
        }

        function test_clickingTheCheckedModeDoesNothing(data) {
            app.mode = data.mode
            openWindow()
            var before = page()
            modeSpy.clear()
            mouseClick(modeButton(data.mode))
            wait(0)
            compare(modeSpy.count, 0)
            verify(page() === before)
            checkMode(data.mode)
        }

        // "Backtab" is what X sends for Shift+Tab.
        function test_modeShortcuts_data() {
            var ctrl = Qt.ControlModifier
            var ctrlShift = Qt.ControlModifier | Qt.ShiftModifier
            return [
                { tag: "next from shooting", from: 0, key: Qt.Key_Tab, modifiers: ctrl, to: 1 },
                { tag: "next from preferences", from: 1, key: Qt.Key_Tab, modifiers: ctrl, to: 2 },
                { tag: "next after the last", from: 2, key: Qt.Key_Tab, modifiers: ctrl, to: 0 },
                { tag: "previous before the first", from: 0, key: Qt.Key_Tab, modifiers: ctrlShift, to: 2 },
                { tag: "previous from about", from: 2, key: Qt.Key_Tab, modifiers: ctrlShift, to: 1 },
                { tag: "previous from preferences", from: 1, key: Qt.Key_Tab, modifiers: ctrlShift, to: 0 },
                { tag: "previous as backtab", from: 1, key: Qt.Key_Backtab, modifiers: ctrlShift, to: 0 }
            ]
        }

        function test_modeShortcuts(data) {
            app.mode = data.from
            openWindow()
            keyClick(data.key, data.modifiers)
            checkMode(data.to)
        }

        function test_attentionButtonLeadsToTheLog() {
            openWindow()
            var button = find("attentionButton")
            verify(!button.visible)
            app.log.warning("A sensor stopped answering")
            tryCompare(button, "visible", true)
            mouseClick(button)
            checkMode(App.AboutMode)
            compare(app.diagnosticMode, true)
            compare(app.attentionNeeded, false)
            verify(!button.visible)
        }

        function test_fullScreenButton_data() {
            return [
                { tag: "from windowed", from: Window.Windowed, to: Window.FullScreen },
                { tag: "from maximised", from: Window.Maximized, to: Window.FullScreen },
                { tag: "from full screen back to windowed", from: Window.FullScreen, to: Window.Windowed }
            ]
        }

        function test_fullScreenButton(data) {
            openWindow()
            win.visibility = data.from
            tryCompare(win, "visibility", data.from)
            var button = find("fullScreenButton")
            compare(button.text, data.from === Window.FullScreen ? "Leave the full screen mode"
                                                                  : "Display the window in full screen")
            mouseClick(button)
            tryCompare(win, "visibility", data.to)
            compare(button.text, data.to === Window.FullScreen ? "Leave the full screen mode"
                                                                : "Display the window in full screen")
            compare(button.source.toString().indexOf(data.to === Window.FullScreen
                                                     ? "ic_fullscreen_exit_48px.svg"
                                                     : "ic_fullscreen_48px.svg") >= 0, true)
            win.visibility = Window.Windowed
        }

        // Without confirmation the window just closes (the program ends with its last window);
        // with it, the one question decides, and only its acceptance asks the program to quit.
        function test_quit_data() {
            return [
                { tag: "no confirmation, Ctrl+Q", confirm: false, how: "shortcut", closed: true, quits: 0 },
                { tag: "no confirmation, close", confirm: false, how: "close", closed: true, quits: 0 },
                { tag: "accepted", confirm: true, how: "shortcut", answer: "acceptButton", closed: false, quits: 1 },
                { tag: "close, accepted", confirm: true, how: "close", answer: "acceptButton", closed: false, quits: 1 },
                { tag: "rejected", confirm: true, how: "shortcut", answer: "rejectButton", closed: false, quits: 0 },
                { tag: "escape", confirm: true, how: "shortcut", answer: "escape", closed: false, quits: 0 }
            ]
        }

        function test_quit(data) {
            app.confirmQuit = data.confirm
            openWindow()
            if (data.how === "shortcut")
                keyClick(Qt.Key_Q, Qt.ControlModifier)
            else
                win.close()
            if (data.closed) {
                tryCompare(win, "visible", false)
                verify(win.confirmQuitPopup === undefined)
            } else {
                var popup = win.confirmQuitPopup
                verify(popup)
                tryCompare(popup, "opened", true)
                compare(Util.findByName(popup.contentItem, "message").text,
                        "Are you sure you want to quit application?")
                compare(Util.findByName(popup.contentItem, "acceptButton").text, "OK")
                compare(Util.findByName(popup.contentItem, "rejectButton").text, "Cancel")
                if (data.answer === "escape")
                    keyClick(Qt.Key_Escape)
                else
                    mouseClick(Util.findByName(popup.contentItem, data.answer))
                tryCompare(popup, "visible", false)
                compare(win.visible, true)
            }
            compare(qApp.quitRequests, data.quits)
        }

        function test_oneQuestionUntilTheLanguageChanges() {
            openWindow()
            keyClick(Qt.Key_Q, Qt.ControlModifier)
            var first = win.confirmQuitPopup
            tryCompare(first, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(first, "visible", false)
            win.close()
            verify(win.confirmQuitPopup === first)
            tryCompare(first, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(first, "visible", false)

            var index = app.translations.currentIndex
            app.translations.currentIndex = (index + 1) % app.translations.titles.length
            verify(win.confirmQuitPopup === undefined)
            win.close()
            verify(win.confirmQuitPopup && win.confirmQuitPopup !== first)
            tryCompare(win.confirmQuitPopup, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(win.confirmQuitPopup, "visible", false)
            app.translations.currentIndex = index
            compare(qApp.quitRequests, 0)
        }

        // The fatal state replaces page and header for good, also for a window made afterwards,
        // and the window then closes without a question.
        function test_fatalState_data() {
            return [
                { tag: "while the window is open", before: false },
                { tag: "before the window exists", before: true }
            ]
        }

        function test_fatalState(data) {
            var message = "Existing training files are in newer format. Please reinstall the latest software."
            if (data.before)
                testHook.setShowMessageAndQuit(true, message)
            openWindow()
            if (!data.before)
                testHook.setShowMessageAndQuit(true, message)
            tryVerify(function() { return page().objectName === "showMessageAndQuit" })
            compare(header().item, null)
            compare(header().height, 0)
            compare(Util.findByName(page(), "message").text, message)
            compare(Util.findByName(page(), "message").textFormat, Text.PlainText)

            // Neither a mode change nor a new language brings a page or the header back.
            app.mode = App.SettingsEditorMode
            var index = app.translations.currentIndex
            app.translations.currentIndex = (index + 1) % app.translations.titles.length
            app.translations.currentIndex = index
            compare(page().objectName, "showMessageAndQuit")
            compare(header().item, null)

            mouseClick(Util.findByName(page(), "quitButton"))
            compare(qApp.quitRequests, 1)
            keyClick(Qt.Key_Q, Qt.ControlModifier)
            tryCompare(win, "visible", false)
            verify(win.confirmQuitPopup === undefined)
        }

        // The page's one button has the keys as soon as it shows, framed: Return, Enter and Space
        // press it, and so does Escape, which leaves this page as closing the window does.
        function test_fatalPageKeys_data() {
            var keys = [{ name: "Return", key: Qt.Key_Return }, { name: "Enter", key: Qt.Key_Enter },
                        { name: "Space", key: Qt.Key_Space }, { name: "Escape", key: Qt.Key_Escape }]
            var rows = []
            for (var i = 0; i < keys.length; ++i) {
                rows.push({ tag: keys[i].name + ", while the window is open", before: false,
                            key: keys[i].key })
                rows.push({ tag: keys[i].name + ", before the window exists", before: true,
                            key: keys[i].key })
            }
            return rows
        }

        function test_fatalPageKeys(data) {
            var message = "Error opening training files."
            if (data.before)
                testHook.setShowMessageAndQuit(true, message)
            openWindow()
            if (!data.before)
                testHook.setShowMessageAndQuit(true, message)
            tryVerify(function() { return page().objectName === "showMessageAndQuit" })
            var quit = Util.findByName(page(), "quitButton")
            tryVerify(function() { return quit.activeFocus }, 5000, "Quit has the keys")
            verify(quit.visualFocus, "Quit is framed")
            keyClick(data.key)
            compare(qApp.quitRequests, 1, "one quit request")
            // The next key presses it again; nothing else took the keys.
            keyClick(Qt.Key_Return)
            compare(qApp.quitRequests, 2)
        }

        function test_languageSwitchMakesNewPageAndHeader_data() {
            return [
                { tag: "shooting", mode: App.ShootingViewMode },
                { tag: "preferences", mode: App.SettingsEditorMode },
                { tag: "about", mode: App.AboutMode }
            ]
        }

        function test_languageSwitchMakesNewPageAndHeader(data) {
            app.mode = data.mode
            openWindow()
            var oldPage = page()
            var oldHeader = header().item
            verify(oldHeader)
            var index = app.translations.currentIndex
            app.translations.currentIndex = (index + 1) % app.translations.titles.length
            var newPage = page()
            var newHeader = header().item
            verify(newPage && newPage !== oldPage)
            verify(newHeader && newHeader !== oldHeader)
            compare(newPage.objectName, pageNames[data.mode])
            compare(win.locale.name, Qt.locale().name)
            app.translations.currentIndex = index
            checkMode(data.mode)
        }

        // A real export of stored sessions: long enough to be caught running.
        function startExport(path) {
            var sessions = []
            for (var i = 0; i < 40; ++i)
                sessions.push(testHook.createSession({ series: [3], comments: "export " + i }))
            verify(testHook.exportSessions(sessions, path))
            compare(app.storage.jobInProgress, true)
            var popup = find("jobProgressPopup")
            tryCompare(popup, "opened", true)
            return popup
        }

        function test_exportJobPopup_data() {
            return [
                { tag: "runs to its end", how: "finish", exported: true },
                { tag: "escape cancels", how: "escape", exported: false },
                { tag: "cancel button", how: "cancel", exported: false },
                { tag: "a press outside does nothing", how: "outside", exported: true }
            ]
        }

        function test_exportJobPopup(data) {
            openWindow()
            var name = "mainwindow export " + data.how + ".velko-tarno"
            var path = testHook.scratchPath(name)
            verify(testHook.removeFile(path))
            var popup = startExport(path)
            compare(Util.findByName(popup.contentItem, "jobLabel").text, "Exporting to \u201c" + path + "\u201d")
            compare(Util.findByName(popup.contentItem, "jobLabel").textFormat, Text.PlainText)

            switch (data.how) {
            case "escape":
                keyClick(Qt.Key_Escape)
                break
            case "cancel":
                mouseClick(Util.findByName(popup.contentItem, "jobCancelButton"))
                break
            case "outside":
                mouseClick(win.contentItem, 3, 3)
                compare(popup.visible, true)
                break
            }
            if (!data.exported) {
                compare(popup.visible, false)
                compare(app.storage.jobInProgress, false)
            }
            tryCompare(app.storage, "jobInProgress", false, 20000)
            tryCompare(popup, "visible", false)
            compare(testHook.fileExists(path), data.exported)
            // A finished export says where it went; a cancelled one says nothing.
            var confirm = find("jobConfirmPopup")
            compare(confirm.visible, data.exported)
            if (data.exported) {
                compare(confirm.text, "Exported to \u201c" + path + "\u201d.")
                mouseClick(Util.findByName(confirm.contentItem, "jobConfirmButton"))
                tryCompare(confirm, "visible", false)
            }
        }

        function test_jobErrorsAreShown() {
            openWindow()
            var path = testHook.scratchPath("missing folder") + "/export.velko-tarno"
            startExport(path)
            var confirm = find("jobConfirmPopup")
            tryCompare(confirm, "opened", true, 20000)
            compare(find("jobProgressPopup").visible, false)
            compare(confirm.text, "Unable to export to file \u201c" + path + "\u201d.")
            compare(Util.findByName(confirm.contentItem, "jobConfirmLabel").textFormat, Text.PlainText)
            mouseClick(Util.findByName(confirm.contentItem, "jobConfirmButton"))
            tryCompare(confirm, "visible", false)
        }

        function test_deletionJobLabel() {
            openWindow()
            var session = testHook.createSession({ series: [1] })
            verify(testHook.deleteSessions([session]))
            var popup = find("jobProgressPopup")
            tryCompare(popup, "opened", true)
            compare(Util.findByName(popup.contentItem, "jobLabel").text, "Deleting...")
            tryCompare(app.storage, "jobInProgress", false, 20000)
            tryCompare(popup, "visible", false)
        }

        // Pictures of every page as the user sees it.
        function save(name) {
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
            var image = grabImage(win.contentItem.parent)
            compare(image.width, win.width)
            image.save(testHook.outputPath(name))
        }

        function test_pictures() {
            openWindow()
            app.log.info("Pictures of the main window")
            for (var m = 0; m < app.enumAppDataMode.count; ++m) {
                app.mode = m
                checkMode(m)
                save("mainwindow_" + app.enumAppDataMode.get(m).key + ".png")
            }
            app.diagnosticMode = true
            save("mainwindow_AboutMode_diagnostics.png")
            app.diagnosticMode = false

            keyClick(Qt.Key_Q, Qt.ControlModifier)
            tryCompare(win.confirmQuitPopup, "opened", true)
            save("mainwindow_quit_question.png")
            keyClick(Qt.Key_Escape)
            tryCompare(win.confirmQuitPopup, "visible", false)

            app.log.warning("A warning raises the attention button")
            var exportPath = testHook.scratchPath("mainwindow picture.velko-tarno")
            startExport(exportPath)
            save("mainwindow_export.png")
            tryCompare(app.storage, "jobInProgress", false, 20000)
            var confirm = find("jobConfirmPopup")
            tryCompare(confirm, "opened", true)
            compare(confirm.text, "Exported to \u201c" + exportPath + "\u201d.")
            save("mainwindow_exported.png")
            keyClick(Qt.Key_Escape)
            tryCompare(confirm, "visible", false)

            testHook.setShowMessageAndQuit(true, "Error opening training files.")
            tryVerify(function() { return page().objectName === "showMessageAndQuit" })
            save("mainwindow_fatal.png")
        }
    }
}
