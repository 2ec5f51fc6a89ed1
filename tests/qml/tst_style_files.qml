import QtQuick 2.9
import QtQuick.Controls 2.2
import QtTest 1.2

// Every file of the style folder loads from the resources and builds its control without a
// warning.
TestCase {
    id: testCase
    name: "StyleFiles"
    width: 400
    height: 300
    visible: true
    when: windowShown

    readonly property string folder: ":/qml/style"

    // The radio, switch, slider, spin box, button, menu, label, tumbler, page, pane, pop-up,
    // tool bar, scrolling and text input files.
    readonly property var expectedFiles: [
        "Label", "Menu", "MenuItem", "MenuSeparator", "Page", "PageIndicator", "Pane", "Popup",
        "ProgressBar", "RadioButton", "RadioDelegate", "RadioIndicator", "RangeSlider",
        "RoundButton", "ScrollBar", "ScrollIndicator", "ScrollView", "Slider", "SpinBox",
        "StackView", "SwipeDelegate", "SwipeView", "Switch", "SwitchDelegate", "SwitchIndicator",
        "TabBar", "TabButton", "TextArea", "TextField", "ToolBar", "ToolButton", "ToolSeparator",
        "ToolTip", "Tumbler"
    ]

    Item { id: container; width: 300; height: 200 }

    // The indicator files draw for a control of theirs and are not controls themselves.
    CheckBox { id: checkBox }
    RadioButton { id: radioButton }
    Switch { id: switchButton }
    readonly property var indicatorControls: ({
        "CheckIndicator.qml": checkBox,
        "RadioIndicator.qml": radioButton,
        "SwitchIndicator.qml": switchButton
    })

    function test_folderHoldsTheFiles() {
        var files = testHook.files(folder)
        for (var i = 0; i < expectedFiles.length; ++i)
            verify(files.indexOf(expectedFiles[i] + ".qml") >= 0, expectedFiles[i] + ".qml is missing")
    }

    function test_loads_data() {
        var files = testHook.files(folder)
        var rows = []
        for (var i = 0; i < files.length; ++i)
            rows.push({ tag: files[i], url: "qrc" + folder + "/" + files[i] })
        return rows
    }

    function test_loads(row) {
        testHook.takeWarnings()
        var component = Qt.createComponent(row.url)
        compare(component.status, Component.Ready, component.errorString())
        var control = indicatorControls[row.tag]
        var object = component.createObject(container, control ? { control: control } : {})
        verify(object, "not created")
        wait(0)
        compare(testHook.takeWarnings().join("\n"), "")
        object.destroy()
    }
}
