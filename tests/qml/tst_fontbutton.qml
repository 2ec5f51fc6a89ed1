import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/qml/shared"
import "TestUtil.js" as Util

Item {
    id: root
    width: 1000
    height: 800

    Component {
        id: buttonComponent
        FontButton {
            x: 10
            y: 10
        }
    }

    TextField {
        id: elsewhere
        x: 10
        y: root.height - height - 10
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }

    TestCase {
        name: "FontButton"
        when: windowShown

        // A family that tools/packages.sh installs (fonts-liberation2), with a "Bold" style.
        readonly property string family: "Liberation Sans"

        function initTestCase() {
            verify(app.style.fontFamilies.indexOf(family) >= 0,
                   family + " is not installed; tools/packages.sh names its package")
        }

        // Qt.font() keeps whole point sizes only.
        function makeFont(properties) {
            var font = Qt.font(properties)
            font.pointSize = properties.pointSize
            return font
        }

        function create(font) {
            var button = createTemporaryObject(buttonComponent, root)
            if (font)
                button.selectedFont = font
            acceptedSpy.clear()
            acceptedSpy.target = button
            return button
        }

        function openPopup(button) {
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            verify(content(button) !== null)
            // Keyboard focus starts in the family list (once the window has the focus).
            var families = find(button, "familiesList")
            tryVerify(function() { return families.activeFocus })
            return button
        }

        function content(button) {
            return Util.findByName(button.popup, "loader").item
        }

        function find(button, name) {
            return Util.findByName(content(button), name)
        }

        function sameFont(a, b) {
            return a.family === b.family && a.styleName === b.styleName && a.pointSize === b.pointSize
        }

        function test_buttonText_data() {
            return [
                { tag: "no style name", font: { family: family, pointSize: 10 }, text: family + " 10" },
                { tag: "style name", font: { family: family, styleName: "Bold", pointSize: 10 },
                  text: family + " Bold 10" },
                { tag: "fractional size", font: { family: family, pointSize: 10.5 }, text: family + " 10.5" }
            ]
        }

        function test_buttonText(data) {
            var button = create(makeFont(data.font))
            compare(button.text, data.text)
        }

        function test_openingStartsFromTheSelectedFont() {
            var button = openPopup(create(Qt.font({ family: family, styleName: "Bold", pointSize: 12 })))
            verify(sameFont(button.currentFont, button.selectedFont))
            compare(find(button, "familyField").text, family)
            compare(find(button, "styleField").text, "Bold")
            compare(find(button, "sizeField").text, "12")
            var families = find(button, "familiesList")
            compare(families.currentIndex, app.style.fontFamilies.indexOf(family))
            var styles = find(button, "stylesList")
            compare(styles.model, app.style.fontStyles(family))
            compare(styles.currentIndex, styles.model.indexOf("Bold"))
            var sizes = find(button, "sizesList")
            compare(sizes.currentIndex, sizes.model.indexOf(12))
            verify(sizes.currentIndex >= 0)
            compare(find(button, "previewText").font.pointSize, 12)
        }

        function test_valuesWithoutRow_data() {
            return [
                { tag: "empty style name", font: { family: family, pointSize: 10 }, list: "stylesList",
                  field: "styleField", text: "" },
                { tag: "size not in the list", font: { family: family, pointSize: 10.5 }, list: "sizesList",
                  field: "sizeField", text: "10.5" }
            ]
        }

        function test_valuesWithoutRow(data) {
            var button = openPopup(create(makeFont(data.font)))
            compare(find(button, data.field).text, data.text)
            compare(find(button, data.list).currentIndex, -1)
        }

        function test_unknownFamilyTyped() {
            var button = openPopup(create(Qt.font({ family: family, styleName: "Bold", pointSize: 12 })))
            find(button, "familyField").text = "No Such Family"
            compare(button.currentFont.family, "No Such Family")
            compare(find(button, "familiesList").currentIndex, -1)
            compare(find(button, "stylesList").count, 0)
            compare(find(button, "styleField").text, "Bold")
            compare(find(button, "sizeField").text, "12")
            compare(button.selectedFont.family, family)
        }

        function test_pickingFromTheLists() {
            var button = openPopup(create(Qt.font({ family: family, pointSize: 10 })))
            var sizes = find(button, "sizesList")
            var row = sizes.model.indexOf(14)
            sizes.positionViewAtIndex(row, ListView.Center)
            var delegate = sizes.itemAtIndex(row)
            mouseClick(delegate)
            compare(sizes.currentIndex, row)
            compare(button.currentFont.pointSize, 14)
            compare(find(button, "sizeField").text, "14")
            compare(find(button, "previewText").font.pointSize, 14)
            compare(button.selectedFont.pointSize, 10)

            var styles = find(button, "stylesList")
            var bold = styles.model.indexOf("Bold")
            mouseClick(styles.itemAtIndex(bold))
            compare(button.currentFont.styleName, "Bold")
            compare(find(button, "styleField").text, "Bold")
        }

        function test_typedSize_data() {
            return [
                { tag: "whole", text: "14", size: 14 },
                { tag: "fraction", text: "10.5", size: 10.5 },
                { tag: "largest", text: "72", size: 72 },
                { tag: "smallest", text: "6", size: 6 },
                { tag: "letters", text: "abc", size: 10 },
                { tag: "empty", text: "", size: 10 },
                { tag: "zero", text: "0", size: 10 },
                { tag: "negative", text: "-3", size: 10 },
                { tag: "too small", text: "5", size: 10 },
                { tag: "too large", text: "73", size: 10 },
                { tag: "huge", text: "1e6", size: 10 },
                { tag: "infinite", text: "Infinity", size: 10 }
            ]
        }

        function test_typedSize(data) {
            var button = openPopup(create(Qt.font({ family: family, pointSize: 10 })))
            find(button, "sizeField").text = data.text
            compare(button.currentFont.pointSize, data.size)
            find(button, "selectButton").clicked()
            compare(button.selectedFont.pointSize, data.size)
        }

        function test_defaultsThenCancel() {
            var selected = Qt.font({ family: "Liberation Serif", pointSize: 20 })
            var button = openPopup(create(selected))
            var text = button.text
            mouseClick(find(button, "defaultsButton"))
            verify(sameFont(button.currentFont, app.style.defaultFont))
            compare(find(button, "familyField").text, app.style.defaultFont.family)
            mouseClick(find(button, "cancelButton"))
            tryCompare(button.popup, "visible", false)
            compare(acceptedSpy.count, 0)
            verify(sameFont(button.selectedFont, selected))
            compare(button.text, text)
            openPopup(button)
            verify(sameFont(button.currentFont, selected))
            compare(find(button, "familyField").text, "Liberation Serif")
        }

        function test_select_data() {
            return [
                { tag: "select button" },
                { tag: "return in the family field", field: "familyField", key: Qt.Key_Return },
                { tag: "enter in the size field", field: "sizeField", key: Qt.Key_Enter },
                { tag: "return in the size list", field: "sizesList", key: Qt.Key_Return }
            ]
        }

        function test_select(data) {
            var button = openPopup(create(Qt.font({ family: family, pointSize: 10 })))
            find(button, "sizeField").text = "16"
            if (data.field) {
                find(button, data.field).forceActiveFocus()
                keyClick(data.key)
            } else {
                mouseClick(find(button, "selectButton"))
            }
            compare(acceptedSpy.count, 1)
            compare(button.selectedFont.pointSize, 16)
            compare(button.text, family + " 16")
            tryCompare(button.popup, "visible", false)
            tryCompare(Util.findByName(button.popup, "loader"), "item", null)
        }

        function test_closingWithoutSelect_data() {
            return [ { tag: "cancel" }, { tag: "escape" }, { tag: "second click" },
                     { tag: "focus moves away" } ]
        }

        function test_closingWithoutSelect(data) {
            var button = openPopup(create(Qt.font({ family: family, pointSize: 10 })))
            find(button, "sizeField").text = "16"
            switch (data.tag) {
            case "cancel": mouseClick(find(button, "cancelButton")); break
            case "escape": keyClick(Qt.Key_Escape); break
            case "second click": mouseClick(button); break
            case "focus moves away": elsewhere.forceActiveFocus(); break
            }
            tryCompare(button.popup, "visible", false)
            tryCompare(Util.findByName(button.popup, "loader"), "item", null)
            compare(acceptedSpy.count, 0)
            compare(button.selectedFont.pointSize, 10)
        }

        function test_popupUnderTheButton() {
            var button = openPopup(create(Qt.font({ family: family, pointSize: 10 })))
            verify(!button.visualFocus)
            compare(button.popup.x, 0)
            compare(button.popup.y, button.height - 1)
            // Focus on the button keeps the pop-up open; its focus frame is left uncovered.
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(button.visualFocus)
            verify(button.popup.visible)
            compare(button.popup.y, button.height)
        }
    }
}
