import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0

// Adds a shooter to the training store by name. The name is checked live against the store
// (empty and duplicate names are refused); shooterAdded hands the new record to the user.
Popup {
    id: popup
    objectName: "addShooterPopup"

    // The store could not write the last shooter the user asked for; cleared by the next edit.
    property bool addFailed: false
    readonly property bool nameExists: app.storage.shooterExists(nameLabel.text)
    readonly property bool nameAcceptable: app.storage.escapedNameString(nameLabel.text) !== ""
                                           && !nameExists

    signal shooterAdded(var shooter)

    modal: true
    focus: true
    padding: app.style.largeSpacing
    // Half as wide as the page, but never narrower than its content (a page in a small range
    // pane, a large font), and kept within the window.
    width: parent ? Math.max(parent.width * 0.5, implicitWidth) : implicitWidth
    margins: 0
    // Sized from its two rows, which a column stacks: a column layout around them kept the
    // height of an earlier font, far taller than the rows.
    implicitWidth: Math.max(fields.implicitWidth, buttons.implicitWidth) + leftPadding
                   + rightPadding
    implicitHeight: layout.implicitHeight + topPadding + bottomPadding
    x: parent ? (parent.width - width) * 0.5 : 0
    y: parent ? (parent.height - height) * 0.5 : 0

    onOpened: {
        nameLabel.text = ""
        addFailed = false
    }

    // A shooter the store could not write is reported here; nothing is sent and the pop-up
    // stays open, so that the user's session keeps its shooter.
    function add() {
        if (!nameAcceptable)
            return
        var shooter = app.storage.addShooter(nameLabel.text)
        if (!shooter) {
            addFailed = true
            return
        }
        shooterAdded(shooter)
        close()
    }

    contentItem: Column {
        id: layout
        spacing: app.style.spacing

        GridLayout {
            id: fields
            columns: 2
            width: parent.width

            Row {
                Layout.columnSpan: 2
                spacing: app.style.smallSpacing

                Label {
                    text: qsTr("Add shooter")
                    font.weight: Font.DemiBold
                }
                Label {
                    text: "-"
                    visible: warningLabel.visible
                }
                Label {
                    id: warningLabel
                    objectName: "warningLabel"
                    color: "red"
                    text: popup.addFailed ? qsTr("Unable to save the shooter")
                                          : qsTr("Name already exists")
                    visible: popup.addFailed || popup.nameExists
                }
            }

            Label {
                text: qsTr("Name")
            }
            TextField {
                id: nameLabel
                objectName: "nameField"
                Layout.fillWidth: true
                onTextChanged: popup.addFailed = false
                // Return or Enter in the name adds like the Add button, when it may.
                onAccepted: popup.add()
            }
        }

        RowLayout {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: app.style.spacing

            // Return and Enter press the button that has the keys, as in the name field.
            Keys.onReturnPressed: cancelButton.activeFocus ? popup.close() : popup.add()
            Keys.onEnterPressed: cancelButton.activeFocus ? popup.close() : popup.add()

            Button {
                objectName: "addButton"
                text: qsTr("Add")
                focus: true
                activeFocusOnTab: true
                enabled: popup.nameAcceptable
                onClicked: popup.add()
            }
            Button {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("Cancel")
                activeFocusOnTab: true
                onClicked: popup.close()
            }
        }
    }

    Component.onCompleted: nameLabel.forceActiveFocus()
}
