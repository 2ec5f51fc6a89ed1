import QtQuick 2.9
import QtTest 1.2
import Velko 1.0

// What the page tests build through the hook is what they ask for.
TestCase {
    name: "TestHook"

    function initTestCase() {
        tryCompare(app.storage, "state", 1)
        tryCompare(app.targetManager, "initialized", true)
        app.storage.deleteAll()
    }

    function cleanup() {
        testHook.discardSessions()
    }

    function cleanupTestCase() {
        app.storage.deleteAll()
    }

    function test_storedSession() {
        var target = app.targetManager.allTargets.get(1)
        var listed = app.storage.sessions.count
        var session = testHook.createSession({ shooter: "Hook Shooter", target: target.uuid,
                                               distance: 25, series: [3, 2], comments: "built" })
        compare(app.storage.sessions.count, listed + 1)
        compare(session.shooter.name, "Hook Shooter")
        compare(session.targetDescriptor, target)
        compare(session.distance.meters, 25)
        compare(session.comments, "built")
        compare(session.segments.count, 2)
        compare(session.series.count, 2)
        compare(session.shots.count, 5)
        verify(session.isValid)
        compare(session.dirty, false)
        // The store recounts from the event loop; a range reading the counts in between may
        // have seen them before this session came.
        tryCompare(session.shooter, "sessionCount", 1)
        testHook.discardSessions()
        compare(app.storage.sessions.count, listed)
    }

    function test_unstoredSessionAndOwnFace() {
        var target = testHook.createTarget({ name: "Own", width: 100, height: 50, defaultDistance: 50,
                                             distances: [25, 50] })
        compare(target.world, Qt.rect(-50, -25, 100, 50))
        compare(target.defaultDistance.meters, 50)
        compare(target.distances.length, 2)
        var session = testHook.createSession({ target: target, write: false,
                                               distance: 50, distanceUnits: RealValue.YARDS })
        compare(session.targetDescriptor, target)
        compare(session.distance.display, "50yrd")
        compare(session.shots.count, 0)
        verify(session.dirty)
    }

    function test_readOnlyStore() {
        verify(testHook.setStoreReadOnly(true))
        compare(app.storage.addShooter("Nobody"), null)
        verify(testHook.setStoreReadOnly(false))
        verify(app.storage.addShooter("Somebody") !== null)
    }

    function test_outputFolder() {
        var path = testHook.outputPath("a.png")
        compare(path, testHook.outputFolder + "/a.png")
        verify(testHook.outputFolder.length > 0)
    }
}
