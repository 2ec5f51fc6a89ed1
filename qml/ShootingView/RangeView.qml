import QtQuick 2.9
import QtQuick.Controls 2.2
import Velko 1.0

// The pane of one range: shows the page of the range's mode and step, and builds it afresh
// whenever the range, its mode or a step changes. The page gets the range before it completes.
Pane {
    id: root

    property var range: null

    // The page shown; tests look at it.
    readonly property alias page: loader.item

    padding: 0
    clip: true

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
        // The range whose page changed is where the user works: its page takes the keys.
        root.focus = true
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
    }
}
