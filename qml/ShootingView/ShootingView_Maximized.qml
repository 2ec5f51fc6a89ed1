import QtQuick 2.9
import QtQml 2.14
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// One range over the whole view, with a tab per range to switch to another one.
Pane {
    id: root

    padding: 0
    focus: true

    contentItem: ColumnLayout {
        spacing: app.style.smallSpacing

        RowLayout {
            id: tabRow
            objectName: "tabRow"
            Layout.fillWidth: true
            spacing: app.style.smallSpacing
            visible: app.ranges.count > 1

            Repeater {
                model: app.ranges

                ToolButton {
                    readonly property var range: model.qtObject

                    text: qsTr("Window %1").arg(index + 1)
                    checkable: true
                    autoExclusive: true
                    checked: range === app.maximizedRange
                    // A click leaves the keys with the range shown, whose page they then work.
                    focusPolicy: Qt.TabFocus
                    onClicked: app.maximizedRange = range
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }

        RangeView {
            id: rangeView
            objectName: "maximizedRangeView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true

            // Another maximised range only rebinds this pane, which then loads that range's page.
            Binding {
                target: rangeView
                property: "range"
                when: app.ranges.count === 1 || !!app.maximizedRange
                value: app.maximizedRange ? app.maximizedRange : app.ranges.get(0)
                restoreMode: Binding.RestoreBindingOrValue
            }
        }
    }
}
