import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import Velko 1.0
import "qrc:/qml"
import "TestUtil.js" as Util

// The preferences page: every control follows its property of the application object and writes
// the user's change back, where it is stored.
Item {
    id: appWindow
    width: 1000
    height: 1050

    property alias contentItem: content

    Item {
        id: content
        anchors.fill: parent
    }

    Component {
        id: pageComponent
        SettingsEditorMode {
            anchors.fill: parent
        }
    }

    Component {
        id: languageComponent
        LanguageSelector {}
    }

    SignalSpy { id: frequencySpy; target: app; signalName: "powerSupplyFrequencyModeChanged" }

    TestCase {
        name: "SettingsEditorMode"
        when: windowShown

        property var page: null

        function initTestCase() {
            tryCompare(app.storage, "state", 1)
        }

        function cleanup() {
            testHook.resetLanguage()
            app.style.font = app.style.defaultFont
            app.autoReplayEnabled = true
            app.shotSoundEnabled = true
            app.confirmQuit = true
            app.powerSupplyFrequencyMode = 0
            app.style.colors.resetToDefaults()
            testHook.discardSessions()
            page = null
        }

        function openPage() {
            page = createTemporaryObject(pageComponent, content)
            verify(testHook.drawFrame(page), "the window drew a frame")
            return page
        }

        function find(name) {
            return Util.findByName(page, name)
        }

        function test_checkBoxes_data() {
            return [
                { tag: "auto replay", box: "autoReplayCheckBox", property: "autoReplayEnabled", key: "autoReplay",
                  text: "Auto replay aiming trace after the shot" },
                { tag: "shot sound", box: "shotSoundCheckBox", property: "shotSoundEnabled", key: "shotSoundEnabled",
                  text: "Play shot sound" },
                { tag: "quit confirmation", box: "confirmQuitCheckBox", property: "confirmQuit", key: "confirmQuit",
                  text: "Ask for confirmation when closing the program" }
            ]
        }

        function test_checkBoxes(data) {
            openPage()
            var box = find(data.box)
            compare(box.text, data.text)
            verify(Util.isShown(box))
            compare(box.checked, true)

            mouseClick(box)
            compare(app[data.property], false)
            compare(Number(testHook.setting(data.key)), 0)
            mouseClick(box)
            compare(app[data.property], true)
            compare(Number(testHook.setting(data.key)), 1)

            app[data.property] = false
            compare(box.checked, false)
            app[data.property] = true
            compare(box.checked, true)
        }

        function checkFrequencyControls(mode) {
            compare(find("frequencyAuto").checked, mode === 0)
            compare(find("frequency50").checked, mode === 1)
            compare(find("frequency60").checked, mode === 2)
            compare(find("detectedFrequencyLabel").visible, mode === 0 && !app.powerSupplyFrequencyDual)
            compare(find("dualFrequencyLabel").visible, mode === 0 && app.powerSupplyFrequencyDual)
        }

        function test_frequency_data() {
            return [
                { tag: "50 Hz", from: 0, button: "frequency50", mode: 1, frequency: 50 },
                { tag: "60 Hz", from: 0, button: "frequency60", mode: 2, frequency: 60 },
                { tag: "60 Hz from 50 Hz", from: 1, button: "frequency60", mode: 2, frequency: 60 },
                { tag: "auto", from: 2, button: "frequencyAuto", mode: 0 }
            ]
        }

        function test_frequency(data) {
            app.powerSupplyFrequencyMode = data.from
            openPage()
            checkFrequencyControls(data.from)
            mouseClick(find(data.button))
            compare(app.powerSupplyFrequencyMode, data.mode)
            compare(Number(testHook.setting("powerSupplyFrequencyMode")), data.mode)
            if (data.frequency !== undefined)
                compare(app.powerSupplyFrequency, data.frequency)
            checkFrequencyControls(data.mode)

            app.powerSupplyFrequencyMode = data.from
            checkFrequencyControls(data.from)
        }

        function test_clickingTheCheckedFrequencyChangesNothing_data() {
            return [
                { tag: "auto", mode: 0, button: "frequencyAuto" },
                { tag: "50 Hz", mode: 1, button: "frequency50" }
            ]
        }

        function test_clickingTheCheckedFrequencyChangesNothing(data) {
            app.powerSupplyFrequencyMode = data.mode
            openPage()
            frequencySpy.clear()
            mouseClick(find(data.button))
            compare(frequencySpy.count, 0)
            checkFrequencyControls(data.mode)
        }

        function test_frequencyLabels() {
            openPage()
            var country = app.translations.systemNativeCountryName
            // Without a country (the C or POSIX locale) the sentence leaves it out.
            compare(find("detectedFrequencyLabel").text, country === ""
                    ? "Auto-detected power supply frequency is " + app.powerSupplyFrequency + " Hz."
                    : "Auto-detected power supply frequency for " + country + " is "
                      + app.powerSupplyFrequency + " Hz.")
            compare(find("dualFrequencyLabel").text, "Both 50 and 60 Hz power supply frequencies are used in "
                    + country + ". Please select the right frequency manually.")
            compare(find("dualFrequencyLabel").color, "#ff0000")
        }

        function test_colors_data() {
            return [
                { tag: "targetBackground", text: "Target background", def: "#c0c0c0" },
                { tag: "targetWhite", text: "Target 'White'", def: "#ffffff" },
                { tag: "targetBlack", text: "Target 'Black'", def: "#000000" },
                { tag: "breach", text: "Shot", def: "#ffffff" },
                { tag: "breachBorder", text: "Shot border", def: "#aaaa7f" },
                { tag: "activeBreach", text: "Selected shot", def: "#ff00ff" },
                { tag: "activeBreachBorder", text: "Selected shot border", def: "#ffaa00" },
                { tag: "aimingPoint", text: "Aimpoint", def: "#ff0000" },
                { tag: "trace", text: "Trace", def: "#00ff00" },
                { tag: "traceBeforeShot", text: "Trace 1 sec before shot", def: "#ffff00" },
                { tag: "traceAfterShot", text: "Follow through trace", def: "#ff0000" }
            ]
        }

        function choose(button, color, accept) {
            mouseClick(button)
            tryCompare(button.dialog, "visible", true)
            button.dialog.currentColor = color
            if (accept)
                button.dialog.accept()
            else
                button.dialog.reject()
            tryCompare(button.dialog, "visible", false)
        }

        function test_colors(data) {
            openPage()
            var name = data.tag
            var key = "colors/" + name
            var button = find("colorButton_" + name)
            compare(button.text, data.text)
            compare(button.color, data.def)

            choose(button, "#123456", true)
            compare(app.style.colors[name], "#123456")
            compare(testHook.setting(key), "#123456")

            choose(button, "#abcdef", false)
            compare(app.style.colors[name], "#123456")
            compare(button.color, "#123456")

            app.style.colors[name] = "#654321"
            compare(button.color, "#654321")
            compare(Util.findByName(button, "swatch").color, "#654321")

            // The default is stored by removing the key.
            choose(button, data.def, true)
            compare(app.style.colors[name], data.def)
            compare(testHook.setting(key), undefined)
        }

        function test_defaultsButton() {
            openPage()
            app.style.colors.trace = "#010203"
            app.style.colors.targetBlack = "#040506"
            app.style.colors.windowText = "#070809"
            mouseClick(find("colorDefaultsButton"))
            compare(app.style.colors.trace, "#00ff00")
            compare(app.style.colors.targetBlack, "#000000")
            compare(app.style.colors.windowText, Qt.rgba(34 / 255, 31 / 255, 30 / 255, 1))
            compare(find("colorButton_trace").color, "#00ff00")
            compare(testHook.setting("colors/trace"), undefined)
            compare(testHook.setting("colors/targetBlack"), undefined)
        }

        function test_font() {
            openPage()
            var button = find("fontButton")

            app.style.font = Qt.font({ family: "DejaVu Serif", pointSize: 13 })
            compare(button.selectedFont.family, "DejaVu Serif")
            compare(button.selectedFont.pointSize, 13)

            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            button.currentFont = Qt.font({ family: "DejaVu Sans Mono", pointSize: 11 })
            mouseClick(Util.findByName(button.popup.contentItem, "selectButton"))
            tryCompare(button.popup, "visible", false)
            compare(app.style.font.family, "DejaVu Sans Mono")
            compare(app.style.font.pointSize, 11)
            verify(String(testHook.setting("appearance/font")).indexOf("DejaVu Sans Mono,11") === 0)
        }

        // The groups follow the font both ways: larger letters make them grow, and back again.
        function test_groupsFollowTheFont_data() {
            return [
                { tag: "general", group: "generalGroup" },
                { tag: "frequency", group: "frequencyGroup" },
                { tag: "colors", group: "colorsGroup" }
            ]
        }

        function test_groupsFollowTheFont(data) {
            openPage()
            var group = find(data.group)
            var height = group.height
            var width = group.width
            var pointSize = app.style.font.pointSize
            app.style.font = Qt.font({ family: "DejaVu Serif", pointSize: pointSize + 4 })
            tryVerify(function() { return group.height > height && group.width > width })
            app.style.font = app.style.defaultFont
            tryVerify(function() { return Math.abs(group.height - height) <= 1 }, 5000,
                      "height " + group.height + " for " + height)
            fuzzyCompare(group.width, width, 1)
        }

        function test_language() {
            var before = app.translations.currentIndex
            app.translations.currentIndex = 0
            openPage()
            var box = find("languageSelector")
            compare(box.model, app.translations.titles)
            compare(box.currentIndex, 0)

            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            list.positionViewAtIndex(1, ListView.Contain)
            var row = null
            tryVerify(function() {
                row = Util.findFirst(list.contentItem, function(node) {
                    return node.text === app.translations.titles[1] && node.width > 0
                })
                return row !== null
            })
            mouseClick(row)
            tryCompare(box.popup, "visible", false)
            compare(app.translations.currentIndex, 1)
            compare(testHook.setting("locale"), app.translations.locales[1])

            app.translations.currentIndex = 2
            compare(box.currentIndex, 2)
            compare(testHook.setting("locale"), app.translations.locales[2])
            app.translations.currentIndex = before
        }

        // The list is as wide as the widest title, never narrower than the box.
        function test_dropDownWidth_data() {
            return [
                { tag: "narrow box", widthFactor: 0.3 },
                { tag: "wide box", widthFactor: 1.5 }
            ]
        }

        function test_dropDownWidth(data) {
            var probe = createTemporaryObject(languageComponent, content)
            var hints = Util.findByName(probe, "languageHints")
            verify(hints.width > 0)
            var width = Math.round(hints.width * data.widthFactor)
            var box = createTemporaryObject(languageComponent, content, { width: width })
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            compare(box.popup.width, Math.max(hints.width, width))
            box.popup.close()
        }

        // Only the pop-up's "Reset" erases the store. It erases what is stored; the session a
        // range has open and has not written yet stays in the list, so that range goes on.
        function test_resetStorage_data() {
            return [
                { tag: "reset", how: "acceptButton", erased: true },
                { tag: "cancel", how: "rejectButton", erased: false },
                { tag: "escape", how: "escape", erased: false },
                { tag: "press outside", how: "outside", erased: false }
            ]
        }

        function test_resetStorage(data) {
            app.storage.deleteAll()
            var liveSessions = app.storage.sessions.count
            var liveShooters = app.storage.shooters.count
            var range = app.ranges.count > 0 ? app.ranges.get(0) : null
            var stored = testHook.createSession({ shooter: "Reset Shooter", series: [2] })
            compare(testHook.storedSessions().length, 1)
            var sessions = app.storage.sessions.count
            var shooters = app.storage.shooters.count
            verify(sessions > liveSessions && shooters > liveShooters)
            openPage()
            var button = find("resetStorageButton")
            compare(button.text, "Reset storage")
            mouseClick(button)
            var popup = button.popup
            tryCompare(popup, "opened", true)
            compare(Util.findByName(popup.contentItem, "message").text,
                    "Are you sure you want to permanently delete all data?")
            compare(Util.findByName(popup.contentItem, "acceptButton").text, "Reset")
            compare(Util.findByName(popup.contentItem, "rejectButton").text, "Cancel")
            var acceptButton = Util.findByName(popup.contentItem, "acceptButton")
            tryVerify(function() { return acceptButton.activeFocus })
            switch (data.how) {
            case "escape": keyClick(Qt.Key_Escape); break
            case "outside": mouseClick(content, 2, 2); break
            default: mouseClick(Util.findByName(popup.contentItem, data.how)); break
            }
            tryCompare(popup, "visible", false)
            compare(app.storage.sessions.count, data.erased ? liveSessions : sessions)
            compare(app.storage.shooters.count, data.erased ? liveShooters : shooters)
            compare(app.storage.sessions.contains(stored), !data.erased)
            compare(testHook.storedSessions().length, data.erased ? 0 : 1)
            if (range && range.session)
                verify(app.storage.sessions.contains(range.session), "the range's open session")
        }

        function test_picture() {
            openPage()
            verify(testHook.drawFrame(page), "the window drew a frame")
            grabImage(page).save(testHook.outputPath("preferences_page.png"))
        }
    }
}
