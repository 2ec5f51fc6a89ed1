import QtQuick 2.9
import QtTest 1.2
import Velko 1.0

TestCase {
    name: "AppObject"

    function test_servicesReachable() {
        verify(app.translations.locales.length === 13)
        compare(app.style.colors.trace, "#00ff00")
        verify(app.style.lineWidth >= 1)
        compare(app.log.items.count >= 1, true)
        verify(app.powerManager.screenSaverEnabled)
        compare(app.diagnostics.fileExtension, "velko-diag")
    }

    function test_enumsByTypeName() {
        compare(RealValue.METERS, 2)
        compare(EventLogItem.Error, 2)
        compare(App.AboutMode, 2)
    }

    function test_helpersForThePages() {
        compare(app.secondsToString(3785), "1:03:05")
        compare(app.countUtf8Bytes("\u0416"), 2)
        compare(app.newRealValue(25, RealValue.METERS).mms, 25000)
        compare(app.enumAppDataMode.count, 3)
        compare(app.UNIX, true)
        compare(app.applicationDisplayName, "VELKO Tarno")
    }

    // A page shows a log entry in the format the entry names: plain text unless the program
    // wrote the entry as a link itself.
    function test_logEntriesArePlainText() {
        var entry = app.log.items.get(0)
        compare(entry.message, "Application started")
        compare(entry.textFormat, Text.PlainText)
        compare(entry.enumEventLogItemEventLevel.count, 3)
    }
}
