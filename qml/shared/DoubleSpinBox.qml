import QtQuick 2.9
import QtQuick.Controls 2.2

// A spin box for real numbers with a fixed number of decimals. The spin box's own integers
// (value, from, to) count units of the last decimal; realValue is the value in real units.
SpinBox {
    id: control

    property int decimals: 1
    property real realFrom: 0
    property real realTo: 100
    readonly property real realValue: value / factor
    property real initRealValue: realFrom
    property real factor: Math.pow(10, decimals)

    // Scaled values are rounded, not truncated: 4.35 * 100 is 434.99999999999994 in binary.
    function toScaled(real) {
        return Math.round(real * factor)
    }

    from: toScaled(realFrom)
    to: toScaled(realTo)
    stepSize: 1
    editable: true

    validator: DoubleValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
        decimals: control.decimals
    }

    textFromValue: function(value, locale) {
        return Number(value / control.factor).toLocaleString(locale, "f", control.decimals)
    }

    // Text the locale cannot read keeps the current value.
    valueFromText: function(text, locale) {
        var number
        try {
            number = Number.fromLocaleString(locale, text)
        } catch (e) {
            return control.value
        }
        return isFinite(number) ? control.toScaled(number) : control.value
    }

    onInitRealValueChanged: control.value = control.toScaled(control.initRealValue)
    Component.onCompleted: control.value = control.toScaled(control.initRealValue)
}
