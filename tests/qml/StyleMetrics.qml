import QtQuick 2.9

// Sets the application's metrics to a wanted grid unit for a test, through the main font as the
// preferences page does, and puts the user's font back afterwards.
QtObject {
    property font savedFont
    // Grid unit -> the pixel size found for it, so that switching back and forth is one change.
    property var pixelSizes: ({})

    function save() {
        savedFont = app.style.font
    }

    function restore() {
        app.style.font = savedFont
    }

    function usePixelSize(px) {
        app.style.font = Qt.font({ family: savedFont.family, pixelSize: px })
    }

    // Gives the main font a pixel size whose "M" makes `unit`; false when none does.
    function useGridUnit(unit) {
        if (app.style.gridUnit === unit)
            return true
        if (pixelSizes[unit] !== undefined) {
            usePixelSize(pixelSizes[unit])
            return app.style.gridUnit === unit
        }
        for (var px = 4; px <= 120; ++px) {
            usePixelSize(px)
            if (app.style.gridUnit === unit) {
                pixelSizes[unit] = px
                return true
            }
        }
        return false
    }
}
