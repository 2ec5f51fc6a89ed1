import QtQuick 2.9
import QtQuick.Controls 2.3
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/qml/shared"
import "TestUtil.js" as Util

Item {
    id: root
    width: 500
    height: 300

    // The way the preferences page uses it: bound to a stored colour, storing what is accepted.
    Component {
        id: buttonComponent
        ColorButton {
            property color stored: "#ff0000"
            x: 10
            y: 10
            text: "Breach"
            color: stored
            onAccepted: stored = color
        }
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }

    TestCase {
        name: "ColorButton"
        when: windowShown

        function create(properties) {
            var button = createTemporaryObject(buttonComponent, root, properties)
            acceptedSpy.clear()
            acceptedSpy.target = button
            return button
        }

        function label(button) {
            return Util.findFirst(button.contentItem, function(node) { return node.elide === Text.ElideRight })
        }

        function swatch(button) {
            return Util.findByName(button.contentItem, "swatch")
        }

        function openDialog(button) {
            mouseClick(button)
            tryCompare(button.dialog, "visible", true)
            compare(button.dialog.title, button.text)
            compare(button.dialog.showAlphaChannel, false)
            compare(button.dialog.modality, Qt.WindowModal)
        }

        function test_choice_data() {
            return [
                { tag: "accepted", chosen: "#00ff00", accept: true, color: "#00ff00", signals: 1 },
                { tag: "cancelled", chosen: "#00ff00", accept: false, color: "#ff0000", signals: 0 }
            ]
        }

        function test_choice(data) {
            var button = create()
            openDialog(button)
            compare(button.dialog.currentColor, "#ff0000")
            button.dialog.currentColor = data.chosen
            if (data.accept)
                button.dialog.accept()
            else
                button.dialog.reject()
            tryCompare(button.dialog, "visible", false)
            compare(acceptedSpy.count, data.signals)
            compare(button.color, data.color)
            compare(swatch(button).color, data.color)
            compare(button.stored, data.color)
        }

        // The user's binding survives a choice: a later change of the stored colour shows.
        function test_bindingStaysAfterAChoice() {
            var button = create()
            openDialog(button)
            button.dialog.currentColor = "#00ff00"
            button.dialog.accept()
            tryCompare(button.dialog, "visible", false)
            button.stored = "#0000ff"
            compare(button.color, "#0000ff")
            compare(swatch(button).color, "#0000ff")
        }

        function test_swatchIsOneLineHighAndTwiceAsWide() {
            var button = create()
            compare(swatch(button).height, label(button).implicitHeight)
            compare(swatch(button).width, 2 * label(button).implicitHeight)
            var height = swatch(button).height
            button.font.pixelSize = 40
            verify(swatch(button).height > height)
            compare(swatch(button).width, 2 * swatch(button).height)
        }

        function test_looks_data() {
            return [
                { tag: "plain", focus: false, enabled: true, caption: "#353637", opacity: 1, frame: 0 },
                { tag: "keyboard focus", focus: true, enabled: true, caption: "#0066ff", opacity: 1, frame: 1 },
                { tag: "disabled", focus: false, enabled: false, caption: "#353637", opacity: 0.3, frame: 0 }
            ]
        }

        function test_looks(data) {
            var button = create({ enabled: data.enabled })
            // The colour dialogs of other tests may have taken the window's focus.
            root.Window.window.requestActivate()
            tryVerify(function() { return root.Window.active })
            if (data.focus)
                button.forceActiveFocus(Qt.TabFocusReason)
            tryCompare(button, "visualFocus", data.focus)
            compare(label(button).color, data.caption)
            compare(label(button).opacity, data.opacity)
            compare(swatch(button).border.width, data.frame)
            compare(swatch(button).border.color, "#0066ff")
            compare(swatch(button).opacity, 1)
        }

        // Captions are rarely a whole number of pixels wide; with room to spare none is cut.
        function test_captionWithRoomIsWhole_data() {
            return [
                { tag: "Target background", text: "Target background" },
                { tag: "Target 'White'", text: "Target 'White'" },
                { tag: "Trace", text: "Trace" },
                { tag: "Aimpoint", text: "Aimpoint" }
            ]
        }

        function test_captionWithRoomIsWhole(data) {
            var button = create({ text: data.text, width: 400 })
            button.font.pointSize = 12
            verify(label(button).implicitWidth + swatch(button).width < button.availableWidth)
            compare(label(button).truncated, false)
        }

        function test_longCaptionIsCut() {
            var button = create({ text: "A very long caption for a colour of the target picture",
                                  width: 150 })
            var swatchWidth = 2 * label(button).implicitHeight
            verify(label(button).truncated)
            compare(swatch(button).width, swatchWidth)
            verify(swatch(button).x + swatch(button).width <= button.availableWidth + 1)
        }
    }
}
