import QtQuick 2.9

// Every page and pop-up fits, in the languages of this file (see LayoutWalk).
LayoutWalk {
    name: "LayoutWestern"
    languages: ["en", "de", "es", "fr", "it", "nb_NO", "sv"]
}
