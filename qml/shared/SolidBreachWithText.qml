import QtQuick 2.9
import Velko 1.0

// The hole of one shot at true scale with a label (the shot's number) fitted inside it.
Rectangle {
    id: mark

    property Target target: null
    property real caliber: 0
    property point center: Qt.point(0, 0)
    property bool selected: false
    property alias text: label.text

    // Without a target there is nothing to measure against: the mark keeps zero size.
    width: target ? caliber * target.targetScale.x : 0
    height: target ? caliber * target.targetScale.y : 0
    radius: width * 0.5
    x: target ? target.centerPx.x + center.x * target.targetScale.x - width * 0.5 : 0
    y: target ? target.centerPx.y + center.y * target.targetScale.y - height * 0.5 : 0
    color: selected ? app.style.colors.activeBreach : app.style.colors.breach
    border.color: selected ? app.style.colors.activeBreachBorder : app.style.colors.breachBorder
    border.width: 1

    Text {
        id: label
        objectName: "label"
        anchors.fill: mark
        anchors.margins: mark.height * 0.125
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Math.max(1, mark.height)
        minimumPointSize: 10
        fontSizeMode: Text.Fit
        textFormat: Text.PlainText
        color: mark.selected ? app.style.colors.targetWhite : app.style.colors.targetBlack
    }
}
