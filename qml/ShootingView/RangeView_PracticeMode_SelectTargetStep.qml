import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"

// The target of the practice with its distance and calibre, chosen in a grid of pictures or a
// list of names that the tag buttons narrow. Every choice goes straight into the range's session
// or into the application's settings, which every range shares.
Pane {
    id: root

    property var range: null

    readonly property var session: root.range ? root.range.session : null
    readonly property var target: root.session ? root.session.targetDescriptor : null

    // Every condition under which the sensor can be configured for the choice, and the choice is
    // one the selector shows.
    readonly property bool continueEnabled: {
        if (!root.target)
            return false
        if (root.session.distance.isNaN || root.session.caliber.isNaN)
            return false
        var hardware = root.range.hardware
        if (!hardware || !hardware.device || hardware.device.unsupportedTarget)
            return false
        if (hardware.unsupportedTarget)
            return false
        if (app.filteredTargets.count === 0)
            return false
        return app.filteredTargets.indexOf(root.target) >= 0
    }

    // The description and the comments of the target, the empty ones left out.
    readonly property string descriptionText: {
        if (!root.target)
            return ""
        var parts = []
        if (root.target.description !== "")
            parts.push(root.target.description)
        if (root.target.comments !== "")
            parts.push(root.target.comments)
        return parts.join(" ")
    }

    // A link of the description goes to the desktop only when it is a web address: the
    // catalogue's links are, and nothing else should start a program from a click.
    function linkAllowed(link) {
        return /^https?:\/\/[^\s\/?#]+[^\s]*$/i.test(String(link))
    }

    function openLink(link) {
        if (linkAllowed(link))
            Qt.openUrlExternally(link)
    }

    // Adds or removes one tag in a tag list of the filtered targets; an unchanged list changes
    // nothing there.
    function toggleTag(listName, tag, checked) {
        var tags = app.filteredTargets[listName].slice()
        var index = tags.indexOf(tag)
        if (checked && index < 0)
            tags.push(tag)
        else if (!checked && index >= 0)
            tags.splice(index, 1)
        app.filteredTargets[listName] = tags
    }

    padding: 0

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                Layout.fillWidth: true
                range: root.range
            }

            RowLayout {
                id: choiceRow
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: app.style.spacing

                Loader {
                    id: selectorLoader
                    objectName: "selectorLoader"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    focus: true

                    property Component gridComponent: TargetGridSelector {
                        objectName: "targetGrid"
                        activeFocusOnTab: true
                        focus: true
                        range: root.range
                    }
                    property Component listComponent: TargetListSelector {
                        objectName: "targetList"
                        activeFocusOnTab: true
                        focus: true
                        range: root.range
                    }

                    sourceComponent: app.style.targetListAsGrid ? gridComponent : listComponent
                }

                // At least 15 grid units wide, but never more than half of a narrow range pane,
                // which leaves the targets no room; what does not fit in its height scrolls.
                Pane {
                    objectName: "sidePane"
                    Layout.minimumWidth: Math.min(15 * app.style.gridUnit,
                                                  (choiceRow.width - choiceRow.spacing) / 2)
                    Layout.fillHeight: true
                    clip: true

                    background: Rectangle {
                        color: Default.delegateColor
                    }

                    contentItem: Flickable {
                        id: sideView
                        objectName: "sideView"
                        implicitWidth: sideLayout.implicitWidth
                        contentWidth: width
                        contentHeight: sideLayout.height
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        ScrollIndicator.vertical: ScrollIndicator { active: true }

                        // The content fills the view when it is shorter, so that the last row
                        // stands at the bottom. Set from the two heights' changes: a binding
                        // would read the layout's height while the layout is being arranged.
                        function stretch() {
                            sideLayout.height = Math.max(sideLayout.implicitHeight, sideView.height)
                        }
                        onHeightChanged: stretch()

                        GridLayout {
                            id: sideLayout
                            width: sideView.width
                            onImplicitHeightChanged: sideView.stretch()
                            Component.onCompleted: sideView.stretch()
                            columns: 2
                            rowSpacing: app.style.smallSpacing
                            columnSpacing: app.style.spacing

                            LargeLabel {
                                id: targetTitle
                                objectName: "targetTitle"
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: implicitHeight
                                visible: !!root.target
                                text: root.target ? root.target.displayName : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                            }

                            Label {
                                text: qsTr("Distance")
                                visible: !!root.target
                            }
                            Flow {
                                id: distanceFlow
                                objectName: "distanceFlow"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                visible: !!root.target
                                spacing: app.style.smallSpacing

                                Repeater {
                                    model: root.target ? root.target.distances : 0

                                    ToolButton {
                                        readonly property var value: modelData
                                        flat: true
                                        checkable: true
                                        autoExclusive: true
                                        padding: app.style.smallSpacing
                                        text: value.display
                                        checked: !!root.session && root.session.distance.isEqual(value)
                                        onClicked: {
                                            root.session.distance = value
                                            // The session decides; a click on the checked one
                                            // changes nothing and must not leave it unchecked.
                                            checked = Qt.binding(function() {
                                                return !!root.session && root.session.distance.isEqual(value)
                                            })
                                        }
                                    }
                                }
                            }

                            Label {
                                text: qsTr("Caliber")
                                visible: !!root.target
                            }
                            Flow {
                                id: caliberFlow
                                objectName: "caliberFlow"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                visible: !!root.target
                                spacing: app.style.smallSpacing

                                Repeater {
                                    model: root.target ? root.target.calibers : 0

                                    ToolButton {
                                        readonly property var value: modelData
                                        flat: true
                                        checkable: true
                                        autoExclusive: true
                                        padding: app.style.smallSpacing
                                        text: value.display
                                        checked: !!root.session && root.session.caliber.isEqual(value)
                                        onClicked: {
                                            root.session.caliber = value
                                            checked = Qt.binding(function() {
                                                return !!root.session && root.session.caliber.isEqual(value)
                                            })
                                        }
                                    }
                                }
                            }

                            Label {
                                id: descriptionLabel
                                objectName: "descriptionLabel"
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                verticalAlignment: Text.AlignTop
                                wrapMode: Text.Wrap
                                text: root.descriptionText
                                onLinkActivated: root.openLink(link)

                                MouseArea {
                                    anchors.fill: parent
                                    acceptedButtons: Qt.NoButton
                                    cursorShape: descriptionLabel.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                                    : Qt.ArrowCursor
                                }
                            }

                            Flow {
                                id: tagsFlow
                                objectName: "tagsFlow"
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: app.style.smallSpacing

                                Repeater {
                                    model: app.targetManager.tags2

                                    ToolButton {
                                        readonly property string tag: modelData
                                        readonly property string tagList: "tags2"
                                        flat: true
                                        checkable: true
                                        padding: app.style.smallSpacing
                                        text: tag
                                        checked: app.filteredTargets.tags2.indexOf(tag) >= 0
                                        onCheckedChanged: root.toggleTag(tagList, tag, checked)
                                    }
                                }
                                Repeater {
                                    model: app.targetManager.tags1

                                    ToolButton {
                                        readonly property string tag: modelData
                                        readonly property string tagList: "tags1"
                                        flat: true
                                        checkable: true
                                        padding: app.style.smallSpacing
                                        text: tag
                                        checked: app.filteredTargets.tags1.indexOf(tag) >= 0
                                        onCheckedChanged: root.toggleTag(tagList, tag, checked)
                                    }
                                }
                            }

                            RowLayout {
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                spacing: app.style.smallSpacing

                                Row {
                                    ImageToolButton {
                                        objectName: "gridViewButton"
                                        source: "qrc:/images/ic_view_module_black_48px.svg"
                                        text: qsTr("Grid view")
                                        flat: true
                                        checkable: true
                                        autoExclusive: true
                                        checked: app.style.targetListAsGrid
                                        onClicked: {
                                            app.style.targetListAsGrid = true
                                            checked = Qt.binding(function() { return app.style.targetListAsGrid })
                                        }
                                    }
                                    ImageToolButton {
                                        objectName: "listViewButton"
                                        source: "qrc:/images/ic_view_list_black_48px.svg"
                                        text: qsTr("List view")
                                        flat: true
                                        checkable: true
                                        autoExclusive: true
                                        checked: !app.style.targetListAsGrid
                                        onClicked: {
                                            app.style.targetListAsGrid = false
                                            checked = Qt.binding(function() { return !app.style.targetListAsGrid })
                                        }
                                    }
                                }

                                Slider {
                                    id: cellWidthSlider
                                    objectName: "cellWidthSlider"
                                    Layout.fillWidth: true
                                    visible: app.style.targetListAsGrid
                                    from: 7
                                    to: 30
                                    stepSize: 1
                                    snapMode: Slider.SnapAlways
                                    value: app.style.targetGridCellWidth
                                    onValueChanged: app.style.targetGridCellWidth = value

                                    // A width set elsewhere beyond the ends shows at the nearer end;
                                    // that end is the width then, also when the slider already stood
                                    // there and its value did not change.
                                    Connections {
                                        target: app.style
                                        function onTargetGridCellWidthChanged() {
                                            var width = app.style.targetGridCellWidth
                                            var clamped = Math.min(cellWidthSlider.to,
                                                                   Math.max(cellWidthSlider.from, width))
                                            if (clamped !== width)
                                                app.style.targetGridCellWidth = clamped
                                        }
                                    }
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
                    text: qsTr("Back")
                    onClicked: root.range.gotoConfigureHardwareStep()
                }
                Button {
                    id: printButton
                    objectName: "printButton"
                    text: qsTr("Print target")
                    enabled: !!root.target

                    property var printTargetPopup: null
                    property Component printTargetPopupComponent: PrintTargetPopup {}

                    onClicked: {
                        var target = root.target
                        if (target.printoutUuid !== "") {
                            var printout = app.targetManager.findByUuid(target.printoutUuid)
                            if (printout)
                                target = printout
                        }
                        if (!printTargetPopup) {
                            printTargetPopup = printTargetPopupComponent.createObject(
                                        appWindow.contentItem, { range: root.range, target: target })
                        } else {
                            printTargetPopup.range = root.range
                            printTargetPopup.target = target
                        }
                        printTargetPopup.open()
                    }

                    // The pop-up lives in the window, not in the page: it goes with the page.
                    Component.onDestruction: {
                        if (printTargetPopup) {
                            printTargetPopup.close()
                            printTargetPopup.destroy()
                        }
                    }
                }
                Button {
                    objectName: "continueButton"
                    text: qsTr("Continue")
                    enabled: root.continueEnabled
                    onClicked: root.range.gotoCalibrationStep()
                }
            }
        }
    }
}
