import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "TestUtil.js" as Util

// The name that "Export" proposes comes whole into the file dialog, also where the shooter's or
// the target's name holds characters that a web address gives a meaning (# and %), and the
// document is written under it when the user takes it with Return.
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
        name: "ExportName"
        when: windowShown

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            rig.reset()
        }

        function cleanup() {
            rig.reset()
            app.documentFolder = ""
        }

        function test_proposedName_data() {
            return [
                { tag: "# in the shooter's name", shooter: "Anna #1", target: "Ring face" },
                { tag: "% in the target's name", shooter: "Anna", target: "Face 50% scale" },
                { tag: "an escape-like %23 and a # in both", shooter: "Bert %23",
                  target: "#7 face %" }
            ]
        }

        function test_proposedName(data) {
            var face = testHook.createTarget({ name: data.target,
                                               rings: [100, 90, 80, 70, 60, 50, 40, 30, 20, 10] })
            var session = testHook.createSession({ shooter: data.shooter, target: face,
                                                   series: [2], timer: rig.firstTimer })
            verify(session.summaryShotCount > 0, "the practice has scored shots")
            // A folder of its own for each case.
            var folder = testHook.scratchPath("export-" + data.tag.replace(/[^a-z]/g, "") + "/-")
                    .replace(/\/-$/, "")
            // Where the dialog opens: the folder of the last document.
            app.documentFolder = "file://" + folder
            rig.open()
            var page = rig.reach("catalogue", 0)
            mouseClick(rig.part(page, "checkboxAllSessions"))
            tryCompare(rig.range(0), "catalogExportEnabled", true)
            rig.click(page, "exportButton")
            var dialog = Util.findFirst(page, function(node) {
                return node.objectName === "exportDialog"
            })
            tryCompare(dialog, "visible", true)

            var name = data.shooter + " " + Qt.formatDate(session.dateTime, "yyyy-MM-dd") + " "
                    + data.target + ".velko-tarno"
            var shown = []
            tryVerify(function() {
                shown = testHook.shownFileDialogSelection()
                return shown.length === 1
            }, 5000, "the file dialog shows one file")
            compare(shown[0], folder + "/" + name, "the name in the dialog")

            verify(testHook.typeInFileDialog("", Qt.Key_Return))
            tryCompare(dialog, "visible", false)
            tryCompare(app.storage, "jobInProgress", false)
            verify(testHook.fileExists(folder + "/" + name), "the document has the name shown")
            compare(testHook.files(folder), [name])
        }
    }
}
