import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Templates 2.2 as T

// What a user must be able to see and reach in the program's window, as geometry: every
// control (button, box, field, slider) and every text lies inside the window, inside the range
// pane or pop-up that holds it, inside the control it belongs to and inside the areas that clip
// it (a list may hide what it can scroll to, nothing else may); no two of them overlap, apart
// from a control and what belongs to it; a text keeps a small spacing from the sides of the
// frame of the range pane that holds it; and a text of a layout's line is elided only where the
// line has no room for it whole. `problems` lists what breaks these rules, one line each.
QtObject {
    readonly property real tolerance: 1

    // Lays a text out the natural way, with the line height its characters need (those of a
    // fallback font, Japanese in a Latin font, included).
    property Text probe: Text {
        visible: false
    }

    // A text drawn in lines of a fixed height, lower than its characters need: they stick out
    // of the line, and of the control around it, at the bottom.
    function linesTooLow(item) {
        if (item.lineHeightMode !== Text.FixedHeight || item.lineCount !== 1)
            return false
        probe.font = item.font
        probe.textFormat = item.textFormat
        probe.text = item.text
        return probe.implicitHeight > item.lineHeight + tolerance
    }

    // The width a text needs to show whole on one line (as layouts hand out widths).
    function wholeWidth(item) {
        probe.font = item.font
        probe.textFormat = item.textFormat
        probe.text = item.text
        return Math.ceil(probe.implicitWidth) + (item.leftPadding || 0) + (item.rightPadding || 0)
    }

    // A text on one line of a row or grid layout that is elided although the line has room for
    // it whole: what the other items of its line hold beyond what they need, and what the line
    // leaves free at its end. Another elided text of the line needs nothing; a text shown whole
    // needs its whole width, anything else its implicit width. Empty when all is well.
    function elidedWithRoom(item) {
        var line = item.parent
        if (item.elide === Text.ElideNone || !item.truncated || item.wrapMode !== Text.NoWrap
                || !(line instanceof RowLayout || line instanceof GridLayout))
            return ""
        var room = item.width
        var right = item.x + item.width
        for (var i = 0; i < line.children.length; ++i) {
            var other = line.children[i]
            if (other === item || !other.visible || other.y >= item.y + item.height
                    || other.y + other.height <= item.y)
                continue
            var need = other.implicitWidth
            if (other instanceof Text)
                need = other.elide !== Text.ElideNone && other.truncated ? 0 : wholeWidth(other)
            room += Math.max(0, other.width - need)
            right = Math.max(right, other.x + other.width)
        }
        room += Math.max(0, line.width - right)
        var whole = wholeWidth(item)
        return room >= whole ? "is elided although its line has room for it whole (" + whole
                               + " in " + Math.floor(room) + ")" : ""
    }

    function isControl(item) {
        return item instanceof T.AbstractButton || item instanceof T.TextField
                || item instanceof T.TextArea || item instanceof T.ComboBox
                || item instanceof T.SpinBox || item instanceof T.Slider
                || item instanceof T.RangeSlider
    }

    function isText(item) {
        return item instanceof Text && item.text !== ""
    }

    // A breach drawn on a target with its number: part of the picture, under the target's
    // overlays (the result and the clock lie over the breaches).
    function isTargetMark(item) {
        return item.caliber !== undefined && item.target !== undefined && item.center !== undefined
    }

    function isFlickable(item) {
        return item instanceof Flickable
    }

    // The pane of a range: the shooting view's cell that shows a range's pages.
    function isRangePane(item) {
        return typeof item.reload === "function" && item.page !== undefined
                && item.range !== undefined
    }

    // The first item under `item` (itself included, visual children only) that `predicate`
    // takes, depth first.
    function findItem(item, predicate) {
        if (!item)
            return null
        if (predicate(item))
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findItem(item.children[i], predicate)
            if (found)
                return found
        }
        return null
    }

    function rect(x, y, w, h) { return { x: x, y: y, w: w, h: h } }

    function rectOf(item) {
        var a = item.mapToItem(null, 0, 0)
        var b = item.mapToItem(null, item.width, item.height)
        return rect(Math.min(a.x, b.x), Math.min(a.y, b.y), Math.abs(b.x - a.x), Math.abs(b.y - a.y))
    }

    // The part of a text item that its characters cover (a text may be wider than its item).
    function paintedRectOf(item) {
        var w = item.contentWidth
        var h = item.contentHeight
        var left = item.leftPadding || 0
        var right = item.rightPadding || 0
        var top = item.topPadding || 0
        var bottom = item.bottomPadding || 0
        var x = left
        if (item.horizontalAlignment === Text.AlignRight)
            x = item.width - right - w
        else if (item.horizontalAlignment === Text.AlignHCenter)
            x = left + (item.width - left - right - w) / 2
        var y = top
        if (item.verticalAlignment === Text.AlignBottom)
            y = item.height - bottom - h
        else if (item.verticalAlignment === Text.AlignVCenter)
            y = top + (item.height - top - bottom - h) / 2
        var a = item.mapToItem(null, x, y)
        var b = item.mapToItem(null, x + w, y + h)
        return rect(Math.min(a.x, b.x), Math.min(a.y, b.y), Math.abs(b.x - a.x), Math.abs(b.y - a.y))
    }

    function intersect(a, b) {
        if (!a)
            return b
        if (!b)
            return a
        var x = Math.max(a.x, b.x)
        var y = Math.max(a.y, b.y)
        return rect(x, y, Math.max(0, Math.min(a.x + a.w, b.x + b.w) - x),
                    Math.max(0, Math.min(a.y + a.h, b.y + b.h) - y))
    }

    // The rectangle less `by` on every side.
    function inset(r, by) {
        return rect(r.x + by, r.y + by, Math.max(0, r.w - 2 * by), Math.max(0, r.h - 2 * by))
    }

    // A small spacing between the text and the frame's left and right sides. (At the top the
    // range's title bar meets the frame, with its text inside; the footer's buttons keep clear
    // of the bottom by a rule of the walk's own.)
    function clearOfSides(text, frame) {
        var gap = app.style.smallSpacing
        return text.x >= frame.x + gap - tolerance
                && text.x + text.w <= frame.x + frame.w - gap + tolerance
    }

    function inside(inner, outer) {
        return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance
                && inner.x + inner.w <= outer.x + outer.w + tolerance
                && inner.y + inner.h <= outer.y + outer.h + tolerance
    }

    // Reckoned in place, without a rectangle made: the layout check asks it for every pair of
    // shown items.
    function overlap(a, b) {
        if (!a || !b) {
            var r = intersect(a, b)
            return r.w > tolerance && r.h > tolerance
        }
        return Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x) > tolerance
                && Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y) > tolerance
    }

    function describe(item) {
        var type = String(item).replace(/\(.*$/, "").replace(/_QML(TYPE)?_\d+/g, "")
        var name = item.objectName ? " " + item.objectName : ""
        var text = typeof item.text === "string" && item.text !== ""
                ? " \"" + item.text.replace(/\s+/g, " ").substring(0, 40) + "\"" : ""
        return type + name + text
    }

    function describeRect(r) {
        return "(" + Math.round(r.x) + "," + Math.round(r.y) + " " + Math.round(r.w) + "x"
                + Math.round(r.h) + ")"
    }

    // The controls and texts under `item` that are shown, each with the areas it must lie in.
    function collect(item, context, found) {
        if (!item || !item.visible || item.opacity <= 0.01 || context.skip.indexOf(item) >= 0
                || isTargetMark(item))
            return
        var own = rectOf(item)
        var kind = isControl(item) ? "control" : isText(item) ? "text" : ""
        if (kind !== "") {
            var r = kind === "text" ? paintedRectOf(item) : own
            // What scrolling lets the user see of it; nothing at all when scrolled away.
            var seen = intersect(r, context.scrolled)
            // What is drawn of it, within everything that clips it.
            var drawn = intersect(seen, context.area)
            if (seen.w > 0 && seen.h > 0 && r.w > 0 && r.h > 0) {
                found.push({ item: item, kind: kind, rect: r, seen: seen, drawn: drawn, area: context.area,
                             areaName: context.areaName, flick: context.flick, frame: context.frame,
                             owner: context.owners.length > 0
                                    ? context.owners[context.owners.length - 1] : null,
                             owners: context.owners })
            }
        }
        var inner = { skip: context.skip, area: context.area, areaName: context.areaName,
                      scrolled: context.scrolled, flick: context.flick, owners: context.owners,
                      frame: context.frame }
        if (isRangePane(item)) {
            inner.area = intersect(context.area, own)
            inner.areaName = "its range pane"
            // Where several ranges are shown, each pane draws its frame inside its edge (the
            // keys' frame, or the room kept for it).
            inner.frame = item.markKeys ? inset(own, item.leftPadding) : null
        } else if (isFlickable(item)) {
            inner.scrolled = intersect(context.scrolled, own)
            inner.flick = { item: item, rect: own }
        } else if (item.clip) {
            inner.area = intersect(context.area, own)
            inner.areaName = "the clipping " + describe(item)
        }
        if (kind === "control")
            inner.owners = context.owners.concat([{ item: item, rect: own }])
        for (var i = 0; i < item.children.length; ++i)
            collect(item.children[i], inner, found)
    }

    // Everything under `root` (the window's root item, or an open pop-up's item) against the
    // window and against `area` with its name; the items in `skip` are left out with everything
    // under them (the overlay with its pop-ups when the window's pages are checked).
    function problems(root, window, area, areaName, skip) {
        var windowRect = rect(0, 0, window.width, window.height)
        var found = []
        collect(root, { skip: skip || [], area: intersect(windowRect, area), scrolled: null,
                        areaName: areaName, flick: null, owners: [], frame: null }, found)
        var result = []
        for (var i = 0; i < found.length; ++i) {
            var e = found[i]
            var what = describe(e.item) + " " + describeRect(e.rect)
            var elided = e.kind === "text" ? elidedWithRoom(e.item) : ""
            if (elided !== "")
                result.push(what + " " + elided)
            if (e.kind === "text" && linesTooLow(e.item))
                result.push(what + " has lines lower than its characters (" + e.item.lineHeight
                            + " for " + probe.implicitHeight + ")")
            if (!inside(e.seen, windowRect))
                result.push(what + " is not inside the window")
            else if (!inside(e.seen, e.area))
                result.push(what + " is not inside " + e.areaName + " " + describeRect(e.area))
            else if (e.kind === "text" && e.frame && !clearOfSides(e.drawn, e.frame))
                result.push(what + " touches its range pane's frame " + describeRect(e.frame))
            if (e.owner && !inside(e.seen, intersect(e.owner.rect, e.flick ? e.flick.rect : null)))
                result.push(what + " is not inside its " + describe(e.owner.item) + " "
                            + describeRect(e.owner.rect))
            if (e.flick) {
                // A list hides what it can scroll to, but not what sticks out the other way.
                var f = e.flick.item
                var r = e.flick.rect
                var acrossX = f.contentWidth > f.width + tolerance
                var acrossY = f.contentHeight > f.height + tolerance
                if ((!acrossX && (e.rect.x < r.x - tolerance || e.rect.x + e.rect.w > r.x + r.w + tolerance))
                        || (!acrossY && (e.rect.y < r.y - tolerance || e.rect.y + e.rect.h > r.y + r.h + tolerance)))
                    result.push(what + " is cut off by " + describe(f) + " " + describeRect(r))
            }
        }
        for (var a = 0; a < found.length; ++a) {
            var p = found[a]
            for (var b = a + 1; b < found.length; ++b) {
                var q = found[b]
                if (!overlap(p.drawn, q.drawn) || owns(p, q) || owns(q, p))
                    continue
                result.push(describe(p.item) + " " + describeRect(p.drawn) + " overlaps "
                            + describe(q.item) + " " + describeRect(q.drawn))
            }
        }
        return result
    }

    function owns(owner, entry) {
        for (var i = 0; i < entry.owners.length; ++i) {
            if (entry.owners[i].item === owner.item)
                return true
        }
        return false
    }
}
