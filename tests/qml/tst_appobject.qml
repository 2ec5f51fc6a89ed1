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
    }

    function test_enumsByTypeName() {
        compare(RealValue.METERS, 2)
        compare(EventLogItem.Error, 2)
    }
}
