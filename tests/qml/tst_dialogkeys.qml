import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// The keys come back from the dialogs, windows of their own, in the program's own window: to the
// target step's grid after every exit of the print pop-up and its print dialog, and to the job's
// message after a path typed into the import dialog.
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
        name: "DialogKeys"
        when: windowShown

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            rig.reset()
            testHook.answerPrintDialog(false)
            testHook.takePrintDialogs()
        }

        function cleanup() {
            testHook.emulateWindowManager(false)
            rig.reset()
        }

        function find(name) {
            var found = rig.find(name)
            verify(found, name)
            return found
        }

        function opened(item) {
            tryCompare(item, "opened", true)
            return item
        }

        function closed(item) {
            tryCompare(item, "visible", false)
        }

        // Without a window manager nothing gives the window back its activation after a window
        // of its own (a dialog) had it.
        function activateWindow() {
            rig.win.requestActivate()
            tryCompare(rig.win, "active", true)
        }

        // The catalogue's shooter list moves by End and Home.
        function catalogueHasKeys() {
            var shooters = app.storage.sortedShooters
            keyClick(Qt.Key_End)
            tryCompare(rig.range(0), "catalogSelectedShooter", shooters.get(shooters.count - 1))
            keyClick(Qt.Key_Home)
            tryCompare(rig.range(0), "catalogSelectedShooter", shooters.get(0))
        }

        // ---- The print pop-up of the target step

        // Every way out of the print pop-up leaves the grid's arrow keys working: Print with its
        // dialog accepted (the page printed) or cancelled, "Cancel", Escape and a press outside.
        function test_printExits_data() {
            return [
                { tag: "Print, dialog accepted", close: "printButton", answer: true },
                { tag: "Print, dialog cancelled", close: "printButton", answer: false },
                { tag: "Cancel clicked", close: "cancelButton" },
                { tag: "Escape", close: "escape" },
                { tag: "pressed outside", close: "outside" }
            ]
        }

        function test_printExits(data) {
            rig.store([{ shooter: "Anna", series: [1] }])
            rig.plugStarted("print0", [1, 0, 0, 0, 0, 0, 0, 0])
            rig.open()
            var page = rig.reach("targets", 0)
            var session = rig.range(0).session
            var grid = rig.part(page, "targetGrid")
            // The grid shows the shooter's last target; the second tile comes into view.
            grid.positionViewAtIndex(1, GridView.Beginning)
            grid.forceLayout()
            mouseClick(grid.itemAtIndex(1))
            tryCompare(session, "targetDescriptor", app.filteredTargets.get(1))
            tryCompare(grid, "currentIndex", 1)
            keyClick(Qt.Key_Right)
            tryCompare(session, "targetDescriptor", app.filteredTargets.get(2))

            rig.click(page, "printButton")
            var print = opened(rig.part(page, "printButton").printTargetPopup)
            if (data.answer !== undefined)
                testHook.answerPrintDialog(data.answer)
            if (data.close === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.close === "outside")
                mouseClick(rig.win.contentItem, 4, rig.win.contentItem.height - 4)
            else
                mouseClick(rig.part(print, data.close))
            closed(print)
            var dialogs = testHook.takePrintDialogs()
            if (data.answer !== undefined) {
                compare(dialogs.length, 1, "one print dialog")
                verify(dialogs[0].activated, "the print dialog had the activation")
                compare(dialogs[0].accepted, data.answer)
                if (data.answer)
                    verify(testHook.fileExists(dialogs[0].output), "the page was printed")
                activateWindow()
            } else {
                compare(dialogs.length, 0)
            }
            keyClick(Qt.Key_Left)
            tryCompare(session, "targetDescriptor", app.filteredTargets.get(1))
            tryCompare(grid, "currentIndex", 1)
            keyClick(Qt.Key_Right)
            tryCompare(session, "targetDescriptor", app.filteredTargets.get(2))
            verify(grid.activeFocus, "the grid has the keys")
        }

        // ---- The import dialog and the job's message

        // A path typed into the import dialog's name field, its completer showing the file, and
        // taken by Return: the import fails, and its message has the keys once the window is
        // active again (here as a window manager makes it), with no completer left over it.
        // Return closes it, also after a press inside it, and the catalogue has the keys again.
        function test_importByTypedPath_data() {
            return [
                { tag: "Return", press: "" },
                { tag: "a press on its text, then Return", press: "text" },
                { tag: "a press on its margin, then Return", press: "margin" }
            ]
        }

        function test_importByTypedPath(data) {
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] }])
            var path = testHook.scratchPath("page-keys/notes.velko-tarno")
            verify(testHook.writeFile(path, "the season's notes"))
            rig.open()
            var page = rig.reach("catalogue", 0)
            testHook.emulateWindowManager(true)
            rig.click(page, "importButton")
            var dialog = Util.findFirst(page, function(node) {
                return node.objectName === "importDialog"
            })
            tryCompare(dialog, "visible", true)
            tryVerify(function() { return testHook.fileDialogState().active }, 5000,
                      "the dialog's name field has the keys")
            // Typed as a person types: the completer has read the folder before the name goes on.
            var folder = path.substring(0, path.lastIndexOf("/") + 1)
            verify(testHook.typeInFileDialog(folder + "n"))
            tryVerify(function() { return testHook.fileDialogState().completions > 0 }, 5000,
                      "the completer knows the file")
            verify(testHook.typeInFileDialog("o"))
            tryVerify(function() { return testHook.fileDialogState().popup !== "" }, 5000,
                      "the completer shows the file")
            verify(testHook.typeInFileDialog("tes.velko-tarno", Qt.Key_Return))
            tryCompare(dialog, "visible", false)

            var message = opened(find("jobConfirmPopup"))
            verify(message.text.indexOf("\u201Cnotes.velko-tarno\u201D is not a session document.")
                   >= 0,
                   message.text)
            compare(testHook.fileDialogState().popup, "", "no completer is left over the message")
            var button = rig.part(message.contentItem, "jobConfirmButton")
            tryVerify(function() { return button.activeFocus }, 5000,
                      "the message has the keys in the active window")
            if (data.press === "text")
                mouseClick(rig.part(message.contentItem, "jobConfirmLabel"))
            else if (data.press === "margin")
                mouseClick(message.background, 2, 2)
            verify(message.opened, "a press inside keeps the message")
            keyClick(Qt.Key_Return)
            closed(message)
            catalogueHasKeys()
        }
    }
}
