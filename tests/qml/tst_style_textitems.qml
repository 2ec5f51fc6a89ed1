import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import "StyleFonts.js" as StyleFonts

// The text item of radio, switch, swipe and menu items: hidden while the text is empty, aligned
// left whatever the direction of the text; and where the indicator goes without a text.
TestCase {
    id: testCase
    name: "StyleTextItems"
    width: 400
    height: 300
    visible: true
    when: windowShown

    property var originalFont

    Component { id: radioButton; RadioButton { width: 200 } }
    Component { id: radioDelegate; RadioDelegate { width: 200 } }
    Component { id: switchButton; Switch { width: 200 } }
    Component { id: switchDelegate; SwitchDelegate { width: 200 } }
    Component { id: swipeDelegate; SwipeDelegate { width: 200 } }
    Component { id: menuItem; MenuItem { width: 200; checkable: true; checked: true } }

    function initTestCase() {
        originalFont = app.style.font
        verify(StyleFonts.useGridUnit(16))
    }

    function cleanupTestCase() {
        app.style.font = originalFont
    }

    function controls() {
        return [
            { name: "RadioButton", component: radioButton },
            { name: "RadioDelegate", component: radioDelegate },
            { name: "Switch", component: switchButton },
            { name: "SwitchDelegate", component: switchDelegate },
            { name: "SwipeDelegate", component: swipeDelegate },
            { name: "MenuItem", component: menuItem }
        ]
    }

    function test_textItem_data() {
        var texts = [
            { name: "empty", text: "", shown: false },
            { name: "one blank", text: " ", shown: true },
            { name: "latin", text: "Auto", shown: true },
            { name: "right-to-left", text: "\u05e9\u05dc\u05d5\u05dd", shown: true }
        ]
        var rows = []
        var list = controls()
        for (var c = 0; c < list.length; ++c) {
            for (var t = 0; t < texts.length; ++t) {
                rows.push({ tag: list[c].name + ", " + texts[t].name, component: list[c].component,
                            text: texts[t].text, shown: texts[t].shown })
            }
        }
        return rows
    }

    function test_textItem(row) {
        var control = createTemporaryObject(row.component, testCase, { text: row.text })
        verify(control)
        compare(control.contentItem.visible, row.shown)
        compare(control.contentItem.horizontalAlignment, Text.AlignLeft)
        // Set explicitly, so a right-to-left text does not turn to the right.
        compare(control.contentItem.effectiveHorizontalAlignment, Text.AlignLeft)
    }

    // Without a text, a radio button, a switch and a switch delegate centre their indicator; a
    // radio delegate keeps it at the trailing edge. With a text it sits at its usual edge.
    function test_indicatorPlace_data() {
        return [
            { tag: "RadioButton without text", component: radioButton, text: "", place: "centre" },
            { tag: "RadioButton with text", component: radioButton, text: "50 Hz", place: "leading" },
            { tag: "Switch without text", component: switchButton, text: "", place: "centre" },
            { tag: "Switch with text", component: switchButton, text: "On", place: "leading" },
            { tag: "SwitchDelegate without text", component: switchDelegate, text: "", place: "centre" },
            { tag: "SwitchDelegate with text", component: switchDelegate, text: "On", place: "trailing" },
            { tag: "RadioDelegate without text", component: radioDelegate, text: "", place: "trailing" },
            { tag: "RadioDelegate with text", component: radioDelegate, text: "60 Hz", place: "trailing" }
        ]
    }

    function test_indicatorPlace(row) {
        var control = createTemporaryObject(row.component, testCase, { text: row.text })
        var indicator = control.indicator
        var expected = row.place === "centre" ? control.leftPadding + (control.availableWidth - indicator.width) / 2
                     : row.place === "leading" ? control.leftPadding
                     : control.width - indicator.width - control.rightPadding
        compare(indicator.x, expected)
        verify(row.place !== "centre" || indicator.x > control.leftPadding)
    }

    Text { id: naturalText; text: "50 Hz" }

    // After the metrics grow, a control at its implicit width still has room for its whole text:
    // the text item measures itself again when its paddings change.
    function test_textKeepsRoomAfterFontChange_data() {
        var rows = []
        var list = controls()
        for (var c = 0; c < list.length; ++c)
            rows.push({ tag: list[c].name, component: list[c].component })
        return rows
    }

    function test_textKeepsRoomAfterFontChange(row) {
        var control = createTemporaryObject(row.component, testCase, { text: "50 Hz" })
        control.width = Qt.binding(function() { return control.implicitWidth })
        verify(testHook.drawFrame(control), "the window drew a frame")
        verify(StyleFonts.useGridUnit(40))
        var text = control.contentItem
        compare(text.implicitWidth, text.leftPadding + text.rightPadding + naturalText.implicitWidth)
        verify(!text.truncated)
        verify(StyleFonts.useGridUnit(16))
        compare(text.implicitWidth, text.leftPadding + text.rightPadding + naturalText.implicitWidth)
        verify(!text.truncated)
    }

    // A checked checkable menu item without a text still shows its check mark and keeps its
    // size rule.
    function test_menuItemWithoutText() {
        var item = createTemporaryObject(menuItem, testCase, { text: "" })
        verify(item.indicator.visible)
        verify(!item.contentItem.visible)
        verify(item.implicitWidth >= 5 * app.style.gridUnit)
        verify(item.implicitHeight >= app.style.gridUnit)
        compare(item.implicitHeight, Math.max(app.style.gridUnit,
                                              Math.max(item.contentItem.implicitHeight, item.indicator.implicitHeight)
                                              + 2 * app.style.smallSpacing))
    }
}
