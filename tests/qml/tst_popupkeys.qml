import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// Every pop-up and dialog of the program's own window gives the keys back when it closes: to the
// list or the target view of the range's page, and on the preferences page to the control that
// opened it. The questions take Return and Enter for their default button and Escape for no.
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
        name: "PopupKeys"
        when: windowShown

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            qApp.resetQuitRequests()
            app.confirmQuit = true
            rig.reset()
        }

        function cleanup() {
            if (app.diagnostics.active)
                app.diagnostics.stopAndSave("file://" + testHook.scratchPath("recording"))
            app.diagnosticMode = false
            rig.reset()
            app.confirmQuit = true
            qApp.resetQuitRequests()
        }

        // A pop-up of the window (its overlay holds them all), by name.
        function popup(name) {
            var found = Util.findByName(rig.win.contentItem.parent, name)
            verify(found, name)
            return found
        }

        function opened(item) {
            tryCompare(item, "opened", true)
            return item
        }

        // Its exit is over: the keys have gone back.
        function closed(item) {
            tryCompare(item, "visible", false)
        }

        // The first shooter row, then the next, by the keys of the shooter list.
        function shooterListHasKeys(page) {
            var list = rig.part(page, "listShooters")
            var shooters = app.storage.sortedShooters
            keyClick(Qt.Key_Home)
            tryCompare(rig.range(0).session, "shooter", shooters.get(0))
            keyClick(Qt.Key_Down)
            tryCompare(rig.range(0).session, "shooter", shooters.get(1))
            verify(list.activeFocus, "the shooter list has the keys")
        }

        // The last row of the catalogue's shooter list by End, the first by Home.
        function catalogueHasKeys() {
            var shooters = app.storage.sortedShooters
            keyClick(Qt.Key_End)
            tryCompare(rig.range(0), "catalogSelectedShooter", shooters.get(shooters.count - 1))
            keyClick(Qt.Key_Home)
            tryCompare(rig.range(0), "catalogSelectedShooter", shooters.get(0))
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // ---- The add-shooter pop-up of the shooter step

        function test_addShooter_data() {
            return [
                { tag: "added by Return", name: "Dora", close: Qt.Key_Return, added: true },
                { tag: "added by Enter", name: "Dora", close: Qt.Key_Enter, added: true },
                { tag: "added by its button", name: "Dora", close: "addButton", added: true },
                { tag: "added by Return on its button", name: "Dora", close: "tab to Add",
                  added: true },
                { tag: "cancelled by Escape", name: "Dora", close: Qt.Key_Escape, added: false },
                { tag: "cancelled by its button", name: "", close: "cancelButton", added: false }
            ]
        }

        function test_addShooter(data) {
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] },
                       { shooter: "Carl", series: [1] }])
            rig.open()
            var page = rig.reach("shooters", 0)
            var list = rig.part(page, "listShooters")
            rig.click(page, "addButton")
            var add = opened(rig.part(page, "addShooterPopup"))
            typeText(data.name)
            if (data.close === "tab to Add") {
                keyClick(Qt.Key_Tab)
                verify(rig.part(add, "addButton").activeFocus, "Tab goes from the name to Add")
                keyClick(Qt.Key_Return)
            } else if (typeof data.close === "string") {
                mouseClick(rig.part(add, data.close))
            } else {
                keyClick(data.close)
            }
            closed(add)
            compare(!!rig.shooter("Dora"), data.added, "the shooter is stored")
            if (data.added) {
                compare(rig.range(0).session.shooter, rig.shooter("Dora"))
                // The list shows the new shooter before the keys move on from it.
                tryCompare(list, "currentIndex", app.storage.sortedShooters.indexOf(rig.shooter("Dora")))
            }
            shooterListHasKeys(page)
            // Tab goes round the page's buttons and back to the list.
            keyClick(Qt.Key_Tab)
            for (var tabs = 0; tabs < 8 && !list.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(list.activeFocus, "Tab reaches the shooter list")
        }

        // ---- The questions

        // The quit question: Return and Enter quit, Escape and "Cancel" keep the window, whose
        // catalogue then has the keys. The English button reads "OK".
        function test_quitQuestion_data() {
            return [
                { tag: "Return", close: Qt.Key_Return, quits: true },
                { tag: "Enter of the keypad", close: Qt.Key_Enter, quits: true },
                { tag: "Escape", close: Qt.Key_Escape, quits: false },
                { tag: "Return on Cancel", close: "tab to Cancel", quits: false },
                { tag: "Cancel clicked", close: "rejectButton", quits: false }
            ]
        }

        function test_quitQuestion(data) {
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] }])
            rig.open()
            rig.reach("catalogue", 0)
            keySequence("Ctrl+Q")
            var question = rig.win.confirmQuitPopup
            verify(question)
            opened(question)
            compare(rig.part(question, "acceptButton").text, "OK")
            compare(rig.part(question, "rejectButton").text, "Cancel")
            verify(rig.part(question, "acceptButton").activeFocus, "OK has the keys")
            if (data.close === "tab to Cancel") {
                keyClick(Qt.Key_Tab)
                verify(rig.part(question, "rejectButton").activeFocus)
                keyClick(Qt.Key_Return)
            } else if (typeof data.close === "string") {
                mouseClick(rig.part(question, data.close))
            } else {
                keyClick(data.close)
            }
            closed(question)
            compare(qApp.quitRequests, data.quits ? 1 : 0, "quit requests")
            catalogueHasKeys()
        }

        // A question answered "Cancel" by the keys, then asked again: it opens as the first one
        // did, with "OK" framed and taking Return and Enter, not with the keys left on "Cancel".
        function test_quitQuestionAgain_data() {
            return [
                { tag: "Space on Cancel, then Return", first: Qt.Key_Space, then: Qt.Key_Return },
                { tag: "Return on Cancel, then Enter", first: Qt.Key_Return, then: Qt.Key_Enter },
                { tag: "Escape on Cancel, then Return", first: Qt.Key_Escape, then: Qt.Key_Return }
            ]
        }

        function test_quitQuestionAgain(data) {
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] }])
            rig.open()
            rig.reach("catalogue", 0)
            keySequence("Ctrl+Q")
            var question = opened(rig.win.confirmQuitPopup)
            var ok = rig.part(question, "acceptButton")
            var cancel = rig.part(question, "rejectButton")
            verify(ok.activeFocus && ok.visualFocus, "the first question frames OK")
            keyClick(Qt.Key_Tab)
            verify(cancel.activeFocus && cancel.visualFocus, "Tab frames Cancel")
            keyClick(data.first)
            closed(question)
            compare(qApp.quitRequests, 0, "the first question keeps the window")
            catalogueHasKeys()

            keySequence("Ctrl+Q")
            verify(rig.win.confirmQuitPopup === question, "the same question")
            opened(question)
            verify(ok.activeFocus, "OK has the keys")
            verify(ok.visualFocus, "OK is framed")
            verify(!cancel.visualFocus, "Cancel is not framed")
            keyClick(data.then)
            closed(question)
            compare(qApp.quitRequests, 1, "the second question quits")
        }

        // The catalogue's delete question: its default button "Delete" takes Return and Enter.
        function test_deleteQuestion_data() {
            return [
                { tag: "Return", close: Qt.Key_Return, deletes: true },
                { tag: "Enter of the keypad", close: Qt.Key_Enter, deletes: true },
                { tag: "Escape", close: Qt.Key_Escape, deletes: false },
                { tag: "Cancel clicked", close: "rejectButton", deletes: false }
            ]
        }

        function test_deleteQuestion(data) {
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Anna", series: [2] },
                       { shooter: "Bert", series: [1] }, { shooter: "Carl", series: [1] }])
            rig.open()
            var page = rig.reach("catalogue", 0)
            var practices = rig.part(page, "listSessions")
            practices.forceLayout()
            mouseClick(rig.part(practices.itemAtIndex(1), "sessionCheckBox"))
            tryCompare(rig.range(0), "catalogDeleteEnabled", true)
            rig.click(page, "deleteButton")
            var question = opened(popup("confirmPopup"))
            compare(rig.part(question, "acceptButton").text, "Delete")
            if (typeof data.close === "string")
                mouseClick(rig.part(question, data.close))
            else
                keyClick(data.close)
            closed(question)
            tryCompare(app.storage, "jobInProgress", false)
            tryCompare(app.storage, "checkableSessionCount", data.deletes ? 3 : 4)
            catalogueHasKeys()
        }

        // The preferences' reset question: after it, the keys are back on its button.
        function test_resetQuestion_data() {
            return [
                { tag: "Return", close: Qt.Key_Return, resets: true },
                { tag: "Escape", close: Qt.Key_Escape, resets: false }
            ]
        }

        function test_resetQuestion(data) {
            rig.store([{ shooter: "Anna", series: [1] }])
            app.mode = App.SettingsEditorMode
            // Tall enough for the whole preferences page.
            rig.open(1024, 1050)
            var button = popup("resetStorageButton")
            mouseClick(button)
            var question = opened(popup("confirmPopup"))
            compare(rig.part(question, "acceptButton").text, "Reset")
            keyClick(data.close)
            closed(question)
            tryCompare(app.storage.shooters, "count", data.resets ? 0 : 1)
            verify(button.activeFocus, "the button has the keys again")
            // Space asks again.
            keyClick(Qt.Key_Space)
            opened(question)
            keyClick(Qt.Key_Escape)
            closed(question)
        }

        // ---- The print pop-up of the target step

        function test_printPopup_data() {
            return [
                { tag: "Escape", close: "escape" },
                { tag: "Cancel clicked", close: "cancelButton" }
            ]
        }

        function test_printPopup(data) {
            rig.store([{ shooter: "Anna", series: [1] }])
            rig.plugStarted("print0", [1, 0, 0, 0, 0, 0, 0, 0])
            rig.open()
            var page = rig.reach("targets", 0)
            rig.click(page, "printButton")
            var print = opened(rig.part(page, "printButton").printTargetPopup)
            if (data.close === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(rig.part(print, data.close))
            closed(print)
            // The target grid moves the session's target.
            keyClick(Qt.Key_Home)
            tryCompare(rig.range(0).session, "targetDescriptor", app.filteredTargets.get(0))
            keyClick(Qt.Key_Right)
            tryCompare(rig.range(0).session, "targetDescriptor", app.filteredTargets.get(1))
        }

        // ---- The choosers of the preferences

        // The font chooser closes by Escape or "Cancel", and Space on its button opens it again.
        function test_fontChooser_data() {
            return [
                { tag: "Escape", close: "escape" },
                { tag: "Cancel clicked", close: "cancelButton" }
            ]
        }

        function test_fontChooser(data) {
            app.mode = App.SettingsEditorMode
            // Tall enough for the whole preferences page.
            rig.open(1024, 1050)
            var button = popup("fontButton")
            mouseClick(button)
            var chooser = opened(button.popup)
            tryVerify(function() { return !!Util.findByName(chooser.contentItem, "cancelButton") })
            if (data.close === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(Util.findByName(chooser.contentItem, "cancelButton"))
            closed(chooser)
            verify(button.activeFocus, "the font button has the keys again")
            keyClick(Qt.Key_Space)
            opened(chooser)
            keyClick(Qt.Key_Escape)
            closed(chooser)
        }

        // The colour dialog is a window of its own, closed here as its buttons close it; back in
        // the main window, Space on the colour's button opens it again.
        function test_colourChooser_data() {
            return [
                { tag: "rejected", accept: false },
                { tag: "accepted", accept: true }
            ]
        }

        function test_colourChooser(data) {
            app.mode = App.SettingsEditorMode
            // Tall enough for the whole preferences page.
            rig.open(1024, 1050)
            var button = popup("colorButton_breach")
            mouseClick(button)
            tryCompare(button.dialog, "visible", true)
            if (data.accept)
                button.dialog.accept()
            else
                button.dialog.reject()
            tryCompare(button.dialog, "visible", false)
            // Without a window manager nothing gives the window back its activation.
            rig.win.requestActivate()
            tryCompare(rig.win, "active", true)
            tryVerify(function() { return button.activeFocus }, 2000,
                      "the colour's button has the keys again")
            keyClick(Qt.Key_Space)
            tryCompare(button.dialog, "visible", true)
            button.dialog.reject()
            tryCompare(button.dialog, "visible", false)
        }

        // ---- The catalogue's file dialogs and the job's message

        function test_fileDialog_data() {
            return [
                { tag: "import", button: "importButton", dialog: "importDialog" },
                { tag: "export", button: "exportButton", dialog: "exportDialog" }
            ]
        }

        function test_fileDialog(data) {
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] }])
            rig.open()
            var page = rig.reach("catalogue", 0)
            var practices = rig.part(page, "listSessions")
            practices.forceLayout()
            mouseClick(rig.part(practices.itemAtIndex(0), "sessionCheckBox"))
            tryCompare(rig.range(0), "catalogExportEnabled", true)
            rig.click(page, data.button)
            var dialog = Util.findFirst(page, function(node) {
                return node.objectName === data.dialog
            })
            verify(dialog)
            tryCompare(dialog, "visible", true)
            dialog.reject()
            tryCompare(dialog, "visible", false)
            rig.win.requestActivate()
            tryCompare(rig.win, "active", true)
            catalogueHasKeys()
        }

        // The about page's recording of the sensor link is saved through a file dialog; after it,
        // the sensor list of the diagnostics has the keys again.
        function test_recordingDialog() {
            rig.plugStarted("diag0", [1, 0, 0, 0, 0, 0, 0, 0])
            rig.plugStarted("diag1", [2, 0, 0, 0, 0, 0, 0, 0])
            app.diagnosticMode = false
            app.mode = App.AboutMode
            rig.open()
            mouseClick(popup("diagnosticsButton"))
            tryCompare(app, "diagnosticMode", true)
            rig.settle()
            var list = popup("deviceList")
            compare(list.currentIndex, 0)
            // Ten clicks on the program's icon start a recording.
            var icon = popup("recordingClickArea")
            for (var i = 0; i < 10; ++i)
                mouseClick(icon)
            tryCompare(app.diagnostics, "active", true)
            var stop = popup("stopLogButton")
            tryVerify(function() { return Util.isShown(stop) })
            rig.settle()
            mouseClick(stop)
            var dialog = popup("saveDialog")
            tryCompare(dialog, "visible", true)
            dialog.reject()
            tryCompare(dialog, "visible", false)
            rig.win.requestActivate()
            tryCompare(rig.win, "active", true)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
        }

        // A document that does not come in is reported in the window's message; its "OK" takes
        // Return, and the catalogue has the keys again.
        function test_jobMessage_data() {
            return [
                { tag: "Return", close: Qt.Key_Return },
                { tag: "Escape", close: Qt.Key_Escape },
                { tag: "OK clicked", close: "jobConfirmButton" }
            ]
        }

        function test_jobMessage(data) {
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] }])
            var path = testHook.scratchPath("popup-keys/notes.velko-tarno")
            verify(testHook.writeFile(path, "the season's notes"))
            rig.open()
            var page = rig.reach("catalogue", 0)
            // What the import dialog hands over when the user accepts the file.
            page.importFrom(["file://" + path])
            var message = opened(popup("jobConfirmPopup"))
            var button = rig.part(message.contentItem, "jobConfirmButton")
            compare(button.text, "OK")
            if (typeof data.close === "string")
                mouseClick(button)
            else
                keyClick(data.close)
            closed(message)
            catalogueHasKeys()
        }
    }
}
