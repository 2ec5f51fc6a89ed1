import QtQuick 2.9
import QtQuick.Controls 2.3
import QtQuick.Layouts 1.3
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/shared"
import "TestUtil.js" as Util

// Pictures of the shared components as the user sees them, written to the test output folder.
Item {
    id: appWindow
    width: 900
    height: 700

    property alias contentItem: content

    Rectangle {
        id: content
        anchors.fill: parent
        color: app.style.colors.windowBackground
    }

    Component {
        id: confirmComponent
        ConfirmPopup {
            message: "Are you sure you want to delete the 3 selected sessions of <Anna Smith>? This cannot be undone."
            acceptText: "Delete"
        }
    }
    Component { id: addShooterComponent; AddShooterPopup {} }
    Component { id: printComponent; PrintTargetPopup {} }
    Component {
        id: fontComponent
        FontButton {
            x: 20
            y: 20
            width: 300
        }
    }

    Component {
        id: galleryComponent
        Pane {
            anchors.fill: parent
            property alias focused: focused
            property alias longCaption: longCaption
            property alias decimalBox: decimalBox
            property alias germanBox: germanBox
            property alias disabledTool: disabledTool
            GridLayout {
                columns: 3
                columnSpacing: 20
                rowSpacing: 10

                ColorButton { text: "Breach"; color: app.style.colors.breach }
                ColorButton { id: focused; text: "Trace (keyboard focus)"; color: app.style.colors.trace }
                ColorButton { text: "Disabled"; enabled: false; color: app.style.colors.activeBreach }

                ColorButton { id: longCaption; text: "A caption far too long for its button"
                              Layout.maximumWidth: 180; color: app.style.colors.traceBeforeShot }
                DoubleSpinBox { id: decimalBox; realFrom: 2.5; realTo: 100; initRealValue: 10 }
                DoubleSpinBox { id: germanBox; decimals: 2; realFrom: 0; realTo: 10; initRealValue: 4.35
                                locale: Qt.locale("de_DE") }

                Row {
                    spacing: 8
                    Icon { source: "qrc:/images/velko_logo_48px.svg" }
                    ImageToolButton { source: parent.square; text: "Plain" }
                    ImageToolButton { source: parent.square; text: "Checked"; checkable: true; checked: true }
                    ImageToolButton { id: disabledTool; source: parent.square; text: "Disabled"
                                      enabled: false }
                    ImageToolButton { source: parent.square; text: "Disabled, checked"; enabled: false
                                      checkable: true; checked: true }
                    // A square picture that is there whatever icons the program carries.
                    property string square: "qrc:/qt-project.org/imports/QtQuick/Controls.2/images/check.png"
                }
                ColumnLayout {
                    LargeLabel { text: "Large label" }
                    HorizontalBar { Layout.fillWidth: true }
                    SmallLabel { text: "Small label" }
                }
                RowLayout {
                    Label { text: "left" }
                    VerticalBar { Layout.preferredHeight: 30 }
                    Label { text: "right" }
                }
                ButtonWithConfirmPopup { text: "Reset storage"; message: "Delete every session?" }
                ButtonWithPopup { text: "Pop-up button"; Item {} }
            }
        }
    }

    Component {
        id: targetComponent
        Target {
            anchors.fill: parent
            anchors.margins: 20
            property alias horizontalBar: horizontalBar
            TargetScrollIndicator { id: horizontalBar; orientation: Qt.Horizontal }
            TargetScrollIndicator { orientation: Qt.Vertical }
            SolidBreach { target: parent; caliber: 4.5; center: Qt.point(-12, 8) }
            SolidBreachWithText { target: parent; caliber: 4.5; center: Qt.point(3, -4); text: "1" }
            SolidBreachWithText { target: parent; caliber: 4.5; center: Qt.point(-2, 2); text: "2"; selected: true }
            SolidBreachWithText { target: parent; caliber: 4.5; center: Qt.point(6, 5); text: "10" }
        }
    }

    TestCase {
        name: "SharedPictures"
        when: windowShown

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
        }

        function save(name) {
            verify(testHook.drawFrame(appWindow), "the window drew a frame")
            var image = grabImage(appWindow)
            var path = testHook.outputPath(name)
            image.save(path)
        }

        function test_confirmPopup() {
            var popup = createTemporaryObject(confirmComponent, content)
            popup.open()
            tryCompare(popup, "opened", true)
            save("shared_confirm_popup.png")
            popup.close()
        }

        function test_addShooterPopup() {
            app.storage.addShooter("Anna Smith")
            var popup = createTemporaryObject(addShooterComponent, content)
            popup.open()
            tryCompare(popup, "opened", true)
            Util.findByName(popup.contentItem, "nameField").text = " anna  smith"
            save("shared_add_shooter_popup.png")
            popup.close()
        }

        function test_printTargetPopup() {
            var target = app.targetManager.allTargets.get(0)
            var session = testHook.createSession({ write: false, target: target, distance: 50 })
            var popup = createTemporaryObject(printComponent, content, { target: target, range: { session: session } })
            popup.open()
            tryCompare(popup, "opened", true)
            save("shared_print_target_popup.png")
            popup.close()
            testHook.discardSessions()
        }

        function test_fontChooser() {
            var button = createTemporaryObject(fontComponent, content,
                                               { selectedFont: Qt.font({ family: "DejaVu Sans", styleName: "Bold", pointSize: 12 }) })
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            save("shared_font_chooser.png")
            button.popup.close()
        }

        // What the picture shows: the keyboard focus reached by Tab, a cut caption with its
        // swatch whole, decimals in the box's locale, a dimmed disabled icon.
        function test_gallery() {
            var gallery = createTemporaryObject(galleryComponent, content)
            var window = appWindow.Window.window
            window.requestActivate()
            tryCompare(window, "active", true)
            for (var tabs = 0; tabs < 4 && !gallery.focused.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(gallery.focused.visualFocus, "Tab shows the focus on the second button")
            verify(testHook.drawFrame(gallery), "the window drew a frame")
            verify(gallery.longCaption.width <= 180)
            var caption = Util.findFirst(gallery.longCaption.contentItem, function(node) {
                return node.text === gallery.longCaption.text
            })
            verify(caption.truncated, "the long caption is cut")
            var swatch = Util.findByName(gallery.longCaption, "swatch")
            verify(swatch.x + swatch.width <= gallery.longCaption.contentItem.width + 0.5,
                   "the swatch stays whole")
            compare(gallery.decimalBox.displayText, "10.0")
            compare(gallery.germanBox.displayText, "4,35")
            compare(Util.findByName(gallery.disabledTool, "image").opacity, 0.3)
            save("shared_controls.png")
        }

        function test_breachMarks() {
            var target = createTemporaryObject(targetComponent, content,
                                               { descriptor: app.targetManager.allTargets.get(0) })
            target.zoomLevel = 4
            target.center = Qt.point(10, 5)
            compare(target.horizontalBar.opacity, 0.75)
            save("shared_breach_marks.png")
        }
    }
}
