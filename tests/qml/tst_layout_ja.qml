import QtQuick 2.9

// Every page and pop-up fits, in the languages of this file (see LayoutWalk). A file holds one or
// two languages, so that the walks over all of them run side by side.
LayoutWalk {
    name: "LayoutJa"
    languages: ["ja"]
}
