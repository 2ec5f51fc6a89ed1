import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.TextArea {
    id: control

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            background ? background.implicitWidth : 0,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             background ? background.implicitHeight : 0,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: app.style.smallSpacing

    color: control.enabled ? Default.textColor : Default.textDisabledLightColor
    selectionColor: Default.textSelectionColor
    selectedTextColor: color

    // Qt 5.15 keeps drawing the text at its old place when only the paddings change (as they do
    // with the interface font): a change of the selected-text colour makes it draw the text anew.
    onLeftPaddingChanged: Qt.callLater(redrawText)
    onRightPaddingChanged: Qt.callLater(redrawText)
    onTopPaddingChanged: Qt.callLater(redrawText)
    onBottomPaddingChanged: Qt.callLater(redrawText)

    function redrawText() {
        selectedTextColor = Qt.rgba(color.r, color.g, color.b, color.a > 0.5 ? 0 : 1)
        selectedTextColor = Qt.binding(function() { return control.color })
    }

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)

        text: control.placeholderText
        font: control.font
        color: Default.textDisabledColor
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
    }

    // Framed like a text field, one line of grid unit high between its paddings.
    background: Rectangle {
        implicitWidth: 8 * app.style.gridUnit
        implicitHeight: app.style.gridUnit + control.topPadding + control.bottomPadding
        border.width: control.activeFocus ? 2 : 1
        color: control.enabled ? Default.backgroundColor : Default.indicatorFrameDisabledColor
        border.color: control.activeFocus ? Default.focusColor : (control.enabled ? Default.disabledLightColor : "transparent")
    }
}
