import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The target view over stored sessions: zoom keys and panel, the zoom kept in the range, the
// layers on the target, the replay bar, the info boxes and the correction click.
Item {
    id: window
    width: 1000
    height: 700

    // The page around the view: keys the view leaves unaccepted arrive here.
    FocusScope {
        id: page
        anchors.fill: parent
        focus: true

        property var keys: []
        Keys.onPressed: {
            if (event.key !== Qt.Key_Shift && event.key !== Qt.Key_Control)
                keys.push(event.key)
        }
    }

    Component { id: rangeComponent; FakeRange {} }
    Component {
        id: viewComponent
        RangeView_TargetView {
            anchors.fill: parent
            focus: true
        }
    }

    TestCase {
        id: testCase
        name: "TargetView"
        when: windowShown

        // Ten rings 20 mm apart, 200 down to 20 mm, on a world of 200 x 200 mm.
        readonly property var rings: [200, 180, 160, 140, 120, 100, 80, 60, 40, 20]

        function createFace(options) {
            var face = testHook.createTarget({ rings: (options && options.rings) || rings })
            if (options && options.decimals !== undefined)
                face.scoreCalculator.decimals = options.decimals
            return face
        }

        // A range controller that shows the session, with no shot selected.
        function createRange(session, properties) {
            var range = testHook.createRange()
            range.session = session
            for (var name in properties)
                range[name] = properties[name]
            return range
        }

        // A stand-in for the states that a range reaches only with a sensor (the aim on the
        // target, a running aiming, the clock of the session, a correction), which the test sets.
        function createSensorRange(session, properties) {
            var props = properties || {}
            props.session = session
            return createTemporaryObject(rangeComponent, testCase, props)
        }

        property var views: []

        function createView(range) {
            var view = createTemporaryObject(viewComponent, page, { range: range })
            views.push(view)
            verify(testHook.drawFrame(view), "the window drew a frame")
            return view
        }

        function destroyView(view) {
            views.splice(views.indexOf(view), 1)
            view.destroy()
            wait(0)
        }

        // A click that the next one on the same spot does not turn into a double click.
        function click(item) {
            mouseClick(item)
            wait(Qt.styleHints.mouseDoubleClickInterval + 20)
        }

        function part(view, name) {
            return Util.findByName(view, name)
        }

        function near(a, b) {
            return Math.abs(a - b) < 1e-6
        }

        function nearPoint(p, q) {
            return near(p.x, q.x) && near(p.y, q.y)
        }

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            testHook.takeWarnings()
        }

        function cleanup() {
            page.keys = []
            // The views go before their ranges, the ranges before their sessions.
            for (var i = 0; i < views.length; ++i)
                views[i].destroy()
            views = []
            wait(0)
            testHook.discardRanges()
            testHook.discardSessions()
            compare(testHook.takeWarnings(), [])
        }

        function test_zoomKeys_data() {
            return [
                { tag: "=", from: 1, key: Qt.Key_Equal, to: 1.2 },
                { tag: "+", from: 1, key: Qt.Key_Plus, to: 1.2 },
                { tag: "- ", from: 1.44, key: Qt.Key_Minus, to: 1.2 },
                { tag: "- at the lower limit", from: 1, key: Qt.Key_Minus, to: 1 },
                { tag: "= at the upper limit", from: 15, key: Qt.Key_Equal, to: 15 },
                { tag: "+ clamped to the upper limit", from: 14, key: Qt.Key_Plus, to: 15 },
                { tag: "ring 1", from: 3, key: Qt.Key_1, to: 1 },
                { tag: "ring 5", from: 1, key: Qt.Key_5, to: 200 / 120 },
                { tag: "ring 9", from: 1, key: Qt.Key_9, to: 5 },
                { tag: "ctrl+ring 9", from: 1, key: Qt.Key_9, modifiers: Qt.ControlModifier, to: 5 },
                { tag: "keypad ring 9", from: 1, key: Qt.Key_9, modifiers: Qt.KeypadModifier, to: 5 },
                { tag: "fit", from: 3, key: Qt.Key_0, to: 1 },
                { tag: "other key", from: 3, key: Qt.Key_A, to: 3, passed: true }
            ]
        }

        function test_zoomKeys(data) {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session)
            var view = createView(range)
            var target = part(view, "mainTarget")
            tryCompare(part(view, "shotList"), "activeFocus", true)
            // Through another level, so that the range holds the start.
            target.set_zoomLevel(data.from + 1)
            target.set_zoomLevel(data.from)
            target.set_center(Qt.point(20, 10))
            keyClick(data.key, data.modifiers || Qt.NoModifier)
            tryVerify(function() { return near(target.zoomLevel, data.to) }, 1000, "zoom " + target.zoomLevel)
            verify(near(range.savedTargetZoomLevel, data.to))
            compare(page.keys, data.passed ? [data.key] : [])
            if (data.key === Qt.Key_0 || data.key === Qt.Key_1)
                tryVerify(function() { return nearPoint(target.center, Qt.point(0, 0)) })
        }

        // A zoom key still zooms the hidden target, and the range keeps the new zoom.
        function test_zoomHiddenTarget() {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session, { displayTarget: false })
            var view = createView(range)
            var target = part(view, "mainTarget")
            verify(!target.visible)
            tryCompare(part(view, "shotList"), "activeFocus", true)
            keyClick(Qt.Key_Plus)
            tryVerify(function() { return near(target.zoomLevel, 1.2) })
            verify(near(range.savedTargetZoomLevel, 1.2))
        }

        // Without the shot list the view itself takes the keys.
        function test_zoomKeysWithoutList() {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session, { displayShotlist: false })
            var view = createView(range)
            verify(!part(view, "shotList").visible)
            keyClick(Qt.Key_Plus)
            tryVerify(function() { return near(part(view, "mainTarget").zoomLevel, 1.2) })
        }

        function test_restore_data() {
            return [
                { tag: "nothing saved", level: undefined, center: undefined, toLevel: 1, toCenter: Qt.point(0, 0) },
                { tag: "saved", level: 3, center: Qt.point(5, -3), toLevel: 3, toCenter: Qt.point(5, -3) },
                { tag: "saved as texts", level: "2.5", center: Qt.point(-4, 2), toLevel: 2.5, toCenter: Qt.point(-4, 2) },
                { tag: "level not a number", level: "wide", center: Qt.point(5, -3), toLevel: 1, toCenter: Qt.point(0, 0) },
                { tag: "level NaN", level: NaN, center: Qt.point(5, -3), toLevel: 1, toCenter: Qt.point(0, 0) },
                { tag: "level below the limit", level: 0, center: Qt.point(5, -3), toLevel: 1, toCenter: Qt.point(0, 0) },
                { tag: "level above the limit", level: 40, center: Qt.point(5, -3), toLevel: 1, toCenter: Qt.point(0, 0) },
                { tag: "centre not a point", level: 3, center: "middle", toLevel: 1, toCenter: Qt.point(0, 0) },
                { tag: "centre missing", level: 3, center: undefined, toLevel: 1, toCenter: Qt.point(0, 0) }
            ]
        }

        // The saved zoom applies at once, without animation; anything unusable opens the whole
        // target.
        function test_restore(data) {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session, { savedTargetZoomLevel: data.level, savedTargetCenter: data.center })
            var view = createView(range)
            var target = part(view, "mainTarget")
            verify(near(target.zoomLevel, data.toLevel), "zoom " + target.zoomLevel)
            verify(nearPoint(target.center, data.toCenter), "centre " + target.center)
            verify(target.enableAnimation)
        }

        // The zoom lives in the range: a new view on it shows the same, a view on a range with
        // nothing saved shows the whole target, and a view handed another range takes its zoom.
        function test_recreation() {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session)
            var view = createView(range)
            var target = part(view, "mainTarget")
            tryCompare(part(view, "shotList"), "activeFocus", true)
            keyClick(Qt.Key_9)
            tryVerify(function() { return near(target.zoomLevel, 5) })
            target.set_center(Qt.point(7, -6))
            destroyView(view)

            view = createView(range)
            target = part(view, "mainTarget")
            verify(near(target.zoomLevel, 5))
            verify(nearPoint(target.center, Qt.point(7, -6)))

            var other = createRange(session)
            var otherView = createView(other)
            verify(near(part(otherView, "mainTarget").zoomLevel, 1))
            verify(nearPoint(part(otherView, "mainTarget").center, Qt.point(0, 0)))
            destroyView(otherView)

            other.savedTargetZoomLevel = 2
            other.savedTargetCenter = Qt.point(-1, 1)
            view.range = other
            verify(near(target.zoomLevel, 2))
            verify(nearPoint(target.center, Qt.point(-1, 1)))
            compare(range.savedTargetZoomLevel, 5)
        }

        // A view made before its range restores nothing and does not animate until the range
        // comes; then it takes the range's zoom at once.
        function test_rangeBoundLater() {
            var view = createTemporaryObject(viewComponent, page)
            views.push(view)
            verify(testHook.drawFrame(view), "the window drew a frame")
            var target = part(view, "mainTarget")
            verify(!target.enableAnimation)
            compare(target.zoomLevel, 1)

            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            view.range = createRange(session, { savedTargetZoomLevel: 4, savedTargetCenter: Qt.point(3, 2) })
            verify(near(target.zoomLevel, 4))
            verify(nearPoint(target.center, Qt.point(3, 2)))
            verify(target.enableAnimation)
        }

        function test_zoomPanel() {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var view = createView(createRange(session))
            var target = part(view, "mainTarget")
            var panel = part(view, "zoomPanel")
            mouseMove(part(view, "shotList"), 5, 5)
            verify(!Util.isShown(panel))
            mouseMove(target, target.width / 2, target.height / 2)
            tryVerify(function() { return Util.isShown(panel) })
            var buttons = panel.children
            compare([buttons[0].text, buttons[1].text, buttons[2].text], ["Zoom out", "Zoom to Fit", "Zoom in"])
            mouseClick(buttons[2])
            tryVerify(function() { return near(target.zoomLevel, 1.2) })
            mouseClick(buttons[0])
            tryVerify(function() { return near(target.zoomLevel, 1) })
            mouseMove(part(view, "shotList"), 5, 5)
            tryVerify(function() { return !Util.isShown(panel) })
        }

        function test_replayBar() {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session)
            var view = createView(range)
            var selection = range.traceSelection
            // At a fiftieth of real time, so that the replay is still on at every step however
            // busy the machine.
            selection.replaySpeed = 2
            var play = part(view, "replayButton")
            var stop = part(view, "stopReplayButton")
            var slider = part(view, "replaySlider")
            var label = part(view, "replayLabel")
            var playIcon = "qrc:/images/ic_play_arrow_48px.svg"
            var pauseIcon = "qrc:/images/ic_pause_48px.svg"
            function state() {
                return [play.text, play.source.toString(), play.enabled, stop.visible, slider.visible, label.visible]
            }
            compare(state(), ["Start replay", playIcon, false, false, false, false])

            range.selectedShot = session.shots.get(1)
            tryCompare(play, "enabled", true)
            compare(state(), ["Start replay", playIcon, true, false, false, false])
            click(play)
            verify(selection.replayActive)
            compare(state(), ["Pause replay", pauseIcon, true, true, true, true])
            compare(label.text, selection.shotPositionString)
            click(play)
            verify(selection.replayPaused)
            compare(state(), ["Resume replay", playIcon, true, true, true, true])
            click(play)
            verify(!selection.replayPaused)
            compare(state(), ["Pause replay", pauseIcon, true, true, true, true])
            click(stop)
            verify(!selection.replayActive)
            compare(selection.position, selection.endPosition)
            compare(state(), ["Start replay", playIcon, true, false, false, false])
            // The buttons take no keyboard focus from the list.
            verify(part(view, "shotList").activeFocus)
        }

        function test_sliderScrub_data() {
            return [
                { tag: "left end", at: 0 },
                { tag: "a third", at: 1 / 3 },
                { tag: "right end", at: 1 }
            ]
        }

        // Dragging the slider pauses the replay and moves it to the handle's place.
        function test_sliderScrub(data) {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session)
            var view = createView(range)
            var selection = range.traceSelection
            var slider = part(view, "replaySlider")
            range.selectedShot = session.shots.get(1)
            tryCompare(selection, "replayAllowed", true)
            // At a fiftieth of real time: still on when the handle is dragged.
            selection.replaySpeed = 2
            selection.startReplay()
            verify(testHook.drawFrame(slider), "the window drew a frame")
            // The running replay moves the handle without pausing itself.
            tryVerify(function() { return slider.value > selection.startPosition })
            verify(!selection.replayPaused)

            var handle = slider.handle
            var x = slider.leftPadding + handle.width / 2 + data.at * (slider.availableWidth - handle.width)
            mousePress(slider, slider.width / 2, slider.height / 2)
            mouseMove(slider, x, slider.height / 2)
            mouseRelease(slider, x, slider.height / 2)
            verify(selection.replayActive)
            verify(selection.replayPaused)
            var a = selection.startPosition
            var b = selection.endPosition
            compare(selection.position, Math.floor(a + slider.position * (b - a) + 0.5))
            if (data.at === 0)
                compare(selection.position, a)
            if (data.at === 1)
                compare(selection.position, b)
        }

        // Breaches before the replay position are drawn in neither layer; the selected one is
        // marked; the aiming point follows the replay.
        function test_layers() {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session)
            var view = createView(range)
            var target = part(view, "mainTarget")
            var selection = range.traceSelection
            range.selectedShot = session.shots.get(1)
            tryCompare(selection.shots, "count", 3)
            function marks(name) {
                return Util.findAll(target, function(n) { return n.objectName === name })
            }
            tryCompare(marks("breach"), "length", 3)
            compare(marks("breachOutline").length, 3)
            compare(marks("breach").map(function(m) { return m.visible }), [true, true, true])
            compare(marks("breach").map(function(m) { return m.selected }), [false, true, false])
            compare(marks("breach").map(function(m) { return m.text }), ["1", "2", "3"])
            compare(marks("breachOutline").map(function(m) { return m.text }), ["", "", ""])
            verify(marks("trace").length > 0)

            var aiming = part(view, "aimingPoint")
            verify(!aiming.visible)
            selection.startReplay()
            selection.pauseReplay()
            selection.position = selection.startPosition
            compare(marks("breach").map(function(m) { return m.visible }), [false, false, false])
            compare(marks("breachOutline").map(function(m) { return m.visible }), [false, false, false])
            verify(aiming.visible)
            var p = selection.aimingPoint
            compare(aiming.x + aiming.width / 2, target.centerPx.x + p.x * target.targetScale.x)
            compare(aiming.y + aiming.height / 2, target.centerPx.y + p.y * target.targetScale.y)
            selection.stopReplay()
            verify(!aiming.visible)
        }

        function test_aimingPoint_data() {
            return [
                { tag: "target in view", targetVisible: true, waiting: false, shown: true },
                { tag: "waiting for the exit", targetVisible: true, waiting: true, shown: false },
                { tag: "target out of view", targetVisible: false, waiting: false, shown: false }
            ]
        }

        function test_aimingPoint(data) {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createSensorRange(session)
            range.selectedShot = session.shots.get(0)
            range.hardware.targetVisible = data.targetVisible
            range.hardware.waitingForTargetExit = data.waiting
            var view = createView(range)
            compare(part(view, "aimingPoint").visible, data.shown)
        }

        function test_resultText_data() {
            return [
                { tag: "tenths", decimals: true, shot: 0, text: "10.4" },
                { tag: "tenths, a whole ring", decimals: true, shot: 1, text: "9.0" },
                { tag: "whole rings", decimals: false, shot: 0, text: "10" },
                { tag: "face that cannot score", rings: [200, 150, 100, 50, 20], shot: 0, text: "" },
                { tag: "face without a score calculator", noRings: true, shot: 0, text: "" },
                { tag: "face not in the catalogue", missingFace: true, shot: 0, text: "" },
                { tag: "no selected shot", decimals: true, shot: -1, text: "" },
                { tag: "aiming without a shot", decimals: true, shot: 0, aimingSeconds: 7, text: ":07" },
                { tag: "aiming with its shot", decimals: true, shot: 0, aimingSeconds: 7, aimingShots: 1, text: "10.4" },
                { tag: "correction", decimals: true, shot: 0, correction: true, text: "10.4", hidden: true }
            ]
        }

        function test_resultText(data) {
            var target
            if (data.missingFace)
                target = "{0BADFACE-0000-0000-0000-000000000000}"
            else if (data.noRings)
                target = testHook.createTarget({})
            else
                target = createFace({ rings: data.rings, decimals: data.decimals })
            var session = testHook.createSession({ target: target, write: false, shots: [
                [{ x: 0, y: -6.7375 }, { x: 0, y: 21.75 }]] })
            var sensorStates = data.aimingSeconds !== undefined || !!data.correction
            var range = sensorStates ? createSensorRange(session) : createRange(session)
            if (data.shot >= 0)
                range.selectedShot = session.shots.get(data.shot)
            if (data.aimingSeconds !== undefined) {
                range.hardware.currentTrace = {
                    secondsSinceEnter: data.aimingSeconds,
                    shots: { count: data.aimingShots || 0 }
                }
            }
            if (sensorStates)
                range.hardware.correctionMode = !!data.correction
            var view = createView(range)
            var box = part(view, "resultBox")
            compare(Util.findByName(box, "resultText").text, data.text)
            compare(box.visible, data.text !== "" && !data.hidden)
        }

        function test_timerText_data() {
            return [
                { tag: "no shot yet", seconds: 0, text: ":00", shown: false },
                { tag: "seconds", seconds: 7, text: ":07", shown: true },
                { tag: "minutes", seconds: 205, text: "03:25", shown: true },
                { tag: "hours", seconds: 8025, text: "2:13:45", shown: true },
                { tag: "correction", seconds: 205, correction: true, text: "03:25", shown: false }
            ]
        }

        function test_timerText(data) {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createSensorRange(session, { secondsSinceFirstShot: data.seconds })
            range.hardware.correctionMode = !!data.correction
            var view = createView(range)
            compare(part(view, "timerLabel").text, data.text)
            compare(part(view, "timerBox").visible, data.shown)
        }

        function test_messageBox() {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createRange(session)
            var view = createView(range)
            var box = part(view, "messageBox")
            verify(!box.visible)
            range.message = "Previous calibration settings are in use."
            verify(box.visible)
            compare(part(view, "messageLabel").text, "Previous calibration settings are in use.")
            verify(testHook.drawFrame(view), "the window drew a frame")
            compare(box.width, part(view, "mainTarget").width)
            range.message = ""
            verify(!box.visible)
        }

        // In correction mode a left click places the correction marker, which blinks; other
        // clicks leave it.
        function test_correctionClick() {
            var session = testHook.createSession({ target: createFace(), series: [3, 2], write: false })
            var range = createSensorRange(session)
            var view = createView(range)
            var target = part(view, "mainTarget")
            var marker = part(view, "correctionBreach")

            mouseClick(target, target.width / 2 + 40, target.height / 2)
            compare(range.hardware.correctionPoint, Qt.point(0, 0))
            verify(!marker.visible)

            range.hardware.correctionPoint = session.shots.get(2).breach
            range.hardware.correctionMode = true
            verify(marker.visible)
            tryVerify(function() { return !marker.visible }, 1000)
            tryVerify(function() { return marker.visible }, 1000)

            mouseClick(target, target.width / 2 + 40, target.height / 2 - 20)
            var placed = Qt.point(target.mousePosMm.x, target.mousePosMm.y)
            verify(nearPoint(range.hardware.correctionPoint, placed))
            verify(marker.visible)
            compare(marker.x + marker.width / 2, target.centerPx.x + placed.x * target.targetScale.x)

            mouseClick(target, target.width / 2 - 60, target.height / 2, Qt.RightButton)
            verify(nearPoint(range.hardware.correctionPoint, placed))

            range.hardware.correctionMode = false
            verify(!marker.visible)
        }

        // A picture of a replay in progress, for the eye.
        function test_picture() {
            var session = testHook.createSession({ series: [3, 2], write: false })
            var range = createSensorRange(session, { message: "Press Space to pause the replay." })
            range.secondsSinceFirstShot = 125
            var view = createView(range)
            range.selectedShot = session.shots.get(1)
            tryCompare(range.traceSelection, "replayAllowed", true)
            var target = part(view, "mainTarget")
            target.set_zoomLevel(1.6)
            range.traceSelection.startReplay()
            range.traceSelection.pauseReplay()
            range.traceSelection.position = Math.round((range.traceSelection.startPosition
                                                        + range.traceSelection.endPosition * 2) / 3)
            mouseMove(target, target.width / 2, target.height / 2)
            tryVerify(function() { return Util.isShown(part(view, "zoomPanel")) })
            verify(testHook.drawFrame(view), "the window drew a frame")
            var image = grabImage(window)
            image.save(testHook.outputPath("targetview-replay.png"))
        }
    }
}
