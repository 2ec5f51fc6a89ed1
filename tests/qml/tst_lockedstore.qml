import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util
import "LanguageTexts.js" as Texts

// A start while another program holds the training database under an exclusive lock: the
// message page says that the training files cannot be opened and, below, why, in the user's
// language as its catalogue has it, in sentences with their stops and without SQLite's words, so
// that the user knows what to close. Pictures in English and in the languages with the longest
// words, with Cyrillic and with Japanese. The store waits 100 ms for the lock, its writes and its
// quick check of the file alike, before it gives up.
Item {
    id: root
    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "LockedStore"
        when: windowShown

        property var win: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
        }

        function cleanup() {
            if (win) {
                win.close()
                win.destroy()
                win = null
            }
            testHook.holdStoreExclusively(false)
            testHook.resetLanguage()
        }

        function openWindow() {
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            win = createTemporaryObject(component, root)
            verify(win)
            tryCompare(win, "visible", true)
            win.width = 1024
            win.height = 600
            win.requestActivate()
            tryCompare(win, "active", true)
            return win
        }

        function test_reasonIsNamed_data() {
            return [
                { tag: "en", code: "en" },
                { tag: "de", code: "de" },
                { tag: "ru", code: "ru" },
                { tag: "ja", code: "ja" }
            ]
        }

        function test_reasonIsNamed(data) {
            app.translations.currentIndex = app.translations.locales.indexOf(data.code)
            verify(testHook.holdStoreExclusively(true), "the lock is taken")
            testHook.reopenStore(100)
            verify(app.storage.state !== 1)
            verify(app.showMessageAndQuit)
            openWindow()
            var page = Util.findByName(win.contentItem, "showMessageAndQuit")
            verify(page)
            var message = Util.findByName(page, "message")
            var detail = Util.findByName(page, "messageDetail")
            verify(Util.isShown(message))
            verify(Util.isShown(detail))
            if (data.code === "en") {
                compare(message.text, "Error opening training files.")
                compare(detail.text, "The training database could not be read: the database is "
                        + "in use by another program.")
            }
            compare(message.text, Texts.translated(testCase, data.code, "AppData",
                                                   "Error opening training files."))
            var reason = Texts.translated(testCase, data.code, "StorageFailure",
                                          "the database is in use by another program")
            compare(detail.text, Texts.translated(testCase, data.code, "AppData",
                    "The training database could not be read: %1.").arg(reason))
            Texts.checkStops(testCase, data.code, message.text)
            Texts.checkStops(testCase, data.code, detail.text)
            verify(Util.isShown(Util.findByName(page, "quitButton")))
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
            grabImage(win.contentItem.parent).save(testHook.outputPath(
                "locked_store_" + data.code + ".png"))
            // The program never leaves the fatal state by itself; the next row starts anew.
            verify(testHook.holdStoreExclusively(false))
            testHook.reopenStore(-1)
            compare(app.storage.state, 1)
            testHook.setShowMessageAndQuit(false, "")
        }
    }
}
