import QtQuick 2.9

// Every page and pop-up fits, in the languages of this file (see LayoutWalk).
LayoutWalk {
    name: "LayoutGermanic"
    languages: ["en", "de", "nb_NO", "sv"]
}
