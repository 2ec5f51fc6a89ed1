import QtQuick 2.9
import QtQuick.Controls 2.3
import QtTest 1.2
import "qrc:/qml/shared"

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: spinBoxComponent
        DoubleSpinBox {}
    }

    TestCase {
        name: "DoubleSpinBox"
        when: windowShown

        function create(properties) {
            return createTemporaryObject(spinBoxComponent, root, properties)
        }

        function test_conversion_data() {
            return [
                { tag: "one decimal", decimals: 1, realFrom: 2.5, realTo: 100, init: 10, locale: "en_US",
                  from: 25, to: 1000, value: 100, text: "10.0" },
                { tag: "two decimals round, not truncate", decimals: 2, realFrom: 0, realTo: 10, init: 4.35,
                  locale: "en_US", from: 0, to: 1000, value: 435, text: "4.35" },
                { tag: "three decimals", decimals: 3, realFrom: 0.001, realTo: 0.5, init: 0.29, locale: "en_US",
                  from: 1, to: 500, value: 290, text: "0.290" },
                { tag: "decimal comma", decimals: 1, realFrom: 2.5, realTo: 100, init: 10, locale: "de_DE",
                  from: 25, to: 1000, value: 100, text: "10,0" },
                { tag: "start above the range", decimals: 1, realFrom: 2.5, realTo: 100, init: 150,
                  locale: "en_US", from: 25, to: 1000, value: 1000, text: "100.0" },
                { tag: "start below the range", decimals: 1, realFrom: 2.5, realTo: 100, init: 1,
                  locale: "en_US", from: 25, to: 1000, value: 25, text: "2.5" },
                { tag: "start not a number", decimals: 1, realFrom: 2.5, realTo: 100, init: NaN,
                  locale: "en_US", from: 25, to: 1000, value: 25, text: "2.5" }
            ]
        }

        function test_conversion(data) {
            var box = create({ decimals: data.decimals, realFrom: data.realFrom, realTo: data.realTo,
                               initRealValue: data.init, locale: Qt.locale(data.locale) })
            compare(box.from, data.from)
            compare(box.to, data.to)
            compare(box.value, data.value)
            compare(box.realValue, data.value / Math.pow(10, data.decimals))
            compare(box.displayText, data.text)
        }

        function test_unboundStartsAtItsLowerEnd() {
            var box = create({ realFrom: 2.5, realTo: 100 })
            compare(box.value, 25)
            compare(box.realValue, 2.5)
        }

        function test_typing_data() {
            return [
                { tag: "in range", locale: "en_US", decimals: 1, typed: "12.3", value: 123 },
                { tag: "decimal comma", locale: "de_DE", decimals: 1, typed: "12,3", value: 123 },
                { tag: "above the range", locale: "en_US", decimals: 1, typed: "500", value: 1000 },
                { tag: "below the scaled bounds", locale: "en_US", decimals: 1, typed: "7.5", value: 75 },
                { tag: "two decimals", locale: "en_US", decimals: 2, typed: "4.35", value: 435 },
                { tag: "two decimals, comma", locale: "de_DE", decimals: 2, typed: "4,35", value: 435 }
            ]
        }

        function test_typing(data) {
            var box = create({ decimals: data.decimals, realFrom: 2.5, realTo: 100, initRealValue: 10,
                               locale: Qt.locale(data.locale) })
            box.contentItem.forceActiveFocus()
            tryVerify(function() { return box.contentItem.activeFocus })
            box.contentItem.selectAll()
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charAt(i))
            compare(box.contentItem.text, data.typed)
            keyClick(Qt.Key_Return)
            compare(box.value, data.value)
        }

        // Text that the locale cannot read keeps the value instead of throwing.
        function test_unreadableTextKeepsTheValue_data() {
            return [ { tag: "letters", text: "abc" }, { tag: "empty", text: "" },
                     { tag: "lone sign", text: "-" } ]
        }

        function test_unreadableTextKeepsTheValue(data) {
            var box = create({ realFrom: 2.5, realTo: 100, initRealValue: 10 })
            compare(box.valueFromText(data.text, box.locale), 100)
        }

        function test_steps() {
            var box = create({ realFrom: 2.5, realTo: 100, initRealValue: 10 })
            box.increase()
            compare(box.value, 101)
            compare(box.realValue, 10.1)
            box.value = box.to
            box.increase()
            compare(box.value, 1000)
            box.value = box.from
            box.decrease()
            compare(box.value, 25)
        }

        function test_initialValueMovesTheBoxOnlyWhenItChanges() {
            var box = create({ realFrom: 2.5, realTo: 100, initRealValue: 10 })
            box.increase()
            box.initRealValue = 10
            compare(box.value, 101)
            box.initRealValue = 20
            compare(box.value, 200)
            box.initRealValue = 4.35
            compare(box.value, 44)
        }

        function test_newDecimalsKeepTheInteger() {
            var box = create({ realFrom: 0, realTo: 100, initRealValue: 10 })
            box.decimals = 2
            compare(box.factor, 100)
            compare(box.from, 0)
            compare(box.to, 10000)
            compare(box.value, 100)
            compare(box.realValue, 1)
        }
    }
}
