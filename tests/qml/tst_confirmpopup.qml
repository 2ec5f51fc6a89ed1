import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/qml/shared"
import "TestUtil.js" as Util

// The main window in small: pop-ups created on demand go into appWindow.contentItem.
Item {
    id: appWindow
    width: 800
    height: 600

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: confirmComponent
        ConfirmPopup {}
    }

    Component {
        id: buttonComponent
        ButtonWithConfirmPopup {
            x: 10
            y: 10
        }
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }

    TestCase {
        name: "ConfirmPopup"
        when: windowShown

        // Keys reach the pop-up once the window has taken the focus (later under load).
        function waitForKeyboard(popup) {
            var acceptButton = Util.findByName(popup.contentItem, "acceptButton")
            tryVerify(function() { return acceptButton.activeFocus })
        }

        function confirmPopups() {
            return Util.findAll(content, function(node) { return node.objectName === "confirmPopup" })
        }

        function openQuestion(message) {
            var popup = createTemporaryObject(confirmComponent, content, { message: message })
            acceptedSpy.clear()
            rejectedSpy.clear()
            acceptedSpy.target = popup
            rejectedSpy.target = popup
            popup.open()
            tryCompare(popup, "opened", true)
            waitForKeyboard(popup)
            return popup
        }

        function test_eachWayOfClosing_data() {
            return [
                { tag: "accept button", how: "accept", accepted: 1, rejected: 0 },
                { tag: "reject button", how: "reject", accepted: 0, rejected: 1 },
                { tag: "space on the focused accept button", how: "space", accepted: 1, rejected: 0 },
                { tag: "tab to reject, space", how: "tabSpace", accepted: 0, rejected: 1 },
                { tag: "escape", how: "escape", accepted: 0, rejected: 1 },
                { tag: "press outside", how: "outside", accepted: 0, rejected: 1 },
                { tag: "closed from outside", how: "close", accepted: 0, rejected: 1 }
            ]
        }

        function test_eachWayOfClosing(data) {
            var popup = openQuestion("Delete everything?")
            switch (data.how) {
            case "accept": mouseClick(Util.findByName(popup.contentItem, "acceptButton")); break
            case "reject": mouseClick(Util.findByName(popup.contentItem, "rejectButton")); break
            case "space": keyClick(Qt.Key_Space); break
            case "tabSpace": keyClick(Qt.Key_Tab); keyClick(Qt.Key_Space); break
            case "escape": keyClick(Qt.Key_Escape); break
            case "outside": mouseClick(content, 5, 5); break
            case "close": popup.close(); break
            }
            tryCompare(popup, "visible", false)
            compare(acceptedSpy.count, data.accepted)
            compare(rejectedSpy.count, data.rejected)
        }

        function test_acceptedWhileStillOpen() {
            var popup = openQuestion("Quit?")
            var openWhenAccepted
            popup.accepted.connect(function() { openWhenAccepted = popup.visible })
            popup.accept()
            compare(openWhenAccepted, true)
            tryCompare(popup, "visible", false)
        }

        function test_reopeningCountsADismissalAgain() {
            var popup = openQuestion("Restart the session?")
            popup.accept()
            tryCompare(popup, "visible", false)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.buttonClicked, false)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(acceptedSpy.count, 1)
            compare(rejectedSpy.count, 1)
        }

        function test_messageBox_data() {
            var text = "A question that goes on and on. "
            for (var i = 0; i < 4; ++i)
                text += text
            return [
                { tag: "short", message: "Quit?", wraps: false },
                { tag: "longer than half the window", message: text, wraps: true },
                { tag: "markup shown as typed", message: "<b>Anna</b> & <i>Bob</i>", wraps: false }
            ]
        }

        function test_messageBox(data) {
            var popup = openQuestion(data.message)
            var label = Util.findByName(popup.contentItem, "message")
            var box = label.parent
            verify(box.width <= appWindow.width / 2)
            verify(box.height <= appWindow.height / 2)
            if (data.wraps) {
                compare(box.width, appWindow.width / 2)
                verify(label.lineCount > 1)
            } else {
                fuzzyCompare(box.width, label.implicitWidth, 1)
                fuzzyCompare(box.height, label.implicitHeight, 1)
                compare(label.lineCount, 1)
            }
            compare(label.textFormat, Text.PlainText)
            popup.close()
        }

        function test_buttonOpensOneQuestion() {
            var button = createTemporaryObject(buttonComponent, content,
                                               { text: "Delete", message: "Delete the session?" })
            acceptedSpy.clear()
            acceptedSpy.target = button
            for (var i = 0; i < 3; ++i) {
                mouseClick(button)
                tryCompare(button.popup, "opened", true)
                waitForKeyboard(button.popup)
                keyClick(Qt.Key_Escape)
                tryCompare(button.popup, "visible", false)
            }
            compare(confirmPopups().length, 1)
            compare(acceptedSpy.count, 0)
        }

        function test_buttonPassesOnlyAcceptance_data() {
            return [
                { tag: "accepted", button: "acceptButton", accepted: 1 },
                { tag: "rejected", button: "rejectButton", accepted: 0 }
            ]
        }

        function test_buttonPassesOnlyAcceptance(data) {
            var button = createTemporaryObject(buttonComponent, content,
                                               { text: "Delete", message: "Delete the session?" })
            acceptedSpy.clear()
            acceptedSpy.target = button
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            mouseClick(Util.findByName(button.popup.contentItem, data.button))
            tryCompare(button.popup, "visible", false)
            compare(acceptedSpy.count, data.accepted)
        }

        function test_buttonTextsReachTheQuestion() {
            var button = createTemporaryObject(buttonComponent, content,
                                               { text: "Delete", message: "Delete the session?" })
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            var acceptButton = Util.findByName(button.popup.contentItem, "acceptButton")
            compare(acceptButton.text, "Delete")
            compare(Util.findByName(button.popup.contentItem, "rejectButton").text, "Cancel")
            compare(Util.findByName(button.popup.contentItem, "message").text, "Delete the session?")
            button.text = "Remove"
            compare(acceptButton.text, "Remove")
            button.acceptText = "Yes, remove"
            compare(acceptButton.text, "Yes, remove")
            button.popup.close()
        }

        // The question is a child of the window: it must not outlive its button.
        function test_questionGoesWithItsButton() {
            var button = createTemporaryObject(buttonComponent, content,
                                               { text: "Delete", message: "Delete the session?" })
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            var popup = button.popup
            compare(confirmPopups().length, 1)
            button.destroy()
            tryCompare(popup, "visible", false)
            tryVerify(function() { return confirmPopups().length === 0 })
        }
    }
}
