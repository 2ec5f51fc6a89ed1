import QtQuick 2.9
import QtQuick.Templates 2.2 as T

T.TabBar {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             contentHeight + topPadding + bottomPadding)

    spacing: app.style.tinySpacing
    // No fixed content height: the tabs take the bar's content height, and one grid unit leaves
    // no room for a tab's text between its paddings. The bar is as high as its tallest tab, which
    // is at least one grid unit.

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex

        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem

        // Fixed pixels: how much of the neighbouring tabs stays in view when one is current.
        highlightMoveDuration: 0
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: 40
        preferredHighlightEnd: width - 40
    }

    background: Rectangle { }
}
