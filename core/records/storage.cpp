/*
 * Owns one named SQLite connection and the shooter and session lists that go with it. Opening
 * closes any earlier connection, then prepares the schema, the shooters and the sessions in that
 * order, and gives the connection up if a step fails. The connection name doubles as the sign that
 * there is a database: it is set on opening and cleared on closing. The run helpers tally
 * statements by their first word.
 */
#include "records/storage.h"

#include "records/qqmlvariantlistmodel.h"
#include "records/session.h"
#include "records/shooter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSt, "st", QtWarningMsg)

Storage::Storage(QObject *parent)
    : QObject(parent)
{
    m_shooterList = new QQmlObjectListModel<Shooter>(
        this, QByteArrayLiteral("name"), QByteArrayLiteral("name"), {QByteArrayLiteral("name")});
    m_shooters = m_shooterList;
    m_sortedShooterList = new QQmlObjectListProxyModel<Shooter>(this);
    m_sortedShooters = m_sortedShooterList;
    m_sessionList = new QQmlObjectListModel<Session>(
        this, QByteArrayLiteral("uuid"), QByteArrayLiteral("uuid"),
        {QByteArrayLiteral("shooter"), QByteArrayLiteral("dateTime"), QByteArrayLiteral("timer"),
         QByteArrayLiteral("summaryShotCount"), QByteArrayLiteral("targetDescriptor")});
    m_sessions = m_sessionList;

    // The job members (export, import, multi-record deletion) are set up here.

    m_sortedShooterList->setSourceModel(m_shooterList);
    m_sortedShooterList->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sortedShooterList->sort(0, Qt::AscendingOrder);

    connect(m_sessionList, &QQmlObjectListModelBase::countChanged, this, &Storage::_updateCounts);
    connect(m_shooterList, &QQmlObjectListModelBase::countChanged, this, &Storage::_updateCounts);
}

Storage::~Storage()
{
    // Runs before the connection is closed, so the cleanup can still reach the database.
    _cleanup();
    closeConnection();
}

QString Storage::mainStoreFileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("storage.dat"));
}

QString Storage::mainStoreConnectionName()
{
    return QStringLiteral("velko");
}

bool Storage::openMainStore()
{
    // SQLite creates a missing file but not a missing directory. A failure here shows up when the
    // database is opened.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return createConnection(mainStoreFileName(), mainStoreConnectionName());
}

bool Storage::createConnection(const QString &fileName, const QString &connectionName)
{
    _closeConnection();
    m_connectionName = connectionName;
    bool isOpen = false;
    {
        // The handle lives in a block of its own because removeDatabase, called by
        // _closeConnection on failure, needs every handle to the connection gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(fileName);
        isOpen = db.open();
    }
    if (!isOpen) {
        _closeConnection();
        // Any failure to open ends in this state, whatever its cause.
        set_state(errorFileNotFound);
        return false;
    }
    if (initSchema() && initShooters() && initSessions()) {
        set_state(opened);
        return true;
    }
    _closeConnection();
    return false;
}

void Storage::_closeConnection()
{
    // An empty name means nothing is open, so closing twice does no harm.
    if (m_connectionName.isEmpty())
        return;
    {
        // The false keeps Qt from opening a closed connection just to close it again.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    // From here on database() returns an invalid handle instead of looking up the removed name.
    m_connectionName.clear();
}

void Storage::closeConnection()
{
    _closeConnection();
    set_state(closed);
}

// Never the default connection: without a name of its own the storage has no database.
QSqlDatabase Storage::database() const
{
    if (m_connectionName.isEmpty())
        return QSqlDatabase();
    // The true lets Qt open the connection again if it exists but is not open.
    return QSqlDatabase::database(m_connectionName, true);
}

void Storage::countStatement(const QString &text)
{
    // The keyword is the text up to the first space, in upper case and without a closing
    // semicolon: "commit;" counts as COMMIT and "begin transaction" as BEGIN.
    const QString keyword = text.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    ++m_statementCounts[keyword.endsWith(QLatin1Char(';')) ? keyword.chopped(1) : keyword];
}

int Storage::statementCount(const QString &keyword) const
{
    // The lookup ignores case, and a keyword that was never run gives 0. An empty keyword asks for
    // the total.
    if (!keyword.isEmpty())
        return m_statementCounts.value(keyword.toUpper());
    int total = 0;
    for (const int count : m_statementCounts)
        total += count;
    return total;
}

bool Storage::run(QSqlQuery &query, const QString &text, const QVariantList &values)
{
    // A query that already holds this text is not prepared again, so a loop over many records can
    // pass the same query and only bind new values.
    if (query.lastQuery() != text && !query.prepare(text))
        return false;
    int position = 0;
    // Values are bound by position from 0, so they must come in the order of the placeholders.
    for (const QVariant &value : values)
        query.bindValue(position++, value);
    // Counted before execution, so a statement that fails to execute counts too, while one that
    // fails to prepare does not.
    countStatement(text);
    return query.exec();
}

bool Storage::runPlain(QSqlQuery &query, const QString &text)
{
    countStatement(text);
    return query.exec(text);
}

Shooter *Storage::getShooter(const QString &name, bool create)
{
    // Both the search and the stored name use the cleaned form. A name with nothing left after
    // cleaning gives null, even when create is set.
    const QString cleaned = escapedNameString(name);
    if (cleaned.isEmpty())
        return nullptr;
    for (Shooter *shooter : m_shooterList->items()) {
        // Names differing only in case are the same shooter, and the spelling stored first stays:
        // asking for "ANNA" returns an existing "Anna".
        if (shooter && QString::compare(shooter->name(), cleaned, Qt::CaseInsensitive) == 0)
            return shooter;
    }
    if (!create)
        return nullptr;
    auto *shooter = new Shooter(this, nullptr);
    shooter->set_name(cleaned);
    // Written before it joins the list, so a shooter that could not be stored never appears there.
    if (!writeShooter(shooter)) {
        delete shooter;
        return nullptr;
    }
    m_shooterList->append(shooter);
    return shooter;
}

Shooter *Storage::addShooter(QString name)
{
    // Returns the existing shooter when the name is already known, and null when the name is empty
    // after cleaning or the write fails.
    return getShooter(name, true);
}

bool Storage::shooterExists(QString name)
{
    return getShooter(name, false) != nullptr;
}

// One model for every storage, built on the first read.
QQmlVariantListModel *Storage::enumStorageState() const
{
    // The QPointer turns null when the model is destroyed, so a later read builds a new one
    // instead of returning a dangling pointer.
    static QPointer<QQmlVariantListModel> model;
    if (!model)
        model = QQmlVariantListModel::fromEnum(QMetaEnum::fromType<Storage::State>(),
                                               QCoreApplication::instance());
    return model.data();
}

#include "moc_storage.cpp"
