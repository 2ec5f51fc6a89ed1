import QtQuick 2.9
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/shared"

Item {
    id: root
    width: 600
    height: 400

    // A 200 x 200 mm face in a 400 x 200 item: it fits the height, 1 pixel per millimetre at zoom 1.
    Component {
        id: targetComponent
        Target {
            width: 400
            height: 200
            property alias horizontalBar: horizontalBar
            property alias verticalBar: verticalBar
            TargetScrollIndicator { id: horizontalBar; orientation: Qt.Horizontal }
            TargetScrollIndicator { id: verticalBar; orientation: Qt.Vertical }
        }
    }

    Component {
        id: wrongComponent
        Target {
            TargetScrollIndicator { orientation: "horizontal" }
        }
    }

    TestCase {
        name: "TargetScrollIndicator"
        when: windowShown

        function showTarget(withFace) {
            var properties = withFace ? { descriptor: testHook.createTarget({ width: 200, height: 200 }) } : {}
            var target = createTemporaryObject(targetComponent, root, properties)
            if (withFace)
                tryVerify(function() { return target.targetScale.x === 1 })
            return target
        }

        // a: the track's length (the item's side less two small spacings), ss: one small spacing.
        function test_geometry_data() {
            return [
                { tag: "vertical, whole target in view", horizontal: false, zoom: 1, center: Qt.point(0, 0),
                  start: function(a) { return 0 }, length: function(a, ss) { return a + ss } },
                { tag: "horizontal, zoomed out beyond the target", horizontal: true, zoom: 1, center: Qt.point(0, 0),
                  start: function(a) { return 0 }, length: function(a, ss) { return a + ss } },
                { tag: "vertical, zoomed in by 2 and centred", horizontal: false, zoom: 2, center: Qt.point(0, 0),
                  start: function(a) { return a / 4 }, length: function(a, ss) { return a / 2 + ss } },
                { tag: "horizontal, view starting before the target", horizontal: true, zoom: 2,
                  center: Qt.point(-50, 0),
                  start: function(a) { return 0 }, length: function(a, ss) { return 0.75 * a + ss } },
                { tag: "vertical, view past the end", horizontal: false, zoom: 2, center: Qt.point(0, 250),
                  start: function(a) { return 1.5 * a }, length: function(a, ss) { return ss - a / 2 } }
            ]
        }

        function test_geometry(data) {
            var target = showTarget(true)
            target.zoomLevel = data.zoom
            target.center = data.center
            var bar = data.horizontal ? target.horizontalBar : target.verticalBar
            var ss = app.style.smallSpacing
            var side = data.horizontal ? target.width : target.height
            var a = side - 2 * ss
            compare(bar.availableSize, a)
            waitForItemPolished(target)
            compare(bar.barSize, data.length(a, ss))
            if (data.horizontal) {
                compare(bar.x, data.start(a))
                compare(bar.y, target.height - ss)
                compare(bar.width, data.length(a, ss))
                compare(bar.height, ss)
            } else {
                compare(bar.y, data.start(a))
                compare(bar.x, target.width - ss)
                compare(bar.height, data.length(a, ss))
                compare(bar.width, ss)
            }
            compare(bar.radius, ss / 2)
        }

        function test_targetWithoutGeometryGivesADot() {
            var target = showTarget(false)
            var ss = app.style.smallSpacing
            compare(target.horizontalBar.x, 0)
            compare(target.horizontalBar.width, ss)
            compare(target.verticalBar.y, 0)
            compare(target.verticalBar.height, ss)
            verify(!target.horizontalBar.visible)
        }

        function test_zoomShowsBothBarsUntilTheChangesStop() {
            var target = showTarget(true)
            var bar = target.horizontalBar
            compare(bar.opacity, 0)
            verify(!bar.visible)
            target.zoomLevel = 2
            compare(bar.opacity, 0.75)
            compare(target.verticalBar.opacity, 0.75)
            verify(bar.visible)
            // Another change while the bar fades brings it back at once.
            tryVerify(function() { return bar.opacity < 0.75 }, 3000)
            verify(bar.opacity > 0)
            target.zoomLevel = 3
            compare(bar.opacity, 0.75)
            tryCompare(bar, "opacity", 0, 3000)
            verify(!bar.visible)
            verify(!target.verticalBar.visible)
        }

        function test_panShowsOnlyTheBarOfItsAxis_data() {
            return [
                { tag: "horizontal pan", center: Qt.point(20, 0), horizontal: 0.75, vertical: 0 },
                { tag: "vertical pan", center: Qt.point(0, 20), horizontal: 0, vertical: 0.75 },
                { tag: "diagonal pan", center: Qt.point(20, 20), horizontal: 0.75, vertical: 0.75 }
            ]
        }

        function test_panShowsOnlyTheBarOfItsAxis(data) {
            var target = showTarget(true)
            target.zoomLevel = 2
            tryCompare(target.horizontalBar, "opacity", 0, 3000)
            target.center = data.center
            compare(target.horizontalBar.opacity, data.horizontal)
            compare(target.verticalBar.opacity, data.vertical)
        }

        function test_dragKeepsTheBarsShown() {
            var target = showTarget(true)
            target.zoomLevel = 3
            tryCompare(target.horizontalBar, "opacity", 0, 3000)
            mousePress(target, 200, 100)
            mouseMove(target, 180, 90)
            mouseMove(target, 160, 80)
            verify(target.movingHorizontally)
            compare(target.horizontalBar.opacity, 0.75)
            compare(target.verticalBar.opacity, 0.75)
            wait(800)
            compare(target.horizontalBar.opacity, 0.75)
            mouseRelease(target, 160, 80)
            tryCompare(target.horizontalBar, "opacity", 0, 3000)
        }

        function test_orientationChecked() {
            testHook.takeMessages()
            createTemporaryObject(wrongComponent, root)
            var text = "'orientation' property accepts only Qt.Horizontal and Qt.Vertical values"
            compare(testHook.takeMessages().filter(function(m) { return m.indexOf(text) === 0 }).length, 1)
            createTemporaryObject(targetComponent, root)
            compare(testHook.takeMessages().filter(function(m) { return m.indexOf(text) === 0 }).length, 0)
        }
    }
}
