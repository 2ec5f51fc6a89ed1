import QtQuick 2.9

Rectangle {
    color: "lightgrey"
    height: app.style.lineWidth
}
