import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"

// The practice itself: the target view with the shot list while the shooter shoots, and the
// commands that end it, correct the calibration by a shot, calibrate again or start a new
// session. Every action is the range's.
Pane {
    id: root

    property var range: null

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                Layout.fillWidth: true
                range: root.range
            }

            RangeView_TargetView {
                id: mainTarget
                objectName: "targetView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                range: root.range
                focus: true
            }

            HorizontalBar {
                Layout.fillWidth: true
            }

            RangeView_Footer {
                Layout.fillWidth: true
                range: root.range

                Button {
                    objectName: "stopButton"
                    text: qsTr("Stop practice")
                    onClicked: root.range.gotoHome()
                }
                Button {
                    id: correctionButton
                    objectName: "correctionButton"
                    text: qsTr("Make correction")
                    checkable: true
                    enabled: !!root.range && root.range.hardware.correctionAllowed
                    checked: !!root.range && root.range.hardware.correctionMode
                    onClicked: {
                        root.range.toogleCorrection()
                        // The click toggled the button on its own; the range may have refused
                        // the correction, so the button shows the range's state again.
                        checked = Qt.binding(function() {
                            return !!root.range && root.range.hardware.correctionMode
                        })
                    }
                }
                Button {
                    objectName: "calibrationButton"
                    text: qsTr("Calibration")
                    onClicked: root.range.gotoCalibrationStep()
                }
                ButtonWithConfirmPopup {
                    objectName: "newSessionButton"
                    text: qsTr("New session")
                    message: qsTr("Are you sure you want to restart session?")
                    enabled: !!root.range && !!root.range.session && !root.range.session.isEmpty
                    onAccepted: root.range.restartSession()
                }
            }
        }
    }
}
