import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/qml/shared"
import "TestUtil.js" as Util

Item {
    id: page
    width: 800
    height: 600

    Component {
        id: popupComponent
        AddShooterPopup {}
    }

    SignalSpy { id: addedSpy; signalName: "shooterAdded" }

    TestCase {
        name: "AddShooterPopup"
        when: windowShown

        property var popup

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
        }

        function init() {
            app.storage.deleteAll()
            verify(app.storage.addShooter("Anna Smith") !== null)
            popup = createTemporaryObject(popupComponent, page)
            addedSpy.clear()
            addedSpy.target = popup
            popup.open()
            tryCompare(popup, "opened", true)
            // The name field takes the focus on creation; keys reach it once the window has
            // the focus too.
            tryCompare(field(), "activeFocus", true)
        }

        function cleanup() {
            testHook.setStoreReadOnly(false)
        }

        function field() { return Util.findByName(popup.contentItem, "nameField") }
        function addButton() { return Util.findByName(popup.contentItem, "addButton") }
        function warning() { return Util.findByName(popup.contentItem, "warningLabel") }

        function test_name_data() {
            return [
                { tag: "empty", name: "", add: false, warning: false },
                { tag: "blanks", name: "   ", add: false, warning: false },
                { tag: "only removed characters", name: "\\/:;*?\"'<>|", add: false, warning: false },
                { tag: "blanks and removed characters", name: " ?? | ", add: false, warning: false },
                { tag: "stored name in other case", name: "anna SMITH", add: false, warning: true },
                { tag: "stored name with extra blanks", name: "  Anna   Smith ", add: false, warning: true },
                { tag: "stored name with removed characters", name: "Anna: Smith?", add: false, warning: true },
                { tag: "new name", name: "Bob", add: true, warning: false },
                { tag: "new name with removed characters", name: "B*o/b", add: true, warning: false }
            ]
        }

        function test_name(data) {
            field().text = data.name
            compare(addButton().enabled, data.add)
            compare(Util.isShown(warning()), data.warning)
            if (data.warning)
                compare(warning().text, "Name already exists")
        }

        function test_addStoresTheCleanedName() {
            keyClick("C")
            keyClick("a")
            keyClick("*")
            keyClick("r")
            keyClick("l")
            compare(field().text, "Ca*rl")
            mouseClick(addButton())
            compare(addedSpy.count, 1)
            var shooter = addedSpy.signalArguments[0][0]
            compare(shooter.name, "Carl")
            tryCompare(popup, "visible", false)
            verify(app.storage.shooterExists("carl"))

            popup.open()
            tryCompare(popup, "opened", true)
            compare(field().text, "")
            field().text = "CARL"
            verify(Util.isShown(warning()))
            verify(!addButton().enabled)
        }

        function test_closingWithoutAddSendsNothing_data() {
            return [ { tag: "cancel" }, { tag: "escape" } ]
        }

        function test_closingWithoutAddSendsNothing(data) {
            field().text = "Dora"
            if (data.tag === "cancel")
                mouseClick(Util.findByName(popup.contentItem, "cancelButton"))
            else
                keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(addedSpy.count, 0)
            verify(!app.storage.shooterExists("Dora"))
            popup.open()
            tryCompare(popup, "opened", true)
            compare(field().text, "")
        }

        // A store that cannot write: the user is told, nothing is sent, the pop-up stays.
        function test_failedWriteIsReported() {
            verify(testHook.setStoreReadOnly(true))
            field().text = "Eve"
            verify(addButton().enabled)
            mouseClick(addButton())
            compare(addedSpy.count, 0)
            verify(popup.visible)
            verify(Util.isShown(warning()))
            compare(warning().text, "Unable to save the shooter")
            verify(!app.storage.shooterExists("Eve"))

            field().text = "Eva"
            verify(!Util.isShown(warning()))
            verify(testHook.setStoreReadOnly(false))
            mouseClick(addButton())
            compare(addedSpy.count, 1)
            compare(addedSpy.signalArguments[0][0].name, "Eva")
        }

        function test_halfAsWideAsItsParent_data() {
            return [ { tag: "short name", name: "Al" },
                     { tag: "long name", name: new Array(40).join("Bartholomew ") } ]
        }

        function test_halfAsWideAsItsParent(data) {
            field().text = data.name
            compare(popup.width, page.width / 2)
            compare(popup.x, page.width / 4)
            compare(popup.y, (page.height - popup.height) / 2)
        }
    }
}
