/*
 * Watches the events of the whole application and acts on two of them: a dialog being hidden and a
 * Qt Quick window gaining focus from a pop-up. It only adds its own steps and passes each event
 * on.
 */
#include "dialogfocusguard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QQuickItem>
#include <QQuickWindow>

DialogFocusGuard::DialogFocusGuard(QObject *parent)
    : QObject(parent)
{}

bool DialogFocusGuard::install()
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application)
        return false;
    // A filter on the application object sees events before the objects they are meant for.
    application->installEventFilter(this);
    return true;
}

bool DialogFocusGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
        if (qobject_cast<QDialog *>(watched)) {
            // A pop-up closes when the user clicks outside it, so one still open is the
            // dialog's. Each close takes it off the list of open pop-ups.
            for (QWidget *popup = QApplication::activePopupWidget(); popup;
                 popup = QApplication::activePopupWidget()) {
                // A widget may refuse to close and would then stay the active pop-up, so the loop
                // has to end here.
                if (!popup->close())
                    break;
            }
        }
        break;
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason) {
            if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
                QQuickItem *content = window->contentItem();
                // Content that already has the focus is left alone.
                if (content && !content->hasFocus())
                    content->setFocus(true);
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
