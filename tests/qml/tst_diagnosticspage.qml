import QtQuick 2.9
import QtTest 1.2
import Velko 1.0
import "qrc:/qml"
import "TestUtil.js" as Util

// The device diagnostics and event log page against the real application object.
Item {
    id: appWindow
    width: 900
    height: 800

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        Diagnostics {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "DiagnosticsPage"
        when: windowShown

        property var page: null

        function cleanup() {
            testHook.setLogTime(new Date(NaN))
            page = null
        }

        function openPage() {
            page = createTemporaryObject(pageComponent, content)
            waitForRendering(page)
            return page
        }

        function logList() { return Util.findByName(page, "logList") }

        // The delegate of a log row, made once the list shows it.
        function logRow(index) {
            var list = logList()
            list.positionViewAtIndex(index, ListView.Contain)
            var row = null
            tryVerify(function() {
                row = Util.findFirst(list.contentItem, function(node) {
                    return node.objectName === "logRow" && node.logitem === app.log.items.get(index)
                })
                return row !== null
            })
            return row
        }

        function test_levelColours_data() {
            return [
                { tag: "info", level: "info", color: "#000000" },
                { tag: "warning", level: "warning", color: "#0000ff" },
                { tag: "error", level: "error", color: "#ff0000" }
            ]
        }

        function test_levelColours(data) {
            openPage()
            app.log[data.level]("An entry of level " + data.tag)
            var row = logRow(app.log.items.count - 1)
            var message = Util.findByName(row, "message")
            compare(message.text, "An entry of level " + data.tag)
            compare(message.color, data.color)
        }

        // Outside text is shown as it is, never as markup or a link.
        function test_messagesArePlainText() {
            openPage()
            var text = "Shooter <b>Anna</b> & <a href=\"file:///etc/passwd\">file</a>"
            app.log.error(text)
            var message = Util.findByName(logRow(app.log.items.count - 1), "message")
            compare(message.text, text)
            compare(message.textFormat, Text.PlainText)
            compare(message.linkAt(message.width / 2, message.height / 2), "")
        }

        // Sections by the UTC date of the entries, in the entries' order.
        function test_sections() {
            openPage()
            testHook.setLogTime(new Date(Date.UTC(2031, 2, 4, 23, 59, 30)))
            app.log.info("Before midnight")
            testHook.setLogTime(new Date(Date.UTC(2031, 2, 5, 0, 0, 30)))
            app.log.info("After midnight")
            app.log.warning("Later the same day")
            var list = logList()
            var last = app.log.items.count - 1
            logRow(last)
            compare(Util.findByName(logRow(last - 2), "time").text, "23:59:30")
            compare(Util.findByName(logRow(last - 1), "time").text, "00:00:30")
            var headers = Util.findAll(list.contentItem, function(node) {
                return node.objectName === "logSection" && node.visible
            }).map(function(node) { return node.text })
            verify(headers.indexOf("2031-03-04") >= 0, headers)
            verify(headers.indexOf("2031-03-05") >= 0, headers)
            compare(headers.filter(function(h) { return h === "2031-03-05" }).length, 1)
        }

        function test_longMessageWraps() {
            openPage()
            app.log.info("short")
            var shortRow = logRow(app.log.items.count - 1)
            var timeWidth = Util.findByName(shortRow, "time").width
            var text = "A long message that goes on. "
            for (var i = 0; i < 5; ++i)
                text += text
            app.log.info(text)
            var row = logRow(app.log.items.count - 1)
            var message = Util.findByName(row, "message")
            verify(message.lineCount > 1)
            verify(message.x + message.width <= row.width)
            compare(Util.findByName(row, "time").width, timeWidth)
        }

        // The list follows new entries until the user picks one.
        function test_currentRow() {
            openPage()
            var list = logList()
            app.log.info("first")
            app.log.info("second")
            compare(list.currentIndex, app.log.items.count - 1)
            app.log.info("third")
            compare(list.currentIndex, app.log.items.count - 1)
            var picked = app.log.items.count - 2
            var row = logRow(picked)
            mouseClick(row)
            compare(list.currentIndex, picked)
            verify(row.highlighted)
            app.log.info("fourth")
            compare(list.currentIndex, picked)
            verify(list.currentItem === row)
        }
    }
}
