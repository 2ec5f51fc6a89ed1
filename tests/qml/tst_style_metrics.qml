import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtTest 1.2
import "StyleFonts.js" as StyleFonts

// Sizes, paddings and offsets of the style's controls as bindings on the display metrics: the
// same instances are checked at the test font and again after the font has changed.
TestCase {
    id: testCase
    name: "StyleMetrics"
    width: 800
    height: 600
    visible: true
    when: windowShown

    property var originalFont

    RadioButton { id: radioButton; text: "Radio" }
    RadioDelegate { id: radioDelegate; text: "Radio" }
    Switch { id: switchControl; text: "Switch" }
    SwitchDelegate { id: switchDelegate; text: "Switch" }
    SwipeDelegate { id: swipeDelegate; text: "Swipe" }
    Slider { id: slider }
    Slider { id: verticalSlider; orientation: Qt.Vertical }
    RangeSlider { id: rangeSlider; first.value: 0.25; second.value: 0.75 }
    RangeSlider { id: verticalRangeSlider; orientation: Qt.Vertical }
    ProgressBar { id: progressBar; value: 0.5 }
    SpinBox { id: spinBox }
    RoundButton { id: roundButton }
    ToolButton { id: toolButton }
    ToolButton { id: textToolButton; text: "Tool" }
    TabBar {
        id: tabBar
        TabButton { id: tabButton; text: "Tab" }
        TabButton { text: "Other" }
    }
    Menu {
        id: menu
        MenuItem { id: menuItem; text: "Item" }
        MenuSeparator { id: menuSeparator }
    }
    Label { id: label; text: "Label" }
    Label { id: demiBoldLabel; text: "Label"; font: app.style.fontWithWeight(app.style.font, Font.DemiBold) }
    Tumbler { id: tumbler; model: 10 }
    PageIndicator { id: pageIndicator; count: 3 }
    Pane { id: pane; Item { implicitWidth: 10; implicitHeight: 10 } }
    Popup { id: popup; Item { implicitWidth: 10; implicitHeight: 10 } }
    ToolBar { id: toolBar }
    ToolSeparator { id: toolSeparator; orientation: Qt.Horizontal }
    ToolSeparator { id: verticalToolSeparator; orientation: Qt.Vertical }
    Item {
        y: 200
        width: 100
        height: 40
        ToolTip { id: toolTip; text: "Tip" }
    }
    SwipeView { id: swipeView; width: 100; height: 100 }
    ListView { id: plainListView }
    ScrollBar { id: scrollBar; interactive: true }
    ScrollBar { id: staticScrollBar; interactive: false }
    ScrollIndicator { id: scrollIndicator }
    TextField { id: textField }
    TextArea { id: textArea }

    function initTestCase() {
        originalFont = app.style.font
    }

    function cleanupTestCase() {
        app.style.font = originalFont
    }

    function useGridUnit(unit) {
        verify(StyleFonts.useGridUnit(unit), "no test font has a grid unit of " + unit)
    }

    // Each row: the control and, as a function of the metrics, the value at each path.
    function bindingRows() {
        return [
            { tag: "RadioIndicator", item: radioButton.indicator, expected: function(s) { return {
                implicitWidth: s.gridUnit, implicitHeight: s.gridUnit, radius: s.gridUnit / 2,
                "children.0.width": s.gridUnit - s.smallSpacing,
                "children.0.height": s.gridUnit - s.smallSpacing,
                "children.0.radius": (s.gridUnit - s.smallSpacing) / 2,
                "children.0.x": s.smallSpacing / 2, "children.0.y": s.smallSpacing / 2 } } },
            { tag: "RadioButton", item: radioButton, expected: function(s) { return {
                padding: s.smallSpacing, spacing: s.smallSpacing,
                "contentItem.leftPadding": s.gridUnit + s.smallSpacing } } },
            { tag: "RadioDelegate", item: radioDelegate, expected: function(s) { return {
                padding: s.smallSpacing, spacing: s.spacing,
                "indicator.implicitWidth": s.gridUnit,
                "contentItem.rightPadding": s.gridUnit + s.spacing,
                "background.implicitWidth": 5 * s.gridUnit, "background.implicitHeight": s.gridUnit } } },
            { tag: "SwitchIndicator", item: switchControl.indicator, expected: function(s) { return {
                implicitWidth: 2 * s.gridUnit, implicitHeight: s.gridUnit,
                "children.0.width": 2 * s.gridUnit, "children.0.height": s.gridUnit / 2,
                "children.0.radius": s.gridUnit / 4, "children.0.y": s.gridUnit / 4,
                "children.1.width": s.gridUnit, "children.1.height": s.gridUnit,
                "children.1.radius": s.gridUnit / 2 } } },
            { tag: "Switch", item: switchControl, expected: function(s) { return {
                padding: s.smallSpacing, spacing: s.smallSpacing } } },
            { tag: "SwitchDelegate", item: switchDelegate, expected: function(s) { return {
                padding: s.smallSpacing, spacing: s.spacing,
                "indicator.implicitWidth": 2 * s.gridUnit,
                "background.implicitWidth": 5 * s.gridUnit, "background.implicitHeight": s.gridUnit } } },
            { tag: "SwipeDelegate", item: swipeDelegate, expected: function(s) { return {
                padding: s.smallSpacing, spacing: s.smallSpacing } } },
            { tag: "Slider", item: slider, expected: function(s) { return {
                padding: s.smallSpacing,
                "handle.implicitWidth": s.gridUnit, "handle.implicitHeight": s.gridUnit,
                "background.implicitWidth": 10 * s.gridUnit, "background.implicitHeight": s.smallSpacing,
                "background.radius": s.smallSpacing / 2 } } },
            { tag: "Slider, vertical", item: verticalSlider, expected: function(s) { return {
                "background.implicitWidth": s.smallSpacing, "background.implicitHeight": 10 * s.gridUnit } } },
            { tag: "RangeSlider", item: rangeSlider, expected: function(s) { return {
                padding: s.smallSpacing,
                "first.handle.implicitWidth": s.gridUnit, "first.handle.implicitHeight": s.gridUnit,
                "second.handle.implicitWidth": s.gridUnit, "second.handle.implicitHeight": s.gridUnit,
                "background.implicitWidth": 10 * s.gridUnit, "background.implicitHeight": s.smallSpacing,
                "background.radius": s.smallSpacing / 2,
                // The stretch between the handles keeps its fixed thickness.
                "background.children.0.height": 6, "background.children.0.y": 0 } } },
            { tag: "RangeSlider, vertical", item: verticalRangeSlider, expected: function(s) { return {
                "background.implicitWidth": s.smallSpacing, "background.implicitHeight": 10 * s.gridUnit,
                "background.children.0.width": 6 } } },
            { tag: "ProgressBar", item: progressBar, expected: function(s) { return {
                "contentItem.implicitWidth": 5 * s.gridUnit, "contentItem.implicitHeight": s.spacing,
                "background.implicitWidth": 5 * s.gridUnit, "background.implicitHeight": s.spacing,
                "background.height": s.spacing } } },
            { tag: "SpinBox", item: spinBox, expected: function(s) { return {
                padding: s.smallSpacing,
                leftPadding: s.smallSpacing + 1.5 * s.gridUnit, rightPadding: s.smallSpacing + 1.5 * s.gridUnit,
                "contentItem.children.0.x": -s.smallSpacing - 1, "contentItem.children.0.y": -s.smallSpacing,
                "up.indicator.implicitWidth": 1.5 * s.gridUnit, "up.indicator.implicitHeight": 1.5 * s.gridUnit,
                "up.indicator.children.0.height": s.lineWidth, "up.indicator.children.1.width": s.lineWidth,
                "down.indicator.implicitWidth": 1.5 * s.gridUnit, "down.indicator.implicitHeight": 1.5 * s.gridUnit,
                "down.indicator.children.0.height": s.lineWidth,
                "background.implicitWidth": 5 * s.gridUnit } } },
            { tag: "RoundButton", item: roundButton, expected: function(s) { return {
                padding: s.smallSpacing,
                "background.implicitWidth": s.gridUnit, "background.implicitHeight": s.gridUnit } } },
            { tag: "ToolButton", item: toolButton, expected: function(s) { return {
                padding: s.spacing,
                "background.implicitWidth": s.gridUnit, "background.implicitHeight": s.gridUnit } } },
            { tag: "TabButton", item: tabButton, expected: function(s) { return {
                padding: s.spacing, "background.implicitHeight": s.gridUnit } } },
            { tag: "TabBar", item: tabBar, expected: function(s) { return {
                spacing: s.tinySpacing, "contentItem.spacing": s.tinySpacing } } },
            { tag: "Label", item: label, expected: function(s) { return {
                "font.family": s.font.family, "font.pixelSize": s.font.pixelSize } } },
            { tag: "Label, demi-bold through the style", item: demiBoldLabel, expected: function(s) { return {
                "font.family": s.font.family, "font.pixelSize": s.font.pixelSize, "font.weight": Font.DemiBold } } },
            { tag: "Menu", item: menu, expected: function(s) { return {
                "background.implicitWidth": 5 * s.gridUnit, "background.implicitHeight": s.gridUnit } } },
            { tag: "MenuItem", item: menuItem, expected: function(s) { return {
                padding: s.smallSpacing,
                "background.implicitWidth": 5 * s.gridUnit, "background.implicitHeight": s.gridUnit,
                "background.x": s.tinySpacing, "background.y": s.tinySpacing,
                "background.width": menuItem.width - 2 * s.tinySpacing,
                "background.height": menuItem.height - 2 * s.tinySpacing } } },
            { tag: "MenuSeparator", item: menuSeparator, expected: function(s) { return {
                padding: 2 * s.tinySpacing, topPadding: 6 * s.tinySpacing, bottomPadding: 6 * s.tinySpacing,
                "contentItem.implicitWidth": 5 * s.gridUnit, "contentItem.implicitHeight": s.tinySpacing } } },
            { tag: "Tumbler", item: tumbler, expected: function(s) { return {
                implicitWidth: 2 * s.gridUnit, implicitHeight: 5 * s.gridUnit } } },
            { tag: "PageIndicator", item: pageIndicator, expected: function(s) { return {
                padding: s.smallSpacing, spacing: s.smallSpacing,
                // three dots of a small spacing with a small spacing between them
                "contentItem.implicitWidth": 5 * s.smallSpacing, "contentItem.implicitHeight": s.smallSpacing } } },
            { tag: "Pane", item: pane, expected: function(s) { return { padding: s.spacing } } },
            { tag: "Popup", item: popup, expected: function(s) { return { padding: s.spacing } } },
            { tag: "ToolBar", item: toolBar, expected: function(s) { return { "background.implicitHeight": s.gridUnit } } },
            { tag: "ToolSeparator", item: toolSeparator, expected: function(s) { return {
                leftPadding: s.tinySpacing, rightPadding: s.tinySpacing,
                topPadding: s.smallSpacing, bottomPadding: s.smallSpacing,
                "contentItem.implicitWidth": s.gridUnit, "contentItem.implicitHeight": s.tinySpacing } } },
            { tag: "ToolSeparator, vertical", item: verticalToolSeparator, expected: function(s) { return {
                leftPadding: s.smallSpacing, rightPadding: s.smallSpacing,
                topPadding: s.tinySpacing, bottomPadding: s.tinySpacing,
                "contentItem.implicitWidth": s.tinySpacing, "contentItem.implicitHeight": s.gridUnit } } },
            { tag: "ToolTip", item: toolTip, open: true, expected: function(s) { return {
                y: -toolTip.implicitHeight - s.smallSpacing / 2, x: (100 - toolTip.implicitWidth) / 2,
                margins: s.smallSpacing, padding: s.smallSpacing } } },
            { tag: "SwipeView", item: swipeView, expected: function(s) { return {
                "contentItem.maximumFlickVelocity": plainListView.maximumFlickVelocity } } },
            { tag: "ScrollBar", item: scrollBar, expected: function(s) { return {
                padding: 2, "contentItem.implicitWidth": s.smallSpacing, "contentItem.implicitHeight": s.smallSpacing } } },
            { tag: "ScrollBar, not interactive", item: staticScrollBar, expected: function(s) { return {
                "contentItem.implicitWidth": s.lineWidth, "contentItem.implicitHeight": s.lineWidth } } },
            { tag: "ScrollIndicator", item: scrollIndicator, expected: function(s) { return {
                padding: 2, "contentItem.implicitWidth": s.lineWidth, "contentItem.implicitHeight": s.lineWidth } } },
            { tag: "TextField", item: textField, expected: function(s) { return {
                padding: s.smallSpacing, leftPadding: s.smallSpacing,
                "background.implicitWidth": 8 * s.gridUnit, "background.implicitHeight": s.gridUnit } } },
            { tag: "TextArea", item: textArea, expected: function(s) { return {
                padding: s.smallSpacing, leftPadding: s.smallSpacing,
                "background.implicitWidth": 8 * s.gridUnit,
                "background.implicitHeight": s.gridUnit + 2 * s.smallSpacing } } }
        ]
    }

    // Every row at the test font (grid unit 16), then again after switching to a font of grid
    // unit 32, on the same instances: nothing is created again.
    function test_metricBindings_data() {
        var rows = []
        var fonts = [16, 32]
        for (var f = 0; f < fonts.length; ++f) {
            var table = bindingRows()
            for (var i = 0; i < table.length; ++i) {
                var row = table[i]
                row.gridUnit = fonts[f]
                row.tag = row.tag + " @" + fonts[f]
                rows.push(row)
            }
        }
        return rows
    }

    function test_metricBindings(row) {
        useGridUnit(row.gridUnit)
        // A pop-up reports the position its binding gives only while it is open.
        if (row.open)
            row.item.open()
        var expected = row.expected(app.style)
        for (var path in expected)
            compare(StyleFonts.valueAt(row.item, path), expected[path], path)
        if (row.open)
            row.item.close()
    }

    // Sizes that follow from the metrics together with the Default style's rules, at grid unit 16
    // (line width 2, tiny spacing 1, small spacing 4, spacing 8).
    function test_sizesAtGridUnit16_data() {
        return [
            { tag: "slider", item: slider, expected: { implicitWidth: 160, implicitHeight: 24 } },
            { tag: "vertical slider", item: verticalSlider, expected: { implicitWidth: 24, implicitHeight: 160 } },
            { tag: "progress bar", item: progressBar, expected: { implicitWidth: 80, implicitHeight: 8 } },
            { tag: "spin box buttons", item: spinBox, expected: {
                "up.indicator.width": 24, "up.indicator.children.0.width": 8, "up.indicator.children.1.height": 8,
                "down.indicator.width": 24, "down.indicator.children.0.width": 8 } },
            { tag: "round button without text", item: roundButton, expected: { implicitWidth: 16 } },
            { tag: "tool button without text", item: toolButton, expected: { implicitWidth: 16 } },
            { tag: "radio delegate background", item: radioDelegate, expected: {
                "background.implicitWidth": 80, "background.implicitHeight": 16 } },
            { tag: "switch indicator", item: switchControl.indicator, expected: {
                implicitWidth: 32, implicitHeight: 16, "children.0.height": 8, "children.0.radius": 4,
                "children.1.radius": 8 } },
            // its separator, 5 grid units and 2 tiny spacings each side, is the widest item
            { tag: "menu", item: menu, expected: { implicitWidth: 84 } },
            { tag: "menu separator", item: menuSeparator, expected: { implicitWidth: 84, implicitHeight: 13 } },
            { tag: "tumbler", item: tumbler, expected: { implicitWidth: 32, implicitHeight: 80, "contentItem.delegateHeight": 16 } },
            { tag: "page indicator", item: pageIndicator, expected: { implicitWidth: 28, implicitHeight: 12 } },
            { tag: "tool separator", item: toolSeparator, expected: { implicitWidth: 18, implicitHeight: 9 } },
            { tag: "vertical tool separator", item: verticalToolSeparator, expected: { implicitWidth: 9, implicitHeight: 18 } },
            { tag: "pane", item: pane, expected: { implicitWidth: 26, implicitHeight: 26 } },
            { tag: "scroll indicator", item: scrollIndicator, expected: { implicitWidth: 6, implicitHeight: 6 } },
            { tag: "scroll bar", item: scrollBar, expected: { implicitWidth: 8 } },
            { tag: "text field background", item: textField, expected: {
                "background.implicitWidth": 128, "background.implicitHeight": 16 } },
            { tag: "text area background", item: textArea, expected: {
                "background.implicitWidth": 128, "background.implicitHeight": 24 } }
        ]
    }

    function test_sizesAtGridUnit16(row) {
        useGridUnit(16)
        compare(app.style.lineWidth, 2)
        compare(app.style.tinySpacing, 1)
        for (var path in row.expected)
            compare(StyleFonts.valueAt(row.item, path), row.expected[path], path)
    }

    // Implicit sizes that depend on the text: never below the background, else the text plus
    // the paddings.
    function test_textDrivenSizes() {
        useGridUnit(16)
        compare(textToolButton.implicitWidth, Math.max(16, textToolButton.contentItem.implicitWidth + 16))
        compare(textToolButton.implicitHeight, Math.max(16, textToolButton.contentItem.implicitHeight + 16))
        compare(tabButton.implicitWidth, tabButton.contentItem.implicitWidth + 16)
        verify(tabButton.implicitHeight > 16)
        compare(spinBox.implicitWidth, Math.max(80, spinBox.contentItem.implicitWidth + 56))
        compare(spinBox.implicitHeight, Math.max(24, spinBox.contentItem.implicitHeight + 8))
        // A field grows taller than its background once its text and paddings need more.
        verify(textField.contentHeight + 8 > 16)
        compare(textField.implicitHeight, textField.contentHeight + 8)
    }

    // The bar is as high as its tallest tab, so that each tab keeps room for its text.
    function test_tabBarFitsItsTabs() {
        useGridUnit(16)
        var tallest = Math.max(tabBar.itemAt(0).implicitHeight, tabBar.itemAt(1).implicitHeight)
        verify(tallest > 16)
        compare(tabBar.implicitHeight, tallest)
        compare(tabButton.height, tallest)
        compare(tabButton.contentItem.height, tabButton.contentItem.implicitHeight)
        compare(tabBar.itemAt(1).x, tabButton.width + 1)
    }

    Component {
        id: longMenuComponent
        Menu {
            MenuItem { text: "Short" }
            MenuItem { text: "An item whose text is far wider than five grid units" }
        }
    }

    function test_menuFitsItsWidestItem() {
        useGridUnit(16)
        var longMenu = createTemporaryObject(longMenuComponent, testCase)
        var wide = longMenu.itemAt(1)
        verify(wide.implicitWidth > 80)
        compare(longMenu.implicitWidth, wide.implicitWidth)
        compare(longMenu.itemAt(0).width, wide.implicitWidth)
    }

    function test_switchHandleSlides() {
        useGridUnit(16)
        var handle = switchControl.indicator.children[1]
        switchControl.checked = false
        tryCompare(handle, "x", 0)
        switchControl.checked = true
        tryCompare(handle, "x", 16)
        switchControl.checked = false
        tryCompare(handle, "x", 0)
    }

    // An odd small spacing (grid unit 14 gives 3) raises the tip by a fractional 1.5 pixels.
    function test_toolTipOddSmallSpacing() {
        useGridUnit(14)
        compare(app.style.smallSpacing, 3)
        toolTip.open()
        compare(toolTip.y, -toolTip.implicitHeight - 1.5)
        compare(toolTip.padding, 3)
        toolTip.close()
    }

    // Metric floors at the smallest fonts: paddings never below 2, lines never below 1.
    function test_smallestFont() {
        useGridUnit(4)
        compare(pane.padding, 2)
        compare(popup.padding, 2)
        compare(toolTip.padding, 2)
        compare(toolTip.margins, 2)
        compare(toolSeparator.contentItem.implicitHeight, 1)
        compare(slider.background.implicitHeight, 2)
        compare(slider.background.radius, 1)
        compare(slider.handle.implicitWidth, 4)
        compare(progressBar.background.height, 2)
        compare(spinBox.up.indicator.children[0].height, 1)
        compare(scrollIndicator.contentItem.implicitWidth, 1)
    }

    Component {
        id: toolButtonComponent
        ToolButton { text: "Mode" }
    }

    function test_toolButtonBackground_data() {
        return [
            { tag: "plain", properties: {}, visible: false },
            { tag: "checked", properties: { checkable: true, checked: true }, visible: true },
            { tag: "highlighted", properties: { highlighted: true }, visible: true },
            { tag: "checked, disabled", properties: { checkable: true, checked: true, enabled: false }, visible: false },
            { tag: "pressed", properties: {}, press: true, visible: true }
        ]
    }

    function test_toolButtonBackground(row) {
        var button = createTemporaryObject(toolButtonComponent, testCase, row.properties)
        verify(button)
        if (row.press)
            mousePress(button)
        compare(button.background.visible, row.visible)
        if (row.press)
            mouseRelease(button)
    }

    Component {
        id: focusSpinBoxComponent
        SpinBox { }
    }

    // The focus frame's sides lie one pixel inside the two buttons and its top on the control's
    // top edge, whatever padding the page gives the spin box.
    function test_spinBoxFocusFrame_data() {
        return [
            { tag: "style padding", properties: {} },
            { tag: "page padding 10", properties: { padding: 10 } },
            { tag: "page padding 0", properties: { padding: 0 } }
        ]
    }

    function test_spinBoxFocusFrame(row) {
        useGridUnit(16)
        var box = createTemporaryObject(focusSpinBoxComponent, testCase, row.properties)
        box.forceActiveFocus()
        var frame = box.contentItem.children[0]
        verify(frame.visible)
        var topLeft = frame.mapToItem(box, 0, 0)
        compare(topLeft.x, box.down.indicator.width - 1)
        compare(topLeft.y, 0)
        compare(topLeft.x + frame.width, box.width - box.up.indicator.width + 1)
        compare(frame.height, box.height)
    }

    Component {
        id: textAreaComponent
        TextArea { }
    }

    function test_textAreaFrame_data() {
        return [
            { tag: "focused", focus: true, enabled: true, border: 2, borderColor: Default.focusColor, color: Default.backgroundColor },
            { tag: "unfocused", focus: false, enabled: true, border: 1, borderColor: Default.disabledLightColor, color: Default.backgroundColor },
            { tag: "disabled", focus: false, enabled: false, border: 1, borderColor: "transparent", color: Default.indicatorFrameDisabledColor }
        ]
    }

    function test_textAreaFrame(row) {
        var area = createTemporaryObject(textAreaComponent, testCase, { enabled: row.enabled })
        if (row.focus)
            area.forceActiveFocus()
        compare(area.activeFocus, row.focus)
        compare(area.background.border.width, row.border)
        verify(Qt.colorEqual(area.background.border.color, row.borderColor), "border colour " + area.background.border.color)
        verify(Qt.colorEqual(area.background.color, row.color), "fill " + area.background.color)
    }

    Rectangle {
        id: textAreaSheet
        y: 300
        width: 300
        height: 80
        color: "white"
        TextArea { id: paintedArea; text: "Text" }
    }

    // The leftmost column with a dark pixel inside the text area, inside its frame.
    function firstTextColumn(image, area) {
        for (var x = 2; x < area.width - 2; ++x) {
            for (var y = 2; y < area.height - 2; ++y) {
                if (image.pixel(x, y).r < 0.5)
                    return x
            }
        }
        return -1
    }

    // The text is drawn at the new left padding after the font, and with it the paddings, changed.
    function test_textAreaRedrawsAtNewPadding_data() {
        return [ { tag: "28 to 16", from: 28, to: 16 }, { tag: "16 to 40", from: 16, to: 40 } ]
    }

    function textStartsAtPadding() {
        // grabImage() crops the window at the item's position in its parent: grab the sheet, a
        // child of the test case, in whose corner the text area lies.
        var column = firstTextColumn(grabImage(textAreaSheet), paintedArea)
        return column >= paintedArea.leftPadding && column <= paintedArea.leftPadding + 3
    }

    function test_textAreaRedrawsAtNewPadding(row) {
        useGridUnit(row.from)
        tryVerify(textStartsAtPadding, 2000, "text at the padding of grid unit " + row.from)
        useGridUnit(row.to)
        tryVerify(textStartsAtPadding, 2000, "text at the padding of grid unit " + row.to)
    }

    SignalSpy {
        id: activeSpy
        signalName: "activeChanged"
    }

    Component {
        id: indicatorListComponent
        ListView {
            width: 100
            height: 100
            delegate: Item { width: 100; height: 30 }
            ScrollIndicator.vertical: ScrollIndicator { active: true }
        }
    }

    // Nearly every list declares its indicator active: it must stay shown while the content
    // overflows, and not be drawn at all once everything fits.
    function test_activeScrollIndicatorStays() {
        var list = createTemporaryObject(indicatorListComponent, testCase, { model: 10 })
        var indicator = list.ScrollIndicator.vertical
        activeSpy.target = indicator
        activeSpy.clear()
        tryVerify(function() { return indicator.size < 1.0 })
        verify(testHook.drawFrame(list), "the window drew a frame")
        compare(indicator.contentItem.opacity, 0.75)
        // The pause and fade start only when the indicator leaves its active state: it never
        // left it, and no fade runs.
        compare(activeSpy.count, 0)
        compare(indicator.contentItem.state, "active")
        verify(!indicator.contentItem.transitions[0].running)
        compare(indicator.contentItem.opacity, 0.75)
        verify(indicator.contentItem.visible)
        list.model = 2
        tryCompare(indicator, "size", 1.0)
        verify(!indicator.contentItem.visible)
    }
}
