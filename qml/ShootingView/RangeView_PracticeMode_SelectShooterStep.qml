import QtQuick 2.9
import QtQml 2.14
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"

// The shooter of the practice, picked from the stored shooters or added here. The current row
// is the range session's shooter, and the session takes the shooter of every row made current.
Pane {
    id: root

    property var range: null

    readonly property var session: root.range ? root.range.session : null
    // The session takes the current row only once the list shows the session's shooter: before
    // that, the view's own first row would replace the shooter the session already has.
    property bool listSynced: false

    padding: 0

    Component.onCompleted: Qt.callLater(function() { root.listSynced = true })

    AddShooterPopup {
        id: addShooterPopup
        onShooterAdded: {
            if (root.session)
                root.session.shooter = shooter
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                Layout.fillWidth: true
                range: root.range
            }

            ListView {
                id: listShooters
                objectName: "listShooters"
                // Rows only for what is in view: a row made ahead in the background and dropped half
                // made (the list changed or went) is never freed.
                cacheBuffer: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                focus: true
                // Tab comes back to the list from the footer's buttons.
                activeFocusOnTab: true
                clip: true
                model: app.storage.sortedShooters

                ScrollIndicator.vertical: ScrollIndicator {
                    active: true
                }

                // Nothing drawn: the view only scrolls to the current row.
                highlightFollowsCurrentItem: false
                highlight: Item {
                    x: listShooters.currentItem ? listShooters.currentItem.x : 0
                    y: listShooters.currentItem ? listShooters.currentItem.y : 0
                    width: listShooters.currentItem ? listShooters.currentItem.width : 0
                    height: listShooters.currentItem ? listShooters.currentItem.height : 0
                }

                Keys.onPressed: {
                    if (event.key === Qt.Key_Home) {
                        event.accepted = true
                        listShooters.currentIndex = 0
                    } else if (event.key === Qt.Key_End) {
                        event.accepted = true
                        listShooters.currentIndex = listShooters.model.count - 1
                    }
                }

                delegate: ItemDelegate {
                    id: delegate

                    padding: app.style.smallSpacing
                    width: listShooters.width
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.ClickFocus
                    onClicked: listShooters.currentIndex = index

                    contentItem: RowLayout {
                        spacing: app.style.smallSpacing

                        Item {
                            implicitWidth: image.height
                            implicitHeight: image.height

                            Image {
                                id: image
                                source: "qrc:/images/velko_ic_person_48px.svg"
                                height: app.style.gridUnit
                                sourceSize.height: app.style.gridUnit * app.style.devicePixelRatio
                                fillMode: Image.PreserveAspectFit
                            }
                        }

                        Text {
                            objectName: "shooterName"
                            Layout.fillWidth: true
                            width: delegate.availableWidth - image.width - parent.spacing
                            text: model.name
                            // A name is shown as typed or imported, never as markup.
                            textFormat: Text.PlainText
                            font: app.style.font
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            HorizontalBar {
                Layout.fillWidth: true
            }

            RangeView_Footer {
                Layout.fillWidth: true
                range: root.range

                Button {
                    objectName: "backButton"
                    text: qsTr("Back")
                    onClicked: root.range.gotoHome()
                }
                Button {
                    objectName: "addButton"
                    text: qsTr("Add")
                    onClicked: addShooterPopup.open()
                }
                Button {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    enabled: !!root.session && !!root.session.shooter
                    onClicked: root.range.gotoConfigureHardwareStep()
                }
            }
        }

        LargeLabel {
            objectName: "noShooterLabel"
            anchors.centerIn: parent
            text: qsTr("No shooter")
            visible: !app.storage.sortedShooters.count
        }
    }

    // The list follows the session's shooter, and the session the list's current row; both are
    // written once the events in flight are handled, with the latest value.
    Binding {
        target: listShooters
        property: "currentIndex"
        delayed: true
        restoreMode: Binding.RestoreNone
        value: root.session ? listShooters.model.indexOf(root.session.shooter) : -1
    }
    Binding {
        target: root.session
        property: "shooter"
        delayed: true
        restoreMode: Binding.RestoreNone
        when: !!root.session && root.listSynced
        value: listShooters.model.get(listShooters.currentIndex)
    }
}
