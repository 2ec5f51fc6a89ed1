import QtQuick 2.9
import QtQuick.Window 2.2

Window {
    visible: true
    width: 1024
    height: 768
    title: Qt.application.name
    color: app.style.colors.windowBackground
}
