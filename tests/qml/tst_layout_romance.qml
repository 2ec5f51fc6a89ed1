import QtQuick 2.9

// Every page and pop-up fits, in the languages of this file (see LayoutWalk).
LayoutWalk {
    name: "LayoutRomance"
    languages: ["es", "fr", "it"]
}
