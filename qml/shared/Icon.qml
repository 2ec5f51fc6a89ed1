import QtQuick 2.9

// A picture of the icon height, rendered at the screen's pixel size.
Item {
    id: control

    property alias source: image.source
    property real imageHeight: app.style.iconSize

    implicitWidth: image.implicitWidth
    implicitHeight: imageHeight

    Image {
        id: image
        height: control.imageHeight
        sourceSize.height: control.imageHeight * app.style.devicePixelRatio
        fillMode: Image.PreserveAspectFit
    }
}
