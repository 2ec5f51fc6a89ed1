import QtQuick 2.9

// A hidden twin of a text item (`of`): the same text, font and format laid out freely, never
// elided, fitted or wrapped (unless the user of the twin gives it a width and a wrap mode).
// What the text needs where it has the room; `wholeWidth` is rounded up to whole pixels, as
// layouts hand out widths, so that a text given its whole width is not elided by a fraction.
Text {
    id: twin

    property Text of: null

    readonly property real wholeWidth: Math.ceil(implicitWidth)
    readonly property real wholeHeight: Math.ceil(implicitHeight)

    visible: false
    text: of ? of.text : ""
    font: of ? of.font : Qt.application.font
    textFormat: of ? of.textFormat : Text.AutoText
}
