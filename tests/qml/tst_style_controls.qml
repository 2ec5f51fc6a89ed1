import QtQuick 2.13
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtTest 1.2

// The controls of the style from the abstract button to the item delegate, measured at known
// metrics: unless a case says otherwise the grid unit is 16, so spacing 8, small spacing 4,
// tiny spacing 1 and line width 2.
TestCase {
    id: testCase
    name: "StyleControls"
    when: windowShown
    visible: true
    width: 800
    height: 600

    StyleMetrics { id: metrics }

    Component { id: abstractButton; AbstractButton { padding: 3 } }
    Component { id: bareControl; Control { padding: 5 } }
    Component {
        id: control
        Control {
            padding: 5
            background: Item { implicitWidth: 30; implicitHeight: 10 }
            contentItem: Item { implicitWidth: 10; implicitHeight: 15 }
        }
    }
    Component { id: container; Container { padding: 5 } }
    Component { id: button; Button { text: "OK" } }
    Component { id: longButton; Button { text: "A label much wider than five grid units" } }
    Component { id: delayButton; DelayButton { text: "Hold"; width: 200 } }
    Component { id: busyIndicator; BusyIndicator { } }
    Component { id: checkBox; CheckBox { text: "Label" } }
    Component { id: checkDelegate; CheckDelegate { text: "Row" } }
    Component { id: comboBox; ComboBox { width: 200; model: ["One", "Two", "Three"] } }
    Component { id: bigComboBox; ComboBox { model: ["Large"]; font.pixelSize: 40 } }
    Component { id: mirroredComboBox; ComboBox { width: 200; model: ["One"]; LayoutMirroring.enabled: true } }
    Component { id: plainComboBox; ComboBox { width: 200; model: ["One"]; indicator.visible: false } }
    Component { id: dial; Dial { } }
    Component { id: buttonBox; DialogButtonBox { width: 300; standardButtons: DialogButtonBox.Ok } }
    Component { id: looseButtonBox; DialogButtonBox { standardButtons: DialogButtonBox.Ok } }
    Component { id: frame; Frame { } }
    Component { id: groupBox; GroupBox { } }
    Component { id: titledGroupBox; GroupBox { title: "Settings" } }
    Component { id: itemDelegate; ItemDelegate { text: "Row" } }

    function initTestCase() {
        metrics.save()
    }

    function cleanupTestCase() {
        metrics.restore()
    }

    function init() {
        verify(metrics.useGridUnit(16))
        compare(app.style.spacing, 8)
        compare(app.style.smallSpacing, 4)
        compare(app.style.tinySpacing, 1)
        compare(app.style.lineWidth, 2)
    }

    // "background.implicitWidth" read from `item`.
    function valueAt(item, path) {
        var parts = path.split(".")
        var value = item
        for (var i = 0; i < parts.length; ++i)
            value = value[parts[i]]
        return value
    }

    // Each expected value is a number or a function of the control.
    function compareAll(item, expect) {
        for (var path in expect) {
            var wanted = typeof expect[path] === "function" ? expect[path](item) : expect[path]
            compare(valueAt(item, path), wanted, path)
        }
    }

    function test_sizes_data() {
        return [
            { tag: "abstract button without content", c: abstractButton,
              expect: { implicitWidth: 6, implicitHeight: 6, baselineOffset: 0 } },
            { tag: "control without background or content", c: bareControl,
              expect: { implicitWidth: 10, implicitHeight: 10 } },
            { tag: "control takes the larger of background and content", c: control,
              expect: { implicitWidth: 30, implicitHeight: 25 } },
            { tag: "container without content", c: container,
              expect: { implicitWidth: 10, implicitHeight: 10 } },
            { tag: "button", c: button,
              expect: { topPadding: 4, bottomPadding: 4, leftPadding: 8, rightPadding: 8,
                        "background.implicitWidth": 80, "background.implicitHeight": 16,
                        implicitWidth: 80,
                        implicitHeight: function(c) { return Math.max(16, c.contentItem.implicitHeight + 8) } } },
            { tag: "button wider than its background", c: longButton,
              expect: { implicitWidth: function(c) { return c.contentItem.implicitWidth + 16 } } },
            { tag: "delay button", c: delayButton,
              expect: { topPadding: 4, bottomPadding: 4, leftPadding: 8, rightPadding: 8,
                        "background.implicitWidth": 80, "background.implicitHeight": 16,
                        implicitWidth: 80,
                        implicitHeight: function(c) { return Math.max(16, c.contentItem.implicitHeight + 8) } } },
            { tag: "busy indicator", c: busyIndicator,
              expect: { padding: 8, "contentItem.implicitWidth": 16, implicitWidth: 32, implicitHeight: 32 } },
            { tag: "check box", c: checkBox,
              expect: { padding: 4, spacing: 8, "indicator.width": 16, "indicator.height": 16,
                        implicitHeight: function(c) { return Math.max(c.contentItem.implicitHeight, 16) + 8 } } },
            // The delegate keeps the Default style's fixed indicator.
            { tag: "check delegate", c: checkDelegate,
              expect: { padding: 4, spacing: 8, "indicator.width": 28, "indicator.height": 28,
                        "background.implicitWidth": 80, "background.implicitHeight": 16,
                        implicitHeight: function(c) { return Math.max(16, Math.max(c.contentItem.implicitHeight, 28) + 8) } } },
            { tag: "combo box", c: comboBox,
              expect: { implicitHeight: 24, "indicator.width": 16, "indicator.height": 16,
                        "indicator.x": 184, leftPadding: 0, rightPadding: 16,
                        "contentItem.leftPadding": 4, "contentItem.rightPadding": 4,
                        "contentItem.width": 184, "background.implicitWidth": 80,
                        "popup.topMargin": 4, "popup.bottomMargin": 4 } },
            { tag: "combo box with a large font", c: bigComboBox,
              expect: { implicitHeight: 24 } },
            { tag: "mirrored combo box", c: mirroredComboBox,
              expect: { "indicator.x": 0, leftPadding: 16, rightPadding: 0, "contentItem.x": 16 } },
            { tag: "combo box with a hidden indicator", c: plainComboBox,
              expect: { leftPadding: 0, rightPadding: 0, "contentItem.x": 0, "contentItem.width": 200 } },
            { tag: "dial", c: dial,
              expect: { implicitWidth: 80, implicitHeight: 80, "handle.width": 8, "handle.height": 16 / 3 } },
            { tag: "dialog button box", c: buttonBox,
              expect: { padding: 4, spacing: 1,
                        "contentItem.implicitHeight": function(c) { return Math.max(16, c.itemAt(0).implicitHeight) },
                        implicitHeight: function(c) { return c.contentItem.implicitHeight + 8 },
                        "background.x": 1, "background.y": 1,
                        "background.width": 298,
                        "background.height": function(c) { return c.height - 2 } } },
            // Unconstrained, a lone button keeps its own width in a box twice as wide.
            { tag: "dialog button box of its own size", c: looseButtonBox,
              expect: { implicitWidth: function(c) { return 2 * c.itemAt(0).implicitWidth + 8 },
                        "contentItem.contentWidth": function(c) { return c.itemAt(0).implicitWidth } } },
            { tag: "frame", c: frame, expect: { padding: 8 } },
            { tag: "group box without a title", c: groupBox,
              expect: { padding: 8, spacing: 8, topPadding: 8, "background.y": 0 } },
            { tag: "group box with a title", c: titledGroupBox,
              expect: { topPadding: function(c) { return 8 + c.label.implicitHeight + 8 },
                        "background.y": function(c) { return c.label.implicitHeight + 8 },
                        "background.height": function(c) { return c.height - c.label.implicitHeight - 8 },
                        "label.x": 8, "label.horizontalAlignment": Text.AlignLeft } },
            { tag: "item delegate", c: itemDelegate,
              expect: { padding: 4, spacing: 8, "background.implicitWidth": 80, "background.implicitHeight": 16,
                        "contentItem.leftPadding": 0, "contentItem.rightPadding": 8,
                        implicitHeight: function(c) { return Math.max(16, c.contentItem.implicitHeight + 8) } } }
        ]
    }

    function test_sizes(data) {
        var item = createTemporaryObject(data.c, testCase)
        verify(item)
        compareAll(item, data.expect)
    }

    function test_checkBoxLabel_data() {
        return [
            { tag: "label right of the indicator", text: "Label", mirrored: false },
            { tag: "mirrored", text: "Label", mirrored: true },
            { tag: "no text", text: "", mirrored: false }
        ]
    }

    function test_checkBoxLabel(data) {
        var box = createTemporaryObject(checkBox, testCase, { text: data.text, width: 200 })
        box.LayoutMirroring.enabled = data.mirrored
        var indicator = box.indicator
        var label = box.contentItem
        compare(indicator.y, box.topPadding + (box.availableHeight - 16) / 2)
        if (!data.text) {
            compare(label.visible, false)
            compare(indicator.x, box.leftPadding + (box.availableWidth - 16) / 2)
        } else if (data.mirrored) {
            compare(indicator.x, 200 - 16 - 4)
            // The text ends 16 + 8 left of the indicator's right edge.
            compare(indicator.x + 16 - (label.x + label.width - label.rightPadding), 24)
            compare(label.leftPadding, 0)
        } else {
            compare(indicator.x, 4)
            compare(label.x + label.leftPadding - indicator.x, 24)
            compare(label.rightPadding, 0)
            compare(label.horizontalAlignment, Text.AlignLeft)
        }
    }

    function test_checkMarks_data() {
        return [
            { tag: "checked", state: Qt.Checked, mark: true, bar: false },
            { tag: "partially checked", state: Qt.PartiallyChecked, mark: false, bar: true },
            { tag: "unchecked", state: Qt.Unchecked, mark: false, bar: false }
        ]
    }

    function test_checkMarks(data) {
        var box = createTemporaryObject(checkBox, testCase, { tristate: true })
        box.checkState = data.state
        var mark = box.indicator.children[0]
        var bar = box.indicator.children[1]
        compare(mark.visible, data.mark)
        compare(bar.visible, data.bar)
        // The check image covers the whole box, drawn at its own size.
        compare(Qt.rect(mark.x, mark.y, mark.width, mark.height), Qt.rect(0, 0, 16, 16))
        compare(mark.sourceSize.width, 16)
        compare(mark.sourceSize.height, 16)
        tryCompare(mark, "status", Image.Ready)
        // The bar is spacing x line width, centred.
        compare(Qt.rect(bar.x, bar.y, bar.width, bar.height), Qt.rect(4, 7, 8, 2))
    }

    function test_flatButtonBackground_data() {
        return [
            { tag: "raised", flat: false, state: "", shown: true },
            { tag: "flat", flat: true, state: "", shown: false },
            { tag: "flat, down", flat: true, state: "down", shown: true },
            { tag: "flat, checked", flat: true, state: "checked", shown: true },
            { tag: "flat, highlighted", flat: true, state: "highlighted", shown: true }
        ]
    }

    function test_flatButtonBackground(data) {
        var b = createTemporaryObject(button, testCase, { flat: data.flat, checkable: true })
        if (data.state)
            b[data.state] = true
        compare(b.background.visible, data.shown)
    }

    function test_comboBoxPopup() {
        var box = createTemporaryObject(comboBox, testCase)
        var list = box.popup.contentItem
        verify(Qt.colorEqual(box.background.color, Default.buttonColor))
        compare(box.contentItem.readOnly, false)
        compare(list.model, null)
        compare(list.count, 0)

        box.popup.open()
        tryCompare(box.popup, "opened", true)
        verify(Qt.colorEqual(box.background.color, Default.buttonPressedColor))
        compare(box.contentItem.readOnly, true)
        compare(list.count, 3)
        // Every row is laid out in the list, as wide as the list.
        tryVerify(function() { return list.itemAtIndex(2) !== null })
        compare(list.itemAtIndex(0).width, list.width)
        // The current row in demi-bold, the others normal, both in the control's font.
        compare(list.itemAtIndex(0).font.weight, Font.DemiBold)
        var second = list.itemAtIndex(1)
        compare(second.font.weight, Font.Normal)
        compare(second.font.pointSize, box.font.pointSize)
        compare(second.font.family, box.font.family)

        box.popup.close()
        tryCompare(box.popup, "visible", false)
        verify(Qt.colorEqual(box.background.color, Default.buttonColor))
        compare(box.contentItem.readOnly, false)
        compare(list.model, null)
        compare(list.count, 0)
    }

    function test_editableComboBoxFrame_data() {
        return [
            { tag: "without focus", focus: false, color: Default.indicatorFrameColor, width: 1 },
            { tag: "with focus", focus: true, color: Default.focusColor, width: 2 }
        ]
    }

    function test_editableComboBoxFrame(data) {
        var box = createTemporaryObject(comboBox, testCase, { editable: true })
        if (data.focus)
            box.contentItem.forceActiveFocus()
        var frame = box.contentItem.background
        compare(frame.visible, true)
        verify(Qt.colorEqual(frame.border.color, data.color))
        compare(frame.border.width, data.width)
    }

    // Stopped, the spinner fades out over 250 ms and stays shown until the fade has ended; run
    // again, it shows at once and fades in. Read from the fade itself and from every value the
    // spinner's opacity took (each frame of the fade sets one), not from a poll, which a busy
    // machine may let fall before or after the fade.
    function test_busyIndicatorFadesOut() {
        var busy = createTemporaryObject(busyIndicator, testCase, { running: true })
        var spinner = busy.contentItem
        var fade = findChild(spinner, "fade")
        verify(fade, "the spinner's opacity has a fade")
        compare(fade.duration, 250)
        compare(spinner.visible, true)
        compare(spinner.opacity, 1)

        var taken = []
        var hiddenAt = []
        function opacityTaken() { taken.push(spinner.opacity) }
        function visibilityTaken() {
            if (!spinner.visible)
                hiddenAt.push(spinner.opacity)
        }
        spinner.opacityChanged.connect(opacityTaken)
        spinner.visibleChanged.connect(visibilityTaken)
        busy.running = false
        // A fade, not a jump: the spinner is as it was while the fade begins.
        compare(fade.running, true)
        compare(spinner.opacity, 1)
        compare(spinner.visible, true)
        tryCompare(fade, "running", false, 5000)
        spinner.opacityChanged.disconnect(opacityTaken)
        spinner.visibleChanged.disconnect(visibilityTaken)
        // Down to invisible, never back up on the way, and hidden only at its end.
        compare(spinner.opacity, 0)
        compare(spinner.visible, false)
        compare(taken[taken.length - 1], 0)
        for (var i = 1; i < taken.length; ++i)
            verify(taken[i] < taken[i - 1], "the opacity went " + taken.join(", "))
        compare(hiddenAt, [0])

        busy.running = true
        compare(spinner.visible, true)
        compare(fade.running, true)
        tryCompare(spinner, "opacity", 1, 5000)
        compare(spinner.visible, true)
    }

    function test_delayButtonLabel_data() {
        return [
            { tag: "no progress", progress: 0, unfilled: true, filled: false },
            { tag: "half", progress: 0.5, unfilled: true, filled: true },
            { tag: "full", progress: 1, unfilled: false, filled: true }
        ]
    }

    function test_delayButtonLabel(data) {
        var b = createTemporaryObject(delayButton, testCase)
        var label = findChild(b, "label")
        var filledLabel = findChild(b, "filledLabel")
        var unfilledPane = findChild(b, "unfilledPane")
        var filledPane = findChild(b, "filledPane")
        var restingX = label.mapToItem(b, 0, 0).x

        b.progress = data.progress
        compare(b.progress, data.progress)
        compare(unfilledPane.visible, data.unfilled)
        compare(filledPane.visible, data.filled)
        compare(unfilledPane.clip, data.progress > 0)
        compare(filledPane.clip, data.progress > 0)
        // The panes meet at the boundary and span the button.
        compare(filledPane.mapToItem(b, 0, 0).x, 0)
        compare(filledPane.width, data.progress * b.width)
        compare(unfilledPane.mapToItem(b, 0, 0).x, data.progress * b.width)
        compare(unfilledPane.width, (1 - data.progress) * b.width)
        // Both copies of the text stand where the label stood at rest.
        compare(label.mapToItem(b, 0, 0).x, restingX)
        compare(filledLabel.mapToItem(b, 0, 0).x, restingX)
        compare(label.width, b.availableWidth)
        verify(Qt.colorEqual(label.color, Default.textColor))
        verify(Qt.colorEqual(filledLabel.color, Default.textLightColor))
    }

    function test_dialHandle_data() {
        return [
            { tag: "minimum", value: 0, angle: -140 },
            { tag: "middle", value: 0.5, angle: 0 },
            { tag: "maximum", value: 1, angle: 140 }
        ]
    }

    function test_dialHandle(data) {
        var d = createTemporaryObject(dial, testCase, { value: data.value })
        compare(d.angle, data.angle)
        var ring = d.background
        var handle = d.handle
        // The handle stands on the ring, 0.4 of the ring's size from its centre less half its
        // own height, turned to the dial's angle.
        var radius = 0.4 * Math.min(ring.width, ring.height) - handle.height / 2
        var centre = handle.mapToItem(d, handle.width / 2, handle.height / 2)
        var rad = data.angle * Math.PI / 180
        fuzzyCompare(centre.x, ring.x + ring.width / 2 + radius * Math.sin(rad), 0.01)
        fuzzyCompare(centre.y, ring.y + ring.height / 2 - radius * Math.cos(rad), 0.01)
        tryCompare(handle, "status", Image.Ready)
        compare(handle.sourceSize.width, 8)
        compare(handle.sourceSize.height, 5)
    }

    Component {
        id: dialog
        Dialog { title: "Title"; width: 300; standardButtons: Dialog.Ok }
    }

    function test_insets_data() {
        return [
            { tag: "grid unit 16", gridUnit: 16, boxInset: 1 },
            { tag: "grid unit 32", gridUnit: 32, boxInset: 2 }
        ]
    }

    // A dialog button box's background inset follows the tiny spacing; a dialog's header keeps
    // its one-pixel inset whatever the metrics.
    function test_insets(data) {
        verify(metrics.useGridUnit(data.gridUnit))
        var box = createTemporaryObject(buttonBox, testCase)
        var background = box.background
        compare(Qt.rect(background.x, background.y, background.width, background.height),
                Qt.rect(data.boxInset, data.boxInset, box.width - 2 * data.boxInset, box.height - 2 * data.boxInset))

        var d = createTemporaryObject(dialog, testCase)
        d.open()
        tryCompare(d, "opened", true)
        compare(d.padding, app.style.smallSpacing)
        compare(d.header.padding, app.style.smallSpacing)
        compare(d.header.font.bold, true)
        compare(d.header.font.family, app.style.font.family)
        compare(d.header.font.pointSize, app.style.font.pointSize)
        var frame = d.header.background
        compare(Qt.rect(frame.x, frame.y, frame.width, frame.height),
                Qt.rect(1, 1, d.header.width - 2, d.header.height - 1))
        // One button: half the available width, at the right, inside the box and the dialog.
        var ok = d.footer.itemAt(0)
        compare(ok.width, d.footer.availableWidth / 2)
        compare(ok.mapToItem(d.footer, ok.width, 0).x, d.footer.width - d.footer.rightPadding)
        compare(ok.mapToItem(d.footer, 0, ok.height).y, d.footer.height - d.footer.bottomPadding)
        compare(d.footer.mapToItem(d.background, 0, d.footer.height).y, d.background.height)
    }

    Component { id: drawer; Drawer { width: 100; height: 200 } }

    function test_drawerEdge_data() {
        return [
            { tag: "left", edge: Qt.LeftEdge, line: Qt.rect(98, 0, 2, 200), paddings: [0, 1, 0, 0] },
            { tag: "right", edge: Qt.RightEdge, line: Qt.rect(0, 0, 2, 200), paddings: [1, 0, 0, 0] },
            { tag: "top", edge: Qt.TopEdge, line: Qt.rect(0, 198, 100, 2), paddings: [0, 0, 0, 1] },
            { tag: "bottom", edge: Qt.BottomEdge, line: Qt.rect(0, 0, 100, 2), paddings: [0, 0, 1, 0] }
        ]
    }

    // With a tiny spacing of 2 the edge line is 2 thick, while the padding on that side stays 1.
    function test_drawerEdge(data) {
        verify(metrics.useGridUnit(32))
        compare(app.style.tinySpacing, 2)
        var d = createTemporaryObject(drawer, testCase, { edge: data.edge })
        var line = d.background.children[0]
        compare(Qt.rect(line.x, line.y, line.width, line.height), data.line)
        compare([d.leftPadding, d.rightPadding, d.topPadding, d.bottomPadding], data.paddings)
    }

    function test_itemDelegateText_data() {
        return [
            { tag: "empty", text: "", mirrored: false, visible: false, alignment: Text.AlignLeft },
            { tag: "right-to-left text", text: "\u05e9\u05dc\u05d5\u05dd", mirrored: false, visible: true,
              alignment: Text.AlignLeft },
            { tag: "mirrored layout", text: "Row", mirrored: true, visible: true, alignment: Text.AlignRight }
        ]
    }

    function test_itemDelegateText(data) {
        var row = createTemporaryObject(itemDelegate, testCase, { text: data.text, width: 200 })
        row.LayoutMirroring.enabled = data.mirrored
        row.LayoutMirroring.childrenInherit = data.mirrored
        compare(row.contentItem.visible, data.visible)
        // The gap for an indicator stays on the indicator's side.
        compare(row.contentItem.leftPadding, data.mirrored ? 8 : 0)
        compare(row.contentItem.rightPadding, data.mirrored ? 0 : 8)
        compare(row.contentItem.effectiveHorizontalAlignment, data.alignment)
        compare(row.background.width, 200)
        compare(row.background.height, row.height)
    }

    Component {
        id: page
        Column {
            property alias button: button
            property alias checkBox: checkBox
            property alias comboBox: comboBox
            property alias busyIndicator: busyIndicator
            property alias dial: dial
            property alias delayButton: delayButton
            property alias buttonBox: buttonBox
            property alias twoButtonBox: twoButtonBox
            property alias itemDelegate: itemDelegate
            property alias checkDelegate: checkDelegate
            property alias frame: frame
            property alias groupBox: groupBox
            property alias fixedButton: fixedButton
            Button { id: button; text: "Button" }
            Button { id: fixedButton; text: "Own font"; font.pixelSize: 30 }
            CheckBox { id: checkBox; text: "Check" }
            ComboBox { id: comboBox; model: ["One"] }
            BusyIndicator { id: busyIndicator }
            Dial { id: dial }
            DelayButton { id: delayButton; text: "Delay" }
            DialogButtonBox { id: buttonBox; standardButtons: DialogButtonBox.Ok }
            DialogButtonBox { id: twoButtonBox; standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }
            ItemDelegate { id: itemDelegate; text: "Row" }
            CheckDelegate { id: checkDelegate; text: "Row" }
            Frame { id: frame }
            GroupBox { id: groupBox }
        }
    }

    function test_gridUnitResizesLiveControls_data() {
        return [
            { tag: "button background", item: "button", path: "background.implicitWidth", at16: 80, at32: 160 },
            { tag: "button padding", item: "button", path: "leftPadding", at16: 8, at32: 16 },
            { tag: "check indicator", item: "checkBox", path: "indicator.width", at16: 16, at32: 32 },
            { tag: "check mark", item: "checkBox", path: "indicator.children.0.sourceSize.width", at16: 16, at32: 32 },
            { tag: "combo box", item: "comboBox", path: "implicitHeight", at16: 24, at32: 48 },
            { tag: "combo box indicator", item: "comboBox", path: "rightPadding", at16: 16, at32: 32 },
            { tag: "busy indicator", item: "busyIndicator", path: "implicitWidth", at16: 32, at32: 64 },
            { tag: "dial", item: "dial", path: "implicitWidth", at16: 80, at32: 160 },
            { tag: "dial handle", item: "dial", path: "handle.width", at16: 8, at32: 16 },
            { tag: "delay button", item: "delayButton", path: "background.implicitWidth", at16: 80, at32: 160 },
            { tag: "dialog button box", item: "buttonBox", path: "background.implicitHeight", at16: 16, at32: 32 },
            { tag: "dialog button box inset", item: "buttonBox", path: "background.x", at16: 1, at32: 2 },
            { tag: "dialog button box, one button", item: "buttonBox", path: "implicitWidth", at16: 168, at32: 336 },
            // Two buttons of five grid units with a tiny spacing between them.
            { tag: "dialog button box, two buttons", item: "twoButtonBox", path: "implicitWidth", at16: 169, at32: 338 },
            { tag: "item delegate", item: "itemDelegate", path: "background.implicitHeight", at16: 16, at32: 32 },
            { tag: "check delegate", item: "checkDelegate", path: "background.implicitWidth", at16: 80, at32: 160 },
            { tag: "frame", item: "frame", path: "padding", at16: 8, at32: 16 },
            { tag: "group box", item: "groupBox", path: "topPadding", at16: 8, at32: 16 }
        ]
    }

    // The same instances take the new metrics: nothing is created again.
    function test_gridUnitResizesLiveControls(data) {
        var controls = createTemporaryObject(page, testCase)
        var item = controls[data.item]
        compare(valueAt(item, data.path), data.at16)
        verify(metrics.useGridUnit(32))
        verify(controls[data.item] === item)
        compare(valueAt(item, data.path), data.at32)
    }

    function test_fontFollowsTheApplicationFont_data() {
        return [
            { tag: "button", item: "button", follows: true },
            { tag: "combo box", item: "comboBox", follows: true },
            { tag: "delay button", item: "delayButton", follows: true },
            { tag: "item delegate", item: "itemDelegate", follows: true },
            { tag: "button with its own size", item: "fixedButton", follows: false }
        ]
    }

    function test_fontFollowsTheApplicationFont(data) {
        var controls = createTemporaryObject(page, testCase)
        var item = controls[data.item]
        verify(metrics.useGridUnit(32))
        if (data.follows) {
            compare(item.font.family, app.style.font.family)
            compare(item.font.pointSize, app.style.font.pointSize)
        } else {
            compare(item.font.pixelSize, 30)
        }
        // The text item draws in the control's font.
        var text = data.item === "delayButton" ? findChild(item, "label") : item.contentItem
        compare(text.font.pointSize, item.font.pointSize)
    }
}
