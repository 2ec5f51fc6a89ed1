#include "appdata.h"
#include "appresources.h"
#include "qmlregistration.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QtQuickTest>

#include <dlfcn.h>

// What the QML tests need beyond the application object: the folder for their pictures, the
// files of a (resource) folder, and the warnings printed since they last asked.
class QmlTestSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString outputFolder READ outputFolder CONSTANT)

public:
    QString outputFolder() const
    {
        return qEnvironmentVariable("VELKO_TEST_OUTPUT", QDir::tempPath());
    }

    Q_INVOKABLE QStringList files(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    // Also starts the recording: the test logger puts its own handler in place for every test
    // case, so this one gets in front of it again, passing every message on.
    Q_INVOKABLE QStringList takeWarnings()
    {
        const QtMessageHandler current = qInstallMessageHandler(record);
        if (current != record)
            s_previous = current;
        QStringList warnings;
        warnings.swap(s_warnings);
        return warnings;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        static thread_local bool inside = false;
        if (inside)
            return;
        inside = true;
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_warnings.append(message);
        if (s_previous)
            s_previous(type, context, message);
        inside = false;
    }

    static QStringList s_warnings;
    static QtMessageHandler s_previous;
};

QStringList QmlTestSupport::s_warnings;
QtMessageHandler QmlTestSupport::s_previous = nullptr;

// The test runner closes the display, and with it unloads Mesa's driver, before the leak check
// runs: the driver's own allocations would then be reported with no module name for the
// suppressions to match. Keeping the driver loaded keeps its name (tests/lsan.supp).
static void keepGlDriverLoaded()
{
    static const char *const drivers[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                          "/usr/lib/dri/swrast_dri.so"};
    for (const char *driver : drivers) {
        if (dlopen(driver, RTLD_LAZY | RTLD_NODELETE))
            return;
    }
}

// Runs every tests/qml/tst_*.qml with the real application object as "app", the way the entry
// point hands it to the pages.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        keepGlDriverLoaded();
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
        registerQmlTypes();
        QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));
        m_app.reset(new AppData);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("app"), m_app.data());
        engine->rootContext()->setContextProperty(QStringLiteral("qApp"),
                                                  QCoreApplication::instance());
        engine->rootContext()->setContextProperty(QStringLiteral("testSupport"), &m_support);
    }

    void cleanupTestCase() { m_app.reset(); }

private:
    QScopedPointer<AppData> m_app;
    QmlTestSupport m_support;
};

QUICK_TEST_MAIN_WITH_SETUP(qml, QmlTestSetup)
#include "tst_qml.moc"
