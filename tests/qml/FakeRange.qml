import QtQuick 2.9
import Velko 1.0

// What the target view and the shot list read and call of a range, for tests that need a range
// in states the real one reaches only with a sensor. The selection moves by the range's rules.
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

    function shotAt(index) {
        return session && index >= 0 && index < session.shots.count ? session.shots.get(index) : null
    }

    function selectFirstShot() {
        var shot = shotAt(0)
        if (shot)
            selectedShot = shot
    }
    function selectLastShot() {
        var shot = session ? shotAt(session.shots.count - 1) : null
        if (shot)
            selectedShot = shot
    }
    function selectPreviousShot() {
        if (!selectedShot)
            return selectFirstShot()
        var shot = shotAt(selectedShot.indexInSession - 1)
        if (shot)
            selectedShot = shot
    }
    function selectNextShot() {
        if (!selectedShot)
            return selectFirstShot()
        var shot = shotAt(selectedShot.indexInSession + 1)
        if (shot)
            selectedShot = shot
    }
    function selectPreviousShotPage() {
        if (!selectedShot)
            return selectFirstShot()
        var shots = selectedShot.serie.shots
        if (selectedShot.indexInSerie > 0) {
            selectedShot = shots.get(0)
            return
        }
        var index = selectedShot.serie.indexInSession - 1
        if (index >= 0)
            selectedShot = session.series.get(index).shots.get(0)
    }
    function selectNextShotPage() {
        if (!selectedShot)
            return selectFirstShot()
        var shots = selectedShot.serie.shots
        if (selectedShot.indexInSerie < shots.count - 1) {
            selectedShot = shots.get(shots.count - 1)
            return
        }
        var next = selectedShot.serie.next()
        if (next)
            selectedShot = next.shots.get(next.shots.count - 1)
    }
}
