import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/qml/shared"
import "TestUtil.js" as Util

Item {
    id: root
    width: 400
    height: 400

    // A 300 x 300 content in a 100 x 100 view.
    Component {
        id: fixedComponent
        ControlScrollView {
            width: 100
            height: 100
            contentItem: Pane {
                padding: 0
                implicitWidth: 300
                implicitHeight: 300
            }
        }
    }

    // A form in a window of its own: the view follows the window's active focus control.
    Component {
        id: formComponent
        ApplicationWindow {
            id: window
            width: 220
            height: 160
            visible: true

            property alias view: view
            property alias column: column
            property alias wideField: wideField
            property alias area: area

            header: ToolBar {
                Button {
                    objectName: "outsideButton"
                    text: "Outside"
                }
            }

            ControlScrollView {
                id: view
                anchors.fill: parent
                contentItem: Pane {
                    padding: 0
                    // Room to the right of the wide field.
                    implicitWidth: 800
                    Column {
                        id: column
                        spacing: 10
                        Repeater {
                            model: 8
                            TextField {
                                objectName: "field" + index
                                width: 150
                                text: "Field " + index
                            }
                        }
                        CheckBox {
                            objectName: "checkBox"
                            text: "Check"
                        }
                        ComboBox {
                            objectName: "comboBox"
                            model: ["one", "two"]
                        }
                        TextField {
                            id: wideField
                            objectName: "wideField"
                            width: 600
                            text: "A text field that reaches far beyond the right edge of the view"
                        }
                        TextArea {
                            id: area
                            objectName: "area"
                            width: 150
                        }
                    }
                }
            }
        }
    }

    TestCase {
        name: "ControlScrollView"
        when: windowShown

        property font savedFont

        function showForm() {
            var window = createTemporaryObject(formComponent, root)
            window.requestActivate()
            tryCompare(window, "active", true)
            // The window's items take focus once its focus-in has arrived.
            tryVerify(function() { return window.activeFocusItem !== null })
            return window
        }

        function test_minimalScroll_data() {
            return [
                { tag: "already visible", x: 0, y: 0, rect: Qt.rect(10, 10, 20, 20),
                  contentX: 0, contentY: 0, fits: true },
                { tag: "below", x: 0, y: 0, rect: Qt.rect(10, 150, 20, 20),
                  contentX: 0, contentY: 70, fits: true },
                { tag: "above", x: 0, y: 100, rect: Qt.rect(10, 50, 20, 20),
                  contentX: 0, contentY: 50, fits: true },
                { tag: "right", x: 0, y: 0, rect: Qt.rect(150, 10, 20, 20),
                  contentX: 70, contentY: 0, fits: true },
                { tag: "left", x: 150, y: 0, rect: Qt.rect(100, 10, 20, 20),
                  contentX: 100, contentY: 0, fits: true },
                { tag: "below and right", x: 0, y: 0, rect: Qt.rect(150, 150, 20, 20),
                  contentX: 70, contentY: 70, fits: true },
                { tag: "taller than the view", x: 0, y: 0, rect: Qt.rect(10, 50, 20, 150),
                  contentX: 0, contentY: 50, fits: false },
                { tag: "wider than the view", x: 0, y: 0, rect: Qt.rect(50, 10, 150, 20),
                  contentX: 50, contentY: 0, fits: false },
                { tag: "margin above the content", x: 0, y: 50, rect: Qt.rect(10, -4, 20, 28),
                  contentX: 0, contentY: 0, fits: true },
                { tag: "margin below the content", x: 0, y: 0, rect: Qt.rect(10, 276, 20, 28),
                  contentX: 0, contentY: 200, fits: true }
            ]
        }

        function test_minimalScroll(data) {
            var view = createTemporaryObject(fixedComponent, root)
            var flickable = Util.findByName(view, "flickable")
            flickable.contentX = data.x
            flickable.contentY = data.y
            compare(view.forceRectVisible(data.rect), data.fits)
            compare(flickable.contentX, data.contentX)
            compare(flickable.contentY, data.contentY)
        }

        function test_contentThatFitsNeverScrolls() {
            var view = createTemporaryObject(fixedComponent, root, { width: 300, height: 300 })
            var flickable = Util.findByName(view, "flickable")
            verify(view.forceRectVisible(Qt.rect(250, 250, 50, 50)))
            compare(flickable.contentX, 0)
            compare(flickable.contentY, 0)
        }

        function test_sizedByItsContent() {
            var view = createTemporaryObject(fixedComponent, root)
            compare(view.implicitWidth, 300)
            compare(view.implicitHeight, 300)
        }

        function test_tabScrollsJustEnough() {
            var window = showForm()
            var flickable = Util.findByName(window.view, "flickable")
            var margin = app.style.smallSpacing
            var height = flickable.height
            var first = Util.findByName(window.column, "field0")
            first.forceActiveFocus()
            compare(flickable.contentY, 0)
            var expected = 0
            for (var i = 1; i < 8; ++i) {
                keyClick(Qt.Key_Tab)
                var field = Util.findByName(window.column, "field" + i)
                verify(field.activeFocus)
                expected = Math.max(expected, field.y + field.height + margin - height)
                compare(flickable.contentY, expected, "down to field " + i)
            }
            for (i = 6; i >= 0; --i) {
                keyClick(Qt.Key_Backtab)
                field = Util.findByName(window.column, "field" + i)
                verify(field.activeFocus)
                expected = Math.max(0, Math.min(expected, field.y - margin))
                compare(flickable.contentY, expected, "up to field " + i)
            }
        }

        function test_textItemRecognised_data() {
            return [
                { tag: "text field", name: "field3", text: true },
                { tag: "text area", name: "area", text: true },
                { tag: "check box", name: "checkBox", text: false },
                { tag: "combo box", name: "comboBox", text: false }
            ]
        }

        function test_textItemRecognised(data) {
            var window = showForm()
            var item = Util.findByName(window.column, data.name)
            item.forceActiveFocus(Qt.TabFocusReason)
            compare(window.view.focusedItem, item)
            compare(window.view.focusedTextItem, data.text ? item : null)
        }

        function test_focusOutsideTheView() {
            var window = showForm()
            var flickable = Util.findByName(window.view, "flickable")
            Util.findByName(window.column, "field7").forceActiveFocus()
            var contentY = flickable.contentY
            verify(contentY > 0)
            verify(window.view.focusedTextItem !== null)
            Util.findByName(window.header, "outsideButton").forceActiveFocus(Qt.TabFocusReason)
            compare(window.view.focusedTextItem, null)
            compare(flickable.contentY, contentY)
        }

        function test_typeTest_data() {
            return [
                { tag: "text field", name: "field0", className: "QQuickTextField", result: true },
                { tag: "text area", name: "area", className: "QQuickTextArea", result: true },
                { tag: "text field is no text area", name: "field0", className: "QQuickTextArea", result: false },
                { tag: "only the same first letters", name: "field0", className: "QQuickText", result: false },
                { tag: "combo box", name: "comboBox", className: "QQuickTextField", result: false },
                { tag: "check box", name: "checkBox", className: "QQuickTextField", result: false },
                { tag: "nothing", name: "", className: "QQuickTextField", result: false }
            ]
        }

        function test_typeTest(data) {
            var window = showForm()
            var item = data.name === "" ? null : Util.findByName(window.column, data.name)
            compare(window.view.qmltypeof(item, data.className), data.result)
        }

        function test_cursorStaysInView() {
            var window = showForm()
            var flickable = Util.findByName(window.view, "flickable")
            var field = window.wideField
            field.forceActiveFocus()
            field.cursorPosition = field.length
            var cursor = field.mapToItem(window.view.contentItem, field.cursorRectangle.x, 0)
            verify(cursor.x + field.cursorRectangle.width + app.style.spacing < window.view.contentItem.width)
            compare(flickable.contentX + flickable.width,
                    cursor.x + field.cursorRectangle.width + app.style.spacing)
            field.cursorPosition = 0
            compare(flickable.contentX, 0)

            var area = window.area
            area.forceActiveFocus()
            area.cursorPosition = area.length
            for (var i = 0; i < 6; ++i)
                keyClick(Qt.Key_Return)
            // The area grows and the view follows its cursor after the next polish.
            function bottom() {
                return area.mapToItem(window.view.contentItem, 0,
                                      area.cursorRectangle.y + area.cursorRectangle.height).y
            }
            tryVerify(function() {
                return flickable.contentY + flickable.height
                        === Math.min(bottom() + app.style.smallSpacing, window.view.contentItem.height)
            }, 2000, "the view keeps the area's cursor in sight")
        }

        function test_contentFollowsTheApplicationFont() {
            var view = createTemporaryObject(fixedComponent, root)
            savedFont = app.style.font
            compare(view.contentItem.font.family, savedFont.family)
            compare(view.contentItem.font.pointSize, savedFont.pointSize)
            app.style.font = Qt.font({ family: savedFont.family, pointSize: savedFont.pointSize + 4 })
            compare(view.contentItem.font.pointSize, savedFont.pointSize + 4)
            app.style.font = savedFont
            compare(view.contentItem.font.pointSize, savedFont.pointSize)
        }
    }
}
