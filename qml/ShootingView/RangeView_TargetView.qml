import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"
import "../style" as Style

// The working area of a range that shoots or shows a stored session: the shot list beside the
// zoomable target with the breaches, traces and aiming point of the range's trace selection, the
// replay bar, the result, timer and hint boxes, and the zoom panel. Everything it shows is read
// from the range; the zoom and pan are kept in the range, so that they survive the page.
ColumnLayout {
    id: root

    property var range

    spacing: app.style.spacing

    Keys.onPressed: {
        var key = event.key
        if (key === Qt.Key_Equal || key === Qt.Key_Plus) {
            event.accepted = true
            mainTarget.zoomIn(true)
        } else if (key === Qt.Key_Minus) {
            event.accepted = true
            mainTarget.zoomOut(true)
        } else if (key >= Qt.Key_1 && key <= Qt.Key_9) {
            event.accepted = true
            mainTarget.zoomToRing(key - Qt.Key_0, true)
        } else if (key === Qt.Key_0) {
            event.accepted = true
            mainTarget.zoomToFit(true)
        }
    }

    Connections {
        target: root
        function onRangeChanged() { mainTarget.restore() }
    }

    // The shot list beside the target; in a pane so narrow that the target beside the list
    // would be smaller than across the pane's width, the list goes below the target and takes a
    // third of the height. Placed by hand: a layout would be asked to change its own arrangement
    // while it arranges.
    Item {
        id: rowLayout

        readonly property real spacing: app.style.spacing
        readonly property real listWidth: list.visible ? Math.max(list.itemsWidth, list.implicitWidth) : 0
        readonly property bool listBeside: !list.visible
            || Math.min(width - listWidth - spacing, height) >= Math.min(width, height * 2 / 3 - spacing)
        readonly property real listHeight: listBeside ? height : Math.round(height / 3)

        Layout.fillWidth: true
        Layout.fillHeight: true

        ShotList {
            id: list
            objectName: "shotList"
            visible: !!root.range && root.range.displayShotlist
            x: 0
            y: rowLayout.listBeside ? 0 : rowLayout.height - height
            width: rowLayout.listBeside ? rowLayout.listWidth : rowLayout.width
            height: rowLayout.listHeight
            range: root.range
            showSeries: true
            focus: true
            activeFocusOnTab: true
            clip: true

            // The page gives the view the keyboard focus; it belongs to the list, whose unused
            // keys come back to the view.
            function takeFocus() {
                if (root.activeFocus && visible)
                    forceActiveFocus()
            }
            onVisibleChanged: takeFocus()
            Component.onCompleted: takeFocus()
            Connections {
                target: root
                function onActiveFocusChanged() { list.takeFocus() }
            }
        }

        Target {
            id: mainTarget
            objectName: "mainTarget"

            property bool enableAnimation: false
            // Set by the first restore: until then the item's own start-up moves (taking the
            // face's world centre) must not overwrite what the range keeps.
            property bool keepsZoomInRange: false

            // The range's saved zoom and centre, applied at once. A value that is missing or
            // unusable (not a number within the zoom limits, not a finite point) drops both:
            // the view opens at zoom 1 on the centre.
            function restore() {
                if (!root.range)
                    return
                enableAnimation = false
                var level = root.range.savedTargetZoomLevel
                var center = root.range.savedTargetCenter
                var levelUsable = level !== undefined && level !== null && level !== ""
                        && isFinite(Number(level)) && Number(level) >= minimumZoomLevel
                        && Number(level) <= maximumZoomLevel
                var centerUsable = center !== undefined && center !== null
                        && isFinite(Number(center.x)) && isFinite(Number(center.y))
                keepsZoomInRange = true
                if (levelUsable && centerUsable) {
                    zoomLevel = Number(level)
                    mainTarget.center = Qt.point(Number(center.x), Number(center.y))
                } else {
                    zoomLevel = undefined
                    mainTarget.center = undefined
                }
                enableAnimation = true
            }

            visible: !!root.range && root.range.displayTarget
            x: rowLayout.listBeside && list.visible ? list.width + rowLayout.spacing : 0
            y: 0
            width: rowLayout.width - x
            height: rowLayout.listBeside || !list.visible ? rowLayout.height
                                                          : rowLayout.height - list.height - rowLayout.spacing
            clip: true
            focus: false
            activeFocusOnTab: false
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            descriptor: root.range && root.range.session ? root.range.session.targetDescriptor : null
            fillColor: app.style.colors.targetBackground
            minimumZoomLevel: 1

            onZoomLevelChanged: {
                if (keepsZoomInRange && root.range)
                    root.range.savedTargetZoomLevel = zoomLevel
            }
            onCenterChanged: {
                if (keepsZoomInRange && root.range)
                    root.range.savedTargetCenter = center
            }

            // The correction click: the marker jumps to the point and shows at once.
            onPressed: {
                if (root.range && root.range.hardware && root.range.hardware.correctionMode
                        && pressedButtons === Qt.LeftButton) {
                    root.range.hardware.correctionPoint = mousePosMm
                    correctionBreach.pulse = true
                    correctionPulseTimer.restart()
                }
            }

            Behavior on center {
                enabled: mainTarget.enableAnimation
                PropertyAnimation { duration: 200; easing.type: Easing.OutQuart }
            }
            Behavior on zoomLevel {
                enabled: mainTarget.enableAnimation
                NumberAnimation { duration: 200; easing.type: Easing.OutQuart }
            }

            Component.onCompleted: restore()

            TargetScrollIndicator { orientation: Qt.Horizontal }
            TargetScrollIndicator { orientation: Qt.Vertical }

            // Breaches under the traces.
            Repeater {
                model: root.range ? root.range.traceSelection.shots : null
                SolidBreachWithText {
                    objectName: "breach"
                    target: mainTarget
                    visible: model.qtObject.visible
                    center: model.qtObject.breach
                    selected: !!root.range && model.qtObject.shot === root.range.selectedShot
                    caliber: root.range && root.range.session ? root.range.session.caliber.mms : 0
                    text: model.qtObject.shot ? model.qtObject.shot.indexInSession + 1 : ""
                    opacity: 0.8
                }
            }

            Repeater {
                model: root.range ? root.range.traceSelection.traces : null
                Trace {
                    objectName: "trace"
                    property var traceObject: model.qtObject
                    targetItem: mainTarget
                    style: traceObject.style
                    penWidth: traceObject.penWidth
                    trace: traceObject.trace
                    color: traceObject.color
                    firstIndex: traceObject.firstIndex
                    lastIndex: traceObject.lastIndex
                    resampled: true
                }
            }

            // The breaches' rims again, above the traces.
            Repeater {
                model: root.range ? root.range.traceSelection.shots : null
                SolidBreachWithText {
                    objectName: "breachOutline"
                    target: mainTarget
                    visible: model.qtObject.visible
                    center: model.qtObject.breach
                    selected: !!root.range && model.qtObject.shot === root.range.selectedShot
                    caliber: root.range && root.range.session ? root.range.session.caliber.mms : 0
                    color: "transparent"
                }
            }

            Rectangle {
                id: aimingPoint
                objectName: "aimingPoint"

                readonly property point point: root.range ? root.range.traceSelection.aimingPoint
                                                          : Qt.point(NaN, NaN)
                readonly property bool placed: isFinite(point.x) && isFinite(point.y)

                width: app.style.gridUnit
                height: width
                radius: width / 2
                x: placed ? mainTarget.centerPx.x + point.x * mainTarget.targetScale.x - width / 2 : 0
                y: placed ? mainTarget.centerPx.y + point.y * mainTarget.targetScale.y - height / 2 : 0
                color: app.style.colors.aimingPoint
                border.color: app.style.colors.targetBlack
                border.width: 1
                visible: placed && !!root.range
                         && ((root.range.hardware.targetVisible && !root.range.hardware.waitingForTargetExit)
                             || root.range.traceSelection.replayActive)
            }

            // Where the corrected shot belongs; blinks while a correction runs.
            SolidBreach {
                id: correctionBreach
                objectName: "correctionBreach"

                property bool pulse: true

                target: mainTarget
                center: root.range ? root.range.hardware.correctionPoint : Qt.point(0, 0)
                caliber: root.range && root.range.session ? root.range.session.caliber.mms : 0
                selected: false
                visible: !!root.range && root.range.hardware.correctionMode && pulse

                Timer {
                    id: correctionPulseTimer
                    interval: 500
                    repeat: true
                    running: !!root.range && root.range.hardware.correctionMode
                    onTriggered: correctionBreach.pulse = !correctionBreach.pulse
                }
            }

            // The replay bar along the top edge.
            Item {
                id: replayLayout2

                readonly property var selection: root.range ? root.range.traceSelection : null
                readonly property bool replayActive: !!selection && selection.replayActive

                anchors.top: mainTarget.top
                anchors.left: mainTarget.left
                anchors.right: mainTarget.right
                anchors.margins: app.style.spacing
                height: replayLayout.height

                // Play, stop, the time and the slider side by side, the slider taking the rest of
                // the bar and at least three grid units. Placed by hand: in a narrow target
                // (a quarter pane at a large font) the time goes under the buttons and the slider
                // under the time, each to the next row only where it does not fit beside, so that
                // nothing lies over anything else and the time is elided only where the whole bar
                // is narrower than it.
                Item {
                    id: replayLayout

                    readonly property real gap: app.style.smallSpacing
                    readonly property real sliderRoom: 3 * app.style.gridUnit
                    readonly property real buttonsEnd: replayButton.width
                            + (stopReplayButton.visible ? gap + stopReplayButton.width : 0)
                    readonly property real timeWidth: Math.min(hintReplayLabel.implicitWidth, width)
                    readonly property int timeRow: buttonsEnd + gap + timeWidth <= width ? 0 : 1
                    readonly property real timeX: timeRow === 0 ? buttonsEnd + gap : 0
                    readonly property int sliderRow: timeX + timeWidth + gap + sliderRoom <= width
                                                     ? timeRow : timeRow + 1
                    readonly property real sliderX: sliderRow === timeRow ? timeX + timeWidth + gap : 0
                    // The height of each row: the tallest of what it holds.
                    readonly property real row0Height: Math.max(
                        replayButton.implicitHeight,
                        stopReplayButton.visible ? stopReplayButton.implicitHeight : 0,
                        replayLabel.visible && timeRow === 0 ? replayLabel.implicitHeight : 0,
                        replaySlider.visible && sliderRow === 0 ? replaySlider.implicitHeight : 0)
                    readonly property real row1Height: Math.max(
                        replayLabel.visible && timeRow === 1 ? replayLabel.implicitHeight : 0,
                        replaySlider.visible && sliderRow === 1 ? replaySlider.implicitHeight : 0)
                    readonly property real row2Height:
                        replaySlider.visible && sliderRow === 2 ? replaySlider.implicitHeight : 0

                    // Where an item of this height stands in the row, centred.
                    function placed(row, h) {
                        var top = row === 0 ? 0 : row === 1 ? row0Height : row0Height + row1Height
                        var rowHeight = row === 0 ? row0Height : row === 1 ? row1Height : row2Height
                        return top + Math.round((rowHeight - h) / 2)
                    }

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: row0Height + row1Height + row2Height

                    ImageToolButton {
                        id: replayButton
                        objectName: "replayButton"
                        x: 0
                        y: replayLayout.placed(0, implicitHeight)
                        focusPolicy: Qt.NoFocus
                        source: replayLayout2.replayActive && !replayLayout2.selection.replayPaused
                                ? "qrc:/images/ic_pause_48px.svg" : "qrc:/images/ic_play_arrow_48px.svg"
                        text: !replayLayout2.replayActive ? qsTr("Start replay")
                            : replayLayout2.selection.replayPaused ? qsTr("Resume replay") : qsTr("Pause replay")
                        enabled: !!replayLayout2.selection && replayLayout2.selection.replayAllowed
                        onClicked: replayLayout2.selection.toggleReplay()
                    }
                    ImageToolButton {
                        id: stopReplayButton
                        objectName: "stopReplayButton"
                        x: replayButton.width + replayLayout.gap
                        y: replayLayout.placed(0, implicitHeight)
                        focusPolicy: Qt.NoFocus
                        source: "qrc:/images/ic_stop_48px.svg"
                        text: qsTr("Stop replay")
                        visible: replayLayout2.replayActive
                        onClicked: replayLayout2.selection.stopReplay()
                    }
                    Label {
                        id: hintReplayLabel
                        visible: false
                        text: replayLayout2.selection ? replayLayout2.selection.getPositionString(-999.999) : ""
                    }
                    // As wide as the widest position, so that it does not jump while the replay
                    // runs.
                    Label {
                        id: replayLabel
                        objectName: "replayLabel"
                        x: replayLayout.timeX
                        y: replayLayout.placed(replayLayout.timeRow, implicitHeight)
                        width: replayLayout.timeWidth
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        visible: replayLayout2.replayActive
                        text: replayLayout2.selection ? replayLayout2.selection.shotPositionString : ""
                    }
                    Slider {
                        id: replaySlider
                        objectName: "replaySlider"
                        x: replayLayout.sliderX
                        y: replayLayout.placed(replayLayout.sliderRow, implicitHeight)
                        width: replayLayout.width - x
                        focusPolicy: Qt.NoFocus
                        visible: replayLayout2.replayActive
                        from: replayLayout2.selection ? replayLayout2.selection.startPosition : 0
                        to: replayLayout2.selection ? replayLayout2.selection.endPosition : 0
                        stepSize: 1
                        value: replayLayout2.selection ? replayLayout2.selection.position : 0
                        // Only the user's hand scrubs: the bound value moves the handle too.
                        onPositionChanged: {
                            if (!pressed || !replayLayout2.selection)
                                return
                            var selection = replayLayout2.selection
                            selection.pauseReplay()
                            var a = selection.startPosition
                            var b = selection.endPosition
                            selection.position = Math.floor(a + position * (b - a) + 0.5)
                        }
                    }
                }

                Rectangle {
                    z: -1
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    width: replayLayout2.replayActive ? replayLayout2.width : replayButton.width
                    color: "white"
                    border.color: "grey"
                    border.width: 1
                    opacity: 0.6
                }
            }

            // The result, timer and hint boxes along the bottom edge: the hint across the
            // target, the result at the left above it and the clock at the right. Placed by hand:
            // a layout shares out too little width by narrowing a box, whose text is then cut.
            // Where the two do not fit side by side, both take a smaller font, the same for both,
            // so that nothing is cut and nothing reaches up into the replay's controls.
            Item {
                id: infoBoxes

                readonly property real spacing: app.style.spacing
                readonly property real lowest: messageBox.visible ? messageBox.y : mainTarget.height
                // The result's room is that of a two-digit score at least, so that the font does
                // not change with every aiming time the result shows on the way.
                readonly property real resultNeed: Math.max(resultWhole.wholeWidth, resultRoom.wholeWidth)
                readonly property real scale: {
                    var need = (resultBox.visible ? resultNeed : 0)
                            + (timerBox.visible ? timerWhole.wholeWidth : 0)
                    var free = mainTarget.width
                            - 2 * spacing * ((resultBox.visible ? 1 : 0) + (timerBox.visible ? 1 : 0))
                    return need > 0 && free < need ? Math.max(0, free / need) : 1
                }

                function fitted(whole) {
                    return scale < 1 ? Math.floor(whole * scale) : whole
                }

                anchors.fill: parent

                Item {
                    id: resultBox
                    objectName: "resultBox"

                    // The running aiming's time until it has a shot, else the selected shot's
                    // score; a face without a score calculator gives whole numbers.
                    property string text: {
                        if (!root.range)
                            return ""
                        var trace = root.range.hardware ? root.range.hardware.currentTrace : null
                        if (trace && trace.shots.count === 0)
                            return app.secondsToString(trace.secondsSinceEnter)
                        var shot = root.range.selectedShot
                        if (!shot)
                            return ""
                        var session = root.range.session
                        var calculator = session && session.targetDescriptor
                                ? session.targetDescriptor.scoreCalculator : null
                        return isFinite(shot.result)
                                ? shot.result.toFixed(calculator && calculator.decimals ? 1 : 0) : ""
                    }

                    x: 0
                    y: infoBoxes.lowest - height
                    width: resultText.width + 2 * infoBoxes.spacing
                    height: resultText.height + 2 * infoBoxes.spacing
                    visible: text !== "" && !!root.range && !root.range.hardware.correctionMode

                    Rectangle {
                        anchors.fill: parent
                        color: "grey"
                        opacity: 0.5
                    }
                    Text {
                        id: resultText
                        objectName: "resultText"
                        x: infoBoxes.spacing
                        y: infoBoxes.spacing
                        width: infoBoxes.fitted(resultWhole.wholeWidth)
                        height: infoBoxes.fitted(resultWhole.wholeHeight)
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 1
                        verticalAlignment: Text.AlignVCenter
                        text: resultBox.text
                        font.family: app.style.font.family
                        font.pixelSize: 1.5 * app.style.gridUnit
                        color: app.style.colors.targetWhite
                        style: Text.Outline
                        styleColor: app.style.colors.targetBlack

                        Style.WholeText {
                            id: resultWhole
                            of: resultText
                        }
                        Style.WholeText {
                            id: resultRoom
                            of: resultText
                            text: "10.9"
                        }
                    }
                }

                Item {
                    id: timerBox
                    objectName: "timerBox"
                    x: mainTarget.width - width
                    y: infoBoxes.lowest - height
                    width: timerLabel.width + 2 * infoBoxes.spacing
                    height: timerLabel.height + 2 * infoBoxes.spacing
                    visible: !!root.range && root.range.secondsSinceFirstShot > 0
                             && !root.range.hardware.correctionMode

                    Rectangle {
                        anchors.fill: parent
                        color: "grey"
                        opacity: 0.5
                    }
                    Text {
                        id: timerLabel
                        objectName: "timerLabel"
                        x: infoBoxes.spacing
                        y: infoBoxes.spacing
                        width: infoBoxes.fitted(timerWhole.wholeWidth)
                        height: infoBoxes.fitted(timerWhole.wholeHeight)
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 1
                        verticalAlignment: Text.AlignVCenter
                        text: root.range ? app.secondsToString(root.range.secondsSinceFirstShot) : ""
                        font.family: app.style.font.family
                        font.pixelSize: 1.5 * app.style.gridUnit
                        color: app.style.colors.targetWhite
                        style: Text.Outline
                        styleColor: app.style.colors.targetBlack

                        Style.WholeText {
                            id: timerWhole
                            of: timerLabel
                        }
                    }
                }

                Item {
                    id: messageBox
                    objectName: "messageBox"
                    x: 0
                    y: mainTarget.height - height
                    width: mainTarget.width
                    height: messageLabel.height + 2 * infoBoxes.spacing
                    visible: !!root.range && root.range.message !== ""

                    Rectangle {
                        anchors.fill: parent
                        color: "grey"
                        opacity: 0.5
                    }
                    // The hint in full size when it takes at most a third of the target's height,
                    // else in a smaller font that fits there: the target stays in view in a small
                    // range pane.
                    Style.WholeText {
                        id: messageFullSize
                        of: messageLabel
                        width: messageLabel.width
                        wrapMode: Text.Wrap
                    }
                    Text {
                        id: messageLabel
                        objectName: "messageLabel"
                        x: infoBoxes.spacing
                        y: infoBoxes.spacing
                        width: Math.max(0, mainTarget.width - 2 * infoBoxes.spacing)
                        height: Math.min(messageFullSize.implicitHeight,
                                         Math.max(0, mainTarget.height / 3 - 2 * infoBoxes.spacing))
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.Fit
                        minimumPixelSize: Math.max(8, Math.round(0.6 * app.style.gridUnit))
                        elide: Text.ElideRight
                        text: root.range ? root.range.message : ""
                        font.family: app.style.font.family
                        font.pixelSize: 1.5 * app.style.gridUnit
                        color: app.style.colors.targetWhite
                        style: Text.Outline
                        styleColor: app.style.colors.targetBlack
                    }
                }
            }

            Item {
                id: zoomPanelFrame
                anchors.right: mainTarget.right
                anchors.verticalCenter: mainTarget.verticalCenter
                anchors.margins: app.style.spacing
                width: zoomPanel.width
                height: zoomPanel.height
                opacity: mainTarget.hovered ? 1 : 0
                visible: opacity !== 0

                Column {
                    id: zoomPanel
                    objectName: "zoomPanel"
                    spacing: app.style.smallSpacing

                    ImageToolButton {
                        focusPolicy: Qt.NoFocus
                        source: "qrc:/images/ic_remove_circle_outline_48px.svg"
                        text: qsTr("Zoom out")
                        onClicked: mainTarget.zoomOut(true)
                    }
                    ImageToolButton {
                        focusPolicy: Qt.NoFocus
                        source: "qrc:/images/ic_zoom_out_map_48px.svg"
                        text: qsTr("Zoom to Fit")
                        onClicked: mainTarget.zoomToFit(true)
                    }
                    ImageToolButton {
                        focusPolicy: Qt.NoFocus
                        source: "qrc:/images/ic_add_circle_outline_48px.svg"
                        text: qsTr("Zoom in")
                        onClicked: mainTarget.zoomIn(true)
                    }
                }

                Rectangle {
                    z: -1
                    anchors.fill: parent
                    color: "white"
                    border.color: "grey"
                    border.width: 1
                    opacity: 0.6
                }
            }
        }
    }
}
