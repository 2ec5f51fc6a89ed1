import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The catalogue of a real range in its pane: the shooter and practice lists with their check
// marks and counts, deletion, export and import through the store's jobs, and the session view
// with its steps to older and newer practices.
Item {
    id: appWindow
    width: 1000
    height: 640

    // The confirmation of "Delete" opens here, as in the main window.
    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent

        RangeView {
            id: pane
            anchors.fill: parent
        }
    }

    SignalSpy { id: shooterSpy; signalName: "catalogSelectedShooterChanged" }
    SignalSpy { id: sessionSpy; signalName: "catalogSelectedSessionChanged" }
    SignalSpy { id: errorSpy; target: app.storage; signalName: "error" }
    SignalSpy { id: confirmSpy; target: app.storage; signalName: "confirm" }

    TestCase {
        id: testCase
        name: "Catalog"
        when: windowShown

        property var range: null
        // Session start times a minute apart, oldest first.
        readonly property double firstTimer: 1546300800000

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            // The application's first range where it keeps a list of them.
            if (app.ranges)
                tryVerify(function() { return app.ranges.count > 0 })
            range = app.ranges ? app.ranges.get(0) : testHook.createRange()
            shooterSpy.target = range
            sessionSpy.target = range
        }

        function init() {
            tryCompare(app.storage, "jobInProgress", false)
            range.gotoHome()
            app.storage.setChecked(false)
            testHook.discardSessions()
            app.storage.deleteAll()
            // The shooters the deletion took leave from the event loop, and a range whose session
            // had one of them (an earlier test's) goes home then: not in the middle of this test.
            tryCompare(app.storage, "jobInProgress", false)
            wait(0)
            pane.range = range
        }

        function cleanup() {
            tryCompare(app.storage, "jobInProgress", false)
            range.gotoHome()
            testHook.discardSessions()
            app.storage.deleteAll()
        }

        function cleanupTestCase() {
            pane.range = null
            if (!app.ranges)
                testHook.discardRanges()
        }

        // ---- Fixture and access

        // Stored practices: one shooter name and the shots per series of each, in time order
        // ([] for a practice without shots); `unsupported` for a practice whose face has left
        // the catalogue after it was shot. Returns the sessions in the same order.
        function store(practices) {
            var sessions = []
            for (var i = 0; i < practices.length; ++i) {
                var p = practices[i]
                var options = { shooter: p.shooter, timer: firstTimer + 60000 * i,
                                series: p.series || [] }
                if (p.comments !== undefined)
                    options.comments = p.comments
                var session = testHook.createSession(options)
                if (p.unsupported) {
                    // Refused with a message while it holds shots, but the change stands.
                    session.targetDescriptor = null
                    testHook.takeMessages()
                }
                sessions.push(session)
            }
            return sessions
        }

        function shooter(name) {
            var shooters = app.storage.sortedShooters
            for (var i = 0; i < shooters.count; ++i) {
                if (shooters.get(i).name === name)
                    return shooters.get(i)
            }
            return null
        }

        // The catalogue with this shooter current and its oldest practice chosen.
        function openCatalog(shooterName) {
            range.gotoCatalogMode()
            if (shooterName !== undefined) {
                range.catalogSelectedShooter = null
                range.catalogSelectedShooter = shooter(shooterName)
            }
            var page = pane.page
            verify(page && find("listShooters", page), "the session list page is shown")
            verify(testHook.drawFrame(page), "the window drew a frame")
            return page
        }

        function find(name, root) {
            return Util.findByName(root || pane.page, name)
        }

        function row(listName, index) {
            var list = find(listName)
            list.forceLayout()
            var item = list.itemAtIndex(index)
            verify(item, listName + " has a row " + index)
            return item
        }

        function shooterRowText(index) {
            return Util.findByName(row("listShooters", index), "shooterText").text
        }

        function shooterRowBox(index) {
            return Util.findByName(row("listShooters", index), "shooterCheckBox")
        }

        function sessionRowBox(index) {
            return Util.findByName(row("listSessions", index), "sessionCheckBox")
        }

        // The store recounts once the event loop has run and the boxes follow then; the range
        // enables its tools one pass later.
        function settle() {
            wait(0)
            tryVerify(function() {
                var checkedSessions = app.storage.checkedSessionCount
                var checkedShooters = app.storage.checkedShooterCount
                return range.catalogExportEnabled === checkedSessions > 0
                        && range.catalogDeleteEnabled === (checkedSessions > 0 || checkedShooters > 0)
            })
        }

        function confirmPopup() {
            return Util.findByName(content, "confirmPopup")
        }

        // "Delete", answered by the pop-up's accept or reject button, or by Escape.
        function deleteChecked(answer) {
            var button = find("deleteButton")
            verify(button.enabled, "Delete is enabled")
            mouseClick(button)
            var popup = confirmPopup()
            tryCompare(popup, "opened", true)
            if (answer === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(Util.findByName(popup.contentItem, answer === "accept" ? "acceptButton"
                                                                                   : "rejectButton"))
            tryCompare(popup, "visible", false)
            tryCompare(app.storage, "jobInProgress", false)
            settle()
        }

        function fileUrl(path) {
            return "file://" + path
        }

        // ---- Lists without practices

        function test_listsWithoutPractices_data() {
            return [
                { tag: "empty store", shooters: [], practices: [], rows: [],
                  allEnabled: false, shooterCount: "" },
                { tag: "shooters without sessions", shooters: ["Cara", "Anna"], practices: [],
                  rows: ["Anna (0)", "Cara (0)"], allEnabled: true, shooterCount: "(2)" },
                { tag: "a practice without shots", shooters: [],
                  practices: [{ shooter: "Anna", series: [] }],
                  rows: ["Anna (0)"], allEnabled: true, shooterCount: "(1)" }
            ]
        }

        // Nothing to open: both practice parts empty, "Open", "Delete" and "Export" disabled; the
        // all box only while there are shooters.
        function test_listsWithoutPractices(data) {
            for (var i = 0; i < data.shooters.length; ++i)
                verify(app.storage.addShooter(data.shooters[i]))
            store(data.practices)
            var page = openCatalog()

            var listShooters = find("listShooters")
            var listSessions = find("listSessions")
            compare(listShooters.count, data.rows.length)
            for (i = 0; i < data.rows.length; ++i)
                compare(shooterRowText(i), data.rows[i])
            compare(Util.isShown(find("emptyLabel", listShooters)), data.rows.length === 0)
            compare(find("emptyLabel", listShooters).text, "No items")
            verify(Util.isShown(find("emptyLabel", listSessions)))
            compare(find("checkboxAllSessions").enabled, data.allEnabled)
            compare(find("checkboxShooterSessions").enabled, false)
            compare(find("shooterCount").text, data.shooterCount)
            compare(find("sessionCount").text, "")
            compare(find("openButton").enabled, false)
            compare(find("deleteButton").enabled, false)
            compare(find("exportButton").enabled, false)
        }

        // ---- Check marks

        // Anna holds three practices, Bert one, Cara none; Anna is current.
        function test_checkMarks_data() {
            return [
                { tag: "one of three practices", click: ["session 0"], checkedSessions: 1,
                  annaRow: "Anna (1/3)", annaBox: Qt.PartiallyChecked, practiceBox: Qt.PartiallyChecked,
                  practiceCount: "(1/3)", shooterCount: "(1/3)", allBox: Qt.PartiallyChecked },
                { tag: "two of three, one unticked again", click: ["session 0", "session 2", "session 0"],
                  checkedSessions: 1, annaRow: "Anna (1/3)", annaBox: Qt.PartiallyChecked,
                  practiceBox: Qt.PartiallyChecked, practiceCount: "(1/3)", shooterCount: "(1/3)",
                  allBox: Qt.PartiallyChecked },
                { tag: "all of Anna's by the practice header", click: ["practice header"],
                  checkedSessions: 3, annaRow: "Anna (3/3)", annaBox: Qt.Checked, practiceBox: Qt.Checked,
                  practiceCount: "(3/3)", shooterCount: "(1/3)", allBox: Qt.PartiallyChecked },
                { tag: "every practice, Cara without any unticked", click: ["Anna", "Bert"],
                  checkedSessions: 4, annaRow: "Anna (3/3)", annaBox: Qt.Checked, practiceBox: Qt.Checked,
                  practiceCount: "(3/3)", shooterCount: "(2/3)", allBox: Qt.PartiallyChecked },
                { tag: "Cara's own mark", click: ["Cara"], checkedSessions: 0, annaRow: "Anna (3)",
                  annaBox: Qt.Unchecked, practiceBox: Qt.Unchecked, practiceCount: "(3)",
                  shooterCount: "(1/3)", allBox: Qt.PartiallyChecked },
                { tag: "everything by the all box", click: ["all"], checkedSessions: 4,
                  annaRow: "Anna (3/3)", annaBox: Qt.Checked, practiceBox: Qt.Checked,
                  practiceCount: "(3/3)", shooterCount: "(3/3)", allBox: Qt.Checked },
                { tag: "everything, then Cara unticked", click: ["all", "Cara"], checkedSessions: 4,
                  annaRow: "Anna (3/3)", annaBox: Qt.Checked, practiceBox: Qt.Checked,
                  practiceCount: "(3/3)", shooterCount: "(2/3)", allBox: Qt.PartiallyChecked }
            ]
        }

        function test_checkMarks(data) {
            store([{ shooter: "Anna", series: [2] }, { shooter: "Anna", series: [1] },
                   { shooter: "Bert", series: [3] }, { shooter: "Anna", series: [1, 1] }])
            verify(app.storage.addShooter("Cara"))
            openCatalog("Anna")
            compare(find("listSessions").count, 3)

            var rowOf = { "Anna": 0, "Bert": 1, "Cara": 2 }
            for (var i = 0; i < data.click.length; ++i) {
                var what = data.click[i]
                if (what === "all")
                    mouseClick(find("checkboxAllSessions"))
                else if (what === "practice header")
                    mouseClick(find("checkboxShooterSessions"))
                else if (what.indexOf("session ") === 0)
                    mouseClick(sessionRowBox(Number(what.substring(8))))
                else
                    mouseClick(shooterRowBox(rowOf[what]))
                settle()
            }

            compare(app.storage.checkedSessionCount, data.checkedSessions)
            compare(shooterRowText(0), data.annaRow)
            compare(shooterRowBox(0).checkState, data.annaBox)
            compare(find("checkboxShooterSessions").checkState, data.practiceBox)
            compare(find("sessionCount").text, data.practiceCount)
            compare(find("shooterCount").text, data.shooterCount)
            compare(find("checkboxAllSessions").checkState, data.allBox)
            // The ticks of the practice rows are the sessions' own.
            for (i = 0; i < 3; ++i)
                compare(sessionRowBox(i).checked, find("listSessions").model.get(i).checked)
            compare(find("deleteButton").enabled, data.checkedSessions > 0 || data.shooterCount.indexOf("/") > 0)
            compare(find("exportButton").enabled, data.checkedSessions > 0)
        }

        function test_tristateClick_data() {
            var rows = []
            var boxes = ["all", "shooter row", "practice header"]
            var starts = [
                { name: "unchecked", ticks: 0, after: Qt.Checked },
                { name: "partial", ticks: 1, after: Qt.Checked },
                { name: "checked", ticks: 2, after: Qt.Unchecked },
                // A box that has shown partial before.
                { name: "unchecked after partial", ticks: 1, untick: true, after: Qt.Checked }
            ]
            for (var b = 0; b < boxes.length; ++b) {
                for (var s = 0; s < starts.length; ++s)
                    rows.push({ tag: boxes[b] + " from " + starts[s].name, box: boxes[b],
                                ticks: starts[s].ticks, untick: !!starts[s].untick,
                                after: starts[s].after })
            }
            return rows
        }

        // The box shows the store's new state from the click on; it never stops on partial,
        // which a click would step to from unchecked.
        function test_tristateClick(data) {
            var sessions = store([{ shooter: "Anna", series: [2] }, { shooter: "Anna", series: [3] }])
            for (var i = 0; i < data.ticks; ++i)
                sessions[i].checked = true
            openCatalog("Anna")
            settle()
            var box = data.box === "all" ? find("checkboxAllSessions")
                    : data.box === "practice header" ? find("checkboxShooterSessions")
                    : shooterRowBox(0)
            if (data.untick) {
                compare(box.checkState, Qt.PartiallyChecked)
                sessions[0].checked = false
                settle()
                compare(box.checkState, Qt.Unchecked)
            }
            var states = []
            var record = function() { states.push(box.checkState) }
            box.checkStateChanged.connect(record)

            mouseClick(box)
            verify(box.checkState !== Qt.PartiallyChecked, "partial right after the click")
            settle()
            box.checkStateChanged.disconnect(record)
            compare(box.checkState, data.after)
            compare(app.storage.sessionsCheckState, data.after)
            compare(shooter("Anna").checkState, data.after)
            compare(states.indexOf(Qt.PartiallyChecked), -1, "passed through partial")
        }

        // ---- Delete

        function test_deleteDeclined_data() {
            return [ { tag: "cancel button", answer: "reject" }, { tag: "escape", answer: "escape" } ]
        }

        function test_deleteDeclined(data) {
            store([{ shooter: "Anna", series: [2] }, { shooter: "Anna", series: [1] }])
            verify(app.storage.addShooter("Cara"))
            openCatalog("Anna")
            mouseClick(find("checkboxAllSessions"))
            settle()
            var jobs = 0
            var countJob = function() { if (app.storage.jobInProgress) ++jobs }
            app.storage.jobInProgressChanged.connect(countJob)
            deleteChecked(data.answer)
            app.storage.jobInProgressChanged.disconnect(countJob)
            compare(jobs, 0)
            compare(app.storage.shooters.count, 2)
            compare(app.storage.checkableSessionCount, 2)
            compare(find("listSessions").count, 2)
            // Still ticked and deletable.
            compare(app.storage.sessionsCheckState, Qt.Checked)
            verify(find("deleteButton").enabled)
        }

        // Ticked practices go first and their shooters stay ticked (Anna, whose practices were
        // all ticked, and Cara, who has none); a second "Delete" takes those shooters. Bert's
        // unticked practice stays through both.
        function test_deleteSessionsThenShooters() {
            store([{ shooter: "Anna", series: [2] }, { shooter: "Bert", series: [1] },
                   { shooter: "Anna", series: [3] }])
            verify(app.storage.addShooter("Cara"))
            openCatalog("Anna")
            mouseClick(find("checkboxShooterSessions"))
            settle()
            mouseClick(shooterRowBox(2))
            settle()
            compare(app.storage.checkedSessionCount, 2)
            compare(app.storage.checkedShooterCount, 2)

            deleteChecked("accept")
            compare(app.storage.shooters.count, 3)
            compare(app.storage.checkableSessionCount, 1)
            compare(shooter("Anna").sessionCount, 0)
            compare(shooter("Anna").checkState, Qt.Checked)
            compare(shooter("Cara").checkState, Qt.Checked)
            compare(shooter("Bert").checkState, Qt.Unchecked)
            compare(shooterRowText(0), "Anna (0)")
            compare(shooterRowBox(0).checkState, Qt.Checked)
            compare(find("exportButton").enabled, false)
            verify(find("deleteButton").enabled, "Delete stays for the ticked shooters")

            deleteChecked("accept")
            compare(app.storage.shooters.count, 1)
            compare(shooter("Bert").sessionCount, 1)
            compare(find("deleteButton").enabled, false)
            // The range takes the one shooter left, and its practice.
            tryCompare(range, "catalogSelectedShooter", shooter("Bert"))
            compare(find("listSessions").count, 1)
            compare(find("listSessions").currentIndex, 0)
            verify(find("openButton").enabled)
        }

        // ---- Export and import

        function test_export_data() {
            return [
                { tag: "name without the extension", folder: "bare", name: "practice", file: "practice.velko-tarno" },
                { tag: "name with the extension", folder: "with", name: "practice.velko-tarno", file: "practice.velko-tarno" },
                { tag: "extension in other letters", folder: "upper", name: "practice.VELKO-TARNO",
                  file: "practice.VELKO-TARNO.velko-tarno" }
            ]
        }

        function test_export(data) {
            store([{ shooter: "Anna", series: [2] }, { shooter: "Anna", series: [1] },
                   { shooter: "Bert", series: [1] }])
            openCatalog("Anna")
            compare(find("exportButton").enabled, false)
            mouseClick(find("checkboxShooterSessions"))
            settle()
            verify(find("exportButton").enabled)

            var path = testHook.scratchPath("export-" + data.folder + "/" + data.name)
            confirmSpy.clear()
            pane.page.exportTo(fileUrl(path))
            tryCompare(app.storage, "jobInProgress", false)
            var folder = path.substring(0, path.lastIndexOf("/"))
            compare(testHook.files(folder), [data.file])
            compare(confirmSpy.count, 1)
            compare(confirmSpy.signalArguments[0][0], "Exported to \u201c" + folder + "/" + data.file + "\u201d.")
        }

        // A good document, a file of another kind and a damaged document chosen together: the
        // good one's practices come in, the other kind is passed over silently, and the damaged
        // one is reported by name.
        function test_importGoodAndBad() {
            var good = testHook.scratchPath("import/good.velko-tarno")
            var folder = good.substring(0, good.lastIndexOf("/"))
            store([{ shooter: "Anna", series: [2] }, { shooter: "Anna", series: [1, 2] },
                   { shooter: "Bert", series: [1] }])
            openCatalog("Anna")
            mouseClick(find("checkboxShooterSessions"))
            settle()
            pane.page.exportTo(fileUrl(folder + "/good.velko-tarno"))
            tryCompare(app.storage, "jobInProgress", false)

            testHook.discardSessions()
            app.storage.deleteAll()
            verify(testHook.writeFile(folder + "/bad.velko-tarno", "not a training document"))
            verify(testHook.writeFile(folder + "/notes.txt", "notes"))
            openCatalog()
            compare(find("listShooters").count, 0)

            errorSpy.clear()
            confirmSpy.clear()
            testHook.takeWarnings()
            pane.page.importFrom([fileUrl(folder + "/good.velko-tarno"), fileUrl(folder + "/notes.txt"),
                                  fileUrl(folder + "/bad.velko-tarno")])
            verify(app.storage.jobInProgress)
            compare(app.storage.jobTotal, 2)
            tryCompare(app.storage, "jobInProgress", false, 10000)

            compare(app.storage.shooters.count, 1)
            compare(app.storage.checkableSessionCount, 2)
            tryCompare(range, "catalogSelectedShooter", shooter("Anna"))
            compare(find("listSessions").count, 2)
            compare(find("listSessions").model.get(1).summaryShotCount, 3)

            compare(errorSpy.count, 1)
            verify(String(errorSpy.signalArguments[0][0]).indexOf("bad.velko-tarno") >= 0,
                   errorSpy.signalArguments[0][0])
            compare(confirmSpy.count, 1)
            verify(String(confirmSpy.signalArguments[0][0]).indexOf("Unable to import 1 file") === 0,
                   confirmSpy.signalArguments[0][0])
            var warnings = testHook.takeWarnings().join("\n")
            verify(warnings.indexOf("notes.txt") < 0, warnings)
        }

        // ---- Session view

        function test_sessionView_data() {
            return [
                { tag: "oldest of three", practices: [[2], [1], [3]], open: 0, previous: false, next: true },
                { tag: "middle of three", practices: [[2], [1], [3]], open: 1, previous: true, next: true },
                { tag: "newest of three", practices: [[2], [1], [3]], open: 2, previous: true, next: false },
                { tag: "the only one", practices: [[2, 1]], open: 0, previous: false, next: false },
                { tag: "only a practice without shots after it", practices: [[2], []], open: 0,
                  previous: false, next: false }
            ]
        }

        // "Open" shows the chosen practice with its first shot selected; the buttons offer only
        // practices with shots.
        function test_sessionView(data) {
            var practices = []
            for (var i = 0; i < data.practices.length; ++i)
                practices.push({ shooter: "Anna", series: data.practices[i] })
            var sessions = store(practices)
            openCatalog("Anna")
            mouseClick(row("listSessions", data.open))
            compare(range.catalogSelectedSession, sessions[data.open])
            mouseClick(find("openButton"))

            compare(range.catalogStep, RangeData.SessionViewStep)
            verify(find("targetView"), "the session view is shown")
            compare(range.session, sessions[data.open])
            compare(range.selectedShot, sessions[data.open].shots.get(0))
            compare(find("previousButton").enabled, data.previous)
            compare(find("nextButton").enabled, data.next)
        }

        // Older and newer practices of the shooter, passing over one without shots, on the same
        // page; "Back" returns to the list with the last practice shown still chosen.
        function test_stepThroughSessions() {
            var sessions = store([{ shooter: "Anna", series: [2] }, { shooter: "Anna", series: [] },
                                  { shooter: "Bert", series: [4] }, { shooter: "Anna", series: [1, 3] },
                                  { shooter: "Anna", series: [2] }])
            openCatalog("Anna")
            compare(find("listSessions").count, 3)
            mouseClick(find("openButton"))
            var page = pane.page
            compare(range.session, sessions[0])

            var path = [{ button: "nextButton", session: 3 }, { button: "nextButton", session: 4 },
                        { button: "previousButton", session: 3 }, { button: "previousButton", session: 0 }]
            for (var i = 0; i < path.length; ++i) {
                var expected = sessions[path[i].session]
                mouseClick(find(path[i].button, page))
                compare(pane.page, page, "the page stays")
                compare(range.session, expected)
                compare(range.catalogSelectedSession, expected)
                compare(range.selectedShot, expected.shots.get(0))
                compare(find("previousButton", page).enabled, path[i].session !== 0)
                compare(find("nextButton", page).enabled, path[i].session !== 4)
            }

            mouseClick(find("nextButton", page))
            compare(range.session, sessions[3])
            mouseClick(find("backButton", page))
            compare(range.catalogStep, RangeData.SelectSessionStep)
            verify(find("listSessions"), "the session list is shown again")
            compare(range.catalogSelectedShooter, shooter("Anna"))
            compare(range.catalogSelectedSession, sessions[3])
            compare(find("listSessions").currentIndex, 1)
            compare(find("listShooters").currentIndex, 0)
        }

        // ---- Choosing rows

        // The keys of both lists are tested in the program's window (tst_windowkeys.qml).

        // While a list's rows change under it, the view passes through rows nobody chose; the
        // range's choice must not follow them.
        function test_choiceSurvivesListChanges_data() {
            return [
                { tag: "a shooter added before the chosen one", change: "add shooter" },
                { tag: "a shooter deleted before the chosen one", change: "delete shooter" },
                { tag: "an older practice deleted", change: "delete practice" },
                { tag: "a job ends", change: "export" }
            ]
        }

        function test_choiceSurvivesListChanges(data) {
            var sessions = store([{ shooter: "Bert", series: [1] }, { shooter: "Bert", series: [2] },
                                  { shooter: "Bert", series: [3] }])
            verify(app.storage.addShooter("Anna"))
            openCatalog("Bert")
            mouseClick(row("listSessions", 2))
            var bert = shooter("Bert")
            compare(range.catalogSelectedShooter, bert)
            compare(range.catalogSelectedSession, sessions[2])
            shooterSpy.clear()
            sessionSpy.clear()

            switch (data.change) {
            case "add shooter":
                verify(app.storage.addShooter("Aaron"))
                break
            case "delete shooter":
                mouseClick(shooterRowBox(0))
                settle()
                deleteChecked("accept")
                break
            case "delete practice":
                mouseClick(sessionRowBox(0))
                settle()
                deleteChecked("accept")
                break
            case "export":
                // At a job's end the range looks at its choice again.
                mouseClick(sessionRowBox(1))
                settle()
                pane.page.exportTo(fileUrl(testHook.scratchPath("choice/copy")))
                tryCompare(app.storage, "jobInProgress", false)
                break
            }
            // What the change leaves to the event loop has run, and the lists rest on the
            // range's choice.
            wait(0)
            tryVerify(function() {
                var shooters = find("listShooters")
                var sessions = find("listSessions")
                return shooters.currentIndex === shooters.selectedRow()
                        && sessions.currentIndex === sessions.selectedRow()
            })

            compare(shooterSpy.count, 0)
            compare(sessionSpy.count, 0)
            compare(range.catalogSelectedShooter, bert)
            compare(range.catalogSelectedSession, sessions[2])
            tryCompare(find("listShooters"), "currentIndex", app.storage.sortedShooters.indexOf(bert))
            tryCompare(find("listSessions"), "currentIndex", range.catalogSessions.indexOf(sessions[2]))
        }

        // ---- Texts

        // Names and comments are shown as typed: markup and entities stay text. (The store keeps
        // no angle brackets or semicolons in a name.)
        function test_sessionRowTexts() {
            var sessions = store([
                { shooter: "Anna & Co", series: [1], comments: "<i>windy</i> &amp; cold" },
                { shooter: "Anna & Co", series: [2], unsupported: true },
                { shooter: "Anna & Co", series: [2, 3], comments: "" }
            ])
            openCatalog("Anna & Co")
            compare(shooterRowText(0), "Anna & Co (3)")
            compare(Util.findByName(row("listShooters", 0), "shooterText").textFormat, Text.PlainText)

            var list = find("listSessions")
            compare(list.count, 3)
            // The date, the target, the shot count and the comments, each as it is.
            function parts(index) {
                var names = ["sessionDate", "sessionTarget", "sessionShots", "sessionComments"]
                return names.map(function(name) {
                    var text = Util.findByName(row("listSessions", index), name)
                    verify(text, name)
                    if (name === "sessionTarget" || name === "sessionComments")
                        compare(text.textFormat, Text.PlainText)
                    return text.visible ? text.text : null
                })
            }
            // The plural as the page's translation gives it ("1 shot(s)" where none is loaded).
            var shots = function(n) {
                return qsTranslate("RangeView_CatalogMode_SelectSessionStep", "%n shot(s)", "", n)
            }
            var targetName = sessions[0].targetDescriptor.displayName
            compare(parts(0), [Qt.formatDateTime(sessions[0].dateTime, "dd.MM.yyyy hh:mm"), targetName,
                               shots(1), "<i>windy</i> &amp; cold"])
            compare(parts(1), [null, "Unsupported target", null, null])
            compare(parts(2), [Qt.formatDateTime(sessions[2].dateTime, "dd.MM.yyyy hh:mm"), targetName,
                               shots(5), null])
        }

        // A long comment wraps to two lines below the date, the target and the count at most,
        // and ends with an ellipsis.
        function test_longComments() {
            var words = []
            for (var i = 0; i < 120; ++i)
                words.push("word" + i)
            store([{ shooter: "Anna", series: [1], comments: words.join(" ") }])
            openCatalog("Anna")
            var text = Util.findByName(row("listSessions", 0), "sessionComments")
            verify(text.truncated)
            compare(text.lineCount, 2)
            verify(text.width <= find("listSessions").width)
            verify(!Util.findByName(row("listSessions", 0), "sessionShots").truncated)
        }

        // ---- Pictures

        function savePicture(name) {
            verify(testHook.drawFrame(pane), "the window drew a frame")
            // Throws when the picture cannot be written.
            grabImage(pane).save(testHook.outputPath(name))
        }

        function test_pictures() {
            var words = []
            for (var i = 0; i < 40; ++i)
                words.push("comment" + i)
            var sessions = store([
                { shooter: "Anna Example", series: [3, 2], comments: "Morning, calm air" },
                { shooter: "Anna Example", series: [5] },
                { shooter: "Bert Sample", series: [2] },
                { shooter: "Anna Example", series: [4, 4], comments: words.join(" ") },
                { shooter: "Anna Example", series: [1], unsupported: true }
            ])
            verify(app.storage.addShooter("Cara Nobody"))
            openCatalog("Anna Example")
            mouseClick(sessionRowBox(1))
            mouseClick(shooterRowBox(2))
            settle()
            mouseClick(row("listSessions", 2))
            savePicture("catalog_select_session.png")

            mouseClick(find("openButton"))
            compare(range.session, sessions[3])
            mouseClick(find("nextButton"))
            mouseClick(find("previousButton"))
            compare(range.selectedShot, sessions[3].shots.get(0))
            savePicture("catalog_session_view.png")
        }
    }
}
