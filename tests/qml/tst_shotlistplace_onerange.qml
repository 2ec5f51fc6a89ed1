import QtQuick 2.9

// The shot list in its place after the window changes around it (see ShotListPlace): the cases
// of one range with stored practices.
ShotListPlace {
    name: "ShotListPlaceOneRange"
    part: "one range"
}
