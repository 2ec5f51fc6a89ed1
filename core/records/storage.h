#pragma once

#include "property.h"
#include "records/qqmlobjectlistmodel.h"
#include "records/qqmlobjectlistproxymodel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class QQmlVariantListModel;
class QSqlDatabase;
class QSqlQuery;
class Session;
class Shooter;

// The training store: one SQLite connection to a training database and the in-memory lists of
// the shooters and sessions stored in it. Opening loads every shooter and the header of every
// session; a session's traces and shots are loaded when somebody needs them (sessionFetchMore).
// Writing, check marks and deletion follow in storage_write.cpp, storage_checks.cpp and
// storage_delete.cpp. Everything runs on the GUI thread.
class Storage : public QObject
{
    Q_OBJECT

public:
    enum State : int {
        closed = 0,
        opened = 1,
        errorFileNotFound = 2,
        errorDatabaseFailure = 3,
        errorUnsupportedFormatVersion = 4
    };
    Q_ENUM(State)

private:
    VK_ENUM_PROPERTY(Storage::State, state, closed)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, shooters, nullptr)
    VK_CONSTANT_PROPERTY(QQmlObjectListProxyModelBase *, sortedShooters, nullptr)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, sessions, nullptr)
    Q_PROPERTY(QQmlVariantListModel *enumStorageState READ enumStorageState CONSTANT)
    // Recounted when read after a change; countsChanged follows once per pass of the event loop.
    Q_PROPERTY(int checkableSessionCount READ checkableSessionCount NOTIFY countsChanged)
    Q_PROPERTY(int checkedSessionCount READ checkedSessionCount NOTIFY countsChanged)
    Q_PROPERTY(int checkedShooterCount READ checkedShooterCount NOTIFY countsChanged)
    Q_PROPERTY(Qt::CheckState sessionsCheckState READ sessionsCheckState NOTIFY countsChanged)

public:
    // The schema version this program reads and writes.
    static constexpr int schemaVersion = 4;
    // Times in milliseconds since the epoch that a stored row may hold (up to the end of the
    // year 9999); anything else is damage.
    static constexpr qint64 maxStoredTimer = Q_INT64_C(253402300799999);

    explicit Storage(QObject *parent = nullptr);
    ~Storage() override;

    // Typed access to the two lists.
    QQmlObjectListModel<Shooter> *shooterList() const { return m_shooterList; }
    QQmlObjectListModel<Session> *sessionList() const { return m_sessionList; }

    // The user's main store: "storage.dat" in the application's local data folder, registered
    // as "velko".
    static QString mainStoreFileName();
    static QString mainStoreConnectionName();
    // Creates the data folder when missing and opens the main store there.
    bool openMainStore();

    // Opens (or creates) the file, brings its schema to the current version and loads the
    // shooters and sessions; true when the state is `opened`.
    bool createConnection(const QString &fileName, const QString &connectionName);
    void closeConnection();
    // Closes and forgets the connection; the state stays.
    void _closeConnection();
    QString connectionName() const { return m_connectionName; }

    bool initSchema();
    // Merge the database's rows into the lists; false on a failed query.
    bool initShooters();
    bool initSessions();
    // Loads the traces and shots of a stored session; false on any failure, which leaves the
    // session as it was before (still to be fetched, no traces).
    bool sessionFetchMore(Session *session);
    // The shooter of that name, ignoring case; with create, a new one is stored and listed.
    Shooter *getShooter(const QString &name, bool create);

    // Writes the session with its new and changed traces and shots in one transaction; a
    // session of another storage is copied as new rows. True when committed.
    bool writeSession(Session &session);
    bool writeShooter(Shooter *shooter);
    Q_INVOKABLE static QString escapedNameString(QString str);
    Q_INVOKABLE static QString escapedCommentsString(QString str);

    // Database only: purges the session stored under that uuid.
    bool deleteSession(const QString &uuid);
    // The shooter with every session stored for it; both lists are reloaded.
    bool deleteShooter(Shooter *shooter);

    QQmlVariantListModel *enumStorageState() const;

    int checkableSessionCount() const;
    int checkedSessionCount() const;
    int checkedShooterCount() const;
    Qt::CheckState sessionsCheckState() const;
    // The checkable sessions that are ticked, in list order (no recount).
    QList<Session *> checkedSessions() const;
    // The shooters whose check state is not Unchecked, in list order.
    QList<Shooter *> checkedShooters() const;
    // Asks for one deferred countsChanged; the counts are recomputed when next read.
    void _updateCounts();
    void _checkRecalcCounts() const;

    // Statements executed on this storage's connection, by their first keyword ("INSERT",
    // "PRAGMA", ...), or all of them for an empty keyword. For tests and benchmarks.
    int statementCount(const QString &keyword = QString()) const;
    void resetStatementCounts() { m_statementCounts.clear(); }

public Q_SLOTS:
    Shooter *addShooter(QString name);
    bool shooterExists(QString name);

    void setChecked(bool checked = true);
    void checkShooter(Shooter *shooter, bool checked = true);
    void toggleCheckState();
    void toggleShooterCheckState(Shooter *shooter);

    // Removes the session from the list once its rows are gone (at once when it was never
    // stored).
    bool deleteSession(Session *session);
    void deleteAll();

    bool vacuum();

Q_SIGNALS:
    void countsChanged();
    // Reports for the event log.
    void info(QString message);
    void warning(QString message);
    void error(QString message);

private:
    QSqlDatabase database() const;
    // Prepares the statement when it is not yet, binds the values in order and executes it.
    bool run(QSqlQuery &query, const QString &text, const QVariantList &values = {});
    // Executes a statement that has no values.
    bool runPlain(QSqlQuery &query, const QString &text);
    void countStatement(const QString &text);

    bool runSchemaTransaction(const QStringList &statements, int newVersion);
    bool readSchemaVersion(int &version);

    bool fetchSessionContent(Session *session);
    bool purgeSession(QSqlDatabase &db, qint64 sessionId);
    bool deleteSessionRows(const QString &uuid);
    void reloadLists();

    void _updateCountsDelayed();
    void _recalcCounts() const;
    void _cleanup();

    QQmlObjectListModel<Shooter> *m_shooterList = nullptr;
    QQmlObjectListProxyModel<Shooter> *m_sortedShooterList = nullptr;
    QQmlObjectListModel<Session> *m_sessionList = nullptr;

    // The export, import and multi-record deletion jobs keep their members here.

    QString m_connectionName;

    mutable int m_checkableSessionCount = 0;
    mutable int m_checkedSessionCount = 0;
    mutable int m_checkedShooterCount = 0;
    mutable Qt::CheckState m_sessionsCheckState = Qt::Unchecked;
    mutable bool m_countsDirty = true;
    bool m_countsUpdatePending = false;

    QHash<QString, int> m_statementCounts;
};
