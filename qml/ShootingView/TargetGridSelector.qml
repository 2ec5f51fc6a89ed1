import QtQuick 2.9
import QtQml 2.14
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import Velko 1.0

// The application's filtered targets as square tiles, each the target's face with its name over
// it. The current tile is the range session's target; choosing a tile (click or keys) makes its
// target the session's.
GridView {
    id: root

    property var range: null

    property real desiredCellWidth: app.style.gridUnit * app.style.targetGridCellWidth
    property real minCellSize: app.style.gridUnit * 7
    // The whole number of columns nearest to the desired width, stretched to fill the view, but
    // never a tile under the minimum size, nor one wider than the view (a narrow range pane would
    // cut it off). A cell width of no use (0, negative) gives one column.
    property real cellSize: {
        var columns = Math.round(width / desiredCellWidth)
        if (!(columns >= 1) || !isFinite(columns))
            columns = 1
        var size = Math.max(minCellSize, width / columns)
        return width > 0 ? Math.min(width, size) : size
    }

    implicitWidth: 20 * app.style.gridUnit
    implicitHeight: 20 * app.style.gridUnit

    model: app.filteredTargets
    cellWidth: cellSize
    cellHeight: cellSize

    ScrollIndicator.vertical: ScrollIndicator {
        active: true
    }

    // Nothing drawn: the view only scrolls to the current tile.
    highlightFollowsCurrentItem: false
    highlight: Item {
        x: root.currentItem ? root.currentItem.x : 0
        y: root.currentItem ? root.currentItem.y : 0
        width: root.currentItem ? root.currentItem.width : 0
        height: root.currentItem ? root.currentItem.height : 0
    }

    function select(descriptor) {
        if (root.range && root.range.session)
            root.range.session.targetDescriptor = descriptor
    }

    // Written once the events in flight are handled, so that a passing value of a filter change
    // never moves the selection.
    Binding {
        target: root
        property: "currentIndex"
        delayed: true
        restoreMode: Binding.RestoreNone
        value: {
            var count = root.model ? root.model.count : 0
            if (count === 0 || !root.range || !root.range.session)
                return -1
            return root.model.indexOf(root.range.session.targetDescriptor)
        }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Home) {
            event.accepted = true
            root.currentIndex = 0
        } else if (event.key === Qt.Key_End) {
            event.accepted = true
            root.currentIndex = root.model.count - 1
        }
    }

    delegate: ItemDelegate {
        id: delegate

        property var descriptor: model.qtObject

        width: root.cellWidth
        height: root.cellHeight
        highlighted: GridView.isCurrentItem
        focusPolicy: Qt.ClickFocus
        hoverEnabled: true

        // Keys and the session both make a tile current; either way its target is the session's.
        onHighlightedChanged: {
            if (highlighted)
                root.select(descriptor)
        }
        onClicked: root.select(descriptor)

        contentItem: Item {
            Target {
                objectName: "tileTarget"
                anchors.fill: parent
                interactive: false
                // A face printed for another target is the picture; none when the catalogue
                // lacks it.
                descriptor: {
                    var target = delegate.descriptor
                    if (!target)
                        return null
                    if (target.printoutUuid !== "")
                        return app.targetManager.findByUuid(target.printoutUuid)
                    return target
                }
            }

            Label {
                objectName: "tileLabel"
                anchors.fill: parent
                anchors.margins: app.style.spacing
                text: delegate.descriptor ? delegate.descriptor.displayName : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: delegate.hovered || delegate.highlighted ? 10 : 3
                color: app.style.colors.targetWhite
                style: Text.Outline
                styleColor: app.style.colors.targetBlack
            }
        }

        background: Rectangle {
            visible: delegate.down || delegate.highlighted || delegate.visualFocus
            color: delegate.visualFocus ? (delegate.pressed ? Default.focusPressedColor
                                                            : Default.delegateFocusColor)
                                        : (delegate.down ? Default.delegatePressedColor
                                                         : Default.delegateColor)
        }
    }
}
