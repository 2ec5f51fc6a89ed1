import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util
import "LanguageTexts.js" as Texts

// The storage jobs' pop-ups of the program's window keep what they show inside the window and
// inside themselves, whatever the path and the font: the progress of an import of a document
// with a long path, at 14 points, in the languages where the sentence around the path is longest
// (Russian) and where its verb comes after it (Japanese); and the job messages one after the
// other, each pop-up as wide as its own message needs, within the margin that the progress keeps,
// its OK centred below it. Pictures of each.
Item {
    id: root
    width: 100
    height: 100

    WindowRig {
        id: rig
        testCase: testCase
        parentItem: root
    }

    LayoutCheck { id: check }

    TestCase {
        id: testCase
        name: "JobPopups"
        when: windowShown

        property var win: null
        property var defaultFont

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            // A copy: a font read from a property follows that property.
            defaultFont = Qt.font({ family: app.style.font.family,
                                    pointSize: app.style.font.pointSize })
        }

        function init() {
            rig.reset()
        }

        function cleanup() {
            testHook.holdJob(false)
            if (app.storage.jobInProgress)
                app.storage.jobCancel()
            rig.close()
            win = null
            app.style.font = defaultFont
            testHook.resetLanguage()
        }

        function find(name) {
            return Util.findByName(win.contentItem.parent, name)
        }

        function save(name) {
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
            grabImage(win.contentItem.parent).save(testHook.outputPath(name))
        }

        // What of the pop-up does not lie inside the window and inside the pop-up.
        function popupProblems(popup) {
            var item = popup.contentItem.parent
            var area = check.rectOf(item)
            var problems = check.problems(item, win, area, "its pop-up", [])
            if (!check.inside(area, check.rect(0, 0, win.width, win.height)))
                problems.push("the pop-up " + check.describeRect(area)
                              + " is not inside the window")
            return problems
        }

        // What the job shows only the job sets: an assignment from QML is refused and changes
        // nothing.
        function test_jobPropertiesReadOnly_data() {
            return [ { tag: "jobStage", value: 5 },
                     { tag: "jobTempFile", value: null },
                     { tag: "jobStorage", value: null } ]
        }

        function test_jobPropertiesReadOnly(data) {
            var before = app.storage[data.tag]
            var refusal = ""
            try {
                app.storage[data.tag] = data.value
            } catch (e) {
                refusal = e.toString()
            }
            compare(refusal, "TypeError: Cannot assign to read-only property \"" + data.tag + "\"")
            compare(app.storage[data.tag], before)
        }

        // A path of exactly `length` characters in the test's scratch folder.
        function pathOfLength(length, blank) {
            var folder = testHook.scratchPath("long-paths/")
            var name = ["shooting", "season", "of", "the", "club", "in", "the", "autumn", "and",
                        "winter"].join(blank)
            while (folder.length + name.length + ".velko-tarno".length < length)
                name += blank + "and" + blank + "spring"
            // No blank right before the extension.
            name = name.substring(0, length - folder.length - ".velko-tarno".length)
                       .replace(/[ _]$/, "s")
            var path = folder + name + ".velko-tarno"
            compare(path.length, length)
            return path
        }

        function test_importProgressWithALongPath_data() {
            return [ { tag: "ja", code: "ja", length: 100, blank: " " },
                     { tag: "ru", code: "ru", length: 100, blank: " " },
                     { tag: "ru, a name of one word", code: "ru", length: 200, blank: "_" } ]
        }

        // At 14 points a path of 100 characters is wider than the window: the label wraps it and
        // shows the verb and both quotes; the bar and Cancel stay inside the pop-up. A file name
        // of one word longer than a line is wrapped inside the word.
        function test_importProgressWithALongPath(data) {
            app.translations.currentIndex = app.translations.locales.indexOf(data.code)
            app.style.font = Qt.font({ family: defaultFont.family, pointSize: 14 })
            rig.store([{ shooter: "Anna", series: [1] }])
            win = rig.open(1024, 768)
            var page = rig.reach("catalogue", 0)
            var path = pathOfLength(data.length, data.blank)
            verify(testHook.writeFile(path, "the season's notes"))

            // The import waits once it shows its document, so that the pop-up can be looked at.
            testHook.holdJob(true)
            testHook.emulateWindowManager(true)
            rig.click(page, "importButton")
            var dialog = Util.findFirst(page, function(node) {
                return node.objectName === "importDialog"
            })
            tryCompare(dialog, "visible", true)
            tryVerify(function() { return testHook.fileDialogState().active }, 5000,
                      "the dialog's name field has the keys")
            verify(testHook.typeInFileDialog(path, Qt.Key_Return))
            tryCompare(dialog, "visible", false)
            testHook.emulateWindowManager(false)

            var popup = find("jobProgressPopup")
            tryCompare(popup, "opened", true)
            var label = Util.findByName(popup.contentItem, "jobLabel")
            tryCompare(label, "text", Texts.translated(testCase, data.code, "MainWindow",
                                                       "Importing %1")
                       .arg(Texts.quoted(data.code, path)))
            save("jobpopups_import_" + data.code + (data.blank === " " ? "" : "_one_word")
                 + "_14.png")
            var problems = popupProblems(popup)
            for (var i = 0; i < problems.length; ++i)
                console.log(problems[i])
            compare(problems.length, 0, "what does not fit (listed above)")
            verify(label.lineCount > 1, "the path wraps")
            compare(label.truncated, false)
            verify(Util.isShown(Util.findByName(popup.contentItem, "jobProgressBar")))

            mouseClick(Util.findByName(popup.contentItem, "jobCancelButton"))
            tryCompare(popup, "visible", false)
            compare(app.storage.jobInProgress, false)
        }

        // Each message of the store's jobs in a pop-up as wide as it needs (at least the
        // pop-up's least width, at most the window's): a short one on one line, a long one
        // wrapped within the window, a short one after it on one line again, in a pop-up no
        // wider than it needs; OK centred below the message.
        // Each message read and closed, or each one coming while the one before is still shown.
        function test_messageTakesItsOwnWidth_data() {
            return [ { tag: "default font", size: 0, closed: true },
                     { tag: "font 14", size: 14, closed: true },
                     { tag: "default font, one after the other", size: 0, closed: false },
                     { tag: "font 14, one after the other", size: 14, closed: false } ]
        }

        function test_messageTakesItsOwnWidth(data) {
            if (data.size > 0)
                app.style.font = Qt.font({ family: defaultFont.family, pointSize: data.size })
            win = rig.open(1024, 768)
            var sessions = [testHook.createSession({ shooter: "Anna", series: [1] })]
            var shortPath = testHook.scratchPath("a.velko-tarno")
            // Nothing to break the line at in the path but its separators; and a name of one word
            // longer than a line.
            var longPath = pathOfLength(100, "_") + "/missing_folder/export.velko-tarno"
            var oneWordPath = pathOfLength(200, "_") + "/missing_folder/export.velko-tarno"
            var popup = find("jobConfirmPopup")
            var label = Util.findByName(popup.contentItem, "jobConfirmLabel")
            var button = Util.findByName(popup.contentItem, "jobConfirmButton")
            // A message nearly as wide as a line of the pop-up.
            var lineLong = testHook.scratchPath("autumn/season.velko-tarno")
            check.probe.font = label.font
            for (var more = 0; ; ++more) {
                var longer = testHook.scratchPath("autumn/season" + " and spring".repeat(more + 1)
                                                  + ".velko-tarno")
                check.probe.text = "Exported to \u201c" + longer + "\u201d."
                if (check.probe.implicitWidth > popup.maximumLabelWidth - 4 * app.style.gridUnit)
                    break
                lineLong = longer
            }
            var exported = function(path, wraps) {
                return { path: path, text: "Exported to \u201c" + path + "\u201d.", wraps: wraps }
            }
            var messages = [
                exported(shortPath, false),
                { path: longPath, text: "Unable to export to file \u201c" + longPath + "\u201d.",
                  wraps: true },
                { path: oneWordPath,
                  text: "Unable to export to file \u201c" + oneWordPath + "\u201d.", wraps: true },
                exported(shortPath, false),
                exported(lineLong, false),
                exported(shortPath, false)
            ]
            for (var m = 0; m < messages.length; ++m) {
                verify(testHook.removeFile(messages[m].path))
                verify(testHook.exportSessions(sessions, messages[m].path))
                tryCompare(app.storage, "jobInProgress", false, 20000)
                tryCompare(popup, "opened", true)
                tryCompare(label, "text", messages[m].text)
                save("jobpopups_message_" + (data.size || "default")
                     + (data.closed ? "_" : "_open_") + m + ".png")
                var step = "message " + m + ": "
                var problems = popupProblems(popup)
                for (var i = 0; i < problems.length; ++i)
                    console.log(step + problems[i])
                compare(problems.length, 0, step + "what does not fit (listed above)")
                var whole = check.wholeWidth(label)
                var least = 15 * app.style.gridUnit
                compare(label.lineCount > 1, messages[m].wraps, step + "wrapped")
                if (!messages[m].wraps) {
                    verify(whole <= popup.maximumLabelWidth, step + "a message shorter than a line")
                    verify(Math.abs(popup.availableWidth - Math.max(whole, least)) <= 1,
                           step + "the pop-up is " + popup.availableWidth + " wide inside for a "
                           + "message " + whole + " wide")
                }
                var popupRect = check.rectOf(popup.contentItem.parent)
                // However long the message, the progress pop-up's margin around it.
                var margin = app.style.largeSpacing
                verify(popupRect.x >= margin - 1 && popupRect.x + popupRect.w <= win.width - margin + 1,
                       step + "the pop-up " + check.describeRect(popupRect) + " keeps " + margin
                       + " px from the window's sides")
                var buttonRect = check.rectOf(button)
                var offCentre = buttonRect.x + buttonRect.w / 2 - popupRect.x - popupRect.w / 2
                verify(Math.abs(offCentre) <= 1,
                       step + "OK " + check.describeRect(buttonRect) + " is centred in the pop-up "
                       + check.describeRect(popupRect))
                if (data.closed || m === messages.length - 1) {
                    mouseClick(button)
                    tryCompare(popup, "visible", false)
                }
            }
        }
    }
}
