import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The range title bar: its text for every mode and step, its commands by the number of ranges,
// closing a range, and the sensor indicator.
Item {
    id: appWindow
    width: 1000
    height: 640

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: titleComponent
        RangeView_Title {
            width: 900
        }
    }

    Component {
        id: viewComponent
        ShootingView {
            anchors.fill: parent
        }
    }

    TextMetrics {
        id: metrics
    }

    TestCase {
        name: "RangeTitle"
        when: windowShown

        property var range: null
        property var face: null
        // 5 March 2021, 14:07 local time.
        readonly property var recorded: new Date(2021, 2, 5, 14, 7)

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
            face = testHook.createTarget({ name: "Title Face", defaultDistance: 10, distances: [10, 25] })
        }

        function resetRanges() {
            app.maximizedRange = null
            while (app.ranges.count > 1)
                app.ranges.remove(app.ranges.get(app.ranges.count - 1))
            wait(0)
            app.ranges.get(0).gotoHome()
        }

        function init() {
            resetRanges()
            range = app.ranges.get(0)
        }

        function cleanup() {
            resetRanges()
            testHook.discardSessions()
        }

        function enter(mode, step) {
            range.mode = mode
            if (mode === RangeData.PracticeMode)
                range.practiceStep = step
            else if (mode === RangeData.CatalogMode)
                range.catalogStep = step
        }

        function session(options) {
            var values = { write: false, target: face, timer: recorded.getTime() }
            for (var key in options)
                values[key] = options[key]
            return testHook.createSession(values)
        }

        function test_text_data() {
            return [
                { tag: "home", mode: RangeData.UndefinedMode, text: "Home" },
                { tag: "shooter step", mode: RangeData.PracticeMode, step: RangeData.SelectShooterStep,
                  text: "Select shooter" },
                { tag: "sensor step", mode: RangeData.PracticeMode, step: RangeData.ConfigureHardwareStep,
                  session: { shooter: "Anna Smith" }, text: "Configure hardware | Anna Smith" },
                { tag: "sensor step, no shooter", mode: RangeData.PracticeMode,
                  step: RangeData.ConfigureHardwareStep, session: { shooter: "" },
                  text: "Configure hardware | " },
                { tag: "target step", mode: RangeData.PracticeMode, step: RangeData.SelectTargetStep,
                  session: { shooter: "Anna Smith" }, text: "Select target | Anna Smith" },
                { tag: "target step, no shooter", mode: RangeData.PracticeMode,
                  step: RangeData.SelectTargetStep, session: { shooter: "" }, text: "Select target | " },
                { tag: "calibration at the default distance", mode: RangeData.PracticeMode,
                  step: RangeData.CalibrationStep, session: { shooter: "Anna Smith", distance: 10 },
                  text: "Calibration | Anna Smith | Title Face | 4.5mm" },
                { tag: "calibration at another distance", mode: RangeData.PracticeMode,
                  step: RangeData.CalibrationStep, session: { shooter: "Anna Smith", distance: 25 },
                  text: "Calibration | Anna Smith | Title Face | 25m 4.5mm" },
                { tag: "practice before the first trace", mode: RangeData.PracticeMode,
                  step: RangeData.ShootingStep, session: { shooter: "Anna Smith", timer: -1 },
                  text: "Practice | Anna Smith | Title Face | 4.5mm" },
                { tag: "practice with a trace", mode: RangeData.PracticeMode,
                  step: RangeData.ShootingStep, session: { shooter: "Anna Smith", caliber: 5.6 },
                  text: "Practice | Anna Smith | 05.03.2021 14:07 | Title Face | 5.6mm" },
                { tag: "session view", mode: RangeData.CatalogMode, step: RangeData.SessionViewStep,
                  session: { shooter: "Anna Smith", distance: 25, series: [2] },
                  text: "Catalog | Anna Smith | 05.03.2021 14:07 | Title Face | 25m 4.5mm" },
                // A catalogue face's distances carry the distance told to the sensor; the stored
                // session read back has none, and still stands at the default distance.
                { tag: "practice on a catalogue face at its default distance",
                  mode: RangeData.PracticeMode, step: RangeData.CalibrationStep,
                  session: { shooter: "Anna Smith", target: "" }, catalogueDistance: "as live",
                  text: "Calibration | Anna Smith | %face | 4.5mm" },
                { tag: "stored session on a catalogue face at its default distance",
                  mode: RangeData.CatalogMode, step: RangeData.SessionViewStep,
                  session: { shooter: "Anna Smith", target: "", series: [2] },
                  catalogueDistance: "as stored",
                  text: "Catalog | Anna Smith | 05.03.2021 14:07 | %face | 4.5mm" }
            ]
        }

        function test_text(data) {
            var title = createTemporaryObject(titleComponent, content, { range: range })
            enter(data.mode, data.step)
            var text = data.text
            if (data.session) {
                var s = session(data.session)
                if (data.catalogueDistance) {
                    var face = s.targetDescriptor
                    var distance = face.defaultDistance
                    verify(face.distances.length > 0 && !distance.isNaN, "a catalogue face")
                    s.distance = data.catalogueDistance === "as live"
                            ? distance : testHook.realValue(distance.value, distance.units)
                    text = text.replace("%face", face.displayName)
                }
                range.session = s
            }
            compare(title.text, text)
        }

        // User and imported text is never taken as markup, and a name holding a placeholder is
        // not filled in again.
        function test_userTextIsPlain() {
            var title = createTemporaryObject(titleComponent, content, { range: range })
            enter(RangeData.PracticeMode, RangeData.CalibrationStep)
            var s = session({ shooter: "Plain Shooter" })
            s.shooter.name = "<b>Bo</b> %2 &amp;"
            range.session = s
            compare(title.text, "Calibration | <b>Bo</b> %2 &amp; | Title Face | 4.5mm")
            var label = Util.findByName(title, "titleLabel")
            metrics.font = label.font
            metrics.text = label.text
            fuzzyCompare(label.contentWidth, metrics.advanceWidth, 2)
        }

        // The text follows the shooter's name and the step as they change.
        function test_textFollowsChanges() {
            var title = createTemporaryObject(titleComponent, content, { range: range })
            enter(RangeData.PracticeMode, RangeData.SelectTargetStep)
            var s = session({ shooter: "First Name" })
            range.session = s
            compare(title.text, "Select target | First Name")
            s.shooter.name = "Second Name"
            compare(title.text, "Select target | Second Name")
            range.practiceStep = RangeData.ConfigureHardwareStep
            compare(title.text, "Configure hardware | Second Name")
        }

        function test_catalogCounts() {
            app.storage.deleteAll()
            var title = createTemporaryObject(titleComponent, content, { range: range })
            range.gotoCatalogMode()
            tryCompare(title, "text", "Catalog")
            var first = session({ series: [2], write: true })
            session({ series: [1], write: true })
            session({ write: true })
            tryCompare(title, "text", "Catalog (2)")
            first.checked = true
            tryCompare(title, "text", "Catalog (1/2)")
        }

        function test_targetVisibleIcon_data() {
            return [
                { tag: "home", mode: RangeData.UndefinedMode, shown: false },
                { tag: "shooter step", mode: RangeData.PracticeMode, step: RangeData.SelectShooterStep, shown: false },
                { tag: "sensor step", mode: RangeData.PracticeMode, step: RangeData.ConfigureHardwareStep, shown: false },
                { tag: "target step", mode: RangeData.PracticeMode, step: RangeData.SelectTargetStep, shown: false },
                { tag: "calibration", mode: RangeData.PracticeMode, step: RangeData.CalibrationStep, shown: true },
                { tag: "shooting", mode: RangeData.PracticeMode, step: RangeData.ShootingStep, shown: true },
                { tag: "session list", mode: RangeData.CatalogMode, step: RangeData.SelectSessionStep, shown: false },
                { tag: "session view", mode: RangeData.CatalogMode, step: RangeData.SessionViewStep, shown: false },
            ]
        }

        // The eye only where the sensor looks at the target; the sensor icon in practice only
        // (no sensor is bound here).
        function test_targetVisibleIcon(data) {
            var title = createTemporaryObject(titleComponent, content, { range: range })
            enter(data.mode, data.step)
            compare(Util.findByName(title, "targetVisibleIcon").visible, data.shown)
            compare(Util.findByName(title, "batteryIndicator").visible,
                    data.mode === RangeData.PracticeMode)
            compare(Util.findByName(title, "targetVisibleIcon").source,
                    "qrc:/images/ic_visibility_off_48px.svg")
        }

        // The sensor indicator follows the connection of the sensor bound to the range, and its
        // empty text gives it no tool tip.
        function test_sensorIndicator() {
            var title = createTemporaryObject(titleComponent, content, { range: range })
            var indicator = Util.findByName(title, "batteryIndicator")
            var connectedIcon = "qrc:/images/velko_device_connected_48.svg"
            var disconnectedIcon = "qrc:/images/velko_device_disconnected_48.svg"
            compare(indicator.hoverEnabled, false)
            range.gotoPracticeMode()
            verify(indicator.visible)
            compare(String(indicator.source), disconnectedIcon)

            var address = testHook.plugSensor({ port: "title" })
            var sensor = testHook.sensorObject(address)
            tryCompare(sensor, "connected", true)
            app.connectDevice(range, sensor)
            compare(range.hardware.device, sensor)
            compare(String(indicator.source), connectedIcon)

            // Pulled out, the sensor object leaves the device list and goes: nothing is bound.
            testHook.unplugSensor(address)
            tryVerify(function() { return range.hardware.device === null })
            compare(String(indicator.source), disconnectedIcon)
            verify(indicator.visible)
            range.gotoHome()
            compare(indicator.visible, false)
        }

        // The title bars of the view's panes, once the layouts have placed them (clicks land
        // where they are drawn).
        function titles(view) {
            verify(testHook.drawFrame(view), "the window drew a frame")
            return Util.findAll(view, function(node) {
                return node.hasOwnProperty("practice") && node.hasOwnProperty("hardware")
                        && node.hasOwnProperty("range")
            })
        }

        function test_commandsByRangeCount_data() {
            return [
                { tag: "one range", ranges: 1, newShown: true, othersShown: false },
                { tag: "two ranges", ranges: 2, newShown: true, othersShown: true },
                { tag: "three ranges", ranges: 3, newShown: true, othersShown: true },
                { tag: "four ranges", ranges: 4, newShown: false, othersShown: true },
            ]
        }

        function test_commandsByRangeCount(data) {
            var view = createTemporaryObject(viewComponent, content)
            while (app.ranges.count < data.ranges)
                app.newRange()
            var bars = titles(view)
            compare(bars.length, data.ranges)
            for (var i = 0; i < bars.length; ++i) {
                compare(Util.findByName(bars[i], "newRangeButton").visible, data.newShown)
                compare(Util.findByName(bars[i], "maximizeButton").visible, data.othersShown)
                compare(Util.findByName(bars[i], "closeButton").visible, data.othersShown)
            }
        }

        function test_newWindowButton() {
            var view = createTemporaryObject(viewComponent, content)
            mouseClick(Util.findByName(titles(view)[0], "newRangeButton"))
            compare(app.ranges.count, 2)
            compare(titles(view).length, 2)
        }

        function test_maximizeAndRestore() {
            var view = createTemporaryObject(viewComponent, content)
            app.newRange()
            var second = app.ranges.get(1)
            var button = Util.findByName(titles(view)[1], "maximizeButton")
            compare(button.text, "Display the window in full screen")
            compare(button.source, "qrc:/images/ic_fullscreen_48px.svg")
            mouseClick(button)
            compare(app.maximizedRange, second)
            var bars = titles(view)
            compare(bars.length, 1)
            compare(bars[0].range, second)
            button = Util.findByName(bars[0], "maximizeButton")
            compare(button.text, "Leave the full screen mode")
            compare(button.source, "qrc:/images/ic_fullscreen_exit_48px.svg")
            mouseClick(button)
            compare(app.maximizedRange, null)
            compare(titles(view).length, 2)
        }

        function test_closeMaximizedRange() {
            var view = createTemporaryObject(viewComponent, content)
            app.newRange()
            app.newRange()
            var second = app.ranges.get(1)
            app.maximizedRange = second
            mouseClick(Util.findByName(titles(view)[0], "closeButton"))
            compare(app.ranges.count, 2)
            compare(app.ranges.indexOf(second), -1)
            tryCompare(app, "maximizedRange", null)
            var bars = titles(view)
            compare(bars.length, 2)
            compare(bars[0].range, app.ranges.get(0))
            compare(bars[1].range, app.ranges.get(1))
        }

        function test_closeBringsBackNewWindow() {
            var view = createTemporaryObject(viewComponent, content)
            while (app.ranges.count < 4)
                app.newRange()
            mouseClick(Util.findByName(titles(view)[2], "closeButton"))
            compare(app.ranges.count, 3)
            wait(0)
            var bars = titles(view)
            compare(bars.length, 3)
            for (var i = 0; i < bars.length; ++i)
                verify(Util.findByName(bars[i], "newRangeButton").visible)
        }

        // A range closed in the middle of a practice stores its shots first; a session that
        // cannot be stored is left alone.
        function test_closeWritesThePractice_data() {
            return [
                { tag: "valid with shots", session: { series: [2] }, written: true },
                { tag: "no shots", session: {}, written: false },
                { tag: "no shooter", session: { shooter: "", series: [1] }, written: false },
            ]
        }

        function test_closeWritesThePractice(data) {
            var view = createTemporaryObject(viewComponent, content)
            app.newRange()
            var second = app.ranges.get(1)
            second.mode = RangeData.PracticeMode
            second.practiceStep = RangeData.ShootingStep
            var s = session(data.session)
            second.session = s
            verify(s.dirty)
            testHook.takeWarnings()
            mouseClick(Util.findByName(titles(view)[1], "closeButton"))
            compare(app.ranges.count, 1)
            // Written at the click, not only when the range object goes later on.
            compare(s.dirty, !data.written)
            // A session without shots then leaves the store with its range.
            wait(0)
            compare(testHook.takeWarnings(), [])
        }
    }
}
