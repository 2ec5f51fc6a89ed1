import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "../shared"

// The bar at the top of every page of a range: where the range is, with its session's shooter,
// date, target, distance and calibre; whether the sensor sees the target and is connected; and
// the commands on the range as a whole (new window, maximise or restore, close).
Rectangle {
    id: root

    property var range: null

    readonly property var session: root.range ? root.range.session : null
    readonly property var hardware: root.range ? root.range.hardware : null
    readonly property bool practice: !!root.range && root.range.mode === RangeData.PracticeMode
    // The title, for the tests.
    readonly property alias text: label.text

    color: "lightgrey"
    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    // Fills %1, %2, ... in one pass, so that a name holding "%2" stays as it is.
    function fill(pattern, values) {
        return pattern.replace(/%(\d+)/g, function(match, number) {
            var index = Number(number) - 1
            return index < values.length ? values[index] : match
        })
    }

    function shooterText() {
        return root.session && root.session.shooter ? root.session.shooter.name : ""
    }

    function dateText() {
        return root.session ? Qt.formatDateTime(root.session.dateTime, "dd.MM.yyyy hh:mm") : ""
    }

    function targetText() {
        return root.session && root.session.targetDescriptor
                ? root.session.targetDescriptor.displayName : ""
    }

    // The distance only where it differs from the target's default, then directly before the
    // calibre. A stored session's distance has no sensor distance: unit and number decide.
    function distanceText() {
        if (!root.session)
            return ""
        var target = root.session.targetDescriptor
        if (target && root.session.distance.isSameMeasure(target.defaultDistance))
            return ""
        return root.session.distance.display + " "
    }

    function caliberText() {
        return root.session ? root.session.caliber.display : ""
    }

    function titleText() {
        if (!root.range)
            return "-"
        switch (root.range.mode) {
        case RangeData.UndefinedMode:
            return qsTr("Home")
        case RangeData.PracticeMode:
            switch (root.range.practiceStep) {
            case RangeData.SelectShooterStep:
                return qsTr("Select shooter")
            case RangeData.ConfigureHardwareStep:
                return fill(qsTr("Configure hardware | %1"), [shooterText()])
            case RangeData.SelectTargetStep:
                return fill(qsTr("Select target | %1"), [shooterText()])
            case RangeData.CalibrationStep:
                return fill(qsTr("Calibration | %1 | %2 | %3%4"),
                            [shooterText(), targetText(), distanceText(), caliberText()])
            case RangeData.ShootingStep:
                if (root.session && root.session.timer === -1)
                    return fill(qsTr("Practice | %1 | %2 | %3%4"),
                                [shooterText(), targetText(), distanceText(), caliberText()])
                return fill(qsTr("Practice | %1 | %2 | %3 | %4%5"),
                            [shooterText(), dateText(), targetText(), distanceText(), caliberText()])
            }
            return "-"
        case RangeData.CatalogMode:
            switch (root.range.catalogStep) {
            case RangeData.SelectSessionStep:
                var checked = app.storage.checkedSessionCount
                var checkable = app.storage.checkableSessionCount
                if (checked !== 0)
                    return qsTr("Catalog") + " (%1/%2)".arg(checked).arg(checkable)
                if (checkable !== 0)
                    return qsTr("Catalog") + " (%1)".arg(checkable)
                return qsTr("Catalog")
            case RangeData.SessionViewStep:
                return fill(qsTr("Catalog | %1 | %2 | %3 | %4%5"),
                            [shooterText(), dateText(), targetText(), distanceText(), caliberText()])
            }
            return "-"
        }
        return "-"
    }

    // Closing during a practice first stores what the session holds, so that no shot is left
    // only in memory.
    function closeRange() {
        if (app.ranges.count <= 1 || !root.range)
            return
        var range = root.range
        // Writes only a valid session that holds shots.
        if (range.mode === RangeData.PracticeMode)
            range.writeSession()
        app.ranges.remove(range)
    }

    RowLayout {
        id: layout
        width: root.width
        spacing: app.style.smallSpacing

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: app.style.spacing
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            implicitHeight: label.implicitHeight

            Label {
                id: label
                objectName: "titleLabel"
                width: parent.width
                font: app.style.fontWithWeight(app.style.font, Font.DemiBold)
                elide: Text.ElideRight
                // Shooter names, target names and dates come from the user or from imported
                // sessions: never markup.
                textFormat: Text.PlainText
                text: root.titleText()
            }
        }

        Icon {
            objectName: "targetVisibleIcon"
            source: root.hardware && root.hardware.targetVisible
                    ? "qrc:/images/ic_visibility_48px.svg"
                    : "qrc:/images/ic_visibility_off_48px.svg"
            visible: root.practice && (root.range.practiceStep === RangeData.CalibrationStep
                                       || root.range.practiceStep === RangeData.ShootingStep)
        }

        // The bar's buttons leave the keys with the page (its list or target view).
        BatteryIndicator {
            objectName: "batteryIndicator"
            device: root.hardware ? root.hardware.device : null
            visible: root.practice || !!device
            text: ""
            focusPolicy: Qt.NoFocus
        }

        ImageToolButton {
            id: newRangeButton
            objectName: "newRangeButton"
            focusPolicy: Qt.TabFocus
            source: "qrc:/images/ic_add_48px.svg"
            text: qsTr("New window")
            visible: app.ranges.count < app.maxRanges
            onClicked: app.newRange()
        }

        ImageToolButton {
            id: maximizeButton
            objectName: "maximizeButton"
            focusPolicy: Qt.TabFocus

            property bool isMaximized: !!root.range && root.range === app.maximizedRange

            source: isMaximized ? "qrc:/images/ic_fullscreen_exit_48px.svg"
                                : "qrc:/images/ic_fullscreen_48px.svg"
            text: isMaximized ? qsTr("Leave the full screen mode")
                              : qsTr("Display the window in full screen")
            visible: app.ranges.count > 1
            autoRepeat: false
            onClicked: app.maximizedRange = isMaximized ? null : root.range
        }

        ImageToolButton {
            id: closeButton
            objectName: "closeButton"
            focusPolicy: Qt.TabFocus
            source: "qrc:/images/ic_close_48px.svg"
            text: qsTr("Close")
            visible: app.ranges.count > 1
            onClicked: root.closeRange()
        }
    }
}
