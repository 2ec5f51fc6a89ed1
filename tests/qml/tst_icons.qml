import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/qml/shared"
import "TestUtil.js" as Util

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: iconComponent
        Icon { source: "qrc:/images/velko_logo_48px.svg" }
    }
    Component {
        id: toolButtonComponent
        ImageToolButton { source: "qrc:/images/velko_logo_48px.svg" }
    }
    Component {
        id: barsComponent
        Row {
            property alias horizontal: horizontal
            property alias vertical: vertical
            HorizontalBar { id: horizontal; width: 50 }
            VerticalBar { id: vertical; height: 50 }
        }
    }

    TestCase {
        name: "Icons"
        when: windowShown

        property int iconSize

        function init() {
            iconSize = app.style.iconSize
        }

        function cleanup() {
            app.style.iconSize = iconSize
        }

        // Every picture follows the icon size and is rendered at the screen's pixel height.
        function test_followsIconSize_data() {
            return [ { tag: "icon", component: iconComponent },
                     { tag: "image tool button", component: toolButtonComponent } ]
        }

        function test_followsIconSize(data) {
            var item = createTemporaryObject(data.component, root)
            var image = Util.findFirst(item, function(node) { return node.sourceSize !== undefined })
            compare(image.height, app.style.iconSize)
            compare(image.sourceSize.height, app.style.iconSize * app.style.devicePixelRatio)
            var larger = app.style.iconSize + 10
            app.style.iconSize = larger
            compare(item.implicitHeight, larger)
            compare(image.height, larger)
            compare(image.sourceSize.height, larger * app.style.devicePixelRatio)
            tryCompare(image, "status", Image.Ready)
            compare(image.paintedHeight, larger)
        }

        function test_buttonLooks_data() {
            return [
                { tag: "plain", enabled: true, checked: false, highlighted: false,
                  imageOpacity: 1, background: false },
                { tag: "checked", enabled: true, checked: true, highlighted: false,
                  imageOpacity: 1, background: true },
                { tag: "highlighted", enabled: true, checked: false, highlighted: true,
                  imageOpacity: 1, background: true },
                { tag: "disabled", enabled: false, checked: false, highlighted: false,
                  imageOpacity: 0.3, background: false },
                { tag: "disabled checked", enabled: false, checked: true, highlighted: false,
                  imageOpacity: 1, background: false },
                { tag: "disabled highlighted", enabled: false, checked: false, highlighted: true,
                  imageOpacity: 1, background: false }
            ]
        }

        function test_buttonLooks(data) {
            var button = createTemporaryObject(toolButtonComponent, root, {
                enabled: data.enabled, checkable: true, checked: data.checked,
                highlighted: data.highlighted })
            compare(Util.findByName(button, "image").opacity, data.imageOpacity)
            compare(button.background.visible, data.background)
            compare(button.width, app.style.iconSize)
            compare(button.height, app.style.iconSize)
        }

        function test_pressShowsBackground() {
            var button = createTemporaryObject(toolButtonComponent, root)
            verify(!button.background.visible)
            mousePress(button)
            verify(button.background.visible)
            compare(button.background.opacity, 1)
            mouseRelease(button)
            verify(!button.background.visible)
        }

        function test_toolTipOnlyWithText_data() {
            return [ { tag: "no text", text: "", tip: false },
                     { tag: "text", text: "Display the window in full screen", tip: true } ]
        }

        function test_toolTipOnlyWithText(data) {
            var button = createTemporaryObject(toolButtonComponent, root, { text: data.text })
            compare(button.hoverEnabled, data.tip)
            compare(button.ToolTip.timeout, app.style.tooltipTimeout)
            mouseMove(button, button.width / 2, button.height / 2)
            if (data.tip) {
                tryCompare(button.ToolTip.toolTip, "visible", true)
                compare(button.ToolTip.toolTip.text, data.text)
            } else {
                verify(!button.hovered)
                verify(!button.ToolTip.toolTip.visible)
            }
            mouseMove(root, 0, root.height - 1)
        }

        function test_separatorsAreOneLineWide() {
            var bars = createTemporaryObject(barsComponent, root)
            verify(app.style.lineWidth >= 1)
            compare(bars.horizontal.height, app.style.lineWidth)
            compare(bars.horizontal.width, 50)
            compare(bars.vertical.width, app.style.lineWidth)
            compare(bars.vertical.height, 50)
        }
    }
}
