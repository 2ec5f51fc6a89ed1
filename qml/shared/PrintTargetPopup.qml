import QtQuick 2.9
import QtQml 2.14
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Window 2.2
import Velko 1.0
import "../shared"

// Prints the chosen target face scaled so that, hung at the real distance, it looks as large as
// the real face at the session's distance. The pop-up collects the options; the printout lays
// out the page and runs the print dialog or the preview.
Popup {
    id: root
    objectName: "printTargetPopup"

    property var range
    property var target
    // The session's distance in metres: NaN without a session or distance.
    readonly property real simulatedMeters: range && range.session ? range.session.distance.meters : NaN
    // Scaling needs a real, positive distance to simulate and a face to print.
    readonly property bool printable: printout.valid && isFinite(simulatedMeters) && simulatedMeters > 0
    // The target's own distance, but never above 10 m; 10 m when the target gives none.
    readonly property real startRealDistance: {
        var meters = root.target ? root.target.defaultDistance.meters : NaN
        return isFinite(meters) && meters > 0 ? Math.min(10, meters) : 10
    }

    modal: true
    focus: true
    padding: app.style.largeSpacing
    x: parent ? (parent.width - width) * 0.5 : 0
    y: parent ? (parent.height - height) * 0.5 : 0

    // Qt gives the keys back to the window's page only when the pop-up has them as it closes;
    // after the print dialog, a window of its own, it has them no more.
    onClosed: {
        var window = root.parent ? root.parent.Window.window : null
        if (window && window.contentItem)
            window.contentItem.focus = true
    }

    function printTarget() {
        if (!printable)
            return
        printout.print()
        close()
    }

    function previewTarget() {
        if (printable)
            printout.preview()
    }

    TargetPrintout {
        id: printout
        objectName: "printout"
        targetDescriptor: root.target ? root.target : null
        title: {
            if (!printout.valid)
                return ""
            var text = root.target.name
            if (root.target.distances.length > 1 && root.range && root.range.session)
                text += ", %1".arg(root.range.session.distance.display)
            text += ". " + qsTr("To be placed at %1m from shooter").arg(realDistance.realValue)
            return text
        }
        realDistance: realDistance.realValue
        printTitle: printTitle.checked
        printBorder: printBorder.checked
        printScoreRings: printScoreRings.checked
        printScoreMarks: printScoreMarks.checked
        printVelkoLogo: printVelkoLogo.checked
    }

    Binding {
        target: printout
        property: "simulatedDistance"
        value: root.range && root.range.session ? root.range.session.distance : undefined
        when: !!(root.range && root.range.session)
        restoreMode: Binding.RestoreBindingOrValue
    }

    contentItem: ColumnLayout {
        id: layout
        spacing: app.style.spacing

        GridLayout {
            columns: 2

            Label {
                objectName: "titleLabel"
                Layout.columnSpan: 2
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
                text: qsTr("Print target - %1").arg(root.target ? root.target.displayName : "")
            }

            Label {
                text: qsTr("Simulated distance to the target")
                Layout.fillWidth: true
            }
            SpinBox {
                objectName: "simulatedDistance"
                Layout.fillWidth: true
                enabled: false
                readonly property string distanceText: root.range && root.range.session
                                                       ? root.range.session.distance.display : ""
                // The spin box renews its text only when its value changes: each new distance
                // flips the otherwise unused value.
                from: 0
                to: 1
                onDistanceTextChanged: value = 1 - value
                textFromValue: function(value, locale) { return distanceText }
            }

            Label {
                text: qsTr("Real distance to the printed target in meters")
                Layout.fillWidth: true
            }
            DoubleSpinBox {
                id: realDistance
                objectName: "realDistance"
                Layout.fillWidth: true
                realFrom: 2.5
                realTo: 100
                decimals: 1
                initRealValue: root.startRealDistance
            }

            CheckBox {
                id: printTitle
                objectName: "printTitle"
                text: qsTr("Print title")
                checked: true
                Layout.columnSpan: 2
            }
            CheckBox {
                id: printBorder
                objectName: "printBorder"
                text: qsTr("Print border")
                checked: false
                Layout.columnSpan: 2
            }
            CheckBox {
                id: printScoreRings
                objectName: "printScoreRings"
                text: qsTr("Print score rings")
                checked: false
                Layout.columnSpan: 2
            }
            CheckBox {
                id: printScoreMarks
                objectName: "printScoreMarks"
                text: qsTr("Print score marks")
                checked: false
                Layout.columnSpan: 2
            }
            CheckBox {
                id: printVelkoLogo
                objectName: "printVelkoLogo"
                text: qsTr("Print VELKO logo")
                checked: true
                Layout.columnSpan: 2
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: app.style.spacing

            Button {
                objectName: "printButton"
                text: qsTr("Print")
                focus: true
                activeFocusOnTab: true
                enabled: root.printable
                onClicked: root.printTarget()
            }
            Button {
                objectName: "previewButton"
                text: qsTr("Preview")
                focus: true
                activeFocusOnTab: true
                enabled: root.printable
                onClicked: root.previewTarget()
            }
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                activeFocusOnTab: true
                onClicked: root.close()
            }
        }
    }
}
