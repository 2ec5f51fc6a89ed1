import QtQuick 2.9
import "ShootingView"

ShootingView {}
