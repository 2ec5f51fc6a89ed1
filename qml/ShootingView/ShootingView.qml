import QtQuick 2.9
import QtQuick.Controls 2.2

// The shooting mode: every range side by side, or one of them maximised. Which ranges exist and
// which one is maximised live in the application object, so the view keeps no state of its own.
Pane {
    id: root
    // The main window's tests find the shooting mode's page by this name.
    objectName: "shootingView"

    padding: app.style.spacing
    focus: true

    // The range last shown maximised has the keys, also back in the grid.
    Connections {
        target: app
        function onMaximizedRangeChanged() {
            if (app.maximizedRange)
                app.keysRange = app.maximizedRange
        }
    }

    // Maximises the range at this position, or restores the grid when it is the maximised one.
    // A position without a range does nothing.
    function toggleMaximizedRange(index) {
        if (index < 0 || index > app.ranges.count - 1)
            return
        var range = app.ranges.get(index)
        if (app.maximizedRange !== range)
            app.maximizedRange = range
        else
            app.maximizedRange = null
    }

    Shortcut { sequence: "Ctrl+T"; onActivated: app.newRange() }
    Shortcut { sequence: "Ctrl+1"; onActivated: root.toggleMaximizedRange(0) }
    Shortcut { sequence: "Ctrl+2"; onActivated: root.toggleMaximizedRange(1) }
    Shortcut { sequence: "Ctrl+3"; onActivated: root.toggleMaximizedRange(2) }
    Shortcut { sequence: "Ctrl+4"; onActivated: root.toggleMaximizedRange(3) }
    Shortcut { sequence: "Ctrl+5"; onActivated: root.toggleMaximizedRange(4) }
    Shortcut { sequence: "Ctrl+6"; onActivated: root.toggleMaximizedRange(5) }
    Shortcut { sequence: "Ctrl+7"; onActivated: root.toggleMaximizedRange(6) }
    Shortcut { sequence: "Ctrl+8"; onActivated: root.toggleMaximizedRange(7) }

    // Switching between the two layouts builds the other one afresh: its panes load new pages,
    // which keep only what they store in their range.
    contentItem: Loader {
        id: layoutLoader
        objectName: "layoutLoader"
        focus: true
        source: "qrc:/qml/ShootingView/"
                + (app.maximizedRange ? "ShootingView_Maximized" : "ShootingView_All") + ".qml"
    }
}
