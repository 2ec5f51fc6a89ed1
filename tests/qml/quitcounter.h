#pragma once

#include <QObject>

// Stands in for the application object ("qApp") in the Qt Quick tests: a quit request is counted
// instead of ending the run. (Qt.quit() cannot be counted: it ends each test file's run.)
class QuitCounter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int quitRequests READ quitRequests NOTIFY quitRequestsChanged)

public:
    using QObject::QObject;

    int quitRequests() const { return m_quitRequests; }

public Q_SLOTS:
    void quit()
    {
        ++m_quitRequests;
        emit quitRequestsChanged();
    }
    void resetQuitRequests()
    {
        m_quitRequests = 0;
        emit quitRequestsChanged();
    }

Q_SIGNALS:
    void quitRequestsChanged();

private:
    int m_quitRequests = 0;
};
