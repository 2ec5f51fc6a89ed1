import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The first step of a practice: the stored shooters, the session's shooter as the current row,
// adding a shooter, and the way on to the sensor.
Item {
    id: appWindow
    width: 800
    height: 500

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        RangeView_PracticeMode_SelectShooterStep {
            anchors.fill: parent
        }
    }

    TextMetrics {
        id: metrics
        font: app.style.font
    }

    TestCase {
        id: testCase
        name: "SelectShooterStep"
        when: windowShown

        property var range: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            range = app.ranges.get(0)
            range.gotoHome()
            removeAllShooters()
            range.gotoPracticeMode()
        }

        function cleanup() {
            range.gotoHome()
            testHook.discardSessions()
            removeAllShooters()
        }

        function removeAllShooters() {
            if (range.session)
                range.session.shooter = null
            app.storage.deleteAll()
            compare(app.storage.shooters.count, 0)
        }

        function addShooters(names) {
            for (var i = 0; i < names.length; ++i)
                verify(app.storage.addShooter(names[i]))
        }

        function openPage() {
            var page = createTemporaryObject(pageComponent, content, { range: range })
            verify(page)
            verify(testHook.drawFrame(page), "the window drew a frame")
            return page
        }

        // The page has put the session's shooter into its list (from the event loop after it
        // was made), and the delayed write of the list's row into the session, which follows
        // in the next pass, has run.
        function settle(page) {
            tryCompare(page, "listSynced", true)
            wait(0)
        }

        function part(page, name) {
            return Util.findByName(page, name)
        }

        function save(page, name) {
            verify(testHook.drawFrame(page), "the window drew a frame")
            grabImage(page).save(testHook.outputPath(name))
        }

        function test_emptyStore() {
            var page = openPage()
            var list = part(page, "listShooters")
            compare(list.count, 0)
            verify(Util.isShown(part(page, "noShooterLabel")))
            compare(part(page, "continueButton").enabled, false)
            save(page, "practice_shooter_empty.png")
        }

        // The page opens on the shooter the session already has, not on the view's first row.
        function test_opensOnSessionShooter() {
            addShooters(["Anna", "Bert", "Carl"])
            var carl = app.storage.addShooter("Carl")
            range.session.shooter = carl
            var page = openPage()
            var list = part(page, "listShooters")
            tryCompare(list, "currentIndex", 2)
            settle(page)
            compare(list.currentIndex, 2)
            compare(range.session.shooter, carl)
            verify(!part(page, "noShooterLabel").visible)
            compare(part(page, "continueButton").enabled, true)
        }

        function test_addName_data() {
            return [
                { tag: "first of all", existing: [], name: "Anna", shown: "Anna", row: 0 },
                { tag: "sorted in, ignoring case", existing: ["bert", "Dora"], name: "carl",
                  shown: "carl", row: 1 },
                { tag: "sorted first", existing: ["bert", "Dora"], name: "Aaron", shown: "Aaron",
                  row: 0 },
                { tag: "blanks cleaned", existing: ["Bert"], name: "  Eva   Maria ",
                  shown: "Eva Maria", row: 1 },
                { tag: "entity stays text", existing: ["Bert"], name: "Tom &amp Jerry",
                  shown: "Tom &amp Jerry", row: 1 },
                { tag: "markup characters dropped", existing: [], name: "<b>Zed</b>",
                  shown: "bZedb", row: 0 }
            ]
        }

        function test_addName(data) {
            addShooters(data.existing)
            var page = openPage()
            var list = part(page, "listShooters")
            settle(page)

            mouseClick(part(page, "addButton"))
            var popup = part(page, "addShooterPopup")
            tryCompare(popup, "opened", true)
            var field = Util.findByName(popup, "nameField")
            field.text = data.name
            mouseClick(Util.findByName(popup, "addButton"))
            tryCompare(popup, "visible", false)

            verify(range.session.shooter)
            compare(range.session.shooter.name, data.shown)
            tryCompare(list, "currentIndex", data.row)
            var nameText = Util.findByName(list.currentItem, "shooterName")
            compare(nameText.text, data.shown)
            // Drawn as the very characters of the name.
            metrics.text = data.shown
            fuzzyCompare(nameText.implicitWidth, metrics.advanceWidth, 1)
            compare(part(page, "continueButton").enabled, true)
            if (data.row === 1)
                save(page, "practice_shooter_added.png")

            mouseClick(part(page, "continueButton"))
            compare(range.practiceStep, RangeData.ConfigureHardwareStep)
        }

        // The keys of the list are tested in the program's window (tst_windowkeys.qml).
        function test_clickARow() {
            addShooters(["Anna", "Bert", "Carl"])
            var page = openPage()
            var list = part(page, "listShooters")
            mouseClick(list.itemAtIndex(2))
            tryCompare(range.session, "shooter", app.storage.sortedShooters.get(2))
            compare(list.currentIndex, 2)
        }
    }
}
