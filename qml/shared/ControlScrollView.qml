import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Templates 2.2 as T

// A scrolling view for a form. Its one content control gets the application font; whenever the
// keyboard focus moves to a control inside, the view scrolls just enough to show it with a small
// margin, and while a text field or area inside has the focus the text cursor stays in view.
FocusScope {
    id: control
    objectName: "controlScrollView"

    property T.Control contentItem
    readonly property Item focusedItem: ApplicationWindow.activeFocusControl
    property Item focusedTextItem: null
    property var focusedTextItemCursorRectangle: focusedTextItem ? focusedTextItem.cursorRectangle : null
    property alias verticalScrollBar: vscrollbar
    property alias horizontalScrollBar: hscrollbar

    clip: true
    implicitWidth: flickableItem.contentWidth
    implicitHeight: flickableItem.contentHeight

    onContentItemChanged: {
        if (contentItem) {
            contentItem.parent = flickableItem.contentItem
            contentItem.font = app.style.font
        }
    }

    onFocusedItemChanged: {
        if (!isVisualChild(focusedItem)) {
            focusedTextItem = null
            return
        }
        if (!forceChildVisible(focusedItem, app.style.smallSpacing))
            forceChildVisible(focusedItem, 0)
        focusedTextItem = isTextEditor(focusedItem) ? focusedItem : null
    }

    onFocusedTextItemCursorRectangleChanged: followCursor()

    // A text area that grows by a line moves its cursor before the layout has grown the content:
    // the cursor is followed again once the content has its new size.
    Connections {
        target: control.contentItem
        function onWidthChanged() { control.followCursor() }
        function onHeightChanged() { control.followCursor() }
    }

    function followCursor() {
        if (!focusedTextItem || !focusedTextItemCursorRectangle || !contentItem)
            return
        var r = focusedTextItemCursorRectangle
        var p = contentItem.mapFromItem(focusedTextItem,
                                        r.x - app.style.spacing,
                                        r.y - app.style.smallSpacing,
                                        r.width + 2 * app.style.spacing,
                                        r.height + 2 * app.style.smallSpacing)
        forceRectVisible(p)
    }

    // Whether the flickable is among the ancestors of c.
    function isVisualChild(c) {
        while (c) {
            c = c.parent
            if (c === flickableItem)
                return true
        }
        return false
    }

    // Scrolls as little as possible to show p (in the content's coordinates), one axis after
    // the other; false when p is wider or taller than the view, which then shows its top-left.
    function forceRectVisible(p) {
        var result = true

        var x1 = flickableItem.contentX
        var x2 = x1 + flickableItem.width
        var left = Math.max(p.x, 0)
        var right = Math.min(p.x + p.width, contentItem.width)
        if (p.width > flickableItem.width) {
            flickableItem.contentX = left
            result = false
        } else if (left < x1) {
            flickableItem.contentX = left
        } else if (right > x2) {
            flickableItem.contentX = right - flickableItem.width
        }

        var y1 = flickableItem.contentY
        var y2 = y1 + flickableItem.height
        var top = Math.max(p.y, 0)
        var bottom = Math.min(p.y + p.height, contentItem.height)
        if (p.height > flickableItem.height) {
            flickableItem.contentY = top
            return false
        } else if (top < y1) {
            flickableItem.contentY = top
        } else if (bottom > y2) {
            flickableItem.contentY = bottom - flickableItem.height
        }
        return result
    }

    function forceChildVisible(c, margin) {
        var p = contentItem.mapFromItem(c, -margin, -margin,
                                        c.width + 2 * margin, c.height + 2 * margin)
        return forceRectVisible(p)
    }

    // Whether obj is an object of the named class or of a QML type derived from it. Types written
    // in QML (the style's TextField among them) print under their own QML name, so the name test
    // alone misses them: text fields and areas are recognised by their type as well.
    function qmltypeof(obj, className) {
        if (!obj)
            return false
        var str = obj.toString()
        if (str.indexOf(className + "(") === 0 || str.indexOf(className + "_QML") === 0)
            return true
        if (className === "QQuickTextField")
            return obj instanceof T.TextField
        if (className === "QQuickTextArea")
            return obj instanceof T.TextArea
        return false
    }

    function isTextEditor(item) {
        return qmltypeof(item, "QQuickTextField") || qmltypeof(item, "QQuickTextArea")
    }

    Flickable {
        id: flickableItem
        objectName: "flickable"
        anchors.fill: control
        contentWidth: control.contentItem ? control.contentItem.width : 0
        contentHeight: control.contentItem ? control.contentItem.height : 0

        ScrollIndicator.vertical: ScrollIndicator {
            id: vscrollbar
            active: true
        }
        ScrollIndicator.horizontal: ScrollIndicator {
            id: hscrollbar
            active: true
        }
    }

    Binding {
        target: control.contentItem
        property: "font"
        value: app.style.font
    }
}
