import QtQuick 2.9
import QtTest 1.2
import Velko 1.0
import "qrc:/qml"
import "qrc:/qml/Links.js" as Links
import "TestUtil.js" as Util

// The about page: its two views, the hidden diagnostics recording and the support link.
Item {
    id: appWindow
    width: 1000
    height: 700

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        AboutMode {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "AboutMode"
        when: windowShown

        property var page: null

        function init() {
            app.diagnosticMode = false
            testHook.takeOpenedUrls()
        }

        function cleanup() {
            if (app.diagnostics.active)
                app.diagnostics.stopAndSave("file://" + testHook.scratchPath("about cleanup"))
            app.diagnosticMode = false
            page = null
        }

        function openPage(diagnostic) {
            app.diagnosticMode = diagnostic
            page = createTemporaryObject(pageComponent, content)
            verify(testHook.drawFrame(page), "the window drew a frame")
            return page
        }

        function find(name) {
            return Util.findByName(page, name)
        }

        function clickIcon(times) {
            var area = find("recordingClickArea")
            for (var i = 0; i < times; ++i)
                mouseClick(area)
        }

        // The recorder's buttons, once laid out: they appear with the recording.
        function recorderButton(name) {
            var button = find(name)
            var above = find("closeDiagnosticsButton")
            tryVerify(function() {
                return Util.isShown(button)
                        && button.mapToItem(page, 0, 0).y > above.mapToItem(page, 0, above.height).y
            })
            return button
        }

        function saveDialog() {
            return Util.findFirst(page, function(node) { return node.objectName === "saveDialog" })
        }

        function test_views_data() {
            return [
                { tag: "about", diagnostic: false, shown: ["diagnosticsButton"],
                  absent: ["closeDiagnosticsButton", "stopLogButton", "testThroughputButton", "diagnostics"] },
                { tag: "diagnostic", diagnostic: true, shown: ["closeDiagnosticsButton", "diagnostics"],
                  absent: ["diagnosticsButton"] }
            ]
        }

        function test_views(data) {
            openPage(data.diagnostic)
            for (var i = 0; i < data.shown.length; ++i)
                verify(find(data.shown[i]), data.shown[i])
            for (var j = 0; j < data.absent.length; ++j)
                compare(find(data.absent[j]), null, data.absent[j])
            compare(find("versionLabel").text, "VELKO Tarno version " + app.applicationVersion)
            compare(find("buildLabel").text, app.gitDateTime + " (" + app.gitCommit + ")")
        }

        function test_buttonsSwitchTheView() {
            openPage(false)
            mouseClick(find("diagnosticsButton"))
            compare(app.diagnosticMode, true)
            tryVerify(function() { return find("closeDiagnosticsButton") !== null })
            mouseClick(find("closeDiagnosticsButton"))
            compare(app.diagnosticMode, false)
            tryVerify(function() { return find("diagnosticsButton") !== null })
        }

        function test_tenClicksStartARecordingThatIsSaved() {
            openPage(true)
            clickIcon(9)
            compare(app.diagnostics.active, false)
            verify(!Util.isShown(find("stopLogButton")))
            clickIcon(1)
            compare(app.diagnostics.active, true)
            recorderButton("stopLogButton")
            recorderButton("testThroughputButton")

            // Another ten clicks while it records change nothing.
            clickIcon(10)
            compare(app.diagnostics.active, true)
            compare(app.diagnostics.error, false)

            mouseClick(recorderButton("testThroughputButton"))
            mouseClick(recorderButton("stopLogButton"))
            var dialog = saveDialog()
            tryCompare(dialog, "visible", true)
            compare(dialog.title, "Save LOG as")
            compare(dialog.nameFilters, ["VELKO files (*.velko-diag)"])
            compare(dialog.defaultSuffix, "velko-diag")
            var path = testHook.scratchPath("about recording")
            dialog.currentFile = "file://" + path
            dialog.accept()
            compare(app.diagnostics.active, false)
            verify(testHook.fileExists(path + ".velko-diag"))
            verify(!Util.isShown(find("stopLogButton")))
        }

        function test_cancelledSaveKeepsRecording() {
            openPage(true)
            clickIcon(10)
            compare(app.diagnostics.active, true)
            mouseClick(recorderButton("stopLogButton"))
            var dialog = saveDialog()
            tryCompare(dialog, "visible", true)
            dialog.reject()
            compare(app.diagnostics.active, true)
        }

        // The count starts afresh each time the diagnostic view is made.
        function test_countRestartsWithTheView() {
            openPage(true)
            clickIcon(9)
            mouseClick(find("closeDiagnosticsButton"))
            mouseClick(find("diagnosticsButton"))
            tryVerify(function() { return find("recordingClickArea") !== null })
            clickIcon(9)
            compare(app.diagnostics.active, false)
            clickIcon(1)
            compare(app.diagnostics.active, true)
        }

        function test_supportLinkOpensOnClick() {
            openPage(false)
            var label = find("supportLabel")
            compare(label.text, "Check for support and updates <a href=\"" + app.applicationSupportUrl
                    + "\">" + app.applicationSupportHost + "</a>")
            var y = label.height / 2
            var x = label.width - 1
            while (x > 0 && label.linkAt(x, y) === "")
                --x
            verify(x > 0)
            mouseMove(label, x, y)
            compare(testHook.takeOpenedUrls(), [])
            mouseClick(label, x, y)
            compare(testHook.takeOpenedUrls(), [app.applicationSupportUrl.toString()])
            mouseClick(label, 1, y)
            compare(testHook.takeOpenedUrls(), [])
        }

        // Links in texts open only as web addresses.
        function test_onlyWebLinksOpen_data() {
            return [
                { tag: "http", link: "http://www.velko.example/a", opens: true },
                { tag: "https", link: "https://www.velko.example/support?x=1", opens: true },
                { tag: "capital scheme", link: "HTTPS://WWW.VELKO.EXAMPLE", opens: true },
                { tag: "file", link: "file:///etc/passwd", opens: false },
                { tag: "script", link: "javascript:alert(1)", opens: false },
                { tag: "mail", link: "mailto:someone@velko.example", opens: false },
                { tag: "ftp", link: "ftp://files.velko.example/", opens: false },
                { tag: "data", link: "data:text/html,<b>x</b>", opens: false },
                { tag: "relative", link: "support.html", opens: false },
                { tag: "leading blank", link: " http://www.velko.example", opens: false },
                { tag: "empty", link: "", opens: false }
            ]
        }

        function test_onlyWebLinksOpen(data) {
            compare(Links.open(data.link), data.opens)
            compare(testHook.takeOpenedUrls().length, data.opens ? 1 : 0)
        }
    }
}
