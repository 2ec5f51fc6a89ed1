import QtQuick 2.9
import QtQuick.Templates 2.2 as T
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2

T.Dialog {
    id: control

    implicitWidth: Math.max(background ? background.implicitWidth : 0,
                            header && header.visible ? header.implicitWidth : 0,
                            footer && footer.visible ? footer.implicitWidth : 0,
                            contentWidth > 0 ? contentWidth + leftPadding + rightPadding : 0)
    implicitHeight: Math.max(background ? background.implicitHeight : 0,
                             (header && header.visible ? header.implicitHeight + spacing : 0)
                             + (footer && footer.visible ? footer.implicitHeight + spacing : 0)
                             + (contentHeight > 0 ? contentHeight + topPadding + bottomPadding : 0))

    contentWidth: contentItem.implicitWidth || (contentChildren.length === 1 ? contentChildren[0].implicitWidth : 0)
    contentHeight: contentItem.implicitHeight || (contentChildren.length === 1 ? contentChildren[0].implicitHeight : 0)

    padding: app.style.smallSpacing

    background: Rectangle {
        color: Default.backgroundColor
        border.color: Default.frameDarkColor
    }

    header: Label {
        text: control.title
        visible: control.title
        elide: Label.ElideRight
        // The bold form of the application font as a whole font: a font.bold here would cut the
        // label loose from the application font that the label's own file binds.
        font: app.style.boldFont
        padding: app.style.smallSpacing
        // Fixed pixel insets: the header's frame is one pixel whatever the metrics.
        background: Rectangle {
            x: 1; y: 1
            width: parent.width - 2
            height: parent.height - 1
            color: Default.backgroundColor
        }
    }

    footer: DialogButtonBox {
        visible: count > 0
    }
}
