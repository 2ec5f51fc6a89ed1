import QtQuick 2.9

// The shot list in its place after the window changes around it (see ShotListPlace): the cases
// of a live practice in the 2 x 2 grid.
ShotListPlace {
    name: "ShotListPlaceLive"
    part: "live"
}
