import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2

// A picture of every control of the style from the abstract button to the item delegate, in
// their main states, at two sizes of the main font: the same instances are drawn again after
// the font changes.
TestCase {
    id: testCase
    name: "StylePictures"
    when: windowShown
    visible: true
    width: 1100
    height: 760

    StyleMetrics { id: metrics }

    Component {
        id: sheet
        Rectangle {
            property alias combo: openCombo
            property alias drawer: drawer
            property alias dialog: dialog
            anchors.fill: parent
            color: "#ffffff"

            Column {
                x: 10; y: 10
                spacing: 10

                Row {
                    spacing: 10
                    Button { text: "Button" }
                    Button { text: "Highlighted"; highlighted: true }
                    Button { text: "Checked"; checkable: true; checked: true }
                    Button { text: "Flat"; flat: true }
                    Button { text: "Flat, checked"; flat: true; checkable: true; checked: true }
                    Button { text: "Disabled"; enabled: false }
                    Button { text: "Pressed"; down: true }
                }
                Row {
                    spacing: 10
                    CheckBox { text: "Check box" }
                    CheckBox { text: "Checked"; checked: true }
                    CheckBox { text: "Partial"; tristate: true; checkState: Qt.PartiallyChecked }
                    CheckBox { text: "Disabled"; enabled: false; checked: true }
                    CheckBox { }
                    CheckBox { text: "Pressed"; down: true; checked: true }
                }
                Row {
                    spacing: 10
                    CheckDelegate { text: "Check delegate"; checked: true }
                    CheckDelegate { text: "Pressed"; down: true }
                    ItemDelegate { text: "Item delegate" }
                    ItemDelegate { text: "Highlighted"; highlighted: true }
                    ItemDelegate { text: "Pressed"; down: true }
                }
                Row {
                    spacing: 10
                    BusyIndicator { running: true }
                    Dial { value: 0.3 }
                    Dial { value: 0.8; enabled: false }
                    DelayButton { text: "Delay button"; progress: 0.5 }
                    DelayButton { text: "Done"; progress: 1 }
                }
                Row {
                    spacing: 10
                    Frame { Text { text: "In a frame" } }
                    GroupBox { title: "Group box"; Text { text: "Grouped content" } }
                    GroupBox { Text { text: "Untitled group" } }
                }
                Row {
                    spacing: 10
                    DialogButtonBox { standardButtons: DialogButtonBox.Ok }
                    DialogButtonBox { standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }
                }
                Row {
                    spacing: 10
                    ComboBox { model: ["Combo box", "Two"] }
                    ComboBox { editable: true; model: ["Editable", "Two"] }
                    ComboBox { model: ["Disabled"]; enabled: false }
                    ComboBox { id: openCombo; width: 8 * app.style.gridUnit
                               model: ["Open", "Second row", "Third row"]; currentIndex: 1 }
                }
            }

            Dialog {
                id: dialog
                x: 430; y: 620
                width: 300
                title: "Dialog"
                standardButtons: Dialog.Ok | Dialog.Cancel
                closePolicy: Popup.NoAutoClose
                Text { text: "The content of a dialog." }
            }

            Drawer {
                id: drawer
                edge: Qt.RightEdge
                width: 120
                height: parent.height
                modal: false
                interactive: false
                Text { x: 10; y: 10; text: "Drawer" }
            }
        }
    }

    function initTestCase() {
        metrics.save()
    }

    function cleanupTestCase() {
        metrics.restore()
    }

    function test_picture() {
        var page = createTemporaryObject(sheet, testCase)
        page.combo.popup.open()
        page.dialog.open()
        page.drawer.open()
        tryCompare(page.drawer, "position", 1)
        tryCompare(page.combo.popup, "opened", true)
        tryCompare(page.dialog, "opened", true)
        var folder = testHook.outputFolder
        var sizes = [12, 20]
        for (var i = 0; i < sizes.length; ++i) {
            metrics.usePixelSize(sizes[i])
            verify(testHook.drawFrame(page), "the window drew a frame")
            var image = grabImage(testCase)
            compare(image.width, testCase.width)
            image.save(folder + "/style_controls_" + sizes[i] + "px.png")
        }
    }
}
