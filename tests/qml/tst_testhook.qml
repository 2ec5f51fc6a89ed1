import QtQuick 2.9
import QtTest 1.2
import Velko 1.0

// What the page tests build through the hook is what they ask for.
Item {
    width: 240
    height: 160

    // Flat areas, a gradient and a text: what a screen's picture holds.
    Rectangle {
        id: scene
        x: 13
        y: 7
        width: 201
        height: 121
        color: "#2060a0"
        Rectangle {
            width: parent.width / 2
            height: parent.height
            gradient: Gradient {
                GradientStop { position: 0; color: "#ff8000" }
                GradientStop { position: 1; color: "#10f0c0" }
            }
        }
        Text {
            anchors.centerIn: parent
            text: "Picture 12.5 ÅÄÖ"
            color: "white"
        }
    }

    TestCase {
        name: "TestHook"
        when: windowShown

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

        // A picture reads back as the pixels drawn, of an opaque window as of a translucent one.
        function test_pictureWritten_data() {
            return [
                { tag: "opaque", translucent: false },
                { tag: "translucent", translucent: true }
            ]
        }

        function test_pictureWritten(data) {
            verify(testHook.drawFrame(scene))
            verify(testHook.savePicture(scene, testHook.outputPath("testhook_picture.png")))
            // Read back from a folder of this run's own: copies of the test run side by side.
            var path = testHook.scratchPath("picture_" + data.tag + ".png")
            if (!data.translucent)
                verify(testHook.savePicture(scene, path))
            compare(testHook.pictureDifference(scene, path, data.translucent), "")
        }
    }
}
