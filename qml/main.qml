import QtQuick 2.9
import QtQuick.Window 2.2

Window {
    id: appWindow
    visible: true
    width: 1024
    height: 768
    minimumWidth: 640
    minimumHeight: 480
    title: Qt.application.name
    color: app.style.colors.windowBackground

    // The application object restores and keeps the window's geometry.
    Component.onCompleted: app.window = appWindow
}
