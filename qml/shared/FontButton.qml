import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import "../shared"

// The font chooser: the button shows the chosen font; its pop-up edits a copy (currentFont) with
// lists of families, styles and sizes and a preview, and Select hands it over as selectedFont.
ButtonWithPopup {
    id: control
    objectName: "fontButton"

    property font currentFont: app.style.defaultFont
    property font selectedFont: app.style.defaultFont
    // Typed sizes outside this range are not taken: a stored font of 0, 1e6 or NaN points would
    // make the interface unusable at every start.
    property real minimumPointSize: 6
    property real maximumPointSize: 72

    signal accepted()

    text: [selectedFont.family, selectedFont.styleName, selectedFont.pointSize]
          .filter(function(part) { return part !== "" && part !== 0 && part !== undefined })
          .join(" ")

    function acceptablePointSize(size) {
        return isFinite(size) && size >= minimumPointSize && size <= maximumPointSize
    }

    // The pop-up goes first: a new application font reaching its lists and preview while they
    // are still shown would measure them again in the middle of their own layout.
    function select() {
        var font = control.currentFont
        control.popup.close()
        control.selectedFont = font
        control.accepted()
    }

    function restoreDefaults() {
        control.currentFont = app.style.defaultFont
    }

    ControlScrollView {
        id: scrollView
        objectName: "fontScrollView"
        focus: true

        Rectangle {
            z: 10
            anchors.fill: parent
            color: "transparent"
            border.color: "#bdbebf"
        }

        contentItem: Pane {
            id: pane
            objectName: "fontPane"

            property bool updating: true

            focus: true
            padding: app.style.spacing

            Keys.onReturnPressed: control.select()
            Keys.onEnterPressed: control.select()

            function updateControls() {
                updating = true
                familiesList.model = app.style.fontFamilies
                familiesList.currentIndex = familiesList.model.indexOf(control.currentFont.family)
                stylesList.model = app.style.fontStyles(control.currentFont.family)
                stylesList.currentIndex = stylesList.model.indexOf(control.currentFont.styleName)
                sizesList.model = app.style.fontSizes(control.currentFont.family,
                                                      control.currentFont.styleName)
                sizesList.currentIndex = sizesList.model.indexOf(control.currentFont.pointSize)
                family.text = control.currentFont.family
                style.text = control.currentFont.styleName
                size.text = control.currentFont.pointSize
                updating = false
            }

            Component.onCompleted: {
                control.currentFont = control.selectedFont
                updateControls()
            }

            Connections {
                target: control
                function onCurrentFontChanged() {
                    if (!pane.updating)
                        pane.updateControls()
                }
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: app.style.smallSpacing

                RowLayout {
                    Layout.fillWidth: true
                    spacing: app.style.smallSpacing

                    Button {
                        objectName: "cancelButton"
                        text: qsTr("Cancel")
                        onClicked: control.popup.close()
                    }
                    Button {
                        objectName: "defaultsButton"
                        text: qsTr("Defaults")
                        onClicked: control.restoreDefaults()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "selectButton"
                        text: qsTr("Select")
                        onClicked: control.select()
                    }
                }

                GridLayout {
                    id: grid
                    Layout.fillWidth: true
                    columns: 3
                    columnSpacing: app.style.smallSpacing
                    rowSpacing: app.style.smallSpacing

                    Label {
                        text: qsTr("Font")
                        font.bold: true
                    }
                    Label {
                        text: qsTr("Font style")
                        font.bold: true
                    }
                    Label {
                        text: qsTr("Size")
                        font.bold: true
                    }

                    TextField {
                        id: family
                        objectName: "familyField"
                        Layout.fillWidth: true
                        onTextChanged: {
                            if (!pane.updating)
                                control.currentFont.family = text
                        }
                    }
                    TextField {
                        id: style
                        objectName: "styleField"
                        Layout.fillWidth: true
                        readOnly: true
                    }
                    TextField {
                        id: size
                        objectName: "sizeField"
                        Layout.fillWidth: true
                        Component.onCompleted: {
                            if (background)
                                background.implicitWidth = 0
                        }
                        onTextChanged: {
                            if (pane.updating)
                                return
                            var pointSize = Number(text)
                            if (control.acceptablePointSize(pointSize))
                                control.currentFont.pointSize = pointSize
                        }
                    }

                    ListView {
                        id: familiesList
                        objectName: "familiesList"
                        // Rows only for what is in view: a row made ahead in the background and dropped half
                        // made (the list changed or went) is never freed.
                        cacheBuffer: 0
                        implicitWidth: hintFamiliesWidth.width
                        implicitHeight: 7 * hintFamiliesHeight.height
                        Layout.fillHeight: true
                        focus: true
                        activeFocusOnTab: true
                        clip: true
                        highlightFollowsCurrentItem: false
                        highlight: Item {
                            x: familiesList.currentItem ? familiesList.currentItem.x : 0
                            y: familiesList.currentItem ? familiesList.currentItem.y : 0
                            width: familiesList.currentItem ? familiesList.currentItem.width : 0
                            height: familiesList.currentItem ? familiesList.currentItem.height : 0
                        }
                        ScrollIndicator.vertical: ScrollIndicator { active: true }
                        delegate: ItemDelegate {
                            width: ListView.view.width
                            text: modelData
                            highlighted: ListView.isCurrentItem
                            focusPolicy: Qt.ClickFocus
                            onClicked: ListView.view.currentIndex = index
                        }
                        onCurrentIndexChanged: {
                            if (!pane.updating && currentIndex >= 0)
                                control.currentFont.family = model[currentIndex]
                        }
                    }

                    ListView {
                        id: stylesList
                        objectName: "stylesList"
                        // Rows only for what is in view: a row made ahead in the background and dropped half
                        // made (the list changed or went) is never freed.
                        cacheBuffer: 0
                        implicitWidth: hintStylesWidth.width
                        Layout.fillHeight: true
                        activeFocusOnTab: true
                        clip: true
                        highlightFollowsCurrentItem: false
                        highlight: Item {
                            x: stylesList.currentItem ? stylesList.currentItem.x : 0
                            y: stylesList.currentItem ? stylesList.currentItem.y : 0
                            width: stylesList.currentItem ? stylesList.currentItem.width : 0
                            height: stylesList.currentItem ? stylesList.currentItem.height : 0
                        }
                        ScrollIndicator.vertical: ScrollIndicator { active: true }
                        delegate: ItemDelegate {
                            width: ListView.view.width
                            text: modelData
                            highlighted: ListView.isCurrentItem
                            focusPolicy: Qt.ClickFocus
                            onClicked: ListView.view.currentIndex = index
                        }
                        onCurrentIndexChanged: {
                            if (!pane.updating && currentIndex >= 0)
                                control.currentFont.styleName = model[currentIndex]
                        }
                    }

                    ListView {
                        id: sizesList
                        objectName: "sizesList"
                        // Rows only for what is in view: a row made ahead in the background and dropped half
                        // made (the list changed or went) is never freed.
                        cacheBuffer: 0
                        implicitWidth: hintSizesWidth.width
                        Layout.fillHeight: true
                        activeFocusOnTab: true
                        clip: true
                        highlightFollowsCurrentItem: false
                        highlight: Item {
                            x: sizesList.currentItem ? sizesList.currentItem.x : 0
                            y: sizesList.currentItem ? sizesList.currentItem.y : 0
                            width: sizesList.currentItem ? sizesList.currentItem.width : 0
                            height: sizesList.currentItem ? sizesList.currentItem.height : 0
                        }
                        ScrollIndicator.vertical: ScrollIndicator { active: true }
                        delegate: ItemDelegate {
                            width: ListView.view.width
                            text: modelData
                            highlighted: ListView.isCurrentItem
                            focusPolicy: Qt.ClickFocus
                            onClicked: ListView.view.currentIndex = index
                        }
                        onCurrentIndexChanged: {
                            if (!pane.updating && currentIndex >= 0)
                                control.currentFont.pointSize = model[currentIndex]
                        }
                    }

                    // Measures the lists: the widest family, style and size rows and one row's
                    // height. Invisible, so the layout skips it.
                    Item {
                        id: hints
                        visible: false

                        Column {
                            id: hintFamiliesWidth
                            Repeater {
                                model: app.style.fontFamilies
                                ItemDelegate { text: modelData }
                            }
                        }
                        ItemDelegate {
                            id: hintFamiliesHeight
                            text: app.style.fontFamilies.length > 0 ? app.style.fontFamilies[0] : ""
                        }
                        Column {
                            id: hintStylesWidth
                            Repeater {
                                model: app.style.possibleFontStyles
                                ItemDelegate { text: modelData }
                            }
                        }
                        ItemDelegate {
                            id: hintSizesWidth
                            text: "9999.9"
                        }
                    }
                }

                Label {
                    text: qsTr("Preview")
                    font.bold: true
                }

                Frame {
                    id: frame
                    objectName: "previewFrame"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 3 * app.style.iconSize
                    implicitWidth: 100
                    implicitHeight: 100
                    clip: true

                    Text {
                        objectName: "previewText"
                        width: frame.availableWidth
                        text: "The Quick Brown Fox Jumps Over The Lazy Dog"
                        font: control.currentFont
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
