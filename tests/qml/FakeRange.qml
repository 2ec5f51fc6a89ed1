import QtQuick 2.9
import Velko 1.0

// What the target view reads of a range, in the states that the real one reaches only with a
// sensor (the aim on the target, a running aiming, the session's clock, a correction), which
// tests set at will. Its trace selection follows the selected shot like the range's own.
QtObject {
    id: range

    property var session: null
    property var selectedShot: null
    property string message
    property bool displayShotlist: true
    property bool displayTarget: true
    property var savedTargetZoomLevel
    property var savedTargetCenter
    property int secondsSinceFirstShot: 0

    property TraceSelection traceSelection: TraceSelection { selection: range.selectedShot }

    property QtObject hardware: QtObject {
        property bool targetVisible: false
        property bool waitingForTargetExit: false
        property bool correctionMode: false
        property point correctionPoint: Qt.point(0, 0)
        property var currentTrace: null
    }
}
