import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Qt.labs.platform 1.0 as Platform
import Velko 1.0
import "../shared"
import "../style" as Style

// The first page of the catalogue: the stored shooters beside the practices of the current one,
// with the check marks that choose what to delete or export, and the tools that delete, import,
// export and open. The current shooter and practice are the range's, the marks the store's.
Pane {
    id: root

    property var range: null

    readonly property var selectedShooter: root.range ? root.range.catalogSelectedShooter : null
    // The store is still listing its practices: the lists and counts fill as they come.
    readonly property bool filling: app.storage.stateName === "opened" && !app.storage.sessionsListed

    padding: 0

    // Each opening starts where the last document was imported from or exported to, else in
    // the user's documents (told on every opening: the dialog keeps where it was cancelled).
    function openDialog(dialog) {
        dialog.folder = app.documentDialogFolder()
        dialog.open()
    }

    function rememberFolder(url) {
        var text = String(url)
        var slash = text.lastIndexOf("/")
        if (slash > 0)
            app.documentFolder = text.substring(0, slash)
    }

    // The dialogs' accepted files, one function each, so that tests can choose them.
    function exportTo(url) {
        root.rememberFolder(url)
        root.range.exportSessions(url)
    }

    function importFrom(urls) {
        if (urls.length > 0)
            root.rememberFolder(urls[0])
        for (var i = 0; i < urls.length; ++i)
            app.storage.importFile(urls[i])
    }

    // The range's choice from a row of a list; -1 (or any index outside it) chooses none.
    function chooseShooter(index) {
        root.range.catalogSelectedShooter = listShooters.model.get(index)
    }

    function chooseSession(index) {
        root.range.catalogSelectedSession = listSessions.model.get(index)
    }

    // "(checked/total)", "(total)" or nothing; the brackets are not translated.
    function countText(checked, total) {
        if (checked !== 0)
            return "(" + checked + "/" + total + ")"
        return total !== 0 ? "(" + total + ")" : ""
    }

    Platform.FileDialog {
        id: importDialog
        objectName: "importDialog"
        title: qsTr("Select file(s) to import from")
        fileMode: Platform.FileDialog.OpenFiles
        nameFilters: [qsTr("Velko files (*.%1)").arg(app.storage.exportFileExtension)]
        acceptLabel: qsTr("Import")
        onAccepted: root.importFrom(importDialog.files)
    }

    Platform.FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTr("Select file to export to")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("Velko files (*.%1)").arg(app.storage.exportFileExtension)]
        defaultSuffix: app.storage.exportFileExtension
        acceptLabel: qsTr("Export")
        onAccepted: root.exportTo(exportDialog.file)
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: app.style.spacing

            RangeView_Title {
                Layout.fillWidth: true
                range: root.range
            }

            GridLayout {
                flow: GridLayout.TopToBottom
                rows: 3
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    CheckBox {
                        id: checkboxAllSessions
                        objectName: "checkboxAllSessions"
                        // A click leaves the keys with the lists.
                        focusPolicy: Qt.TabFocus
                        Layout.leftMargin: app.style.smallSpacing
                        // Shows the store's three states, but a click steps only the way the
                        // store's toggle goes, to checked from unchecked or partial and to
                        // unchecked from checked: the box never stops on partial on its way.
                        tristate: false
                        enabled: app.storage.checkableSessionCount !== 0
                                 || app.storage.shooters.count !== 0
                        checkState: app.storage.sessionsCheckState
                        onClicked: app.storage.toggleCheckState()
                    }
                    // The heading elides only in a column narrower than it; its count stays
                    // whole and takes what is left.
                    Label {
                        id: shootersHeading
                        objectName: "shootersHeading"
                        text: qsTr("Shooters")
                        font: app.style.boldFont
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.preferredWidth: shootersHeadingWhole.wholeWidth
                        Layout.maximumWidth: shootersHeadingWhole.wholeWidth

                        Style.WholeText {
                            id: shootersHeadingWhole
                            of: shootersHeading
                        }
                    }
                    Label {
                        objectName: "shooterCount"
                        text: root.countText(app.storage.checkedShooterCount,
                                             app.storage.shooters.count)
                        Layout.fillWidth: true
                        Layout.minimumWidth: Math.ceil(implicitWidth)
                    }
                }

                HorizontalBar {
                    Layout.fillWidth: true
                }

                CatalogListView {
                    id: listShooters
                    objectName: "listShooters"
                    Layout.preferredWidth: 1
                    emptyText: qsTr("No items")
                    model: app.storage.sortedShooters
                    selected: root.selectedShooter
                    onChosen: root.chooseShooter(index)

                    delegate: ItemDelegate {
                        id: delegate

                        readonly property var shooter: model.qtObject

                        padding: app.style.smallSpacing
                        width: listShooters.width
                        highlighted: ListView.isCurrentItem
                        focusPolicy: Qt.ClickFocus
                        onClicked: listShooters.choose(index)

                        contentItem: RowLayout {
                            spacing: app.style.smallSpacing

                            CheckBox {
                                id: checkbox1
                                objectName: "shooterCheckBox"
                                tristate: false
                                focusPolicy: Qt.NoFocus
                                checkState: delegate.shooter ? delegate.shooter.checkState : Qt.Unchecked
                                onClicked: app.storage.toggleShooterCheckState(delegate.shooter)
                            }
                            Text {
                                objectName: "shooterText"
                                // The row's width, not the name's: the row's own size must not
                                // follow the name as it elides (a binding loop at a new font).
                                Layout.preferredWidth: delegate.availableWidth - checkbox1.width
                                                       - parent.spacing
                                Layout.fillWidth: true
                                font: app.style.font
                                elide: Text.ElideRight
                                // A name is whatever the user typed or a document brought.
                                textFormat: Text.PlainText
                                // A row on its way out has neither a name nor a shooter.
                                text: {
                                    var name = model.name !== undefined ? model.name : ""
                                    var shooter = delegate.shooter
                                    if (!shooter)
                                        return name
                                    return name + " (" + (shooter.checkedSessionCount !== 0
                                                          ? shooter.checkedSessionCount + "/" : "")
                                            + shooter.sessionCount + ")"
                                }
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    CheckBox {
                        id: checkboxShooterSessions
                        objectName: "checkboxShooterSessions"
                        // A click leaves the keys with the lists.
                        focusPolicy: Qt.TabFocus
                        Layout.leftMargin: app.style.smallSpacing
                        tristate: false
                        enabled: !!root.selectedShooter && root.selectedShooter.sessionCount !== 0
                        checkState: root.selectedShooter ? root.selectedShooter.checkState : Qt.Unchecked
                        onClicked: {
                            if (root.selectedShooter)
                                app.storage.toggleShooterCheckState(root.selectedShooter)
                        }
                    }
                    // The heading elides only in a column narrower than it; its count stays
                    // whole and takes what is left.
                    Label {
                        id: practicesHeading
                        objectName: "practicesHeading"
                        text: qsTr("Practices")
                        font: app.style.boldFont
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.preferredWidth: practicesHeadingWhole.wholeWidth
                        Layout.maximumWidth: practicesHeadingWhole.wholeWidth

                        Style.WholeText {
                            id: practicesHeadingWhole
                            of: practicesHeading
                        }
                    }
                    Label {
                        objectName: "sessionCount"
                        text: root.selectedShooter
                              ? root.countText(root.selectedShooter.checkedSessionCount,
                                               root.selectedShooter.sessionCount)
                              : ""
                        Layout.fillWidth: true
                        Layout.minimumWidth: Math.ceil(implicitWidth)
                        // Clear of the pane's edge when it ends the row.
                        Layout.rightMargin: sessionsFilling.visible ? 0 : app.style.smallSpacing
                    }
                    // Takes its room only while the list fills, and gives it back to the heading.
                    BusyIndicator {
                        id: sessionsFilling
                        objectName: "sessionsFilling"
                        running: root.filling
                        visible: running
                        padding: 0
                        Layout.rightMargin: app.style.smallSpacing
                    }
                }

                HorizontalBar {
                    Layout.fillWidth: true
                }

                CatalogListView {
                    id: listSessions
                    objectName: "listSessions"
                    Layout.preferredWidth: 1
                    emptyText: root.filling ? qsTr("Listing practices…") : qsTr("No items")
                    model: root.range ? root.range.catalogSessions : null
                    selected: root.range ? root.range.catalogSelectedSession : null
                    onChosen: root.chooseSession(index)

                    delegate: ItemDelegate {
                        id: item

                        readonly property var session: model.qtObject

                        padding: app.style.smallSpacing
                        width: listSessions.width
                        highlighted: ListView.isCurrentItem
                        focusPolicy: Qt.ClickFocus
                        onClicked: listSessions.choose(index)

                        contentItem: RowLayout {
                            id: layout
                            spacing: app.style.smallSpacing

                            CheckBox {
                                id: checkbox
                                objectName: "sessionCheckBox"
                                focusPolicy: Qt.NoFocus
                                checked: !!item.session && item.session.checked
                                onToggled: {
                                    if (item.session)
                                        item.session.checked = checked
                                }
                            }
                            // The date, the target and the shot count, then the comments: the
                            // three in one line where it has room for the date and the count
                            // whole beside a part of the name; else the date and the count above
                            // the name; else each on a line of its own. The target's name elides
                            // first. A session whose target is unknown reads "Unsupported target".
                            ColumnLayout {
                                id: texts

                                readonly property var target: model.targetDescriptor
                                readonly property color color: item.session && item.session.live
                                                               ? "blue" : "black"
                                readonly property string comments: item.session && texts.target
                                                                   ? item.session.comments : ""

                                // The row's width beside the box, not that of the texts: the
                                // row's own size must not follow a text as it elides.
                                Layout.preferredWidth: details.room
                                Layout.fillWidth: true
                                spacing: 0

                                GridLayout {
                                    id: details

                                    // The row's width beside the box, as the row hands it out
                                    // (not this layout's own width, which its lines decide).
                                    readonly property real room: item.availableWidth
                                                                 - checkbox.implicitWidth - layout.spacing
                                    readonly property real dateAndCount: dateWhole.wholeWidth
                                        + columnSpacing + countWhole.wholeWidth
                                    // 1: one line; 2: the date and the count, then the name;
                                    // 3: one below the other.
                                    readonly property int lines: room >= dateAndCount + columnSpacing
                                                                 + 4 * app.style.gridUnit ? 1
                                                               : room >= dateAndCount ? 2 : 3

                                    Layout.fillWidth: true
                                    columnSpacing: app.style.smallSpacing
                                    rowSpacing: 0

                                    Label {
                                        id: dateLabel
                                        objectName: "sessionDate"
                                        visible: !!texts.target
                                        text: texts.target
                                              ? Qt.formatDateTime(model.dateTime, "dd.MM.yyyy hh:mm") : ""
                                        color: texts.color
                                        elide: Text.ElideRight
                                        Layout.row: 0
                                        Layout.column: 0
                                        Layout.fillWidth: details.lines === 3
                                        Layout.minimumWidth: details.lines < 3 ? dateWhole.wholeWidth : 0
                                        Layout.preferredWidth: dateWhole.wholeWidth
                                        Layout.maximumWidth: dateWhole.wholeWidth

                                        Style.WholeText {
                                            id: dateWhole
                                            of: dateLabel
                                        }
                                    }
                                    Label {
                                        id: targetLabel
                                        objectName: "sessionTarget"
                                        text: texts.target ? texts.target.displayName
                                                           : qsTr("Unsupported target")
                                        // Names of imported targets are anybody's.
                                        textFormat: Text.PlainText
                                        color: texts.color
                                        elide: Text.ElideRight
                                        Layout.row: details.lines === 1 || !texts.target ? 0 : 1
                                        Layout.column: details.lines === 1 && texts.target ? 1 : 0
                                        Layout.columnSpan: details.lines === 2 ? 2 : 1
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: targetWhole.wholeWidth
                                        Layout.maximumWidth: targetWhole.wholeWidth

                                        Style.WholeText {
                                            id: targetWhole
                                            of: targetLabel
                                        }
                                    }
                                    Label {
                                        id: countLabel
                                        objectName: "sessionShots"
                                        visible: !!texts.target
                                        text: qsTr("%n shot(s)", "", model.summaryShotCount)
                                        color: texts.color
                                        elide: Text.ElideRight
                                        Layout.row: details.lines === 3 ? 2 : 0
                                        Layout.column: details.lines === 1 ? 2 : details.lines === 2 ? 1 : 0
                                        Layout.fillWidth: true
                                        Layout.minimumWidth: details.lines < 3 ? countWhole.wholeWidth : 0
                                        Layout.preferredWidth: countWhole.wholeWidth

                                        Style.WholeText {
                                            id: countWhole
                                            of: countLabel
                                        }
                                    }
                                }
                                Label {
                                    objectName: "sessionComments"
                                    visible: text !== ""
                                    Layout.fillWidth: true
                                    // Comments are the user's own text, and imported ones anybody's.
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    color: texts.color
                                    text: texts.comments
                                }
                            }
                        }
                    }
                }
            }

            HorizontalBar {
                Layout.fillWidth: true
            }

            RangeView_Footer {
                Layout.fillWidth: true
                range: root.range

                Button {
                    objectName: "backButton"
                    text: qsTr("Back")
                    onClicked: root.range.gotoHome()
                }
                ButtonWithConfirmPopup {
                    objectName: "deleteButton"
                    text: qsTr("Delete")
                    message: qsTr("Are you sure you want to permanently delete selected item(s)?")
                    acceptText: qsTr("Delete")
                    enabled: !!root.range && root.range.catalogDeleteEnabled
                    onAccepted: root.range.catalogDeleteSelection()
                }
                Button {
                    objectName: "importButton"
                    text: qsTr("Import")
                    onClicked: root.openDialog(importDialog)
                }
                Button {
                    objectName: "exportButton"
                    text: qsTr("Export")
                    enabled: !!root.range && root.range.catalogExportEnabled
                    onClicked: {
                        root.openDialog(exportDialog)
                        // A name for the document made from the checked sessions, in the folder
                        // where the dialog opened (a dialog takes a name once it is shown).
                        exportDialog.currentFile = String(exportDialog.folder) + "/"
                                + encodeURIComponent(app.storage.exportFileName())
                    }
                }
                Button {
                    objectName: "openButton"
                    text: qsTr("Open")
                    enabled: !!root.range && !!root.range.catalogSelectedSession
                             && root.range.catalogSelectedSession.summaryShotCount !== 0
                    onClicked: root.range.gotoSessionViewStep()
                }
            }
        }
    }
}
