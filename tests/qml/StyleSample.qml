import QtQuick 2.9

// One labelled cell of the style pictures.
Rectangle {
    property string title
    default property alias content: holder.data

    width: Math.max(titleText.implicitWidth, holder.childrenRect.width) + 16
    height: titleText.implicitHeight + holder.childrenRect.height + 20
    color: "#ffffff"
    border.color: "#bdbebf"

    Text {
        id: titleText
        x: 8
        y: 4
        text: parent.title
        font.pixelSize: 11
        color: "#585a5c"
    }

    Item {
        id: holder
        x: 8
        y: titleText.y + titleText.implicitHeight + 6
        width: childrenRect.width
        height: childrenRect.height
    }
}
