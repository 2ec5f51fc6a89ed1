import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"
import "../style" as Style

// Calibration: the target's sensitive area as the sensor sees it, a mark for every calibration
// shot, their mean point and the live aim; or, in preview mode, the sensor's camera. Below, the
// trigger's sensitivity. Everything is read from the range's hardware and written back to it.
Pane {
    id: root

    property var range: null

    readonly property var hw: root.range ? root.range.hardware : null
    readonly property int aimingCount: root.hw ? root.hw.calibrationAimings.count : 0

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                Layout.fillWidth: true
                range: root.range
            }

            ColumnLayout {
                id: body
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: viewArea
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    // A square as high as the area, centred across it.
                    Loader {
                        id: loader
                        objectName: "viewLoader"
                        height: viewArea.height
                        width: height
                        x: viewArea.width * 0.5 - width * 0.5

                        property Component componentPreviewHint: Item {
                            objectName: "previewHint"

                            LargeLabel {
                                anchors.centerIn: parent
                                width: Math.min(loader.width, implicitWidth)
                                wrapMode: Text.Wrap
                                text: qsTr("Aim at the target to see the optical sensor's field of view. Take a shot and then move the gun off target to see the preview image.")
                            }
                        }

                        property Component componentPreviewImage: PreviewImage {
                            objectName: "previewImage"
                            image: root.hw.calibrationPreviewImage
                            clipCircle: true
                            rotate: true
                            angle: root.hw.angle

                            Icon {
                                source: "qrc:/images/ic_videocam_black_48px.svg"
                            }
                        }

                        property Component componentPreviewShotImage: PreviewImage {
                            objectName: "previewShotImage"
                            image: root.hw.calibrationPreviewShotImage
                            clipCircle: true
                            rotate: true
                            angle: root.hw.calibrationPreviewShotAngle

                            Icon {
                                source: "qrc:/images/ic_photo_camera_black_48px.svg"
                            }
                        }

                        property Component componentCalibrationTarget: Item {
                            objectName: "calibrationView"

                            Rectangle {
                                id: calibrationTarget
                                objectName: "calibrationTarget"

                                property int diameter: Math.floor(0.75 * Math.min(parent.width, parent.height))
                                property real sensitiveDiameter: root.hw.calibrationSensitiveDiameterInPixels
                                // Until the sensor is configured for the target the scale is
                                // unknown: the disc stands alone.
                                readonly property bool scaleKnown: sensitiveDiameter > 0

                                width: diameter
                                height: diameter
                                radius: diameter * 0.5
                                anchors.centerIn: parent
                                color: app.style.colors.targetBlack
                                clip: true

                                // Everything inside is in sensor pixels about the optical centre.
                                Item {
                                    objectName: "sensorFrame"
                                    width: calibrationTarget.width
                                    height: calibrationTarget.height
                                    visible: calibrationTarget.scaleKnown
                                    transform: [
                                        Scale {
                                            xScale: calibrationTarget.scaleKnown
                                                    ? calibrationTarget.width / calibrationTarget.sensitiveDiameter : 1
                                            yScale: calibrationTarget.scaleKnown
                                                    ? calibrationTarget.height / calibrationTarget.sensitiveDiameter : 1
                                        },
                                        Translate {
                                            x: calibrationTarget.width * 0.5
                                            y: calibrationTarget.height * 0.5
                                        }
                                    ]

                                    Repeater {
                                        id: calibrationShots
                                        objectName: "calibrationShots"
                                        model: root.hw.calibrationAimings

                                        Rectangle {
                                            readonly property int caliber: 10
                                            readonly property var aiming: model.qtObject
                                            readonly property bool last: index === calibrationShots.count - 1

                                            width: caliber
                                            height: caliber
                                            radius: caliber * 0.5
                                            x: aiming.shotPoint.x - caliber * 0.5
                                            y: aiming.shotPoint.y - caliber * 0.5
                                            color: last ? app.style.colors.activeBreach : app.style.colors.breach
                                            border.width: 1
                                            border.color: app.style.colors.targetBlack
                                        }
                                    }

                                    Rectangle {
                                        objectName: "averageCrossHorizontal"
                                        width: 20
                                        height: 1
                                        x: root.hw.calibrationAveragePoint.x - width * 0.5
                                        y: root.hw.calibrationAveragePoint.y - height * 0.5
                                        color: app.style.colors.activeBreach
                                        visible: root.aimingCount > 0
                                    }
                                    Rectangle {
                                        objectName: "averageCrossVertical"
                                        width: 1
                                        height: 20
                                        x: root.hw.calibrationAveragePoint.x - width * 0.5
                                        y: root.hw.calibrationAveragePoint.y - height * 0.5
                                        color: app.style.colors.activeBreach
                                        visible: root.aimingCount > 0
                                    }

                                    Rectangle {
                                        id: calibrationCursor
                                        objectName: "calibrationCursor"

                                        readonly property var aiming: root.hw.calibrationCurrentAiming
                                        readonly property point point: aiming ? aiming.aimingPoint : Qt.point(0, 0)

                                        radius: 5
                                        width: radius + radius
                                        height: radius + radius
                                        x: point.x - radius
                                        y: point.y - radius
                                        color: app.style.colors.aimingPoint
                                        opacity: 0.8
                                        visible: !!aiming && aiming.targetVisible
                                    }
                                }
                            }
                        }

                        sourceComponent: {
                            if (!root.range || !root.range.calibrationPreviewMode)
                                return componentCalibrationTarget
                            if (root.hw.calibrationPreviewWithinTarget)
                                return componentPreviewImage
                            if (root.hw.calibrationPreviewShotHit)
                                return componentPreviewShotImage
                            return componentPreviewHint
                        }
                    }
                }

                // The settings take their height, but never more than half of the body, so that
                // the view keeps the other half in a small range pane; the rest scrolls. The two
                // groups stand side by side where both fit, else one above the other.
                Flickable {
                    id: settingsView
                    objectName: "settingsView"

                    // The height the settings ask for, taken from the layout when it changes: a
                    // binding that reads it would have the layout work out its size during the
                    // binding, and hear of the new size in the middle of it (a binding loop).
                    property real settingsHeight: 0

                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(settingsHeight, body.height / 2)
                    contentWidth: width
                    contentHeight: layout.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    ScrollIndicator.vertical: ScrollIndicator { active: true }

                    GridLayout {
                        id: layout
                        width: settingsView.width
                        height: implicitHeight
                        onImplicitHeightChanged: settingsView.settingsHeight = implicitHeight
                        Component.onCompleted: settingsView.settingsHeight = implicitHeight
                        columns: width >= visionGroup.neededWidth + shotGroup.neededWidth + columnSpacing
                                 ? 2 : 1

                        GroupBox {
                            id: visionGroup
                            // One line of its content, without eliding.
                            readonly property real neededWidth: checkboxPreviewMode.implicitWidth
                                                                + leftPadding + rightPadding
                            title: qsTr("Vision")
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            ColumnLayout {
                                anchors.fill: parent

                                CheckBox {
                                    id: checkboxPreviewMode
                                    objectName: "previewModeBox"
                                    text: qsTr("Preview mode")
                                    checked: !!root.range && root.range.calibrationPreviewMode
                                    onClicked: {
                                        root.range.calibrationPreviewMode = checked
                                        checked = Qt.binding(function() {
                                            return !!root.range && root.range.calibrationPreviewMode
                                        })
                                    }
                                }
                                Item {
                                    width: 1
                                    Layout.fillHeight: true
                                }
                            }
                        }

                        GroupBox {
                            id: shotGroup
                            // Its widest row on one line, without wrapping or eliding.
                            readonly property real neededWidth: Math.max(
                                maxLabel.wholeWidth + minLabel.wholeWidth + app.style.spacing,
                                ultraSensitiveBox.implicitWidth + filterForeignShotsBox.implicitWidth
                                + boxes.spacing) + leftPadding + rightPadding
                            title: qsTr("Shot sensitivity")
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            ColumnLayout {
                                anchors.fill: parent

                                RowLayout {
                                    Layout.fillWidth: true

                                    Label {
                                        id: maxLabel
                                        objectName: "maxSensitivityLabel"
                                        // Its whole text where the row has room, elided only
                                        // where it has not.
                                        readonly property real wholeWidth: maxLabelWhole.wholeWidth
                                        text: qsTr("Max sensitivity")
                                        elide: Text.ElideRight
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: wholeWidth
                                        Layout.maximumWidth: wholeWidth

                                        Style.WholeText {
                                            id: maxLabelWhole
                                            of: maxLabel
                                        }
                                    }
                                    Item {
                                        Layout.fillWidth: true
                                    }
                                    Label {
                                        id: minLabel
                                        objectName: "minSensitivityLabel"
                                        // Its whole text where the row has room, elided only
                                        // where it has not.
                                        readonly property real wholeWidth: minLabelWhole.wholeWidth
                                        text: qsTr("Min sensitivity")
                                        elide: Text.ElideRight
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: wholeWidth
                                        Layout.maximumWidth: wholeWidth

                                        Style.WholeText {
                                            id: minLabelWhole
                                            of: minLabel
                                        }
                                    }
                                }

                                Slider {
                                    id: thresholdSlider
                                    objectName: "thresholdSlider"
                                    Layout.fillWidth: true
                                    from: 15
                                    to: 4095
                                    stepSize: 1
                                    snapMode: Slider.SnapAlways
                                    value: root.hw ? root.hw.microphoneThreshold : from
                                    onValueChanged: {
                                        if (root.hw)
                                            root.hw.microphoneThreshold = value
                                    }

                                    // A threshold set elsewhere beyond the ends shows at the
                                    // nearer end; that end is the threshold then, also when the
                                    // slider already stood there and its value did not change.
                                    Connections {
                                        target: root.hw
                                        function onMicrophoneThresholdChanged() {
                                            var threshold = root.hw.microphoneThreshold
                                            var clamped = Math.min(thresholdSlider.to,
                                                                   Math.max(thresholdSlider.from, threshold))
                                            if (clamped !== threshold)
                                                root.hw.microphoneThreshold = clamped
                                        }
                                    }

                                    // The groove shows the loudest sound of the last second on
                                    // the threshold's scale.
                                    background: ProgressBar {
                                        objectName: "microphoneLevel"
                                        from: thresholdSlider.from
                                        to: thresholdSlider.to
                                        padding: thresholdSlider.padding
                                        value: root.hw ? root.hw.microphoneSlow : 0
                                    }
                                }

                                Flow {
                                    id: boxes
                                    Layout.fillWidth: true
                                    spacing: app.style.spacing

                                    CheckBox {
                                        id: ultraSensitiveBox
                                        objectName: "ultraSensitiveBox"
                                        text: qsTr("Ultra sensitive mode")
                                        checked: !!root.hw && root.hw.ultraSensitiveTriggerMode
                                        onCheckedChanged: {
                                            if (root.hw)
                                                root.hw.ultraSensitiveTriggerMode = checked
                                        }
                                    }
                                    CheckBox {
                                        id: filterForeignShotsBox
                                        objectName: "filterForeignShotsBox"
                                        text: qsTr("Filter foreign shots")
                                        checked: !!root.hw && root.hw.filterForeignShots
                                        onCheckedChanged: {
                                            if (root.hw)
                                                root.hw.filterForeignShots = checked
                                        }
                                    }
                                }

                                Item {
                                    width: 1
                                    Layout.fillHeight: true
                                }
                            }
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
                    text: root.range && root.range.calibrationReturnToShooting ? qsTr("Back to Shooting")
                                                                               : qsTr("Back")
                    onClicked: root.range.cancelCalibration()
                }
                Button {
                    objectName: "clearButton"
                    text: qsTr("Clear target")
                    enabled: root.aimingCount > 0
                    onClicked: root.hw.calibrationAimings.clear()
                }
                Button {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    enabled: root.aimingCount > 0
                    onClicked: root.range.acceptCalibration()
                }
            }
        }
    }
}
