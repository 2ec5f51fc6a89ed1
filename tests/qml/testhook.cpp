#include "testhook.h"

#include "appdata.h"
#include "apptranslations.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>

#include <cmath>
#include <limits>

namespace {
QtMessageHandler previousHandler = nullptr;
QList<QPair<QtMsgType, QString>> loggedMessages;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message printed while passing one on is not recorded twice.
    static thread_local bool inside = false;
    if (inside)
        return;
    inside = true;
    loggedMessages.append({type, message});
    if (previousHandler)
        previousHandler(type, context, message);
    inside = false;
}

void recordMessages();

QStringList takeRecorded(bool warningsOnly)
{
    recordMessages();
    QStringList messages;
    for (const auto &entry : qAsConst(loggedMessages)) {
        if (!warningsOnly || (entry.first != QtDebugMsg && entry.first != QtInfoMsg))
            messages.append(entry.second);
    }
    loggedMessages.clear();
    return messages;
}

// QtTest installs its own handler when a test run starts: ours goes in front of it on use.
void recordMessages()
{
    const QtMessageHandler current = qInstallMessageHandler(recordMessage);
    if (current != recordMessage)
        previousHandler = current;
}
} // namespace

TestHook::TestHook(AppData *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{}

TestHook::~TestHook()
{
    if (previousHandler)
        qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    loggedMessages.clear();
}

QStringList TestHook::takeMessages()
{
    return takeRecorded(false);
}

QStringList TestHook::takeWarnings()
{
    return takeRecorded(true);
}

QStringList TestHook::files(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString TestHook::outputFolder() const
{
    const QString folder = qEnvironmentVariable("VELKO_TEST_OUTPUT");
    return folder.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("test-output"))
                            : folder;
}

QString TestHook::outputPath(const QString &fileName) const
{
    QDir folder(outputFolder());
    folder.mkpath(QStringLiteral("."));
    return folder.absoluteFilePath(fileName);
}

RealValue TestHook::realValue(double value, int units) const
{
    return RealValue(value, units);
}

TargetDescriptor *TestHook::createTarget(const QVariantMap &options)
{
    auto *target = new TargetDescriptor(this);
    target->set_name(options.value(QStringLiteral("name"), QStringLiteral("Test face")).toString());
    const double width = options.value(QStringLiteral("width"), 200.0).toDouble();
    const double height = options.value(QStringLiteral("height"), 200.0).toDouble();
    target->set_world(QRectF(-width / 2.0, -height / 2.0, width, height));

    QVector<qreal> rings;
    const QVariantList ringList = options.value(QStringLiteral("rings")).toList();
    for (const QVariant &ring : ringList)
        rings.append(ring.toDouble());
    if (!rings.isEmpty()) {
        target->set_rings(rings);
        target->set_blackDiameter(rings.size() > 3 ? rings.at(3) : rings.last());
        target->set_scoreCalculator(new SimpleScoreCalculator(target));
    }

    const QVariant defaultDistance = options.value(QStringLiteral("defaultDistance"), 10.0);
    const RealValue distance(defaultDistance.toDouble(), RealValue::METERS);
    target->set_defaultDistance(distance);
    QVariantList distances;
    if (options.contains(QStringLiteral("distances"))) {
        const QVariantList metres = options.value(QStringLiteral("distances")).toList();
        for (const QVariant &m : metres)
            distances.append(QVariant::fromValue(RealValue(m.toDouble(), RealValue::METERS)));
    } else {
        distances.append(QVariant::fromValue(distance));
    }
    target->set_distances(distances);
    return target;
}

Session *TestHook::createSession(const QVariantMap &options)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    if (!storage)
        return nullptr;

    auto *session = new Session(storage, nullptr);
    session->set_sampleRate(100);

    const QVariant target = options.value(QStringLiteral("target"));
    if (auto *descriptor = qobject_cast<TargetDescriptor *>(target.value<QObject *>())) {
        session->set_targetDescriptor(descriptor);
    } else if (!target.toString().isEmpty()) {
        session->set_targetUuid(target.toString());
    } else if (TargetManager *manager = m_app->targetManager();
               manager && !manager->targetList()->isEmpty()) {
        session->set_targetDescriptor(manager->targetList()->at(0));
    }

    session->set_shooter(storage->getShooter(
        options.value(QStringLiteral("shooter"), QStringLiteral("Test Shooter")).toString(), true));
    session->set_caliber(
        RealValue(options.value(QStringLiteral("caliber"), 4.5).toDouble(), RealValue::CALIBER_MMS));
    session->set_distance(
        RealValue(options.value(QStringLiteral("distance"), 10.0).toDouble(),
                  options.value(QStringLiteral("distanceUnits"), int(RealValue::METERS)).toInt()));
    session->set_comments(options.value(QStringLiteral("comments")).toString());
    const qint64 timer =
        options.value(QStringLiteral("timer"), Q_INT64_C(1546300800000)).toLongLong();
    session->set_timer(timer);
    storage->sessionList()->append(session);
    m_sessions.append(session);

    // One trace per series: a slow spiral with the shots evenly along it.
    const QVariantList series = options.value(QStringLiteral("series")).toList();
    for (int s = 0; s < series.size(); ++s) {
        const int shots = series.at(s).toInt();
        Trace *trace = session->appendSegment(timer + s * Q_INT64_C(60000));
        if (!trace)
            continue;
        const int samples = 50 * (shots + 1);
        for (int i = 0; i < samples; ++i) {
            const double a = i * 0.05;
            const double r = 30.0 * (1.0 - double(i) / samples);
            trace->appendSample(-1, Trace::Sample(float(r * std::cos(a)), float(r * std::sin(a)),
                                                  0.0f));
        }
        for (int k = 1; k <= shots; ++k)
            trace->appendShot(ushort(s), 50 * k, false, std::numeric_limits<double>::quiet_NaN());
    }

    if (options.value(QStringLiteral("write"), true).toBool())
        session->write();
    return session;
}

void TestHook::discardSessions()
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    const QList<QPointer<Session>> sessions = m_sessions;
    m_sessions.clear();
    for (const QPointer<Session> &session : sessions) {
        if (storage && session)
            storage->deleteSession(session.data());
    }
}

bool TestHook::setStoreReadOnly(bool readOnly)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    if (!storage)
        return false;
    QSqlDatabase db = QSqlDatabase::database(storage->connectionName(), false);
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA query_only = %1;").arg(readOnly ? 1 : 0));
}

void TestHook::resetLanguage()
{
    AppTranslations *translations = m_app ? m_app->translations() : nullptr;
    if (!translations)
        return;
    // The catalogue loader is the translations object's own; removing it from the application
    // leaves it for the next switch.
    if (QTranslator *translator = translations->findChild<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    QSettings().remove(QStringLiteral("locale"));
    QLocale::setDefault(QLocale::system());
    // An index past the list changes nothing but is announced, so whatever follows the language
    // (the application's name, the targets' names) takes the texts as written again.
    translations->set_currentIndex(translations->locales().size());
    translations->reset_currentIndex();
}
