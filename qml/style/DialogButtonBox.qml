import QtQuick 2.9
import QtQuick.Templates 2.5 as T
import QtQuick.Controls.impl 2.2

T.DialogButtonBox {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    // The template aligns a lone button by the box's content width, which it takes from the
    // buttons' implicit widths unless told; the list's content width is where they really end.
    contentWidth: contentItem.contentWidth

    spacing: app.style.tinySpacing
    padding: app.style.smallSpacing
    alignment: count === 1 ? Qt.AlignRight : undefined

    delegate: Button {
        width: control.count === 1 ? control.availableWidth / 2 : undefined
    }

    contentItem: ListView {
        // The buttons' own widths side by side, a lone button's twice as it takes half the box:
        // the widths the box hands them would keep it from growing with them, and a lone button
        // would shrink with the half it is given, down to nothing.
        implicitWidth: {
            var width = Math.max(0, control.count - 1) * control.spacing
            for (var i = 0; i < control.count; ++i)
                width += control.itemAt(i).implicitWidth
            return control.count === 1 ? 2 * width : width
        }
        // At least a grid unit, and never lower than the buttons, which are a grid unit or their
        // label and paddings high and would otherwise hang out of the box.
        implicitHeight: {
            var tallest = app.style.gridUnit
            for (var i = 0; i < control.count; ++i)
                tallest = Math.max(tallest, control.itemAt(i).implicitHeight)
            return tallest
        }

        model: control.contentModel
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    background: Rectangle {
        implicitHeight: app.style.gridUnit
        x: app.style.tinySpacing
        y: app.style.tinySpacing
        width: parent.width - 2 * app.style.tinySpacing
        height: parent.height - 2 * app.style.tinySpacing
        color: Default.backgroundColor
    }
}
