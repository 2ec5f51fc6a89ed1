import QtQuick 2.9
import Velko 1.0

// The hole of one shot at true scale, as a child of the Target item it marks.
Rectangle {
    property Target target: null
    property real caliber: 0
    property point center: Qt.point(0, 0)
    property bool selected: false

    // Without a target there is nothing to measure against: the mark keeps zero size.
    width: target ? caliber * target.targetScale.x : 0
    height: target ? caliber * target.targetScale.y : 0
    radius: width * 0.5
    x: target ? target.centerPx.x + center.x * target.targetScale.x - width * 0.5 : 0
    y: target ? target.centerPx.y + center.y * target.targetScale.y - height * 0.5 : 0
    color: selected ? app.style.colors.activeBreach : app.style.colors.breach
    border.color: selected ? app.style.colors.activeBreachBorder : app.style.colors.breachBorder
    border.width: 1
}
