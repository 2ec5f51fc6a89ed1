import QtQuick 2.9
import QtQuick.Window 2.2
import QtTest 1.2
import Velko 1.0
import "qrc:/qml/shared"
import "TestUtil.js" as Util

// The running program switched through its thirteen languages: what is built after a switch
// (a pop-up, the main window with its mode buttons and the home page of a range) speaks the
// chosen language, plurals take the language's forms, and the default locale follows. Pictures
// of the main window and of the select-target step in German, Russian and Japanese, where the
// longest and the widest texts show.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: addShooterComponent
        AddShooterPopup {}
    }

    TestCase {
        id: testCase
        name: "Translations"
        when: windowShown

        property var win: null

        // Per language: the title of the add-shooter pop-up; "Unable to import %n file(s)."
        // (storage) for 1, 3 and 5; the mode buttons "Shooting" and "Preferences"; the range's
        // "Start new practice"; "%n shot(s)" (catalogue) for 1, 3, 5 and 22.
        readonly property var expected: ({
            "cs": { addShooter: "Přidat střelce", shooting: "Střelba", preferences: "Nastavení",
                    newPractice: "Zahájit nový trénink",
                    files: ["Nelze importovat 1 soubor.", "Nelze importovat 3 soubory.", "Nelze importovat 5 souborů."],
                    shots: ["1 výstřel", "3 výstřely", "5 výstřelů", "22 výstřelů"] },
            "de": { addShooter: "Schützen hinzufügen", shooting: "Schießen", preferences: "Einstellungen",
                    newPractice: "Neues Training beginnen",
                    files: ["1 Datei kann nicht importiert werden.", "3 Dateien können nicht importiert werden.",
                            "5 Dateien können nicht importiert werden."],
                    shots: ["1 Schuss", "3 Schuss", "5 Schuss", "22 Schuss"] },
            "en": { addShooter: "Add shooter", shooting: "Shooting", preferences: "Preferences",
                    newPractice: "Start new practice",
                    files: ["Unable to import 1 file.", "Unable to import 3 files.", "Unable to import 5 files."],
                    shots: ["1 shot", "3 shots", "5 shots", "22 shots"] },
            "es": { addShooter: "Añadir tirador", shooting: "Tiro", preferences: "Preferencias",
                    newPractice: "Empezar un entrenamiento",
                    files: ["No se puede importar 1 archivo.", "No se pueden importar 3 archivos.",
                            "No se pueden importar 5 archivos."],
                    shots: ["1 disparo", "3 disparos", "5 disparos", "22 disparos"] },
            "fr": { addShooter: "Ajouter un tireur", shooting: "Tir", preferences: "Préférences",
                    newPractice: "Nouvel entraînement",
                    files: ["Impossible d’importer 1 fichier.", "Impossible d’importer 3 fichiers.",
                            "Impossible d’importer 5 fichiers."],
                    shots: ["1 tir", "3 tirs", "5 tirs", "22 tirs"] },
            "it": { addShooter: "Aggiungi tiratore", shooting: "Tiro", preferences: "Preferenze",
                    newPractice: "Nuovo allenamento",
                    files: ["Impossibile importare 1 file.", "Impossibile importare 3 file.", "Impossibile importare 5 file."],
                    shots: ["1 colpo", "3 colpi", "5 colpi", "22 colpi"] },
            "ja": { addShooter: "射手を追加", shooting: "射撃", preferences: "設定",
                    newPractice: "新しい練習を開始",
                    files: ["1 個のファイルをインポートできません。", "3 個のファイルをインポートできません。",
                            "5 個のファイルをインポートできません。"],
                    shots: ["1 発", "3 発", "5 発", "22 発"] },
            "nb_NO": { addShooter: "Legg til skytter", shooting: "Skyting", preferences: "Innstillinger",
                       newPractice: "Start ny trening",
                       files: ["Kan ikke importere 1 fil.", "Kan ikke importere 3 filer.", "Kan ikke importere 5 filer."],
                       shots: ["1 skudd", "3 skudd", "5 skudd", "22 skudd"] },
            "pl": { addShooter: "Dodaj zawodnika", shooting: "Strzelanie", preferences: "Ustawienia",
                    newPractice: "Rozpocznij nowy trening",
                    files: ["Nie można zaimportować 1 pliku.", "Nie można zaimportować 3 plików.",
                            "Nie można zaimportować 5 plików."],
                    shots: ["1 strzał", "3 strzały", "5 strzałów", "22 strzały"] },
            "ru": { addShooter: "Добавить стрелка", shooting: "Стрельба", preferences: "Настройки",
                    newPractice: "Начать тренировку",
                    files: ["Не удалось импортировать 1 файл.", "Не удалось импортировать 3 файла.",
                            "Не удалось импортировать 5 файлов."],
                    shots: ["1 выстрел", "3 выстрела", "5 выстрелов", "22 выстрела"] },
            "sv": { addShooter: "Lägg till skytt", shooting: "Skytte", preferences: "Inställningar",
                    newPractice: "Starta ny träning",
                    files: ["Det går inte att importera 1 fil.", "Det går inte att importera 3 filer.",
                            "Det går inte att importera 5 filer."],
                    shots: ["1 skott", "3 skott", "5 skott", "22 skott"] },
            "zh_CN": { addShooter: "添加射手", shooting: "射击", preferences: "首选项",
                       newPractice: "开始新练习",
                       files: ["无法导入 1 个文件。", "无法导入 3 个文件。", "无法导入 5 个文件。"],
                       shots: ["1 发", "3 发", "5 发", "22 发"] },
            "zh_TW": { addShooter: "新增射手", shooting: "射擊", preferences: "偏好設定",
                       newPractice: "開始新練習",
                       files: ["無法匯入 1 個檔案。", "無法匯入 3 個檔案。", "無法匯入 5 個檔案。"],
                       shots: ["1 發", "3 發", "5 發", "22 發"] }
        })
        readonly property var fileCounts: [1, 3, 5]
        readonly property var shotCounts: [1, 3, 5, 22]
        readonly property var pictureLanguages: ["de", "ru", "ja"]

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
            tryCompare(app.targetManager, "initialized", true)
            compare(app.translations.locales.length, 13)
            for (var i = 0; i < app.translations.locales.length; ++i)
                verify(expected[app.translations.locales[i]] !== undefined, app.translations.locales[i])
        }

        function cleanup() {
            if (win) {
                win.close()
                win.destroy()
                win = null
            }
            testHook.resetLanguage()
        }

        // Whether the program carries this page (the pages are built one after the other).
        function hasPage(path) {
            var slash = path.lastIndexOf("/")
            return testHook.files(":/qml" + path.substring(0, slash)).indexOf(path.substring(slash + 1)) >= 0
        }

        function choose(code) {
            var index = app.translations.locales.indexOf(code)
            verify(index >= 0, code)
            app.translations.currentIndex = index
            compare(Qt.locale().name.split("_")[0], code.split("_")[0])
        }

        function textIn(item, text) {
            return Util.findFirst(item, function(node) {
                return (node.text === text || node.title === text) && Util.isShown(node)
            })
        }

        function test_language_data() {
            var rows = []
            for (var code in expected)
                rows.push({ tag: code, code: code })
            return rows
        }

        // The texts of a pop-up made after the switch, and the plurals of the catalogue.
        function test_language(data) {
            choose(data.code)
            var want = expected[data.code]
            for (var i = 0; i < fileCounts.length; ++i)
                compare(qsTranslate("Storage", "Unable to import %n file(s).", "", fileCounts[i]), want.files[i])
            if (hasPage("/ShootingView/RangeView_CatalogMode_SelectSessionStep.qml")) {
                for (i = 0; i < shotCounts.length; ++i) {
                    compare(qsTranslate("RangeView_CatalogMode_SelectSessionStep", "%n shot(s)", "", shotCounts[i]),
                            want.shots[i])
                }
            }
            var popup = createTemporaryObject(addShooterComponent, root)
            popup.open()
            tryCompare(popup, "opened", true)
            verify(textIn(popup, want.addShooter), want.addShooter)
            popup.close()
        }

        function openWindow() {
            var component = Qt.createComponent("qrc:/qml/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            win = component.createObject(root, { width: 1200, height: 800 })
            verify(win)
            win.visible = true
            tryCompare(win, "visible", true)
            verify(testHook.drawFrame(win.contentItem), "the window drew a frame")
        }

        // The main window rebuilds itself at every switch: its mode buttons and the home page of
        // the first range follow the language.
        function test_mainWindow() {
            if (!hasPage("/MainWindow.qml"))
                skip("the program has no main window page yet")
            app.mode = App.ShootingViewMode
            tryVerify(function() { return app.ranges.count >= 1 })
            app.ranges.get(0).gotoHome()
            openWindow()
            var top = win.contentItem.parent
            for (var i = 0; i < app.translations.locales.length; ++i) {
                var code = app.translations.locales[i]
                var want = expected[code]
                choose(code)
                tryVerify(function() { return textIn(top, want.shooting) }, 5000, code + ": " + want.shooting)
                verify(textIn(top, want.preferences), code + ": " + want.preferences)
                tryVerify(function() { return textIn(top, want.newPractice) }, 5000, code + ": " + want.newPractice)
            }
        }

        function save(item, name) {
            verify(testHook.drawFrame(item), "the window drew a frame")
            var image = grabImage(item)
            image.save(testHook.outputPath(name))
        }

        // The main window at home and the first range at its select-target step, in the
        // languages with the longest words, with Cyrillic and with Japanese.
        function test_pictures() {
            if (!hasPage("/MainWindow.qml")
                    || !hasPage("/ShootingView/RangeView_PracticeMode_SelectTargetStep.qml"))
                skip("the program has no main window and select-target step yet")
            app.mode = App.ShootingViewMode
            tryVerify(function() { return app.ranges.count >= 1 })
            var range = app.ranges.get(0)
            range.gotoHome()
            openWindow()
            for (var i = 0; i < pictureLanguages.length; ++i) {
                var code = pictureLanguages[i]
                choose(code)
                range.gotoHome()
                tryVerify(function() { return textIn(win.contentItem.parent, expected[code].newPractice) }, 5000)
                save(win.contentItem.parent, "translations_mainwindow_" + code + ".png")
                range.gotoPracticeMode()
                range.session.shooter = app.storage.addShooter("Anna Novák")
                range.gotoConfigureHardwareStep()
                range.gotoSelectTargetStep()
                compare(range.practiceStep, RangeData.SelectTargetStep)
                // The step's page is shown with its rows made.
                tryVerify(function() {
                    var loader = Util.findByName(win.contentItem, "pageLoader")
                    return loader && loader.item && loader.status === Loader.Ready
                            && String(loader.source).indexOf("SelectTargetStep.qml") >= 0
                            && testHook.incubatingObjects(win) === 0
                }, 5000, code + ": the select-target step")
                save(win.contentItem.parent, "translations_selecttarget_" + code + ".png")
                range.gotoHome()
            }
            testHook.discardSessions()
        }

        // Qt's own dialogs speak the chosen language too: Japanese chosen in the preferences'
        // language selector, then the colour dialog of a colour button, both by clicks.
        function test_qtDialogInTheChosenLanguage() {
            if (!hasPage("/MainWindow.qml") || !hasPage("/SettingsEditorMode.qml"))
                skip("the program has no main window and preferences page yet")
            app.mode = App.ShootingViewMode
            openWindow()
            var top = win.contentItem.parent
            mouseClick(Util.findByName(top, "modeButtonSettingsEditorMode"))
            var page = null
            tryVerify(function() {
                page = Util.findByName(top, "settingsEditorMode")
                return page !== null && Util.isShown(page)
            })
            var box = Util.findByName(page, "languageSelector")
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            var index = app.translations.locales.indexOf("ja")
            var list = box.popup.contentItem
            list.positionViewAtIndex(index, ListView.Contain)
            var row = null
            tryVerify(function() {
                row = Util.findFirst(list.contentItem, function(node) {
                    return node.text === app.translations.titles[index] && node.width > 0
                })
                return row !== null
            })
            mouseClick(row)
            tryCompare(app.translations, "currentIndex", index)

            // The page is built anew in Japanese.
            var button = null
            tryVerify(function() {
                var rebuilt = Util.findByName(top, "settingsEditorMode")
                button = rebuilt && rebuilt !== page
                        ? Util.findByName(rebuilt, "colorButton_targetBackground") : null
                return button !== null && Util.isShown(button)
            })
            mouseClick(button)
            tryVerify(function() { return testHook.shownDialogButtons().indexOf("キャンセル") >= 0 },
                      5000, "buttons: " + testHook.shownDialogButtons().join(" | "))
            verify(testHook.saveShownDialog(testHook.outputPath("translations_colordialog_ja.png")))
            button.dialog.reject()
            tryVerify(function() { return testHook.shownDialogButtons().length === 0 })
        }

        // Pictures of pop-ups with long texts, which the program has in every build.
        function test_popupPictures_data() {
            return pictureLanguages.map(function(code) { return { tag: code, code: code } })
        }

        function test_popupPictures(data) {
            choose(data.code)
            var popup = createTemporaryObject(addShooterComponent, root)
            popup.open()
            tryCompare(popup, "opened", true)
            verify(textIn(popup, expected[data.code].addShooter))
            save(root.parent, "translations_addshooter_" + data.code + ".png")
        }
    }
}
