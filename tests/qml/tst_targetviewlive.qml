import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/ShootingView"
import "TestUtil.js" as Util

// The target view of a range that shoots on the simulated sensor: new shots in the list, the
// aiming time and the session's clock in the info boxes, the aiming point, and the correction
// click.
Item {
    id: window
    width: 1000
    height: 700

    FocusScope {
        id: page
        anchors.fill: parent
        focus: true
    }

    Component {
        id: viewComponent
        RangeView_TargetView {
            anchors.fill: parent
            focus: true
        }
    }

    TestCase {
        id: testCase
        name: "TargetViewLive"
        when: windowShown

        property var range: null
        property var view: null

        function part(name) {
            return Util.findByName(view, name)
        }

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            testHook.takeWarnings()
        }

        // A practice on the air pistol face, calibrated, at the shooting step.
        function init() {
            range = testHook.createLiveRange()
            verify(range, "the live range reaches the shooting step")
            view = createTemporaryObject(viewComponent, page, { range: range })
            verify(testHook.drawFrame(view), "the window drew a frame")
        }

        function cleanup() {
            view.destroy()
            view = null
            wait(0)
            testHook.discardLiveRange()
            range = null
            testHook.discardSessions()
            compare(testHook.takeWarnings(), [])
        }

        // An aiming without a shot shows its time; each new shot shows in the list, is selected
        // and its score replaces the time; the session's clock runs from the first shot.
        function test_newShot() {
            var list = part("shotList")
            var resultBox = part("resultBox")
            var resultText = Util.findByName(resultBox, "resultText")
            var timerBox = part("timerBox")
            compare(list.count, 0)
            verify(!resultBox.visible)
            verify(!timerBox.visible)

            verify(testHook.aimAt(Qt.point(0, 0), true, 250))
            var trace = range.hardware.currentTrace
            verify(trace)
            compare(trace.shots.count, 0)
            verify(trace.secondsSinceEnter >= 2)
            compare(resultText.text, app.secondsToString(trace.secondsSinceEnter))
            verify(resultBox.visible)
            verify(testHook.aimAt(Qt.point(0, 0), false, 20))

            verify(testHook.shootAt(Qt.point(3, -2)))
            tryCompare(list, "count", 6)
            var shot = range.session.shots.get(0)
            compare(range.selectedShot, shot)
            compare(list.currentItem.children[0].item.shot, shot)
            compare(resultText.text, shot.result.toFixed(1))
            tryVerify(function() { return range.secondsSinceFirstShot > 0 })
            verify(timerBox.visible)
            compare(part("timerLabel").text, app.secondsToString(range.secondsSinceFirstShot))

            verify(testHook.shootAt(Qt.point(-5, 4)))
            tryCompare(list, "count", 7)
            compare(range.selectedShot, range.session.shots.get(1))
            compare(list.currentIndex, 4)
            var numbers = []
            for (var i = 0; i < list.count; ++i) {
                var row = list.itemAtIndex(i).children[0].item
                if (row.objectName === "shotRow")
                    numbers.push(Util.findByName(row, "indexText").text)
            }
            compare(numbers, ["1", "2"])
        }

        // The aiming point shows while the aim is on the target and the aiming goes on.
        function test_aimingPoint() {
            var marker = part("aimingPoint")
            verify(!marker.visible)
            verify(testHook.aimAt(Qt.point(4, 4), true, 50))
            verify(range.hardware.targetVisible)
            tryVerify(function() { return marker.visible })
            verify(testHook.aimAt(Qt.point(4, 4), false, 20))
            verify(!range.hardware.targetVisible)
            tryVerify(function() { return !marker.visible })
        }

        // During a correction the marker blinks at the clicked point; the result and timer boxes
        // give way to the instruction; only a plain left click moves the point.
        function test_correctionClick() {
            var target = part("mainTarget")
            var marker = part("correctionBreach")
            verify(testHook.shootAt(Qt.point(3, -2)))
            tryVerify(function() { return range.secondsSinceFirstShot > 0 })
            verify(range.hardware.correctionAllowed)
            verify(!marker.visible)

            range.startCorrection()
            verify(range.hardware.correctionMode)
            var shot = range.session.shots.get(0)
            fuzzyCompare(range.hardware.correctionPoint.x, shot.breach.x, 1e-9)
            fuzzyCompare(range.hardware.correctionPoint.y, shot.breach.y, 1e-9)
            verify(marker.visible)
            verify(part("messageBox").visible)
            verify(!part("resultBox").visible)
            verify(!part("timerBox").visible)
            tryVerify(function() { return !marker.visible }, 1000)
            tryVerify(function() { return marker.visible }, 1000)

            mouseClick(target, target.width / 2 + 40, target.height / 2 - 20)
            var placed = Qt.point(target.mousePosMm.x, target.mousePosMm.y)
            compare(range.hardware.correctionPoint.x, placed.x)
            compare(range.hardware.correctionPoint.y, placed.y)
            verify(marker.visible)
            compare(marker.x + marker.width / 2, target.centerPx.x + placed.x * target.targetScale.x)

            mouseClick(target, target.width / 2 - 60, target.height / 2, Qt.RightButton)
            compare(range.hardware.correctionPoint.x, placed.x)
            compare(range.hardware.correctionPoint.y, placed.y)

            range.abortCorrection()
            verify(!range.hardware.correctionMode)
            verify(!marker.visible)
            verify(part("resultBox").visible)
        }

        // A correction started during the replay ends the replay, and the marker blinks.
        function test_correctionDuringReplay() {
            var selection = range.traceSelection
            var marker = part("correctionBreach")
            verify(testHook.shootAt(Qt.point(3, -2)))
            tryVerify(function() { return range.secondsSinceFirstShot > 0 })
            selection.startReplay()
            tryVerify(function() { return selection.position > selection.startPosition })
            verify(selection.replayActive)

            range.startCorrection()
            verify(range.hardware.correctionMode)
            verify(!selection.replayActive)
            compare(selection.position, selection.endPosition)
            tryVerify(function() { return !marker.visible }, 1000)
            tryVerify(function() { return marker.visible }, 1000)
            verify(range.hardware.correctionMode)
            range.abortCorrection()
        }
    }
}
