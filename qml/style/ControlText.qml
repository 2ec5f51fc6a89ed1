import QtQuick 2.9

// The text of a control, in lines a whole number of pixels high: with a fractional line height
// an eliding text's implicit height flips by a pixel with the height the control gives it, and
// the control's size would chase it in a binding loop after a change of font. A line is as high
// as the font's, or as the text's own characters need where they come from a fallback font
// (Japanese in a Latin font), which would otherwise stand out at the bottom.
Text {
    id: label

    lineHeightMode: Text.FixedHeight
    lineHeight: Math.ceil(Math.max(lineMetrics.height, naturalLine.implicitHeight))

    FontMetrics {
        id: lineMetrics
        font: label.font
    }
    WholeText {
        id: naturalLine
        of: label
    }
}
