import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"

// The shots of a range's session by serie: a title, the serie's breaches on a small target, a
// column header, one row per shot and the serie's sums, and the session's sums at the end. The
// current row follows the range's selected shot; the keys move that selection and drive the
// replay of its trace. Every row height and column width comes from the hidden sample rows, so
// that positioning the view is arithmetic and needs no laid-out delegates.
ListView {
    id: root

    property var range
    property alias showSeries: shotListModel.showSeries

    readonly property real cellLeftRightPadding: app.style.smallSpacing
    readonly property real cellTopBottomPadding: app.style.lineWidth
    readonly property real shotRowIndexWidth: sizeHintShotRowIndex.implicitWidth
    readonly property real shotRowDirectionWidth: app.style.gridUnit
    readonly property real shotRowResultWidth: sizeHintShotRowResult.implicitWidth
    readonly property real shotRowAimingTimeWidth: sizeHintShotRowTime.implicitWidth
    readonly property real shotRowSpeedWidth: sizeHintShotRowSpeed.implicitWidth
    readonly property real serieTitleRowHeight: sizeHintSerieTitleRow.height
    readonly property real minTargetSize: 12 * app.style.gridUnit
    readonly property real maxTargetHeight: minTargetSize
    // Square, but no higher than leaves a shot row in view below the serie's title and the
    // column header; where that leaves less than two grid units the serie goes without its
    // picture.
    readonly property real targetHeight: {
        var room = height - serieTitleRowHeight - descriptorRowHeight - shotRowHeight
        var side = Math.min(width, maxTargetHeight, room)
        return side >= 2 * app.style.gridUnit ? side : 0
    }
    readonly property real descriptorRowHeight: sizeHintShotDescriptorRow.implicitHeight
    readonly property real shotRowHeight: sizeHintShotRow.implicitHeight
    readonly property real shotRowCellHeight: sizeHintShotRowCell.implicitHeight
    readonly property real summaryRowHeight: sizeHintSummaryRow.implicitHeight
    readonly property real summaryRowCellHeight: sizeHintSummaryRowCell.implicitHeight
    property real itemsWidth: (app.displayShotListIndex ? shotRowIndexWidth : 0)
                              + (app.displayShotListDirection ? shotRowDirectionWidth : 0)
                              + (app.displayShotListResult ? shotRowResultWidth : 0)
                              + (app.displayShotListAimingTime ? shotRowAimingTimeWidth : 0)
                              + (app.displayShotListTraceSpeed ? shotRowSpeedWidth : 0)
                              + 2 * cellLeftRightPadding

    // The height of a row of the list, by its kind: the sample rows' sizes.
    function rowHeight(row) {
        switch (row ? row.rowType : SerieListItem.UndefinedRow) {
        case SerieListItem.SerieTitleRow:
            return serieTitleRowHeight
        case SerieListItem.SerieTargetRow:
            return targetHeight
        case SerieListItem.ShotDescriptionRow:
            return descriptorRowHeight
        case SerieListItem.ShotRow:
            return shotRowHeight
        case SerieListItem.SerieSummaryRow:
        case SerieListItem.SessionSummaryRow:
            return summaryRowHeight
        }
        return 0
    }

    // Places the view for the selected shot's row at `index`. The view starts at the top of a
    // row, never inside one, so that no row (a serie's picture above all) is cut at its top.
    // Where the shot's serie block fits, all of it shows, the view moving as little as it can;
    // else the tail of the block from the shot's row down, from the highest row that leaves the
    // block's end whole; where even that tail does not fit, the shot's row is at the top. At
    // the end of the list, room below the last row lets the view go that far.
    function positionViewAtRow(index) {
        var rows = shotListModel.objects
        if (!rows || index < 0 || index >= rows.length)
            return
        // A new size of the view or of its rows is laid out when the view is next polished: laid
        // out now, the rows stand where the placing reads them.
        forceLayout()
        var tops = []
        var total = 0
        for (var i = 0; i < rows.length; ++i) {
            tops.push(total)
            total += rowHeight(rows[i])
        }
        tops.push(total)
        var first = index
        while (first > 0 && rows[first].rowType !== SerieListItem.SerieTitleRow)
            --first
        var end = index + 1
        while (end < rows.length && rows[end].rowType !== SerieListItem.SerieTitleRow)
            ++end
        var y = tops[index]
        var blockBottom = tops[end]
        var topRow = index
        if (blockBottom - tops[first] <= root.height) {
            // Where the view starts now, from the row at its top: the view has delegates only
            // for the rows in view and places the others by estimate.
            var now = root.contentY - root.originY
            var shown = root.indexAt(root.contentX, root.contentY)
            var shownItem = root.itemAt(root.contentX, root.contentY)
            if (shown >= 0 && shownItem)
                now = tops[shown] + root.contentY - shownItem.y
            topRow = first
            for (i = 0; i <= first; ++i) {
                if (tops[i] + root.height >= blockBottom
                        && Math.abs(tops[i] - now) < Math.abs(tops[topRow] - now))
                    topRow = i
            }
        } else {
            for (i = first; i < index; ++i) {
                if (tops[i] + root.height >= blockBottom) {
                    topRow = i
                    break
                }
            }
        }
        var top = tops[topRow]
        bottomMargin = Math.max(0, top + root.height - total)
        preferredHighlightBegin = y - top
        preferredHighlightEnd = y - top + rowHeight(rows[index])
        // The range applies when the current row changes; a new height or picture changes it
        // for the same row: the view takes its place at once, from the row at its top. The view
        // reckons the rows it has no delegates for by their average height, and may stop short
        // of a row near the end; once there, it knows the rows down to the end.
        positionViewAtIndex(topRow, ListView.Beginning)
        positionViewAtIndex(topRow, ListView.Beginning)
    }

    function positionViewAtCurrentShot() {
        positionViewAtRow(placedRow)
        placeAgain.restart()
    }

    spacing: 0
    implicitWidth: Math.max(minTargetSize, itemsWidth)
    highlightRangeMode: ListView.ApplyRange
    pixelAligned: true
    highlightMoveDuration: -1
    highlightMoveVelocity: -1
    // Delegates only for the rows in view: every item in the window costs in each frame of a live
    // trace, shown or not, and the rows are quick to make when the view moves.
    cacheBuffer: 0
    // Told of each row added or removed, the view keeps the delegates of the other rows.
    model: shotListModel.rowModel

    // The row of the selected shot; the list never writes the selection from its current row.
    // The rows are read for their change, which is told after the view has taken the new rows.
    currentIndex: {
        var shot = root.range ? root.range.selectedShot : null
        var rows = shotListModel.objects
        // A new shot is selected before its row is made, so no row is current when the rows
        // come. The view takes them here, before it is given the new current row: taken with
        // it, they would make the first row current for a moment, and the view would go to the
        // top and back, making every row in view anew on each shot.
        root.forceLayout()
        return shotListModel.rowOfShot(shot)
    }

    // The row the view is placed for: the current row; during a practice, while the shooter
    // aims again after a shot and no shot is selected, the newest shot's row, so that a list made
    // anew or resized shows the newest shots and not its top.
    readonly property int placedRow: {
        if (currentIndex >= 0)
            return currentIndex
        var session = root.range ? root.range.session : null
        // Read for its change: the rows of a new shot.
        var rows = shotListModel.objects
        if (!session || !session.live || root.range.selectedShot)
            return -1
        return shotListModel.rowOfNewestShot()
    }

    ScrollIndicator.vertical: ScrollIndicator { active: true }

    Keys.onPressed: {
        if (!root.range)
            return
        switch (event.key) {
        case Qt.Key_Up:
            event.accepted = true
            root.range.selectPreviousShot()
            break
        case Qt.Key_Down:
            event.accepted = true
            root.range.selectNextShot()
            break
        case Qt.Key_PageUp:
            event.accepted = true
            root.range.selectPreviousShotPage()
            break
        case Qt.Key_PageDown:
            event.accepted = true
            root.range.selectNextShotPage()
            break
        case Qt.Key_Home:
            event.accepted = true
            root.range.selectFirstShot()
            break
        case Qt.Key_End:
            event.accepted = true
            root.range.selectLastShot()
            break
        case Qt.Key_Return:
            // Not accepted: the page around the list hears it too.
            root.range.traceSelection.startReplay()
            break
        case Qt.Key_Space:
            event.accepted = true
            root.range.traceSelection.toggleReplay()
            break
        case Qt.Key_Escape:
            if (root.range.traceSelection.replayActive) {
                event.accepted = true
                root.range.traceSelection.stopReplay()
            }
            break
        }
    }

    // In handlers, not in the binding of the current row: the view's own position, which the
    // placing reads, must not make the binding follow every scroll.
    onPlacedRowChanged: positionViewAtCurrentShot()
    onHeightChanged: positionViewAtCurrentShot()
    onTargetHeightChanged: positionViewAtCurrentShot()

    // A page that is built or resized sets the view's size, its rows' heights and the rows
    // themselves one after the other, and the placing may run before the last of them: the view
    // is placed again once they have all run, once for all the changes of one pass.
    Timer {
        id: placeAgain
        interval: 0
        onTriggered: root.positionViewAtRow(root.placedRow)
    }

    ShotListModel {
        id: shotListModel
        session: root.range ? root.range.session : null
        // Rows added or gone around the current one move its block and the list's end.
        onObjectsChanged: root.positionViewAtCurrentShot()
    }

    // A session whose face is not in the catalogue, or a face without a score calculator, is
    // listed with whole-number scores.
    QtObject {
        id: scoring
        readonly property var session: root.range ? root.range.session : null
        readonly property var target: session ? session.targetDescriptor : null
        readonly property var calculator: target ? target.scoreCalculator : null
        readonly property int decimals: calculator && calculator.decimals ? 1 : 0
        readonly property int shotCount: session ? session.shots.count : 0
        readonly property real caliber: session ? session.caliber.mms : 0

        // A score that could not be computed is left blank rather than shown as "NaN".
        function format(value) { return isFinite(value) ? value.toFixed(decimals) : "" }
    }

    // Sample rows that are never shown: the sizes of the real rows are read from them.
    Item {
        id: hints
        visible: false

        Item {
            id: sizeHintSerieTitleRow
            width: sizeHintSerieTitleRowText.implicitWidth
            height: sizeHintSerieTitleRowText.implicitHeight + 2 * app.style.smallSpacing
            Text {
                id: sizeHintSerieTitleRowText
                font: app.style.boldFont
                text: qsTr("Serie %1").arg(999)
            }
        }
        Text {
            id: sizeHintShotRowIndex
            font: app.style.boldFont
            text: Math.max(100, 10 * scoring.shotCount).toFixed(0)
        }
        Text {
            id: sizeHintShotRowResult
            font: app.style.boldFont
            text: (Math.max(10, scoring.shotCount) * 10.9).toFixed(scoring.decimals)
        }
        Text {
            id: sizeHintShotRowTime
            font: app.style.boldFont
            text: "999.9"
        }
        Text {
            id: sizeHintShotRowSpeed
            font: app.style.boldFont
            text: "9999.9"
        }
        // Each sample row's content is as high as its tallest part, stated rather than left to
        // a layout, whose late size changes would loop back into the row's own height. The
        // header's cells are as high as those of a shot row, which is taller than its label.
        Control {
            id: sizeHintShotDescriptorRow
            topPadding: cellTopBottomPadding
            bottomPadding: cellTopBottomPadding
            contentItem: Item {
                implicitWidth: sizeHintShotDescriptorLabel.implicitWidth
                implicitHeight: Math.max(sizeHintShotDescriptorLabel.implicitHeight, shotRowCellHeight)
                Control {
                    id: sizeHintShotDescriptorLabel
                    contentItem: Text {
                        font: app.style.smallBoldFont
                        text: "#"
                    }
                }
            }
        }
        Control {
            id: sizeHintShotRow
            topPadding: cellTopBottomPadding
            bottomPadding: cellTopBottomPadding
            contentItem: Item {
                id: sizeHintShotRowCell
                implicitWidth: sizeHintShotRowText.implicitWidth + shotRowDirectionWidth
                implicitHeight: Math.max(sizeHintShotRowText.implicitHeight, shotRowDirectionWidth)
                Text {
                    id: sizeHintShotRowText
                    font: app.style.font
                    text: "999"
                }
            }
        }
        Control {
            id: sizeHintSummaryRow
            topPadding: cellTopBottomPadding
            bottomPadding: cellTopBottomPadding
            contentItem: Item {
                id: sizeHintSummaryRowCell
                implicitWidth: shotRowIndexWidth + shotRowDirectionWidth
                implicitHeight: Math.max(sizeHintSummaryRowText.implicitHeight, 1)
                Text {
                    id: sizeHintSummaryRowText
                    width: shotRowIndexWidth
                    font: app.style.boldFont
                }
            }
        }
    }

    // One column of the header: a grey label with its tool tip, centred in a cell that prefers
    // the column's width and shares the row's spare width like the cells of the other rows.
    component HeaderCell: Item {
        id: headerCell
        property bool shown: true
        property real cellWidth: 0
        property alias label: headerText.text
        property alias alignment: headerText.horizontalAlignment
        property string tip

        visible: shown
        Layout.fillWidth: true
        Layout.preferredWidth: cellWidth
        Layout.preferredHeight: root.shotRowCellHeight

        Control {
            id: labelBox
            objectName: "headerLabel"
            anchors.centerIn: parent
            width: headerCell.cellWidth
            hoverEnabled: true
            contentItem: Text {
                id: headerText
                color: "grey"
                font: app.style.smallBoldFont
            }
            ToolTip.text: headerCell.tip
            ToolTip.visible: labelBox.hovered
            ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
            ToolTip.timeout: app.style.tooltipTimeout
        }
    }

    // One column of a shot or summary row: the value's text at the top of a box of the column's
    // size, centred in a cell that shares the row's spare width.
    component ValueCell: Item {
        id: valueCell
        property bool shown: true
        property real cellWidth: 0
        property real cellHeight: 0
        property string textName
        property alias text: valueText.text
        property alias alignment: valueText.horizontalAlignment
        property alias font: valueText.font
        property alias color: valueText.color

        visible: shown
        Layout.fillWidth: true
        Layout.preferredWidth: cellWidth
        Layout.preferredHeight: cellHeight

        Item {
            anchors.centerIn: parent
            width: valueCell.cellWidth
            height: valueCell.cellHeight
            Text {
                id: valueText
                objectName: valueCell.textName
                width: parent.width
                color: "black"
            }
        }
    }

    delegate: Item {
        id: itemDelegate

        readonly property bool itemSelected: ListView.isCurrentItem

        function rowDelegate(rowType) {
            if (rowType === SerieListItem.SerieTitleRow)
                return serieTitleRowDelegate
            if (rowType === SerieListItem.SerieTargetRow)
                return serieTargetRowDelegate
            if (rowType === SerieListItem.ShotDescriptionRow)
                return shotDescriptorRowDelegate
            if (rowType === SerieListItem.ShotRow)
                return shotRowDelegate
            if (rowType === SerieListItem.SerieSummaryRow)
                return summaryRowDelegate
            if (rowType === SerieListItem.SessionSummaryRow)
                return summaryRowDelegate
            console.log("error: unknown row type")
            return null
        }

        width: root.width
        height: itemDisplay.height

        Loader {
            id: itemDisplay
            sourceComponent: itemDelegate.rowDelegate(modelData.rowType)
        }

        Component {
            id: serieTitleRowDelegate
            Rectangle {
                objectName: "serieTitleRow"
                width: itemDelegate.ListView.view.width
                height: title.height + 2 * app.style.smallSpacing
                color: "white"
                border.width: 1
                border.color: "lightgrey"

                Text {
                    id: title
                    objectName: "title"
                    y: app.style.smallSpacing
                    anchors.horizontalCenter: parent.horizontalCenter
                    font: app.style.boldFont
                    text: modelData.object ? qsTr("Serie %1").arg(String(modelData.object.indexInSession + 1)) : ""
                }
            }
        }

        Component {
            id: serieTargetRowDelegate
            Target {
                id: serieTarget
                objectName: "serieTargetRow"

                readonly property var serie: modelData.object
                readonly property var session: serie ? serie.session : null

                width: itemDelegate.ListView.view.width
                height: targetHeight
                interactive: false
                clip: true
                descriptor: session ? session.targetDescriptor : null
                fillColor: app.style.colors.targetBackground
                // Every serie of a session shows the same rectangle around all its breaches; it
                // needs the face first.
                zoomRect: descriptor && session ? session.summaryShotsRect : Qt.rect(0, 0, 0, 0)

                Repeater {
                    model: serieTarget.serie ? serieTarget.serie.shots : null
                    SolidBreachWithText {
                        property var shot: model.qtObject
                        readonly property bool isSelected: !!shot && !!root.range && !!root.range.selectedShot
                                                           && root.range.selectedShot.indexInSession === shot.indexInSession
                        target: serieTarget
                        caliber: scoring.caliber
                        center: shot ? shot.breach : Qt.point(0, 0)
                        selected: isSelected
                        z: isSelected ? 1 : 0
                        text: shot ? shot.indexInSession + 1 : ""
                    }
                }
            }
        }

        Component {
            id: shotDescriptorRowDelegate
            Control {
                id: control
                objectName: "shotDescriptorRow"
                width: itemDelegate.ListView.view.width
                // Stated rather than read from the layout, whose late size changes would loop
                // back into the row's own size.
                implicitWidth: itemsWidth
                implicitHeight: shotRowCellHeight + topPadding + bottomPadding
                leftPadding: cellLeftRightPadding
                rightPadding: cellLeftRightPadding
                topPadding: cellTopBottomPadding
                bottomPadding: cellTopBottomPadding

                contentItem: RowLayout {
                    id: row
                    spacing: 0

                    HeaderCell {
                        shown: app.displayShotListIndex
                        cellWidth: shotRowIndexWidth
                        label: qsTr("#")
                        alignment: Text.AlignLeft
                        tip: qsTr("Shot index")
                    }
                    HeaderCell {
                        shown: app.displayShotListDirection
                        cellWidth: shotRowDirectionWidth
                        label: qsTr("D")
                        alignment: Text.AlignHCenter
                        tip: qsTr("Shot orientation relative to center")
                    }
                    HeaderCell {
                        shown: app.displayShotListResult
                        cellWidth: shotRowResultWidth
                        label: qsTr("R")
                        alignment: Text.AlignRight
                        tip: qsTr("Score")
                    }
                    HeaderCell {
                        shown: app.displayShotListAimingTime
                        cellWidth: shotRowAimingTimeWidth
                        label: qsTr("T")
                        alignment: Text.AlignRight
                        tip: qsTr("Aiming time")
                    }
                    HeaderCell {
                        shown: app.displayShotListTraceSpeed
                        cellWidth: shotRowSpeedWidth
                        label: qsTr("S1")
                        alignment: Text.AlignRight
                        tip: qsTr("Aiming trace speed (control interval) (mm/s)")
                    }
                }
            }
        }

        Component {
            id: shotRowDelegate
            ItemDelegate {
                id: control
                objectName: "shotRow"

                // Null for a moment while a session and its shots are destroyed, before the rows
                // are rebuilt.
                property var shot: modelData.object

                width: itemDelegate.ListView.view.width
                implicitWidth: itemsWidth
                implicitHeight: Math.max(background ? background.implicitHeight : 0,
                                         shotRowCellHeight + topPadding + bottomPadding)
                leftPadding: cellLeftRightPadding
                rightPadding: cellLeftRightPadding
                topPadding: cellTopBottomPadding
                bottomPadding: cellTopBottomPadding
                highlighted: itemDelegate.itemSelected
                focusPolicy: Qt.ClickFocus

                onClicked: range.selectedShot = modelData.object
                onDoubleClicked: {
                    range.selectedShot = shot
                    range.traceSelection.toggleReplay()
                }

                contentItem: RowLayout {
                    spacing: 0

                    ValueCell {
                        shown: app.displayShotListIndex
                        cellWidth: shotRowIndexWidth
                        cellHeight: shotRowCellHeight
                        textName: "indexText"
                        text: control.shot ? String(control.shot.indexInSession + 1) : ""
                        alignment: Text.AlignLeft
                        font: app.style.font
                    }
                    Item {
                        visible: app.displayShotListDirection
                        Layout.fillWidth: true
                        Layout.preferredWidth: shotRowDirectionWidth
                        Layout.preferredHeight: shotRowCellHeight
                        Image {
                            objectName: "directionImage"
                            anchors.centerIn: parent
                            width: shotRowDirectionWidth
                            height: shotRowDirectionWidth
                            sourceSize.height: shotRowDirectionWidth
                            fillMode: Image.PreserveAspectFit
                            source: control.shot ? "qrc:/images/velko_shot_position_" + control.shot.breachDirection + "_48px.svg" : ""
                        }
                    }
                    ValueCell {
                        shown: app.displayShotListResult
                        cellWidth: shotRowResultWidth
                        cellHeight: shotRowCellHeight
                        textName: "resultText"
                        text: control.shot ? scoring.format(control.shot.result) : ""
                        alignment: Text.AlignRight
                        font: app.style.font
                    }
                    ValueCell {
                        shown: app.displayShotListAimingTime
                        cellWidth: shotRowAimingTimeWidth
                        cellHeight: shotRowCellHeight
                        textName: "aimingTimeText"
                        text: control.shot ? (control.shot.aimingTime / 1000).toFixed(1) : ""
                        alignment: Text.AlignRight
                        font: app.style.font
                    }
                    ValueCell {
                        shown: app.displayShotListTraceSpeed
                        cellWidth: shotRowSpeedWidth
                        cellHeight: shotRowCellHeight
                        textName: "speedText"
                        text: control.shot ? control.shot.speed.toFixed(1) : ""
                        alignment: Text.AlignRight
                        font: app.style.font
                    }
                }
            }
        }

        Component {
            id: summaryRowDelegate
            Control {
                id: control
                objectName: modelData.rowType === SerieListItem.SessionSummaryRow ? "sessionSummaryRow"
                                                                                   : "serieSummaryRow"

                property var stat: modelData.object ? modelData.object.stat : null
                readonly property color textColor: modelData.rowType === SerieListItem.SessionSummaryRow
                                                   ? "red" : "black"

                width: itemDelegate.ListView.view.width
                implicitWidth: itemsWidth
                implicitHeight: summaryRowCellHeight + topPadding + bottomPadding
                leftPadding: cellLeftRightPadding
                rightPadding: cellLeftRightPadding
                topPadding: cellTopBottomPadding
                bottomPadding: cellTopBottomPadding

                contentItem: RowLayout {
                    spacing: 0

                    ValueCell {
                        shown: app.displayShotListIndex
                        cellWidth: shotRowIndexWidth
                        cellHeight: summaryRowCellHeight
                        textName: "indexText"
                        text: control.stat ? String(control.stat.resultInt) : ""
                        alignment: Text.AlignLeft
                        font: app.style.boldFont
                        color: control.textColor
                    }
                    Item {
                        visible: app.displayShotListDirection
                        Layout.fillWidth: true
                        Layout.preferredWidth: shotRowDirectionWidth
                        Layout.preferredHeight: summaryRowCellHeight
                    }
                    ValueCell {
                        shown: app.displayShotListResult
                        cellWidth: shotRowResultWidth
                        cellHeight: summaryRowCellHeight
                        textName: "resultText"
                        text: control.stat ? scoring.format(control.stat.result) : ""
                        alignment: Text.AlignRight
                        font: app.style.boldFont
                        color: control.textColor
                    }
                    ValueCell {
                        shown: app.displayShotListAimingTime
                        cellWidth: shotRowAimingTimeWidth
                        cellHeight: summaryRowCellHeight
                        textName: "aimingTimeText"
                        text: control.stat ? (control.stat.averageAimingTimeMs / 1000).toFixed(1) : ""
                        alignment: Text.AlignRight
                        font: app.style.boldFont
                        color: control.textColor
                    }
                    ValueCell {
                        shown: app.displayShotListTraceSpeed
                        cellWidth: shotRowSpeedWidth
                        cellHeight: summaryRowCellHeight
                        textName: "speedText"
                        text: control.stat ? control.stat.averageSpeed.toFixed(1) : ""
                        alignment: Text.AlignRight
                        font: app.style.boldFont
                        color: control.textColor
                    }
                }
            }
        }
    }
}
