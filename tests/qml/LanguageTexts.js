.pragma library

// What each language writes around the program's texts, as its careful writers do, for the page
// tests that compare a shown message with the one the catalogue of the language gives: the quotes
// that set a file name apart, and the stop that ends a sentence.

var quotes = {
    "cs": ["\u201e", "\u201c"],
    "de": ["\u201e", "\u201c"],
    "en": ["\u201c", "\u201d"],
    "es": ["\u00ab", "\u00bb"],
    "fr": ["\u00ab\u202f", "\u202f\u00bb"],
    "it": ["\u00ab", "\u00bb"],
    "ja": ["\u300c", "\u300d"],
    "nb_NO": ["\u00ab", "\u00bb"],
    "pl": ["\u201e", "\u201d"],
    "ru": ["\u00ab", "\u00bb"],
    "sv": ["\u201d", "\u201d"],
    "zh_CN": ["\u201c", "\u201d"],
    "zh_TW": ["\u300c", "\u300d"]
}

function fullWidth(code) {
    return code === "ja" || code.indexOf("zh") === 0
}

function stop(code) {
    return fullWidth(code) ? "\u3002" : "."
}

function quoted(code, name) {
    return quotes[code][0] + name + quotes[code][1]
}

// Sentences of one message: a blank between two, none after a full-width stop.
function sentences(code, list) {
    return list.join(fullWidth(code) ? "" : " ")
}

// The catalogue's text in the language shown; a language other than English that has none for
// it fails the test.
function translated(testCase, code, context, source, count) {
    var text = count === undefined ? qsTranslate(context, source)
                                   : qsTranslate(context, source, "", count)
    if (code !== "en")
        testCase.verify(text !== source && text !== source.replace("%n", count),
                        code + " has a translation of \"" + source + "\"")
    return text
}

// Each paragraph of a message ends with the stop of its language, once.
function checkStops(testCase, code, text) {
    var paragraphs = text.split("\n\n")
    for (var i = 0; i < paragraphs.length; ++i) {
        var p = paragraphs[i]
        testCase.verify(p.length > 1 && p.charAt(p.length - 1) === stop(code),
                        code + ": \"" + p + "\" ends with its stop")
        testCase.verify(".\u3002".indexOf(p.charAt(p.length - 2)) < 0,
                        code + ": \"" + p + "\" ends with one stop")
    }
}
