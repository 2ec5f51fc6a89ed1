import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3

// The interface language. The drop-down list is as wide as its widest title, never narrower than
// the box.
ComboBox {
    id: control
    objectName: "languageSelector"

    model: app.translations.titles
    currentIndex: app.translations.currentIndex
    onCurrentIndexChanged: app.translations.currentIndex = currentIndex
    // A pick of the entry already shown still counts: English shown for want of a catalogue of
    // the system's language becomes the user's choice.
    onActivated: app.translations.choose(index)

    // Measures the titles as the list draws its current entry.
    Column {
        id: hintLayout
        objectName: "languageHints"
        visible: false

        Repeater {
            model: control.model
            ItemDelegate {
                text: modelData
                font: app.style.fontWithWeight(app.style.font, Font.DemiBold)
            }
        }
    }

    Connections {
        target: control.popup
        function onOpened() {
            control.popup.width = Math.max(hintLayout.width, control.width)
        }
    }
}
