import QtQuick 2.9

// A thin bar along the bottom or right edge of its parent Target item showing which part of the
// target is in view; it shows while the view moves or zooms and fades shortly after.
Rectangle {
    id: control

    property var orientation
    readonly property var target: parent
    readonly property bool horizontal: orientation === Qt.Horizontal
    readonly property real targetSize: horizontal ? target.width : target.height
    readonly property real scrollPosition: horizontal ? target.scrollPosition.x : target.scrollPosition.y
    readonly property real scrollRatio: horizontal ? target.scrollRatio.x : target.scrollRatio.y
    readonly property real availableSize: Math.max(0, targetSize - 2 * app.style.smallSpacing)
    readonly property real scrollPositionScaled: scrollPosition * availableSize
    readonly property real scrollRatioScaled: scrollRatio * availableSize
    readonly property real barSize: {
        var start = Math.max(0, scrollPositionScaled)
        var visibleLength = Math.max(0, scrollRatioScaled - (scrollPositionScaled < 0 ? -scrollPositionScaled : 0))
        var room = availableSize - start
        return app.style.smallSpacing + Math.min(room, visibleLength)
    }

    anchors.bottom: horizontal ? parent.bottom : undefined
    anchors.right: horizontal ? undefined : parent.right
    x: horizontal ? Math.max(0, scrollPositionScaled) : 0
    y: horizontal ? 0 : Math.max(0, scrollPositionScaled)
    width: horizontal ? barSize : app.style.smallSpacing
    height: horizontal ? app.style.smallSpacing : barSize
    radius: app.style.smallSpacing * 0.5
    z: 1
    antialiasing: true
    color: "#bdbebf"
    opacity: 0
    visible: opacity != 0

    states: State {
        name: "active"
        when: (control.horizontal ? control.target.movingHorizontally : control.target.movingVertically)
              || control.target.zooming
        PropertyChanges { target: control; opacity: 0.75 }
    }

    transitions: Transition {
        from: "active"
        SequentialAnimation {
            PauseAnimation { duration: 450 }
            NumberAnimation { target: control; property: "opacity"; to: 0; duration: 200 }
        }
    }

    Component.onCompleted: console.assert(orientation === Qt.Horizontal || orientation === Qt.Vertical,
                                          "'orientation' property accepts only Qt.Horizontal and Qt.Vertical values")
}
