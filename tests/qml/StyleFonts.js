// Fonts for the style tests: the interface font is set to the DejaVu Sans pixel size whose grid
// unit is the one asked for, so that the tests can use the sizes of known metrics.

var family = "DejaVu Sans"
var pixelSizes = ({})

function setPixelSize(px) {
    app.style.font = Qt.font({ family: family, pixelSize: px })
    return app.style.gridUnit
}

// The grid unit grows with the pixel size: start near the usual ratio and walk to the unit.
function useGridUnit(unit) {
    if (app.style.gridUnit === unit && app.style.font.family === family)
        return true
    if (pixelSizes[unit] !== undefined)
        return setPixelSize(pixelSizes[unit]) === unit
    var px = Math.max(1, Math.round(unit * 0.75))
    while (setPixelSize(px) < unit && px < 200)
        ++px
    while (app.style.gridUnit > unit && px > 1)
        setPixelSize(--px)
    if (app.style.gridUnit !== unit)
        return false
    pixelSizes[unit] = px
    return true
}

// The value at a dotted path such as "indicator.children.0.width"; undefined where the path
// breaks off.
function valueAt(object, path) {
    var parts = path.split(".")
    var value = object
    for (var i = 0; i < parts.length; ++i) {
        if (value === undefined || value === null)
            return undefined
        value = value[parts[i]]
    }
    return value
}
