#pragma once

#include <QObject>

// Keeps the keys with the main window across Qt's widget dialogs (file, colour and print
// dialogs), for the whole application once installed:
// - a dialog window that goes away takes its widget pop-ups with it: the completer of a file
//   dialog's name field stays open when Return takes the typed name, and would hold the keys
//   and the next click above the main window;
// - a Qt Quick window that gets the focus back from such a pop-up hands it to its content: Qt
//   Quick ignores focus that comes from a pop-up, which is right only where the window never
//   lost it to the pop-up, and here it had lost it to the dialog.
class DialogFocusGuard : public QObject
{
    Q_OBJECT

public:
    explicit DialogFocusGuard(QObject *parent = nullptr);

    // On the running QApplication (only there are dialogs widgets); false without one.
    bool install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
