.pragma library

// Finding things in the object trees of pages and pop-ups for the Qt Quick tests. A pop-up's
// content lives in the window's overlay, not among its parent's children, so the search follows
// the visual children, the declared children (data, contentData) and the content and
// background items of controls and pop-ups.
//
// Components that open pop-ups on demand put them into the main window's appWindow.contentItem:
// a test gives its root item the id appWindow and a contentItem property (see
// tst_confirmpopup.qml), and the application object and the test hook are there as "app" and
// "testHook".

function childrenOf(node) {
    var result = []
    function add(list) {
        if (!list)
            return
        for (var i = 0; i < list.length; ++i) {
            if (list[i] && result.indexOf(list[i]) < 0)
                result.push(list[i])
        }
    }
    add(node.children)
    add(node.data)
    add(node.contentData)
    if (node.contentItem && typeof node.contentItem === "object")
        add([node.contentItem])
    if (node.background && typeof node.background === "object")
        add([node.background])
    if (node.popup && typeof node.popup === "object" && node.popup.contentItem !== undefined)
        add([node.popup])
    return result
}

// The objects under root (root included) for which the predicate holds, depth first; the walk
// ends at the first one when `firstOnly`. A window's tree holds thousands of objects: the ones
// seen are kept in a set, not a list searched at every step.
function walkTree(root, predicate, firstOnly) {
    var found = []
    var visited = new Set()
    var stack = root ? [root] : []
    while (stack.length > 0) {
        var node = stack.pop()
        if (visited.has(node))
            continue
        visited.add(node)
        if (predicate(node)) {
            found.push(node)
            if (firstOnly)
                break
        }
        var kids = childrenOf(node)
        for (var i = kids.length - 1; i >= 0; --i)
            stack.push(kids[i])
    }
    return found
}

// Every object under root (root included) for which the predicate holds, depth first.
function findAll(root, predicate) {
    return walkTree(root, predicate, false)
}

function findFirst(root, predicate) {
    var all = walkTree(root, predicate, true)
    return all.length > 0 ? all[0] : null
}

// The first object under root with this objectName; null when there is none.
function findByName(root, objectName) {
    return findFirst(root, function(node) { return node.objectName === objectName })
}

// The first object under root whose text is exactly this; null when there is none.
function findByText(root, text) {
    return findFirst(root, function(node) { return node.text === text })
}

// Whether an item and all its ancestors are visible; a missing item is not shown.
function isShown(item) {
    if (!item)
        return false
    for (var i = item; i; i = i.parent) {
        if (!i.visible)
            return false
    }
    return true
}
