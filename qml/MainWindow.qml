import QtQuick 2.9
import QtQuick.Window 2.2
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import Velko 1.0
import "shared"

// The one top-level window: the header with the mode buttons, the page of the current mode, the
// shortcuts, the quit question, the storage jobs' pop-ups and, in the fatal state, the message
// page alone. Everything it shows lives in the application object.
ApplicationWindow {
    id: appWindow
    objectName: "appWindow"

    property var confirmQuitPopup
    readonly property Component confirmQuitPopupComponent: ConfirmPopup {
        objectName: "confirmQuitPopup"
        message: qsTr("Are you sure you want to quit application?")
        onAccepted: qApp.quit()
    }
    readonly property Component headerComponent: ToolBar {
        objectName: "headerToolBar"

        RowLayout {
            anchors.left: parent.left
            anchors.leftMargin: app.style.smallSpacing
            anchors.right: parent.right
            spacing: 0

            Icon {
                source: "qrc:/images/velko_logo_48px.svg"
            }
            Item {
                width: app.style.smallSpacing
                height: 1
            }
            Repeater {
                model: app.enumAppDataMode
                ToolButton {
                    objectName: "modeButton" + modelData.key
                    text: modeTitle(modelData.value)
                    autoExclusive: true
                    checkable: true
                    // A click leaves the keys with the page, which a new mode's page takes.
                    focusPolicy: Qt.TabFocus
                    checked: app.mode === modelData.value
                    onClicked: app.mode = modelData.value
                }
            }
            Item {
                Layout.fillWidth: true
            }
            ImageToolButton {
                id: attentionButton
                objectName: "attentionButton"
                source: "qrc:/images/ic_report_48px.svg"
                text: qsTr("Your attention needed")
                visible: app.attentionNeeded
                focusPolicy: Qt.TabFocus
                onClicked: app.gotoDiagnistics()

                SequentialAnimation {
                    running: attentionButton.visible
                    loops: Animation.Infinite
                    NumberAnimation {
                        target: attentionButton
                        property: "opacity"
                        from: 1
                        to: 0
                        duration: 500
                        easing.type: Easing.InOutQuad
                    }
                    NumberAnimation {
                        target: attentionButton
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: 500
                        easing.type: Easing.InOutQuad
                    }
                }
            }
            ImageToolButton {
                id: fullScreenButton
                objectName: "fullScreenButton"

                property bool isFullScreen: appWindow.visibility === Window.FullScreen

                source: isFullScreen ? "qrc:/images/ic_fullscreen_exit_48px.svg"
                                     : "qrc:/images/ic_fullscreen_48px.svg"
                text: isFullScreen ? qsTr("Leave the full screen mode")
                                   : qsTr("Display the window in full screen")
                autoRepeat: false
                focusPolicy: Qt.TabFocus
                onClicked: appWindow.visibility = appWindow.visibility === Window.FullScreen
                           ? Window.Windowed : Window.FullScreen
            }
        }
    }

    function modeTitle(mode) {
        if (App.ShootingViewMode !== undefined && mode === App.ShootingViewMode)
            return qsTr("Shooting")
        if (App.SettingsEditorMode !== undefined && mode === App.SettingsEditorMode)
            return qsTr("Preferences")
        if (App.AboutMode !== undefined && mode === App.AboutMode)
            return qsTr("About")
        console.assert(false, "unknown mode " + mode)
        return mode
    }

    function modePage(mode) {
        return "qrc:/qml/" + app.enumAppDataMode.get(mode).key + ".qml"
    }

    readonly property string messagePage: "qrc:/qml/ShowMessageAndQuit.qml"

    title: app.applicationDisplayName
    // The first start's size; the application object restores the stored geometry afterwards.
    width: 1024
    height: 768
    minimumWidth: 640
    minimumHeight: 480
    color: app.style.colors.windowBackground
    visible: true
    font: app.style.font
    header: loader

    onClosing: {
        if (!app.confirmQuit)
            return
        // In the fatal state the window closes without a question.
        if (app.showMessageAndQuit)
            return
        close.accepted = false
        if (!confirmQuitPopup)
            confirmQuitPopup = confirmQuitPopupComponent.createObject(appWindow.contentItem)
        confirmQuitPopup.open()
    }

    // Every change of size or visibility within one pass of the event loop gives one new frame.
    onVisibilityChanged: timerUpdate.start()
    onWidthChanged: timerUpdate.start()
    onHeightChanged: timerUpdate.start()

    Component.onCompleted: app.window = appWindow

    Timer {
        id: timerUpdate
        interval: 0
        repeat: false
        onTriggered: appWindow.update()
    }

    Connections {
        target: app.translations
        function onCurrentIndexChanged() {
            appWindow.locale = Qt.locale()
        }
    }

    // The next close request asks in the new language.
    Connections {
        target: app.translations
        function onCurrentIndexChanged() {
            if (appWindow.confirmQuitPopup)
                appWindow.confirmQuitPopup.destroy()
            appWindow.confirmQuitPopup = undefined
        }
    }

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: appWindow.close()
    }
    Shortcut {
        sequence: "Ctrl+Tab"
        onActivated: app.nextMode()
    }
    Shortcut {
        sequence: "Ctrl+Shift+Tab"
        onActivated: app.prevMode()
    }

    Loader {
        id: loader
        objectName: "headerLoader"
        sourceComponent: app.showMessageAndQuit ? undefined : headerComponent

        // The mode titles and tool tips are built anew in the new language.
        Connections {
            target: app.translations
            function onCurrentIndexChanged() {
                loader.sourceComponent = undefined
                if (!app.showMessageAndQuit)
                    loader.sourceComponent = appWindow.headerComponent
            }
        }
        // The header goes for good: the message page takes the whole window.
        Connections {
            target: app
            function onShowMessageAndQuitChanged() {
                loader.sourceComponent = undefined
                loader.active = false
                loader.height = 0
            }
        }
    }

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        // The page's own keys work from the start: the stack is a focus scope of its own.
        focus: true
        padding: 0
        // A window made after the fatal state began shows the message at once.
        initialItem: app.showMessageAndQuit ? appWindow.messagePage : appWindow.modePage(app.mode)
        replaceEnter: null
        replaceExit: null

        Connections {
            target: app
            function onModeChanged(mode) {
                if (!app.showMessageAndQuit)
                    stack.replace(appWindow.modePage(mode))
            }
        }
        // Every text of the page is translated anew.
        Connections {
            target: app.translations
            function onCurrentIndexChanged() {
                if (!app.showMessageAndQuit)
                    stack.replace(appWindow.modePage(app.mode))
            }
        }
        Connections {
            target: app
            function onShowMessageAndQuitChanged() {
                stack.replace(appWindow.messagePage)
            }
        }
    }

    Popup {
        id: jobProgressPopup
        objectName: "jobProgressPopup"

        // A long path wraps within the window, with a margin around the pop-up.
        property int maximumLabelWidth: parent ? parent.width - 2 * padding
                                                 - 2 * app.style.largeSpacing : 0

        visible: app.storage ? app.storage.jobInProgress : false
        modal: true
        closePolicy: Popup.CloseOnEscape
        focus: true
        padding: app.style.largeSpacing
        // The width of each job's text anew (see the message pop-up below).
        width: implicitWidth
        x: parent ? (parent.width - width) * 0.5 : 0
        y: parent ? (parent.height - height) * 0.5 : 0

        // Escape ends the job like Cancel; a pop-up closed because the job ended cancels nothing.
        onClosed: {
            if (app.storage && app.storage.jobInProgress)
                app.storage.jobCancel()
        }

        ColumnLayout {
            spacing: app.style.spacing

            Label {
                objectName: "jobLabel"
                Layout.minimumWidth: 15 * app.style.gridUnit
                Layout.maximumWidth: jobProgressPopup.maximumLabelWidth
                // Between words, and inside a path longer than a line: the path shows whole.
                wrapMode: Text.Wrap
                // The path is the user's own.
                textFormat: Text.PlainText
                text: {
                    var storage = app.storage
                    if (!storage)
                        return ""
                    if (storage.jobDeletionInProgress)
                        return qsTr("Deleting...")
                    // The path with the quotes of the language, as in the program's sentences.
                    var path = qsTranslate("FileNameText", "“%1”",
                        "a file name or path set apart within a sentence, with the quotes of the language")
                        .arg(storage.jobPath)
                    if (storage.jobImportInProgress)
                        return qsTr("Importing %1").arg(path)
                    if (storage.jobExportInProgress)
                        return qsTr("Exporting to %1").arg(path)
                    return storage.jobPath
                }
            }
            ProgressBar {
                objectName: "jobProgressBar"
                Layout.fillWidth: true
                value: app.storage ? app.storage.jobProgress : 0
            }
            Button {
                objectName: "jobCancelButton"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                text: qsTr("Cancel")
                onClicked: app.storage.jobCancel()
            }
        }
    }

    // What became of the practices that could not be saved in an earlier run: restored, or
    // where their document waits. Its button has the keys; they go back to the page it covered.
    Popup {
        id: recoveryPopup
        objectName: "recoveryPopup"

        property int maximumLabelWidth: parent ? parent.width - 2 * padding : 0

        modal: true
        focus: true
        padding: app.style.largeSpacing
        x: parent ? (parent.width - width) * 0.5 : 0
        y: parent ? (parent.height - height) * 0.5 : 0
        visible: app.recoveryMessage !== ""
        onClosed: app.dismissRecoveryMessage()

        ColumnLayout {
            spacing: app.style.spacing

            Label {
                objectName: "recoveryLabel"
                Layout.minimumWidth: 15 * app.style.gridUnit
                // Lines that the eye can follow, however wide the window.
                Layout.maximumWidth: Math.min(recoveryPopup.maximumLabelWidth,
                                              40 * app.style.gridUnit)
                wrapMode: Text.WordWrap
                // The messages name the user's files.
                textFormat: Text.PlainText
                text: app.recoveryMessage
            }
            Button {
                objectName: "recoveryButton"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                text: qsTr("OK")
                focus: true
                onClicked: recoveryPopup.close()
                Keys.onReturnPressed: recoveryPopup.close()
                Keys.onEnterPressed: recoveryPopup.close()
            }
        }
    }

    // The quit writes the practices; the window cannot answer meanwhile, and says why.
    Rectangle {
        objectName: "savingOverlay"
        parent: appWindow.overlay
        anchors.fill: parent
        z: 1000
        visible: app.saving
        color: Qt.rgba(app.style.colors.windowBackground.r, app.style.colors.windowBackground.g,
                       app.style.colors.windowBackground.b, 0.8)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
        }
        Rectangle {
            anchors.centerIn: parent
            width: savingLabel.implicitWidth + 4 * app.style.largeSpacing
            height: savingLabel.implicitHeight + 2 * app.style.largeSpacing
            color: app.style.colors.windowBackground
            border.color: app.style.colors.windowText

            LargeLabel {
                id: savingLabel
                objectName: "savingLabel"
                anchors.centerIn: parent
                text: qsTr("Saving the practice...")
                color: app.style.colors.windowText
            }
        }
    }

    Popup {
        id: jobConfirmPopup
        objectName: "jobConfirmPopup"

        // A long message wraps within the window, with the progress pop-up's margin around it.
        property int maximumLabelWidth: parent ? parent.width - 2 * padding
                                                 - 2 * app.style.largeSpacing : 0
        property alias text: jobLabel.text

        modal: true
        focus: true
        padding: app.style.largeSpacing
        // Bound, it takes the width of each message anew: left to itself, the pop-up kept the
        // width of an earlier message.
        width: implicitWidth
        x: parent ? (parent.width - width) * 0.5 : 0
        y: parent ? (parent.height - height) * 0.5 : 0

        ColumnLayout {
            spacing: app.style.spacing

            Label {
                id: jobLabel
                objectName: "jobConfirmLabel"
                Layout.minimumWidth: 15 * app.style.gridUnit
                Layout.maximumWidth: jobConfirmPopup.maximumLabelWidth
                // Between words, and inside a path longer than a line.
                wrapMode: Text.Wrap
                // The store's messages name the user's files.
                textFormat: Text.PlainText
            }
            Button {
                objectName: "jobConfirmButton"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
                text: qsTr("OK")
                focus: true
                onClicked: jobConfirmPopup.close()
                Keys.onReturnPressed: jobConfirmPopup.close()
                Keys.onEnterPressed: jobConfirmPopup.close()
            }
        }

        Connections {
            target: app.storage
            function onConfirm(message) {
                jobConfirmPopup.text = message
                jobConfirmPopup.open()
            }
        }
    }
}
