.pragma library

// Links shown in texts open in the system's browser only when the user clicks them (the pages
// call this from linkActivated alone), and only web addresses: a message may carry text from a
// file or a sensor, and any other scheme could start a program or open a local file.
function isWebLink(link) {
    return /^https?:\/\/[^\s]+$/i.test(String(link))
}

// True when the link was handed to the browser.
function open(link) {
    if (!isWebLink(link))
        return false
    Qt.openUrlExternally(link)
    return true
}
