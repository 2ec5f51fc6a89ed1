import QtQuick 2.9
import Velko 1.0
import "TestUtil.js" as Util

// The program's own main window (main.qml) for the tests that drive it with clicks and keys, as
// a user does: opening it, finding a range's pane and page, reaching a step with the mouse, and
// the stored practices and plugged sensors the steps need. `testCase` is the TestCase whose
// mouse, key and wait functions drive the window; `parentItem` holds the window.
QtObject {
    id: rig

    property var testCase: null
    property Item parentItem: null
    property var win: null
    // Session start times a minute apart, oldest first.
    readonly property double firstTimer: 1546300800000

    // The shooting mode with one range at home, an empty store and no sensor.
    function reset() {
        close()
        app.mode = App.ShootingViewMode
        app.maximizedRange = null
        while (app.ranges.count > 1)
            app.ranges.remove(app.ranges.get(app.ranges.count - 1))
        app.style.targetListAsGrid = true
        range(0).gotoHome()
        testCase.tryCompare(app.storage, "jobInProgress", false)
        app.storage.setChecked(false)
        var plugged = testHook.pluggedSensors()
        for (var i = 0; i < plugged.length; ++i)
            testHook.unplugSensor(plugged[i])
        testHook.discardSessions()
        app.storage.deleteAll()
        testCase.tryCompare(app.storage, "jobInProgress", false)
        // The shooters the deletion took leave from the event loop.
        testCase.wait(0)
    }

    function close() {
        if (win) {
            win.close()
            win.destroy()
            win = null
        }
    }

    function open(width, height) {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        testCase.compare(component.status, Component.Ready, component.errorString())
        win = testCase.createTemporaryObject(component, rig.parentItem)
        testCase.verify(win)
        testCase.tryCompare(win, "visible", true)
        // Whatever size an earlier window left.
        win.width = width || 1024
        win.height = height || 768
        win.requestActivate()
        testCase.tryCompare(win, "active", true)
        settle()
        return win
    }

    // One frame drawn: the layouts have placed what the mouse clicks.
    function settle() {
        testCase.verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
    }

    function range(index) {
        return app.ranges.get(index)
    }

    function find(name) {
        return Util.findByName(win.contentItem.parent, name)
    }

    // The pane that shows the range at this position.
    function pane(index) {
        var r = range(index)
        return Util.findFirst(win.contentItem, function(node) {
            return node.page !== undefined && node.range === r
        })
    }

    // The page of the range at this position, once it is this file's and drawn.
    function pageIs(index, file) {
        testCase.tryVerify(function() {
            var p = pane(index)
            var loader = p ? Util.findByName(p, "pageLoader") : null
            return loader && loader.item && String(loader.source).indexOf(file + ".qml") >= 0
        }, 5000, "range " + index + " shows the page " + file)
        settle()
        return pane(index).page
    }

    function part(page, name) {
        var item = Util.findByName(page, name)
        testCase.verify(item, name)
        return item
    }

    function click(page, name) {
        var item = part(page, name)
        testCase.tryCompare(item, "enabled", true)
        testCase.mouseClick(item)
    }

    function shooter(name) {
        var shooters = app.storage.sortedShooters
        for (var i = 0; i < shooters.count; ++i) {
            if (shooters.get(i).name === name)
                return shooters.get(i)
        }
        return null
    }

    function plugStarted(port, serial) {
        var address = testHook.plugSensor({ port: port, serial: serial })
        testCase.verify(address !== "")
        var sensor = testHook.sensorObject(address)
        testCase.tryCompare(sensor, "initialized", true)
        return sensor
    }

    // Practices of known shooters with their shots per series, oldest first.
    function store(practices) {
        var sessions = []
        for (var i = 0; i < practices.length; ++i) {
            sessions.push(testHook.createSession({ shooter: practices[i].shooter,
                                                   timer: firstTimer + 60000 * i,
                                                   series: practices[i].series }))
        }
        return sessions
    }

    // The range at this position shows the page of the step, reached from its home page with
    // the mouse ("sensors" and "targets" with the shooter given, else the first stored one).
    function reach(step, index, shooterName) {
        var r = range(index)
        var page = pageIs(index, "RangeView_UndefinedMode")
        switch (step) {
        case "shooters":
            click(page, "newPracticeButton")
            return pageIs(index, "RangeView_PracticeMode_SelectShooterStep")
        case "sensors":
        case "targets":
            click(page, "newPracticeButton")
            page = pageIs(index, "RangeView_PracticeMode_SelectShooterStep")
            var list = part(page, "listShooters")
            var row = app.storage.sortedShooters.indexOf(shooter(shooterName || "Anna"))
            testCase.verify(row >= 0, "the shooter is stored")
            list.positionViewAtIndex(row, 0)
            list.forceLayout()
            testCase.mouseClick(list.itemAtIndex(row))
            testCase.tryCompare(r.session, "shooter", shooter(shooterName || "Anna"))
            click(page, "continueButton")
            page = pageIs(index, "RangeView_PracticeMode_ConfigureHardwareStep")
            if (step === "sensors")
                return page
            click(page, "continueButton")
            return pageIs(index, "RangeView_PracticeMode_SelectTargetStep")
        case "catalogue":
            click(page, "catalogButton")
            return pageIs(index, "RangeView_CatalogMode_SelectSessionStep")
        case "session":
            click(page, "catalogButton")
            page = pageIs(index, "RangeView_CatalogMode_SelectSessionStep")
            var sessions = part(page, "listSessions")
            sessions.forceLayout()
            testCase.mouseClick(sessions.itemAtIndex(0))
            click(page, "openButton")
            return pageIs(index, "RangeView_CatalogMode_SessionViewStep")
        }
        testCase.fail("unknown step " + step)
    }
}
