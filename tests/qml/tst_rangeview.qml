import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The range pane loads the page of its range's mode and step, a new one every time, with the
// range handed over; the footer's "Home" and the home page's two choices move the range.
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
        id: paneComponent
        RangeView {
            anchors.fill: parent
        }
    }

    Component {
        id: footerComponent
        RangeView_Footer {
            width: 600
            Button { text: "First" }
            Button { text: "Second, longer" }
            Button { text: "Third" }
        }
    }

    TestCase {
        name: "RangeView"
        when: windowShown

        property var range: null
        property var pane: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            range = app.ranges.get(0)
            range.gotoHome()
            pane = createTemporaryObject(paneComponent, content, { range: range })
        }

        function cleanup() {
            pane = null
            range.gotoHome()
            testHook.discardSessions()
        }

        function source() {
            return String(Util.findByName(pane, "pageLoader").source)
        }

        function test_pages_data() {
            return [
                { tag: "home", mode: RangeData.UndefinedMode, step: 0,
                  page: "RangeView_UndefinedMode" },
                { tag: "shooter step", mode: RangeData.PracticeMode, step: RangeData.SelectShooterStep,
                  page: "RangeView_PracticeMode_SelectShooterStep" },
                { tag: "sensor step", mode: RangeData.PracticeMode, step: RangeData.ConfigureHardwareStep,
                  page: "RangeView_PracticeMode_ConfigureHardwareStep" },
                { tag: "target step", mode: RangeData.PracticeMode, step: RangeData.SelectTargetStep,
                  page: "RangeView_PracticeMode_SelectTargetStep" },
                { tag: "calibration step", mode: RangeData.PracticeMode, step: RangeData.CalibrationStep,
                  page: "RangeView_PracticeMode_CalibrationStep" },
                { tag: "shooting step", mode: RangeData.PracticeMode, step: RangeData.ShootingStep,
                  page: "RangeView_PracticeMode_ShootingStep" },
                { tag: "session list", mode: RangeData.CatalogMode, step: RangeData.SelectSessionStep,
                  page: "RangeView_CatalogMode_SelectSessionStep" },
                { tag: "session view", mode: RangeData.CatalogMode, step: RangeData.SessionViewStep,
                  page: "RangeView_CatalogMode_SessionViewStep" },
            ]
        }

        // Every page of the table, with the range set; a reload to the same page gives a new
        // one; "Home" leads back from every step page.
        function test_pages(data) {
            if (data.mode === RangeData.PracticeMode) {
                range.mode = data.mode
                range.practiceStep = data.step
            } else if (data.mode === RangeData.CatalogMode) {
                range.mode = data.mode
                range.catalogStep = data.step
            }
            compare(source(), "qrc:/qml/ShootingView/" + data.page + ".qml")
            var page = pane.page
            verify(page !== null)
            compare(page.range, range)
            compare(page.width, pane.width)
            compare(page.height, pane.height)

            pane.reload()
            compare(source(), "qrc:/qml/ShootingView/" + data.page + ".qml")
            verify(pane.page !== page)
            compare(pane.page.range, range)

            if (data.mode === RangeData.UndefinedMode)
                return
            var home = Util.findByName(pane.page, "homeButton")
            verify(home.enabled)
            mouseClick(home)
            compare(range.mode, RangeData.UndefinedMode)
            compare(source(), "qrc:/qml/ShootingView/RangeView_UndefinedMode.qml")
        }

        // Going back to a step shown before builds its page again.
        function test_returningToAStepGivesANewPage() {
            range.gotoPracticeMode()
            var first = pane.page
            range.gotoConfigureHardwareStep()
            range.gotoSelectShooterStep()
            compare(source(), "qrc:/qml/ShootingView/RangeView_PracticeMode_SelectShooterStep.qml")
            verify(pane.page !== first)
        }

        function test_anotherRange() {
            app.newRange()
            var other = app.ranges.get(app.ranges.count - 1)
            other.gotoCatalogMode()
            var page = pane.page
            pane.range = other
            compare(source(), "qrc:/qml/ShootingView/RangeView_CatalogMode_SelectSessionStep.qml")
            verify(pane.page !== page)
            compare(pane.page.range, other)
            // The pane follows the new range's signals only.
            page = pane.page
            range.gotoPracticeMode()
            compare(pane.page, page)
            other.gotoHome()
            compare(source(), "qrc:/qml/ShootingView/RangeView_UndefinedMode.qml")
            app.ranges.remove(other)
            wait(0)
        }

        function test_homePage_data() {
            return [
                { tag: "new practice", button: "newPracticeButton",
                  page: "RangeView_PracticeMode_SelectShooterStep" },
                { tag: "recent sessions", button: "catalogButton",
                  page: "RangeView_CatalogMode_SelectSessionStep" },
            ]
        }

        function test_homePage(data) {
            var button = Util.findByName(pane.page, data.button)
            mouseClick(button)
            compare(source(), "qrc:/qml/ShootingView/" + data.page + ".qml")
        }

        function test_captionsDoNothing_data() {
            return [ { tag: "practice", text: "Start new practice" },
                     { tag: "catalogue", text: "Open recent sessions" } ]
        }

        function test_captionsDoNothing(data) {
            var page = pane.page
            mouseClick(Util.findByText(page, data.text))
            compare(range.mode, RangeData.UndefinedMode)
            compare(pane.page, page)
        }

        // The page's buttons sit centred in the room right of "Home", in declaration order.
        function test_footerCentresItsButtons() {
            var footer = createTemporaryObject(footerComponent, content, { range: range })
            var home = Util.findByName(footer, "homeButton")
            var first = Util.findByText(footer, "First")
            var second = Util.findByText(footer, "Second, longer")
            var third = Util.findByText(footer, "Third")
            compare(second.x, first.x + first.width + app.style.spacing)
            compare(third.x, second.x + second.width + app.style.spacing)
            var free = footer.width - (home.x + home.width)
            var centre = (first.mapToItem(footer, 0, 0).x + third.mapToItem(footer, third.width, 0).x) / 2
            fuzzyCompare(centre, home.x + home.width + free / 2, app.style.spacing)
            compare(footer.height, footer.implicitHeight)
            // At home there is nowhere to return to.
            compare(home.enabled, false)
            range.gotoCatalogMode()
            compare(home.enabled, true)
        }
    }
}
