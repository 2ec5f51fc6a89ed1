import QtQuick 2.9
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/shared"
import "TestUtil.js" as Util

Item {
    id: root
    width: 600
    height: 600

    // A 200 x 200 mm face in a 400 x 400 item: 2 pixels per millimetre, origin at (200, 200).
    Component {
        id: targetComponent
        Target {
            width: 400
            height: 400
        }
    }
    Component { id: solidComponent; SolidBreach {} }
    Component { id: textComponent; SolidBreachWithText {} }

    TestCase {
        name: "BreachMarks"
        when: windowShown

        function showTarget() {
            var target = createTemporaryObject(targetComponent, root,
                                               { descriptor: testHook.createTarget({ width: 200, height: 200 }) })
            tryVerify(function() { return target.targetScale.x === 2 })
            return target
        }

        function kinds() {
            return [ { tag: "plain", component: solidComponent },
                     { tag: "with text", component: textComponent } ]
        }

        function rows(table) {
            var result = []
            var k = kinds()
            for (var i = 0; i < k.length; ++i) {
                for (var j = 0; j < table.length; ++j) {
                    var row = Object.assign({}, table[j], { component: k[i].component })
                    row.tag = k[i].tag + ", " + table[j].tag
                    result.push(row)
                }
            }
            return result
        }

        function test_geometry_data() {
            return rows([
                { tag: "off centre", caliber: 4.5, center: Qt.point(10, -20), zoom: 1, view: Qt.point(0, 0),
                  size: 9, x: 215.5, y: 155.5 },
                { tag: "centre", caliber: 10, center: Qt.point(0, 0), zoom: 1, view: Qt.point(0, 0),
                  size: 20, x: 190, y: 190 },
                { tag: "zoomed in by 2", caliber: 4.5, center: Qt.point(10, -20), zoom: 2, view: Qt.point(0, 0),
                  size: 18, x: 231, y: 111 },
                { tag: "panned", caliber: 4.5, center: Qt.point(10, -20), zoom: 1, view: Qt.point(10, 5),
                  size: 9, x: 195.5, y: 145.5 },
                { tag: "zero calibre", caliber: 0, center: Qt.point(10, -20), zoom: 1, view: Qt.point(0, 0),
                  size: 0, x: 220, y: 160 }
            ])
        }

        function test_geometry(data) {
            var target = showTarget()
            var mark = createTemporaryObject(data.component, target,
                                             { target: target, caliber: data.caliber, center: data.center })
            target.zoomLevel = data.zoom
            target.center = data.view
            waitForItemPolished(target)
            compare(mark.width, data.size)
            compare(mark.height, data.size)
            compare(mark.radius, data.size / 2)
            compare(mark.x, data.x)
            compare(mark.y, data.y)
            compare(mark.border.width, 1)
        }

        // Zooming by k multiplies the diameter by k and keeps the mark on its breach point.
        function test_zoomKeepsTheMarkOnItsPoint() {
            var target = showTarget()
            var mark = createTemporaryObject(textComponent, target,
                                             { target: target, caliber: 4.5, center: Qt.point(-30, 12) })
            var before = mark.width
            target.zoomLevel = 3
            tryCompare(mark, "width", before * 3)
            var centre = Qt.point(mark.x + mark.width / 2, mark.y + mark.height / 2)
            compare(centre.x, target.centerPx.x - 30 * target.targetScale.x)
            compare(centre.y, target.centerPx.y + 12 * target.targetScale.y)
        }

        function test_noDrawing_data() {
            return rows([ { tag: "no target" }, { tag: "target without geometry" } ])
        }

        function test_noDrawing(data) {
            var target = createTemporaryObject(targetComponent, root, { width: 0 })
            var mark = createTemporaryObject(data.component, target, { caliber: 4.5, center: Qt.point(10, 10) })
            if (data.tag.indexOf("without geometry") >= 0)
                mark.target = target
            wait(0)
            compare(mark.width, 0)
            compare(mark.height, 0)
        }

        function test_caliberNotANumberKeepsTheSize() {
            var target = showTarget()
            var mark = createTemporaryObject(solidComponent, target,
                                             { target: target, caliber: 4.5, center: Qt.point(0, 0) })
            compare(mark.width, 9)
            mark.caliber = NaN
            compare(mark.width, 9)
        }

        function test_colours_data() {
            var c = app.style.colors
            return [
                { tag: "not selected", selected: false, fill: c.breach, border: c.breachBorder, label: c.targetBlack },
                { tag: "selected", selected: true, fill: c.activeBreach, border: c.activeBreachBorder,
                  label: c.targetWhite }
            ]
        }

        function test_colours(data) {
            var target = showTarget()
            var mark = createTemporaryObject(textComponent, target,
                                             { target: target, caliber: 4.5, text: "7", selected: !data.selected })
            mark.selected = data.selected
            compare(mark.color, data.fill)
            compare(mark.border.color, data.border)
            compare(Util.findByName(mark, "label").color, data.label)
        }

        function test_coloursFollowTheSettings() {
            var target = showTarget()
            var mark = createTemporaryObject(solidComponent, target, { target: target, caliber: 4.5 })
            app.style.colors.breach = "#123456"
            compare(mark.color, "#123456")
            app.style.colors.reset_breach()
            compare(mark.color, "#ffffff")
        }

        function test_labelFitsTheMark() {
            var target = showTarget()
            target.zoomLevel = 4
            var mark = createTemporaryObject(textComponent, target,
                                             { target: target, caliber: 4.5, text: "10" })
            tryCompare(mark, "width", 36)
            var label = Util.findByName(mark, "label")
            compare(label.font.pixelSize, 36)
            compare(label.width, 36 * 0.75)
            verify(label.contentWidth <= label.width)
            verify(label.contentHeight <= label.height + 1)
            compare(label.textFormat, Text.PlainText)
        }
    }
}
