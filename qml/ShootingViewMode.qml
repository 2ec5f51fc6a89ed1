import QtQuick 2.9
import "ShootingView"

// The main window's page in the shooting mode.
ShootingView {
    objectName: "shootingView"
}
