import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import Velko 1.0

// The pane of one range: shows the page of the range's mode and step, and builds it afresh
// whenever the range, its mode or a step changes. The page gets the range before it completes.
// A press anywhere in the pane gives the range the keys, and makes it the range the user works
// in, which has them again when the shooting mode comes back; a new page does not take them,
// since the program changes pages by itself too (a mains change, a session that loses its
// shooter).
Pane {
    id: root

    property var range: null
    // Set where several ranges are shown side by side: the one with the keys is then framed in
    // the style's focus colour. Every such pane keeps the frame's room, so that the keys moving
    // from one range to another move no page.
    property bool markKeys: false
    readonly property bool keysMarked: root.markKeys && root.focus
    readonly property int frameWidth: Math.max(2, 2 * app.style.lineWidth)

    // The page shown; tests look at it.
    readonly property alias page: loader.item

    padding: root.markKeys ? root.frameWidth : 0
    clip: true

    background: Rectangle {
        objectName: "keysFrame"
        color: Default.backgroundColor
        border.width: root.keysMarked ? root.frameWidth : 0
        border.color: Default.focusColor
    }

    // "RangeView_" + the mode's key, and in a workflow "_" + the step's key. Without a range,
    // or for a value without a key, the page shown stays.
    function reload() {
        if (!root.range)
            return
        var mode = root.range.enumRangeDataMode.get(root.range.mode)
        if (!mode)
            return
        var name = "RangeView_" + mode.key
        var step
        if (root.range.mode === RangeData.PracticeMode) {
            step = root.range.enumRangeDataPracticeStep.get(root.range.practiceStep)
            if (!step)
                return
            name += "_" + step.key
        } else if (root.range.mode === RangeData.CatalogMode) {
            step = root.range.enumRangeDataCatalogStep.get(root.range.catalogStep)
            if (!step)
                return
            name += "_" + step.key
        }
        // setSource() always discards the page shown, also for the same address: a new page
        // each time.
        loader.setSource("qrc:/qml/ShootingView/" + name + ".qml", { "range": root.range })
    }

    onRangeChanged: reload()

    Connections {
        target: root.range
        function onModeChanged() { root.reload() }
        function onPracticeStepChanged() { root.reload() }
        function onCatalogStepChanged() { root.reload() }
    }

    contentItem: Item {
        Loader {
            id: loader
            objectName: "pageLoader"
            anchors.fill: parent
            // A loader is a focus scope: the page's keys work without a click into it.
            focus: true
            onLoaded: item.focus = true
        }

        // Over the page, it sees every press first and passes it on untouched: the title, the
        // target, a list or an empty spot, each gives this range the keys.
        MouseArea {
            objectName: "keysArea"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: {
                mouse.accepted = false
                app.keysRange = root.range
                root.forceActiveFocus(Qt.MouseFocusReason)
            }
        }
    }
}
