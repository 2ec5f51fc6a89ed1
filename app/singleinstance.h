#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

// One running program per user. The first start holds a lock file in the user's runtime folder
// and listens on a local socket beside it; a later start finds the lock held, tells the first
// through the socket to come forward and ends. A lock left by a crashed program is taken over:
// the lock file names the process that holds it, and a process that is gone holds nothing.
//
// The runtime folder is the user's own (owner only, as the platform makes it), so only the same
// user reaches the socket; what arrives there is never more than a request to come forward.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // What a start found.
    enum Role : int {
        Primary = 0,   // this is the running program
        Secondary = 1, // another one runs and was told to come forward
        Unguarded = 2, // no usable runtime folder or lock: the program runs without a guard
    };
    Q_ENUM(Role)

    // `folder` empty: the user's runtime folder.
    explicit SingleInstance(const QString &folder = QString(),
                            const QString &name = QStringLiteral("velko-tarno"),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to the program that holds it. Call once, with an
    // application object.
    Role claim();
    Role role() const { return m_role; }

    QString lockFilePath() const;
    QString serverPath() const;

    // How long a later start keeps trying to reach a first one that is still starting.
    static constexpr int handOverPatience = 800; // ms
    // The request a later start sends.
    static const QByteArray raiseRequest;

Q_SIGNALS:
    // Another start of the program asked this one to come forward.
    void instanceStarted();

private:
    void onNewConnection();
    void readRequest(QLocalSocket *socket);
    bool notifyPrimary();

    QString m_folder;
    QString m_name;
    Role m_role = Unguarded;
    std::unique_ptr<QLockFile> m_lock;
    QPointer<QLocalServer> m_server;
};
