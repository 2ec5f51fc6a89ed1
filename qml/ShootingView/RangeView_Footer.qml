import QtQuick 2.9
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"

// The bar at the bottom of every step page: "Home" at the left, and the page's own buttons,
// declared inside the footer, centred in the rest of the bar in their declaration order.
Item {
    id: root

    property var range: null
    default property alias contents: placeholder.children

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    RowLayout {
        id: layout
        width: root.width

        ImageToolButton {
            id: homeButton
            objectName: "homeButton"
            source: "qrc:/images/ic_home_48px.svg"
            text: qsTr("Home")
            // The keyboard stays where it was (the shot list, a list of the page).
            focusPolicy: Qt.NoFocus
            enabled: !!root.range && root.range.mode !== RangeData.UndefinedMode
            onClicked: root.range.gotoHome()
        }

        Item {
            Layout.fillWidth: true
            height: 1
        }

        Row {
            id: placeholder
            objectName: "placeholder"
            spacing: app.style.spacing
            Layout.alignment: Qt.AlignCenter
        }

        Item {
            Layout.fillWidth: true
            height: 1
        }
    }
}
