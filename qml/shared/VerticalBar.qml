import QtQuick 2.9

Rectangle {
    color: "lightgrey"
    width: app.style.lineWidth
}
