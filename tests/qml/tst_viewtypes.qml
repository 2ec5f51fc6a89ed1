import QtQuick 2.9
import QtTest 1.2
import Velko 1.0

// The scene items of the module can be created from a page.
TestCase {
    name: "ViewTypes"

    Component { id: target; Target { width: 200; height: 100 } }
    Component { id: chart; Chart { width: 100; height: 100 } }
    Component { id: printout; TargetPrintout {} }
    Component { id: preview; PreviewImage {} }
    Component { id: shotList; ShotListModel {} }
    Component { id: trace; Trace {} }
    Component { id: selection; TraceSelection {} }

    function test_create_data() {
        return [ { tag: "Target", c: target }, { tag: "Chart", c: chart },
                 { tag: "TargetPrintout", c: printout }, { tag: "PreviewImage", c: preview },
                 { tag: "ShotListModel", c: shotList }, { tag: "Trace", c: trace },
                 { tag: "TraceSelection", c: selection } ]
    }
    function test_storageReachable() {
        tryCompare(app.storage, "state", 1)
        verify(app.storage.sessions !== undefined)
    }

    function test_create(data) {
        var item = createTemporaryObject(data.c, this)
        verify(item !== null)
    }
}
