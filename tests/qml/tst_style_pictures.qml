import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import "StyleFonts.js" as StyleFonts

// One picture of every control of the style at two font sizes, written into the test output
// folder, to be looked at: it shows faults that no size check names.
TestCase {
    id: testCase
    name: "StylePictures"
    width: 1400
    height: 1100
    visible: true
    when: windowShown

    property var originalFont

    Rectangle {
        id: sheet
        width: testCase.width
        height: flow.height + 2 * flow.y
        color: "#d6d2d0"

        Flow {
            id: flow
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 10

            StyleSample {
                title: "Radio"
                Column {
                    RadioButton { text: "Auto"; checked: true }
                    RadioButton { text: "50 Hz" }
                    RadioButton { text: "60 Hz"; enabled: false }
                    RadioButton { }
                }
            }
            StyleSample {
                title: "RadioDelegate"
                Column {
                    RadioDelegate { text: "Checked"; checked: true }
                    RadioDelegate { text: "Highlighted"; highlighted: true }
                    RadioDelegate { text: "Disabled"; enabled: false }
                }
            }
            StyleSample {
                title: "Switch"
                Column {
                    Switch { text: "On"; checked: true }
                    Switch { text: "Off" }
                    Switch { text: "Disabled"; enabled: false; checked: true }
                    Switch { }
                }
            }
            StyleSample {
                title: "SwitchDelegate / SwipeDelegate"
                Column {
                    SwitchDelegate { text: "Delegate"; checked: true }
                    SwitchDelegate { text: "Highlighted"; highlighted: true }
                    SwipeDelegate { text: "Swipe delegate"; width: 200 }
                    SwipeDelegate { text: "Highlighted"; highlighted: true; width: 200 }
                }
            }
            StyleSample {
                title: "Slider / RangeSlider"
                Row {
                    spacing: 10
                    Column {
                        Slider { value: 0.3 }
                        Slider { value: 0.6; enabled: false }
                        RangeSlider { first.value: 0.2; second.value: 0.7 }
                    }
                    Slider { orientation: Qt.Vertical; value: 0.4; height: 150 }
                    RangeSlider { orientation: Qt.Vertical; first.value: 0.3; second.value: 0.8; height: 150 }
                }
            }
            StyleSample {
                title: "ProgressBar"
                Column {
                    spacing: 6
                    ProgressBar { value: 0.0 }
                    ProgressBar { value: 0.4 }
                    ProgressBar { value: 1.0 }
                }
            }
            StyleSample {
                title: "SpinBox"
                Column {
                    spacing: 6
                    SpinBox { value: 42 }
                    SpinBox { id: focusedSpinBox; value: 7; editable: true }
                    SpinBox { value: 3; enabled: false }
                }
            }
            StyleSample {
                title: "RoundButton / ToolButton"
                Row {
                    spacing: 6
                    RoundButton { text: "+" }
                    RoundButton { text: "OK"; highlighted: true }
                    RoundButton { text: "-"; enabled: false }
                    ToolButton { text: "Shooting"; checkable: true; checked: true }
                    ToolButton { text: "Preferences" }
                    ToolButton { text: "About"; enabled: false }
                }
            }
            StyleSample {
                title: "TabBar / TabButton"
                TabBar {
                    currentIndex: 1
                    TabButton { text: "First" }
                    TabButton { text: "Second" }
                    TabButton { text: "Third" }
                }
            }
            StyleSample {
                title: "MenuItem / MenuSeparator"
                Column {
                    MenuItem { text: "Open" }
                    MenuItem { text: "Checked"; checkable: true; checked: true }
                    MenuSeparator { }
                    MenuItem { text: "Disabled"; enabled: false }
                }
            }
            StyleSample {
                title: "Menu (open)"
                Item {
                    id: menuAnchor
                    implicitWidth: menu.implicitWidth
                    implicitHeight: menu.implicitHeight
                    Menu {
                        id: menu
                        modal: false
                        closePolicy: Popup.NoAutoClose
                        MenuItem { text: "Replay" }
                        MenuItem { text: "Auto replay"; checkable: true; checked: true }
                        MenuSeparator { }
                        MenuItem { text: "Delete" }
                    }
                }
            }
            StyleSample {
                title: "Label"
                Column {
                    Label { text: "Label in the interface font" }
                    Label { text: "Demi-bold label"; font: app.style.fontWithWeight(app.style.font, Font.DemiBold) }
                    Label { text: "<a href=\"x\">Link</a> in a label"; textFormat: Text.RichText }
                }
            }
            StyleSample {
                title: "Tumbler / PageIndicator"
                Row {
                    spacing: 10
                    Tumbler { model: 10; currentIndex: 3 }
                    PageIndicator { count: 4; currentIndex: 1; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            StyleSample {
                title: "Page / Pane"
                Row {
                    spacing: 10
                    Page {
                        width: 160
                        height: 100
                        header: ToolBar { Label { text: "Page header"; anchors.centerIn: parent } }
                        Label { text: "Page content" }
                    }
                    Pane {
                        Label { text: "Pane content" }
                    }
                }
            }
            StyleSample {
                title: "ToolBar / ToolSeparator"
                ToolBar {
                    Row {
                        ToolButton { text: "One" }
                        ToolSeparator { }
                        ToolButton { text: "Two" }
                    }
                }
            }
            StyleSample {
                title: "Popup / ToolTip (open)"
                Item {
                    implicitWidth: 220
                    implicitHeight: popup.implicitHeight + tipAnchor.height + 60
                    Popup {
                        id: popup
                        modal: false
                        closePolicy: Popup.NoAutoClose
                        Label { text: "Pop-up content" }
                    }
                    Rectangle {
                        id: tipAnchor
                        y: popup.implicitHeight + 50
                        width: 120
                        height: 20
                        color: "#bdbebf"
                        ToolTip { id: toolTip; text: "Tool tip"; timeout: -1 }
                    }
                }
            }
            StyleSample {
                title: "StackView / SwipeView"
                Row {
                    spacing: 10
                    StackView {
                        width: 120
                        height: 60
                        initialItem: Rectangle { color: "#f0f6ff"; Label { text: "Stack item"; anchors.centerIn: parent } }
                    }
                    SwipeView {
                        width: 120
                        height: 60
                        clip: true
                        Label { text: "Swipe page 1" }
                        Label { text: "Swipe page 2" }
                    }
                }
            }
            StyleSample {
                title: "ScrollBar / ScrollIndicator / ScrollView"
                Row {
                    spacing: 10
                    ListView {
                        width: 120
                        height: 100
                        clip: true
                        model: 20
                        delegate: Label { text: "Row " + index }
                        ScrollIndicator.vertical: ScrollIndicator { active: true }
                    }
                    ListView {
                        width: 120
                        height: 100
                        clip: true
                        model: 20
                        delegate: Label { text: "Row " + index }
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                    }
                    ScrollView {
                        width: 120
                        height: 100
                        clip: true
                        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
                        Label { text: "Scroll view with a long line\nand\nmany\nlines\nof\ntext\nto\nscroll" }
                    }
                }
            }
            StyleSample {
                title: "TextField / TextArea"
                Column {
                    spacing: 6
                    TextField { placeholderText: "Shooter name" }
                    TextField { text: "Entered text" }
                    TextField { text: "Disabled"; enabled: false }
                    TextArea { text: "Text area\nwith two lines" }
                    TextArea { placeholderText: "Empty text area" }
                }
            }
        }
    }

    function initTestCase() {
        originalFont = app.style.font
        // Focus frames show only in the active window.
        sheet.Window.window.requestActivate()
        tryCompare(sheet.Window.window, "active", true)
    }

    function cleanupTestCase() {
        menu.close()
        popup.close()
        toolTip.close()
        app.style.font = originalFont
    }

    function test_pictures_data() {
        return [
            { tag: "grid unit 16", gridUnit: 16 },
            { tag: "grid unit 28", gridUnit: 28 }
        ]
    }

    function test_pictures(row) {
        verify(StyleFonts.useGridUnit(row.gridUnit))
        testHook.takeWarnings()
        menu.open()
        popup.open()
        toolTip.open()
        focusedSpinBox.forceActiveFocus()
        // Past the opening transitions.
        tryCompare(menu, "opened", true)
        tryCompare(popup, "opened", true)
        tryCompare(toolTip, "opened", true)
        verify(testHook.drawFrame(sheet), "the window drew a frame")
        var image = grabImage(sheet)
        compare(image.width, sheet.width)
        compare(image.height, Math.min(sheet.height, testCase.height))
        image.save(testHook.outputFolder + "/style_controls_gu" + row.gridUnit + ".png")
        compare(testHook.takeWarnings().join("\n"), "")
    }
}
