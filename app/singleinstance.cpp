#include "singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcInstance, "ad.instance", QtWarningMsg)

const QByteArray SingleInstance::raiseRequest = QByteArrayLiteral("raise\n");

namespace {
// A connection that sends nothing is dropped after this long.
constexpr int requestTimeout = 2000; // ms
// How long a start waits for a lock that another start is taking at the same moment.
constexpr int lockWait = 100; // ms

// Only the user may create files there: anybody else could plant a lock or a socket.
bool isPrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
#ifdef Q_OS_UNIX
    if (info.ownerId() != uint(geteuid()))
        return false;
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return false;
#endif
    return true;
}
} // namespace

SingleInstance::SingleInstance(const QString &folder, const QString &name, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_name(name)
{}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

QString SingleInstance::lockFilePath() const
{
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(m_name + QStringLiteral(".lock"));
}

QString SingleInstance::serverPath() const
{
    return m_folder.isEmpty() ? QString()
                              : QDir(m_folder).filePath(m_name + QStringLiteral(".socket"));
}

SingleInstance::Role SingleInstance::claim()
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_folder.isEmpty() || !isPrivateFolder(m_folder)) {
        qCWarning(lcInstance, "no private runtime folder: the program runs without a guard");
        m_role = Unguarded;
        return m_role;
    }

    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // A lock is stale only when the process it names is gone, never by its age: a program may
    // run for weeks.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(lockWait)) {
        if (m_lock->error() != QLockFile::LockFailedError) {
            qCWarning(lcInstance, "cannot write the lock file: the program runs without a guard");
            m_role = Unguarded;
            return m_role;
        }
        if (!notifyPrimary())
            qCWarning(lcInstance, "the running program did not answer");
        m_role = Secondary;
        return m_role;
    }

    m_role = Primary;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed program; the lock says that nobody listens there.
    QLocalServer::removeServer(serverPath());
    if (!m_server->listen(serverPath())) {
        qCWarning(lcInstance, "cannot listen for later starts: %s",
                  qPrintable(m_server->errorString()));
        return m_role;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    qCInfo(lcInstance, "listening for later starts");
    return m_role;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(requestTimeout, socket, [socket] { socket->abort(); });
        // The request may have arrived with the connection.
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < raiseRequest.size())
        return;
    const QByteArray request = socket->read(raiseRequest.size());
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (request == raiseRequest)
        emit instanceStarted();
}

bool SingleInstance::notifyPrimary()
{
    // The first start may hold the lock and not listen yet: try again for a short while.
    const QDeadlineTimer deadline(handOverPatience);
    do {
        QLocalSocket socket;
        socket.connectToServer(serverPath());
        if (socket.waitForConnected(100)) {
            socket.write(raiseRequest);
            const bool sent = socket.waitForBytesWritten(100);
            socket.disconnectFromServer();
            if (sent)
                return true;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}
