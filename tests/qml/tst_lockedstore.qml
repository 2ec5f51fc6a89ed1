import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util
import "LanguageTexts.js" as Texts

// Another program holds the training database under an exclusive lock. At a start: the message
// page says that the training files cannot be opened and, below, why, in the user's language as
// its catalogue has it, in sentences with their stops and without SQLite's words, so that the user
// knows what to close. Pictures in English and in the languages with the longest words, with
// Cyrillic and with Japanese. The English start waits for the lock as the program does; the
// others 100 ms, its writes and its quick check of the file alike, before they give up.
// While the program runs: a stored practice opened from the catalogue.
Item {
    id: root
    width: 100
    height: 100

    WindowRig {
        id: rig
        testCase: testCase
        parentItem: root
    }

    SignalSpy { id: errorSpy; target: app.storage; signalName: "error" }

    // The other program lets go of its lock once the window has drawn so many frames more than
    // `from` (the frames tell that the window's thread went on meanwhile).
    Timer {
        id: letGo
        property var window: null
        property int from: 0
        property int frames: 0
        interval: 20
        repeat: true
        onTriggered: {
            if (testHook.countFrames(window) - from >= frames) {
                stop()
                testHook.holdStoreExclusively(false)
            }
        }
    }

    // What the range's title bar says while the practice is read, and a picture of the window
    // then.
    Timer {
        id: titleWatch
        property var titles: []
        property string picture: ""
        interval: 20
        repeat: true
        onTriggered: {
            var pane = rig.pane(0)
            var label = pane && pane.page ? Util.findByName(pane.page, "titleLabel") : null
            var text = label ? label.text : "(no title)"
            if (titles.indexOf(text) < 0)
                titles.push(text)
            if (picture !== "") {
                testCase.grabImage(rig.win.contentItem.parent).save(testHook.outputPath(picture))
                picture = ""
            }
        }
    }

    // A square in the window's corner that changes with every frame: frames are drawn while
    // the window's thread turns its event loop.
    Component {
        id: frameProbe
        Rectangle {
            width: 4
            height: 4
            z: 100000
            NumberAnimation on opacity {
                from: 0.3; to: 1.0; duration: 1000; loops: Animation.Infinite
            }
        }
    }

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
            letGo.stop()
            titleWatch.stop()
            if (win) {
                win.close()
                win.destroy()
                win = null
            }
            testHook.holdStoreExclusively(false)
            testHook.resetLanguage()
            rig.reset()
            rig.close()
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
                { tag: "en, the program's own wait", code: "en", wait: -1 },
                { tag: "de", code: "de", wait: 100 },
                { tag: "ru", code: "ru", wait: 100 },
                { tag: "ja", code: "ja", wait: 100 }
            ]
        }

        function test_reasonIsNamed(data) {
            app.translations.currentIndex = app.translations.locales.indexOf(data.code)
            verify(testHook.holdStoreExclusively(true), "the lock is taken")
            testHook.reopenStore(data.wait)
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

        // Another program takes an exclusive lock (a write under way in a transaction, or one
        // written in SQLite's exclusive locking mode) while the catalogue shows a stored
        // practice, and the user clicks "Open": with the program's own waits, the window draws
        // while the read waits for the lock; the practice opens once the lock goes (here once
        // the window has drawn five frames), or, when it does not go within the five seconds
        // that the program waits, the catalogue stays and the user is told that it could not
        // be loaded because the database is in use by another program; never a practice
        // without its shots. Opened again once the lock has gone, it shows them all.
        function test_openUnderAnotherProgramsLock_data() {
            return [
                { tag: "a transaction, the lock goes", how: "", letGo: 5 },
                { tag: "the locking mode, the lock goes", how: "locking mode", letGo: 5 },
                { tag: "a transaction, the lock stays", how: "", letGo: -1 }
            ]
        }

        function test_openUnderAnotherProgramsLock(data) {
            rig.reset()
            var practice = testHook.createSession({ shooter: "Anna", timer: rig.firstTimer,
                                                    series: [3], unloaded: true })
            verify(practice.requiresFetchMore, "the practice is read when it is opened")
            win = rig.open(1024, 600)
            frameProbe.createObject(win.contentItem)
            var page = rig.reach("catalogue", 0)
            var sessions = rig.part(page, "listSessions")
            sessions.forceLayout()
            mouseClick(sessions.itemAtIndex(0))
            compare(rig.range(0).catalogSelectedSession, practice)
            rig.settle()

            verify(testHook.holdStoreExclusively(true, data.how), "the lock is taken")
            errorSpy.clear()
            var frames = testHook.countFrames(win)
            if (data.letGo > 0) {
                letGo.window = win
                letGo.from = frames
                letGo.frames = data.letGo
                letGo.start()
            }
            titleWatch.titles = []
            titleWatch.picture = "locked_store_open_waiting"
                    + (data.letGo > 0 ? "" : "_lock_stays") + (data.how ? "_locking_mode" : "")
                    + ".png"
            titleWatch.start()
            rig.click(page, "openButton")
            titleWatch.stop()
            var drawn = testHook.countFrames(win) - frames
            // A frame a second at the least, on a loaded machine under the sanitizers.
            verify(drawn >= 5, drawn + " frames drawn while the practice was read")
            // Meanwhile the catalogue stays as it was: no practice without its shooter, date or
            // shots.
            compare(titleWatch.titles, ["Catalog (1)"])

            if (data.letGo > 0) {
                page = rig.pageIs(0, "RangeView_CatalogMode_SessionViewStep")
                compare(rig.range(0).session, practice)
                compare(practice.requiresFetchMore, false)
                compare(practice.shots.count, 3)
                compare(rig.range(0).selectedShot, practice.shots.get(0))
                compare(errorSpy.count, 0)
            } else {
                page = rig.pageIs(0, "RangeView_CatalogMode_SelectSessionStep")
                verify(rig.range(0).session !== practice)
                compare(practice.shots.count, 0)
                compare(errorSpy.count, 1)
                verify(/^Unable to load the session of .+: the database is in use by another program\.$/
                       .test(errorSpy.signalArguments[0][0]), errorSpy.signalArguments[0][0])
            }
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
            grabImage(win.contentItem.parent).save(testHook.outputPath(
                "locked_store_open_" + (data.letGo > 0 ? "lock_goes" : "lock_stays")
                + (data.how ? "_locking_mode" : "") + ".png"))
            if (data.letGo < 0) {
                verify(testHook.holdStoreExclusively(false))
                rig.click(page, "openButton")
                rig.pageIs(0, "RangeView_CatalogMode_SessionViewStep")
                compare(rig.range(0).session, practice)
                compare(practice.shots.count, 3)
                compare(errorSpy.count, 1)
            }
        }
    }
}
