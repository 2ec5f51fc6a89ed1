import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util
import "LanguageTexts.js" as Texts

// The program's main window when the practices that the training database refused before are
// brought back as the store opens: the message says what was restored, or which document stays
// where, with the names in the quotes of the language, and goes with its button; in every
// language it is the catalogue's. The notice that the quit is saving covers the window. Pictures
// of each.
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
        name: "PracticeRestored"
        when: windowShown

        property var win: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
        }

        function init() {
            rig.reset()
        }

        function cleanup() {
            testHook.holdStoreExclusively(false)
            testHook.setStoreFull(false)
            // A test that failed half-way leaves no document to the next one.
            var folder = testHook.storeFolder()
            var left = testHook.files(folder)
            for (var i = 0; i < left.length; ++i) {
                if (/\.velko-tarno$/.test(left[i]))
                    testHook.removeFile(folder + "/" + left[i])
            }
            testHook.resetLanguage()
            testHook.setSaving(false)
            app.dismissRecoveryMessage()
            rig.reset()
            win = null
        }

        // The catalogue's shooter list moves by End and Home.
        function catalogueHasKeys() {
            var shooters = app.storage.sortedShooters
            keyClick(Qt.Key_End)
            tryCompare(rig.range(0), "catalogSelectedShooter", shooters.get(shooters.count - 1))
            keyClick(Qt.Key_Home)
            tryCompare(rig.range(0), "catalogSelectedShooter", shooters.get(0))
        }

        function find(name) {
            return Util.findByName(win.contentItem.parent, name)
        }

        function save(name) {
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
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

        // The message of what was restored: its "OK" has the keys as it opens, Return, Enter,
        // Space, Escape or a click close it, and the catalogue it covered has the keys again.
        function test_restoredPracticeIsShown_data() {
            return [
                { tag: "Return", close: Qt.Key_Return, picture: true },
                { tag: "Enter of the keypad", close: Qt.Key_Enter },
                { tag: "Space", close: Qt.Key_Space },
                { tag: "Escape", close: Qt.Key_Escape },
                { tag: "OK clicked", close: "click" }
            ]
        }

        function test_restoredPracticeIsShown(data) {
            rig.store([{ shooter: "Anna", series: [1] }, { shooter: "Bert", series: [1] }])
            win = rig.open(1200, 800)
            rig.reach("catalogue", 0)
            var path = testHook.leaveUnsavedPractice({ shooter: "Restored Walker",
                                                       series: [3, 2], storedSeries: 1 })
            verify(path !== "", "the document is written")
            // As at the quit that writes it, the document is not announced as an export.
            compare(find("jobConfirmPopup").visible, false)
            var folder = folderOf(path)
            verify(testHook.files(folder).indexOf(fileOf(path)) >= 0)
            var uuid = ""
            var sessions = testHook.storedSessions()
            for (var i = 0; i < sessions.length; ++i) {
                if (sessions[i].shooter === "Restored Walker")
                    uuid = sessions[i].uuid
            }
            verify(uuid !== "")
            compare(storedShots(uuid), 3)

            testHook.restoreUnsavedPractices()
            var popup = find("recoveryPopup")
            tryCompare(popup, "opened", true)
            var label = find("recoveryLabel")
            compare(label.text, "1 practice session(s) that could not be saved before were "
                    + "restored from \u201C" + path + "\u201D.")
            verify(Util.isShown(label))
            var button = find("recoveryButton")
            compare(button.text, "OK")
            verify(button.activeFocus, "OK has the keys")
            if (data.picture)
                save("practice_restored_message.png")
            compare(storedShots(uuid), 5)
            compare(testHook.files(folder).indexOf(fileOf(path)), -1)

            if (data.close === "click")
                mouseClick(button)
            else
                keyClick(data.close)
            tryCompare(popup, "visible", false)
            compare(app.recoveryMessage, "")
            catalogueHasKeys()
        }

        // The message came before the window was there, as at a start: it opens with the window,
        // takes the keys, and Return gives them to the range's page.
        function test_messageBeforeTheWindow() {
            rig.store([{ shooter: "Anna", series: [1] }])
            var path = testHook.leaveUnsavedPractice({ shooter: "Restored Walker", series: [2] })
            verify(path !== "")
            testHook.restoreUnsavedPractices()
            tryVerify(function() { return app.recoveryMessage !== "" }, 30000,
                      "the restore told what it did")
            win = rig.open(1200, 800)
            var popup = find("recoveryPopup")
            tryCompare(popup, "opened", true)
            var button = find("recoveryButton")
            tryVerify(function() { return button.activeFocus }, 5000, "OK has the keys")
            keyClick(Qt.Key_Return)
            tryCompare(popup, "visible", false)
            compare(app.recoveryMessage, "")
            // Tab goes round the buttons of the range's home page; Space starts a practice.
            var page = rig.pageIs(0, "RangeView_UndefinedMode")
            var start = rig.part(page, "newPracticeButton")
            for (var tabs = 0; tabs < 12 && !start.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(start.activeFocus, "Tab reaches the page's buttons")
            keyClick(Qt.Key_Space)
            rig.pageIs(0, "RangeView_PracticeMode_SelectShooterStep")
        }

        // A file named as the program names its documents, that the program did not write, is
        // named and left where it is.
        function test_documentNotWrittenByTheProgramIsNamed() {
            win = rig.open(1200, 800)
            var folder = testHook.storeFolder()
            var stray = folder + "/Unsaved practice 2026-12-14 21-30-05.velko-tarno"
            verify(testHook.writeFile(stray, "notes of the season, not a practice"))

            testHook.restoreUnsavedPractices()
            var popup = find("recoveryPopup")
            tryCompare(popup, "opened", true)
            compare(find("recoveryLabel").text,
                    "\u201CUnsaved practice 2026-12-14 21-30-05.velko-tarno\u201D in \u201C" + folder
                    + "\u201D was not written by this version of the program and is not restored by "
                    + "itself. If it holds practices that are missing, import it from "
                    + "\u201COpen recent sessions\u201D.")
            save("practice_restore_stays.png")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(app.recoveryMessage, "")
            verify(testHook.files(folder).indexOf(fileOf(stray)) >= 0)
            verify(testHook.removeFile(stray))
        }

        // The messages in every language, each the catalogue's, with the quotes and stops of the
        // language, and a picture each: a document of the program's own that waits for a store
        // another program holds, beside a file it did not write; one that the store refused
        // half-way (a full disk); and one restored.
        function test_messagesInEveryLanguage_data() {
            var rows = []
            for (var i = 0; i < app.translations.locales.length; ++i)
                rows.push({ tag: app.translations.locales[i], code: app.translations.locales[i] })
            return rows
        }

        function test_messagesInEveryLanguage(data) {
            var code = data.code
            app.translations.currentIndex = app.translations.locales.indexOf(code)
            win = rig.open(900, 640)
            var popup = find("recoveryPopup")
            var tr = function(context, source, count) {
                return Texts.translated(testCase, code, context, source, count)
            }
            var q = function(name) { return Texts.quoted(code, name) }
            var shows = function(text) {
                compare(find("recoveryLabel").text, text)
                Texts.checkStops(testCase, code, text)
            }
            var folder = testHook.storeFolder()
            // A name of its own: what was told of a file is not told again.
            var stray = folder + "/Unsaved practice 2026-12-15 07-45-00.velko-tarno"
            verify(testHook.writeFile(stray, "notes of the season, not a practice"))
            // A practice the store does not hold at all: the full store has no room for it.
            var path = testHook.leaveUnsavedPractice({ shooter: "Restored Walker",
                                                       series: [10, 10, 10] })
            verify(path !== "")

            // Each refusal lasts until its message is read: a retry meanwhile tells nothing new.
            verify(testHook.holdStoreExclusively(true))
            testHook.restoreUnsavedPractices()
            tryCompare(popup, "opened", true)
            var inUse = tr("StorageFailure", "the database is in use by another program")
            shows(Texts.sentences(code, [
                      tr("UnsavedPractices", "%1 in %2 was not written by this version of the "
                         + "program and is not restored by itself.").arg(q(fileOf(stray)))
                          .arg(q(folder)),
                      tr("UnsavedPractices", "If it holds practices that are missing, import it "
                         + "from \u201COpen recent sessions\u201D.")])
                  + "\n\n"
                  + tr("UnsavedPractices", "%1 is restored into the training database as soon "
                       + "as the database accepts writes (now: %2). Until then it stays in %3.")
                      .arg(q(fileOf(path))).arg(inUse).arg(q(folderOf(path))))
            save("practice_restore_waits_" + data.code + ".png")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            verify(testHook.holdStoreExclusively(false))
            verify(testHook.setStoreFull(true))
            verify(testHook.removeFile(stray))
            testHook.restoreUnsavedPractices()
            tryCompare(popup, "opened", true)
            shows(Texts.sentences(code, [
                      tr("Storage", "%1 could not be stored in the training database: %2.")
                          .arg(q(fileOf(path))).arg(tr("StorageFailure", "the disk is full")),
                      tr("UnsavedPractices", "%1 stays in %2 until it is restored or you delete "
                         + "it.").arg(q(fileOf(path))).arg(q(folderOf(path)))]))
            save("practice_restore_refused_" + data.code + ".png")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            verify(testHook.setStoreFull(false))

            testHook.restoreUnsavedPractices()
            tryCompare(popup, "opened", true)
            shows(tr("UnsavedPractices", "%n practice session(s) that could not be saved before "
                     + "were restored from %1.", 1).arg(q(path)))
            save("practice_restored_" + data.code + ".png")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(testHook.files(folder).indexOf(fileOf(path)), -1)
        }

        // The language chosen on the preferences page with the mouse, as the user chooses it.
        function chooseLanguage(code) {
            mouseClick(find("modeButtonSettingsEditorMode"))
            var page = null
            tryVerify(function() {
                page = find("settingsEditorMode")
                return page !== null && Util.isShown(page)
            })
            var box = Util.findByName(page, "languageSelector")
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            var index = app.translations.locales.indexOf(code)
            var list = box.popup.contentItem
            list.positionViewAtIndex(index, ListView.Contain)
            var row = null
            tryVerify(function() {
                row = Util.findFirst(list.contentItem, function(node) {
                    return node.text === app.translations.titles[index] && node.width > 0
                })
                return row !== null
            })
            mouseClick(row)
            tryCompare(app.translations, "currentIndex", index)
        }

        // A message read and closed while another program holds the store stays closed when the
        // language changes: the retries of the program's own interval tell nothing new in the
        // new language. What happens next (the lock gone, the practice restored) is told, in it.
        function test_languageChangeDoesNotBringAReadMessageBack() {
            win = rig.open(1200, 800)
            var path = testHook.leaveUnsavedPractice({ shooter: "Restored Walker", series: [2] })
            verify(path !== "")
            verify(testHook.holdStoreExclusively(true))
            testHook.restoreUnsavedPractices()
            var popup = find("recoveryPopup")
            tryCompare(popup, "opened", true)
            var told = find("recoveryLabel").text
            verify(told.indexOf("as soon as the database accepts writes") >= 0, told)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(app.recoveryMessage, "")

            chooseLanguage("de")
            // Each try asks the store for a write first; two tries after the change.
            var tries = testHook.storeStatements("BEGIN")
            tryVerify(function() { return testHook.storeStatements("BEGIN") >= tries + 2 },
                      6 * 5000, "the restore is tried again")
            compare(app.recoveryMessage, "")
            compare(popup.visible, false)

            verify(testHook.holdStoreExclusively(false))
            tryCompare(popup, "opened", true, 6 * 5000)
            compare(find("recoveryLabel").text,
                    Texts.translated(testCase, "de", "UnsavedPractices",
                                     "%n practice session(s) that could not be saved before "
                                     + "were restored from %1.", 1).arg(Texts.quoted("de", path)))
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }

        function test_savingNoticeCoversTheWindow() {
            win = rig.open(1200, 800)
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
