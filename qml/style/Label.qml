import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.impl 2.2
import QtQuick.Templates 2.2 as T

// Labels follow the interface font. A page that needs another weight binds
// `font: app.style.fontWithWeight(app.style.font, <weight>)`: setting only `font.weight` on an
// instance would replace this binding and leave the label in the default font.
T.Label {
    id: control

    font: app.style.font
    color: Default.textDarkColor
    linkColor: Default.textLinkColor
}
