#pragma once

#include "targets/realvalue.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class AppData;
class Session;
class Shooter;
class TargetDescriptor;

// What the Qt Quick tests need beyond the application object, reached from QML as "testHook":
// stored records built without a sensor, faces of known geometry, a store that refuses writes,
// and the folder for pictures. Grows with the needs of the page tests.
class TestHook : public QObject
{
    Q_OBJECT
    // VELKO_TEST_OUTPUT, or the working folder's "test-output" when it is not set.
    Q_PROPERTY(QString outputFolder READ outputFolder CONSTANT)

public:
    explicit TestHook(AppData *app, QObject *parent = nullptr);
    ~TestHook() override;

    QString outputFolder() const;

    // The path of a file in the output folder, which is created when missing.
    Q_INVOKABLE QString outputPath(const QString &fileName) const;

    // A value with a unit, as the records hold distances and calibres (RealValue::Units codes).
    Q_INVOKABLE RealValue realValue(double value, int units) const;

    // A face of its own (not in the catalogue), owned by the hook. Options, all optional:
    //   name (text), width and height of the world in mm (default 200 x 200, centred),
    //   rings (diameters in mm, outermost first), defaultDistance (metres),
    //   distances (list of metres; default: the default distance alone).
    Q_INVOKABLE TargetDescriptor *createTarget(const QVariantMap &options = QVariantMap());

    // A session in the store's list, built the way the sensor processing builds one. Options, all
    // optional:
    //   shooter (name; created in the store when new, default "Test Shooter"),
    //   target (a TargetDescriptor or a catalogue uuid; default the catalogue's first face),
    //   distance (metres, default 10), distanceUnits (RealValue::Units, default METERS),
    //   caliber (mm, default 4.5), timer (ms since the epoch), comments (text),
    //   series (shots per series, default [] - no traces), write (default true: stored at once).
    Q_INVOKABLE Session *createSession(const QVariantMap &options = QVariantMap());

    // Takes every session built here out of the store's list and the database. The store's
    // deleteAll() leaves sessions that were never written in its list (the ranges' live ones).
    Q_INVOKABLE void discardSessions();

    // A store that refuses every write (true) or takes them again (false); true when applied.
    Q_INVOKABLE bool setStoreReadOnly(bool readOnly);

    // The messages logged since the last call (every level; each still reaches QtTest), for checks
    // that a message was logged and how often: QtTest itself can expect warnings only. The first
    // call starts the recording.
    Q_INVOKABLE QStringList takeMessages();
    // The same, warnings and worse only.
    Q_INVOKABLE QStringList takeWarnings();

    // The names of the files in a folder (a resource folder too), sorted.
    Q_INVOKABLE QStringList files(const QString &folder) const;

    // Back to the texts as written and the system's locale, as at a first start on a system whose
    // language has no catalogue: no catalogue installed, no language chosen or stored. The
    // runner does this before every test file, so that a language chosen by one does not reach
    // the next.
    Q_INVOKABLE void resetLanguage();

private:
    QPointer<AppData> m_app;
    QList<QPointer<Session>> m_sessions;
};
