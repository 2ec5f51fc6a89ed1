import QtQuick 2.9
import QtQuick.Controls 2.2

// The shooting mode's ranges take this place; until then the mode shows an empty page.
Pane {
    objectName: "shootingView"
    padding: app.style.largeSpacing

    Label {
        anchors.centerIn: parent
        text: qsTr("Shooting ranges")
        color: app.style.colors.windowText
    }
}
