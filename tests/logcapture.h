#pragma once

// Collects the messages of one logging category while it lives, so that a test can check what
// the program logs and how often; the messages of other categories go on as before. One capture
// at a time.

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    explicit LogCapture(const char *category)
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        s.category = category;
        s.lines.clear();
        s.previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        State &s = state();
        qInstallMessageHandler(s.previous);
        QMutexLocker lock(&s.mutex);
        s.category.clear();
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        return s.lines;
    }
    // The lines that hold `part`.
    QStringList linesWith(const QString &part) const { return lines().filter(part); }

private:
    struct State
    {
        QMutex mutex;
        QByteArray category;
        QStringList lines;
        QtMessageHandler previous = nullptr;
    };
    static State &state()
    {
        static State s;
        return s;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        State &s = state();
        QtMessageHandler forward = nullptr;
        {
            QMutexLocker lock(&s.mutex);
            if (!s.category.isEmpty() && context.category && s.category == context.category) {
                s.lines.append(text);
                return;
            }
            forward = s.previous;
        }
        if (forward)
            forward(type, context, text);
    }
};
