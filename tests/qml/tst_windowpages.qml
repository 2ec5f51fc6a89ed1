import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Qt.labs.platform 1.0 as Platform
import Velko 1.0
import "TestUtil.js" as Util

// Pages of a range in the program's own window, as the user meets them on the way through a
// practice or the catalogue.
Item {
    id: root
    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "WindowPages"
        when: windowShown

        property var win: null
        // A test changed the language: the texts as written come back after it.
        property bool languageChanged: false
        // Session start times a minute apart, oldest first.
        readonly property double firstTimer: 1546300800000

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            tryVerify(function() { return app.ranges.count >= 1 })
        }

        function init() {
            app.mode = App.ShootingViewMode
            app.maximizedRange = null
            while (app.ranges.count > 1)
                app.ranges.remove(app.ranges.get(app.ranges.count - 1))
            range().gotoHome()
            tryCompare(app.storage, "jobInProgress", false)
            app.storage.setChecked(false)
            testHook.discardSessions()
            app.storage.deleteAll()
            tryCompare(app.storage, "jobInProgress", false)
            // The shooters the deletion took leave from the event loop.
            wait(0)
        }

        function cleanup() {
            if (win) {
                win.close()
                win.destroy()
                win = null
            }
            tryCompare(app.storage, "jobInProgress", false)
            range().gotoHome()
            var plugged = testHook.pluggedSensors()
            for (var i = 0; i < plugged.length; ++i)
                testHook.unplugSensor(plugged[i])
            testHook.removeFirmwareImages()
            testHook.discardSessions()
            app.mode = App.ShootingViewMode
            if (languageChanged) {
                testHook.resetLanguage()
                languageChanged = false
            }
        }

        function range() {
            return app.ranges.get(0)
        }

        function openWindow() {
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            win = createTemporaryObject(component, root)
            verify(win)
            tryCompare(win, "visible", true)
            // The size of the pictures, whatever size an earlier window left.
            win.width = 1200
            win.height = 800
            win.requestActivate()
            tryCompare(win, "active", true)
            return win
        }

        // One frame drawn: the layouts have placed what the mouse clicks.
        function settle() {
            win.update()
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
        }

        function find(name, under) {
            return Util.findByName(under || win.contentItem, name)
        }

        function page() {
            var loader = find("pageLoader")
            return loader ? loader.item : null
        }

        function pageIs(file) {
            tryVerify(function() {
                var loader = find("pageLoader")
                return loader && loader.item && String(loader.source).indexOf(file + ".qml") >= 0
            }, 5000, "the page " + file)
            settle()
            return page()
        }

        function part(name) {
            var item = find(name, page())
            verify(item, name)
            return item
        }

        function click(name) {
            var item = part(name)
            tryCompare(item, "enabled", true)
            mouseClick(item)
        }

        function save(name) {
            settle()
            grabImage(win.contentItem).save(testHook.outputPath(name))
        }

        // Practices of known shooters with their shots per series, oldest first.
        function store(practices) {
            var sessions = []
            for (var i = 0; i < practices.length; ++i) {
                var options = { shooter: practices[i].shooter, timer: firstTimer + 60000 * i,
                                series: practices[i].series }
                if (practices[i].distance !== undefined)
                    options.distance = practices[i].distance
                if (practices[i].target !== undefined)
                    options.target = practices[i].target
                sessions.push(testHook.createSession(options))
            }
            return sessions
        }

        // The catalogue, reached from the home page with the mouse, with a practice of the list
        // made current by a click.
        function openCatalog(row) {
            pageIs("RangeView_UndefinedMode")
            click("catalogButton")
            var catalog = pageIs("RangeView_CatalogMode_SelectSessionStep")
            if (row !== undefined) {
                var list = part("listSessions")
                list.forceLayout()
                mouseClick(list.itemAtIndex(row))
            }
            return catalog
        }

        // The store's message in the main window's pop-up, closed with its button.
        function takeJobMessage() {
            var popup = find("jobConfirmPopup", win.contentItem.parent)
            tryCompare(popup, "opened", true, 20000)
            var text = popup.text
            mouseClick(find("jobConfirmButton", popup.contentItem))
            tryCompare(popup, "visible", false)
            return text
        }

        // The range at the target step, reached with the mouse, on a sensor that has started.
        function toTargetStep() {
            var address = testHook.plugSensor({ port: "pages" })
            tryCompare(testHook.sensorObject(address), "initialized", true)
            pageIs("RangeView_UndefinedMode")
            click("newPracticeButton")
            pageIs("RangeView_PracticeMode_SelectShooterStep")
            range().session.shooter = app.storage.addShooter("Page Walker " + (++shooterNumber))
            click("continueButton")
            pageIs("RangeView_PracticeMode_ConfigureHardwareStep")
            click("continueButton")
            pageIs("RangeView_PracticeMode_SelectTargetStep")
            return address
        }
        // A shooter of its own for every visit: no calibration stored by another is restored.
        property int shooterNumber: 0

        // ---- The title of a stored session

        // A catalogue face's distances carry the distance told to the sensor, which a stored
        // session read back has not: at the default distance the title leaves it out all the same.
        function test_storedSessionTitle_data() {
            return [
                { tag: "default distance", distance: "default", shown: false },
                { tag: "another distance", distance: 50, shown: true }
            ]
        }

        function test_storedSessionTitle(data) {
            var face = app.targetManager.allTargets.get(0)
            var metres = data.distance === "default" ? face.defaultDistance.meters : data.distance
            var session = store([{ shooter: "Anna", series: [2], distance: metres,
                                   target: face.uuid }])[0]
            openWindow()
            openCatalog(0)
            click("openButton")
            pageIs("RangeView_CatalogMode_SessionViewStep")
            compare(range().session, session)
            var title = find("titleLabel", page()).text
            var expected = "Catalog | Anna | " + Qt.formatDateTime(session.dateTime, "dd.MM.yyyy hh:mm")
                    + " | " + face.displayName + " | "
                    + (data.shown ? session.distance.display + " " : "") + "4.5mm"
            compare(title, expected)
        }

        // ---- The catalogue after a deletion

        // Deleting the current practice takes it out of the range's choice: "Open" goes off, and
        // the next practice the user picks opens.
        function test_deletedPracticeIsNotOpened() {
            var sessions = store([{ shooter: "Anna", series: [2] }, { shooter: "Anna", series: [1] },
                                  { shooter: "Anna", series: [3] }])
            openWindow()
            openCatalog(1)
            compare(range().catalogSelectedSession, sessions[1])
            click("openButton")
            pageIs("RangeView_CatalogMode_SessionViewStep")
            click("backButton")
            pageIs("RangeView_CatalogMode_SelectSessionStep")
            compare(range().catalogSelectedSession, sessions[1])
            verify(part("openButton").enabled)
            var box = find("sessionCheckBox", part("listSessions").itemAtIndex(1))
            mouseClick(box)
            tryCompare(range(), "catalogDeleteEnabled", true)
            click("deleteButton")
            var confirm = find("confirmPopup", win.contentItem)
            tryCompare(confirm, "opened", true)
            mouseClick(find("acceptButton", confirm.contentItem))
            tryCompare(app.storage, "jobInProgress", false, 20000)
            tryCompare(part("listSessions"), "count", 2)
            compare(range().catalogSelectedSession, null)
            compare(part("openButton").enabled, false)
            compare(part("listSessions").currentIndex, -1)

            var list = part("listSessions")
            list.forceLayout()
            mouseClick(list.itemAtIndex(1))
            compare(range().catalogSelectedSession, sessions[2])
            click("openButton")
            pageIs("RangeView_CatalogMode_SessionViewStep")
            compare(range().session, sessions[2])
        }

        // ---- What export and import tell

        function test_exportSaysWhereItWent() {
            store([{ shooter: "Anna", series: [2] }, { shooter: "Anna", series: [1] }])
            openWindow()
            var catalog = openCatalog()
            mouseClick(part("checkboxShooterSessions"))
            tryCompare(range(), "catalogExportEnabled", true)
            var path = testHook.scratchPath("window-export/practices.velko-tarno")
            catalog.exportTo("file://" + path)
            compare(takeJobMessage(), "Exported to \u201c" + path + "\u201d.")
            compare(testHook.files(path.substring(0, path.lastIndexOf("/"))), ["practices.velko-tarno"])
        }

        // Each file that does not come in is named with the reason, on a line of its own under
        // the count; the good file among them comes in.
        function test_importTellsWhy() {
            var sessions = store([{ shooter: "Anna", series: [2] }])
            var folder = testHook.scratchPath("window-import/good.velko-tarno")
            folder = folder.substring(0, folder.lastIndexOf("/"))
            verify(testHook.exportSessions(sessions, folder + "/good.velko-tarno"))
            tryCompare(app.storage, "jobInProgress", false, 20000)
            testHook.discardSessions()
            app.storage.deleteAll()
            tryCompare(app.storage, "jobInProgress", false)
            verify(testHook.writeFile(folder + "/notes.velko-tarno", "the season's notes"))
            verify(testHook.writeFile(folder + "/empty.velko-tarno", ""))

            openWindow()
            var catalog = openCatalog()
            catalog.importFrom(["file://" + folder + "/notes.velko-tarno",
                                "file://" + folder + "/good.velko-tarno",
                                "file://" + folder + "/empty.velko-tarno"])
            compare(takeJobMessage(), "Unable to import 2 file(s).\n"
                    + "\u201Cnotes.velko-tarno\u201D is not a session document.\n"
                    + "\u201Cgood.velko-tarno\u201D: 1 session(s) imported.\n"
                    + "\u201Cempty.velko-tarno\u201D is not a session document.")
            tryCompare(app.storage, "checkableSessionCount", 1)
        }

        // The path of a local file's address.
        function localPath(url) {
            return decodeURIComponent(String(url).replace(/^file:\/\//, ""))
        }

        // The folder that the file dialog opened by this button shows, as the user sees it;
        // the dialog is closed again by Escape.
        function shownFolder(buttonName, dialogName) {
            click(buttonName)
            var dialog = find(dialogName, page())
            tryCompare(dialog, "visible", true)
            tryVerify(function() { return testHook.fileDialogState().shown }, 5000,
                      "the file dialog shows")
            var folder = testHook.fileDialogState().folder
            verify(testHook.typeInFileDialog("", Qt.Key_Escape))
            tryCompare(dialog, "visible", false)
            return folder
        }

        // Leaves the file dialog opened by this button in `folder`, as the user may have left it.
        function leaveDialogIn(buttonName, dialogName, folder) {
            click(buttonName)
            tryVerify(function() { return testHook.fileDialogState().shown }, 5000,
                      "the file dialog shows")
            verify(testHook.typeInFileDialog(folder, Qt.Key_Return))
            tryVerify(function() { return testHook.fileDialogState().folder === folder },
                      5000, "the dialog went to " + folder)
            verify(testHook.typeInFileDialog("", Qt.Key_Escape))
            tryCompare(find(dialogName, page()), "visible", false)
        }

        // Both dialogs open in the user's documents (the home folder where there is no such
        // folder), then where the last document went, also on a new visit to the catalogue and
        // after a dialog was left elsewhere; a remembered folder that is gone gives way to the
        // documents. What the dialogs show, not only what they are told.
        function test_dialogFolders_data() {
            return [
                { tag: "documents", documents: true, exported: false, expect: "documents" },
                { tag: "no documents folder", documents: false, exported: false, expect: "home" },
                { tag: "where the last document went", documents: true, exported: true,
                  expect: "exported" },
                { tag: "remembered folder gone", documents: true, exported: true, removed: true,
                  expect: "documents" }
            ]
        }

        function test_dialogFolders(data) {
            store([{ shooter: "Anna", series: [2] }])
            app.documentFolder = ""
            var documents = localPath(Platform.StandardPaths.writableLocation(
                                          Platform.StandardPaths.DocumentsLocation))
            var home = localPath(Platform.StandardPaths.writableLocation(
                                     Platform.StandardPaths.HomeLocation))
            verify(documents !== "" && documents !== home)
            verify(testHook.removeFolder(documents))
            if (data.documents)
                verify(testHook.writeFile(documents + "/notes.txt", "a folder of the user's"))
            openWindow()
            var catalog = openCatalog()
            mouseClick(part("checkboxShooterSessions"))
            tryCompare(range(), "catalogExportEnabled", true)
            var exported = testHook.scratchPath("dialog folder/chosen.velko-tarno")
            exported = exported.substring(0, exported.lastIndexOf("/"))
            if (data.exported) {
                catalog.exportTo("file://" + encodeURI(exported + "/chosen.velko-tarno"))
                takeJobMessage()
                if (data.removed)
                    verify(testHook.removeFolder(exported))
            }
            var expected = { documents: documents, home: home, exported: exported }[data.expect]
            // The dialog was last left in another folder (the root, which no row expects): told
            // of a folder that is not there, a dialog stays where it was, which is no answer.
            leaveDialogIn("importButton", "importDialog", "/")
            compare(shownFolder("importButton", "importDialog"), expected)
            compare(shownFolder("exportButton", "exportDialog"), expected)
            leaveDialogIn("importButton", "importDialog", "/")
            compare(shownFolder("importButton", "importDialog"), expected)

            click("backButton")
            openCatalog()
            compare(shownFolder("importButton", "importDialog"), expected)
            app.documentFolder = ""
        }

        // "Export" proposes a name made from the checked practices, in the program's language:
        // the shooter (or, for several shooters, how many practices), the day and the target,
        // with the document's extension; safe as a file name.
        function test_exportProposesAName_data() {
            return [
                { tag: "English, one practice", locale: "en", shooters: ["Anna"] },
                { tag: "Russian, two shooters", locale: "ru", shooters: ["Anna", "Bert"] }
            ]
        }

        function test_exportProposesAName(data) {
            var face = app.targetManager.allTargets.get(0)
            var practices = data.shooters.map(function(name) {
                return { shooter: name, series: [2], target: face.uuid }
            })
            var sessions = store(practices)
            languageChanged = true
            app.translations.currentIndex = app.translations.locales.indexOf(data.locale)
            openWindow()
            var catalog = openCatalog()
            mouseClick(part("checkboxAllSessions"))
            tryCompare(range(), "catalogExportEnabled", true)
            click("exportButton")
            var dialog = find("exportDialog", catalog)
            tryCompare(dialog, "visible", true)
            // As the dialog shows it, in the folder where it opened.
            var shown = []
            tryVerify(function() {
                shown = testHook.shownFileDialogSelection()
                return shown.length === 1
            }, 5000, "the file dialog shows one file")
            var file = shown[0]
            verify(testHook.saveShownDialog(testHook.outputPath("windowpages_export_name_" + data.locale
                                                                + ".png")))
            var day = Qt.formatDate(sessions[0].dateTime, "yyyy-MM-dd")
            var first = data.shooters.length === 1
                    ? data.shooters[0]
                    : qsTranslate("Storage", "%n practice session(s)", "", data.shooters.length)
            compare(file.substring(file.lastIndexOf("/") + 1),
                    first + " " + day + " " + face.displayName.replace(/[\\/:*?"<>|]/g, " ")
                                                        .replace(/ +/g, " ")
                    + ".velko-tarno")
            compare("file://" + file.substring(0, file.lastIndexOf("/")),
                    decodeURIComponent(String(dialog.folder)))
            dialog.reject()
            tryCompare(dialog, "visible", false)
        }

        // ---- The print pop-up of the target step

        // The pop-up lives in the window while its page does: each visit to the step makes its
        // own, and it goes with the page.
        function test_printPopupGoesWithThePage() {
            openWindow()
            toTargetStep()
            for (var visit = 0; visit < 2; ++visit) {
                click("printButton")
                var popup = part("printButton").printTargetPopup
                verify(popup)
                tryCompare(popup, "opened", true)
                keyClick(Qt.Key_Escape)
                tryCompare(popup, "visible", false)
                click("backButton")
                pageIs("RangeView_PracticeMode_ConfigureHardwareStep")
                // A deleted pop-up has no name left to read.
                tryVerify(function() { return popup.objectName !== "printTargetPopup" }, 2000,
                          "the pop-up of visit " + visit + " went with its page")
                click("continueButton")
                pageIs("RangeView_PracticeMode_SelectTargetStep")
            }
        }

        // ---- The calibration's shot picture

        // A shot fired while the camera looks at the target leaves its picture once the aim has
        // left: the picture of the target, not an empty view.
        function test_previewShotPicture() {
            openWindow()
            var address = toTargetStep()
            click("continueButton")
            pageIs("RangeView_PracticeMode_CalibrationStep")
            tryCompare(range().hardware, "state", Hardware.Calibration)
            click("previewModeBox")
            tryCompare(range().hardware, "state", Hardware.CalibrationPreview)
            // Past the samples the sensor object drops after the configuration.
            tryVerify(function() { return testHook.sendPackets(address, 1) > 0 })
            wait(150)
            function send(packets) {
                compare(testHook.sendPackets(address, packets), packets)
                wait(0)
            }
            testHook.setAim(address, { tilt: 0.02 })
            send(30)
            tryCompare(part("viewLoader").item, "objectName", "previewImage")
            testHook.fireShot(address)
            send(30)
            testHook.setAim(address, { tilt: 0.3 })
            send(30)
            tryCompare(range().hardware, "calibrationPreviewShotHit", true)
            var view = part("viewLoader").item
            tryCompare(view, "objectName", "previewShotImage")
            save("windowpages_preview_shot.png")
            // The target's black lies in the middle of the picture.
            var image = grabImage(win.contentItem)
            var middle = view.mapToItem(win.contentItem, view.width / 2, view.height / 2)
            var centre = image.pixel(Math.round(middle.x), Math.round(middle.y))
            verify(Qt.colorEqual(centre, "black") || centre.hslLightness < 0.3,
                   "the middle of the shot picture is " + centre)
        }
    }
}
