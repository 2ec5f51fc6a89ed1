import QtQuick 2.9

// The shot list in its place after the window changes around it (see ShotListPlace): the cases
// of a live practice between two shots, while the shooter aims again and no shot is selected.
ShotListPlace {
    name: "ShotListPlaceBetween"
    part: "between shots"
}
