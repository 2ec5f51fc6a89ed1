import QtQuick 2.9
import QtQuick.Window 2.3
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

T.ComboBox {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: app.style.gridUnit + 2 * app.style.smallSpacing
    baselineOffset: contentItem.y + contentItem.baselineOffset

    spacing: 8
    padding: 6
    // The indicator sits flush with the edge and takes the whole padding of its side; the text
    // field pads itself.
    leftPadding: control.mirrored && indicator && indicator.visible ? indicator.width : 0
    rightPadding: !control.mirrored && indicator && indicator.visible ? indicator.width : 0

    font: app.style.font

    delegate: ItemDelegate {
        width: ListView.view ? ListView.view.width : 0
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                               : modelData
        // A whole font rather than font.weight, which would cut the row's font loose from the
        // application font that the delegate's own file binds. The size is the control's in
        // pixels, or in points where those fall between whole pixels (Qt.font() itself would cut
        // a point size to whole points).
        font: {
            var f = { family: control.font.family, italic: control.font.italic,
                      weight: control.currentIndex === index ? Font.DemiBold : Font.Normal }
            var inPixels = Qt.font({ pixelSize: control.font.pixelSize })
            if (inPixels.pointSize === control.font.pointSize) {
                f.pixelSize = control.font.pixelSize
                return Qt.font(f)
            }
            var inPoints = Qt.font(f)
            inPoints.pointSize = control.font.pointSize
            return inPoints
        }
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    indicator: Image {
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding + (control.availableHeight - height) / 2
        width: app.style.gridUnit
        height: app.style.gridUnit
        sourceSize.width: width
        sourceSize.height: height
        source: "image://default/double-arrow/"
                + (!control.editable && control.visualFocus ? Default.focusColor : Default.textColor)
        opacity: enabled ? 1 : 0.3
    }

    contentItem: T.TextField {
        leftPadding: app.style.smallSpacing
        rightPadding: app.style.smallSpacing

        text: control.editable ? control.editText : control.displayText

        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.popup.visible
        inputMethodHints: control.inputMethodHints
        validator: control.validator

        font: control.font
        color: !control.editable && control.visualFocus ? Default.focusColor : Default.textColor
        selectionColor: Default.focusColor
        selectedTextColor: Default.textLightColor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1 : 0.3

        background: Rectangle {
            visible: control.editable && !control.flat
            border.width: parent && parent.activeFocus ? 2 : 1
            border.color: parent && parent.activeFocus ? Default.focusColor : Default.indicatorFrameColor
        }
    }

    background: Rectangle {
        implicitWidth: 5 * app.style.gridUnit

        // The open list keeps the box pressed.
        color: !control.editable && control.visualFocus
               ? (control.pressed ? Default.focusPressedColor : Default.focusLightColor)
               : (control.down || control.popup.visible ? Default.buttonPressedColor : Default.buttonColor)
        border.color: Default.focusColor
        border.width: !control.editable && control.visualFocus ? 2 : 0
        visible: !control.flat || control.down
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        implicitHeight: contentItem.implicitHeight
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        topMargin: app.style.smallSpacing
        bottomMargin: app.style.smallSpacing

        contentItem: ListView {
            id: list
            // Rows only for what is in view: a row made ahead in the background and dropped half
            // made (the list changed or went) is never freed.
            cacheBuffer: 0

            clip: true
            implicitHeight: contentHeight
            // Rows exist only while the list is open.
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightRangeMode: ListView.ApplyRange
            highlightMoveDuration: 0

            Rectangle {
                parent: list
                z: 10
                width: list.width
                height: list.height
                color: "transparent"
                border.color: Default.frameLightColor
            }

            T.ScrollIndicator.vertical: ScrollIndicator { }
        }

        background: Rectangle { }
    }
}
