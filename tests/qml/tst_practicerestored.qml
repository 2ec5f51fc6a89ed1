import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// The program's main window when the practices that the training database refused before are
// brought back as the store opens: the message says what was restored, or which document stays
// where, and goes with its button. The notice that the quit is saving covers the window. Pictures
// of each.
Item {
    id: root
    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "PracticeRestored"
        when: windowShown

        property var win: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
        }

        function cleanup() {
            testHook.setSaving(false)
            app.dismissRecoveryMessage()
            if (win) {
                win.close()
                win.destroy()
                win = null
            }
            testHook.discardSessions()
        }

        function openWindow() {
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            win = createTemporaryObject(component, root)
            verify(win)
            tryCompare(win, "visible", true)
            win.width = 1200
            win.height = 800
            win.requestActivate()
            tryCompare(win, "active", true)
            // "active" holds already while the test's own window, the new one's transient parent,
            // has the focus; keys reach the new one once its focus-in has arrived, which gives
            // its items the focus.
            tryVerify(function() { return win.activeFocusItem !== null }, 20000)
            return win
        }

        function find(name) {
            return Util.findByName(win.contentItem.parent, name)
        }

        function save(name) {
            waitForRendering(win.contentItem)
            grabImage(win.contentItem.parent).save(testHook.outputPath(name))
        }

        function folderOf(path) {
            return path.substring(0, path.lastIndexOf("/"))
        }

        function fileOf(path) {
            return path.substring(path.lastIndexOf("/") + 1)
        }

        function storedShots(uuid) {
            var stored = testHook.storedSessions()
            for (var i = 0; i < stored.length; ++i) {
                if (stored[i].uuid === uuid)
                    return stored[i].shots.length
            }
            return -1
        }

        function test_restoredPracticeIsShown() {
            openWindow()
            var path = testHook.leaveUnsavedPractice({ shooter: "Restored Walker",
                                                       series: [3, 2], storedSeries: 1 })
            verify(path !== "", "the document is written")
            // As at the quit that writes it, the document is not announced as an export.
            compare(find("jobConfirmPopup").visible, false)
            var folder = folderOf(path)
            verify(testHook.files(folder).indexOf(fileOf(path)) >= 0)
            var sessions = testHook.storedSessions()
            compare(sessions.length, 1)
            var uuid = sessions[0].uuid
            compare(storedShots(uuid), 3)

            testHook.restoreUnsavedPractices()
            var popup = find("recoveryPopup")
            tryCompare(popup, "opened", true)
            var label = find("recoveryLabel")
            compare(label.text, "1 practice session(s) that could not be saved before were "
                    + "restored from " + path + ".")
            verify(Util.isShown(label))
            save("practice_restored_message.png")
            compare(storedShots(uuid), 5)
            compare(testHook.files(folder).indexOf(fileOf(path)), -1)

            mouseClick(find("recoveryButton"))
            tryCompare(popup, "visible", false)
            compare(app.recoveryMessage, "")
        }

        function test_documentThatStaysIsNamed() {
            openWindow()
            var path = testHook.leaveUnsavedPractice({ shooter: "Restored Walker", series: [1] })
            verify(path !== "")
            var folder = folderOf(path)
            verify(testHook.removeFile(path))
            var damaged = folder + "/Unsaved practice 2026-12-14 21-30-05.velko-tarno"
            verify(testHook.writeFile(damaged, "notes of the season, not a practice"))

            testHook.restoreUnsavedPractices()
            var popup = find("recoveryPopup")
            tryCompare(popup, "opened", true)
            compare(find("recoveryLabel").text,
                    "Unsaved practice 2026-12-14 21-30-05.velko-tarno is not a session document. "
                    + "Unsaved practice 2026-12-14 21-30-05.velko-tarno stays in " + folder
                    + " until it is restored or you delete it.")
            save("practice_restore_stays.png")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(app.recoveryMessage, "")
            verify(testHook.files(folder).indexOf(fileOf(damaged)) >= 0)
            verify(testHook.removeFile(damaged))
        }

        function test_savingNoticeCoversTheWindow() {
            openWindow()
            testHook.setSaving(true)
            var notice = find("savingOverlay")
            tryVerify(function() { return Util.isShown(notice) })
            compare(find("savingLabel").text, "Saving the practice...")
            save("quit_saving.png")
            testHook.setSaving(false)
            tryVerify(function() { return !Util.isShown(notice) })
        }
    }
}
