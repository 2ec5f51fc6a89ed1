import QtQuick 2.9

// The shot list in its place after the window changes around it (see ShotListPlace): the cases
// of the 2 x 2 grid with stored practices.
ShotListPlace {
    name: "ShotListPlaceGrid"
    part: "2 x 2"
}
