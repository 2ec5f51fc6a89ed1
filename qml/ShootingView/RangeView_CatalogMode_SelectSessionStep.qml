import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Qt.labs.platform 1.0 as Platform
import Velko 1.0
import "../shared"

// The first page of the catalogue: the stored shooters beside the practices of the current one,
// with the check marks that choose what to delete or export, and the tools that delete, import,
// export and open. The current shooter and practice are the range's, the marks the store's.
Pane {
    id: root

    property var range: null

    readonly property var selectedShooter: root.range ? root.range.catalogSelectedShooter : null

    padding: 0

    // Where the file dialogs open: the folder of the document last imported or exported, else
    // the user's documents.
    readonly property url documentFolder: app.documentFolder !== ""
            ? app.documentFolder
            : Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)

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

    function sessionText(session, target, dateTime, shotCount) {
        if (!target)
            return qsTr("Unsupported target")
        return Qt.formatDateTime(dateTime, "dd.MM.yyyy hh:mm") + " " + target.displayName + " "
                + qsTr("%n shot(s)", "", shotCount) + " " + (session ? session.comments : "")
    }

    Platform.FileDialog {
        id: importDialog
        objectName: "importDialog"
        title: qsTr("Select file(s) to import from")
        fileMode: Platform.FileDialog.OpenFiles
        folder: root.documentFolder
        nameFilters: [qsTr("Velko files (*.%1)").arg(app.storage.exportFileExtension)]
        acceptLabel: qsTr("Import")
        onAccepted: root.importFrom(importDialog.files)
    }

    Platform.FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTr("Select file to export to")
        fileMode: Platform.FileDialog.SaveFile
        folder: root.documentFolder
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
                    // In a narrow pane the heading elides; its count stays whole.
                    Label {
                        text: qsTr("Shooters")
                        font: app.style.boldFont
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                    }
                    Label {
                        objectName: "shooterCount"
                        text: root.countText(app.storage.checkedShooterCount,
                                             app.storage.shooters.count)
                        Layout.fillWidth: true
                        Layout.minimumWidth: implicitWidth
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
                        Layout.leftMargin: app.style.smallSpacing
                        tristate: false
                        enabled: !!root.selectedShooter && root.selectedShooter.sessionCount !== 0
                        checkState: root.selectedShooter ? root.selectedShooter.checkState : Qt.Unchecked
                        onClicked: {
                            if (root.selectedShooter)
                                app.storage.toggleShooterCheckState(root.selectedShooter)
                        }
                    }
                    // In a narrow pane the heading elides; its count stays whole.
                    Label {
                        text: qsTr("Practices")
                        font: app.style.boldFont
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                    }
                    Label {
                        objectName: "sessionCount"
                        text: root.selectedShooter
                              ? root.countText(root.selectedShooter.checkedSessionCount,
                                               root.selectedShooter.sessionCount)
                              : ""
                        Layout.fillWidth: true
                        Layout.minimumWidth: implicitWidth
                    }
                }

                HorizontalBar {
                    Layout.fillWidth: true
                }

                CatalogListView {
                    id: listSessions
                    objectName: "listSessions"
                    Layout.preferredWidth: 1
                    emptyText: qsTr("No items")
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
                            Label {
                                objectName: "sessionText"
                                Layout.preferredWidth: layout.width - checkbox.width - layout.spacing
                                Layout.fillWidth: true
                                // Comments are the user's own text, and imported ones anybody's.
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                                color: item.session && item.session.live ? "blue" : "black"
                                text: root.sessionText(item.session, model.targetDescriptor,
                                                       model.dateTime, model.summaryShotCount)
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
                    onClicked: importDialog.open()
                }
                Button {
                    objectName: "exportButton"
                    text: qsTr("Export")
                    enabled: !!root.range && root.range.catalogExportEnabled
                    onClicked: {
                        exportDialog.open()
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
