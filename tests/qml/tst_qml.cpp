#include "appdata.h"
#include "appresources.h"
#include "defaultimageprovider.h"
#include "keepgldriver.h"
#include "qmlregistration.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QtQuickTest>

// Runs every tests/qml/tst_*.qml with the real application object as "app", the way the entry
// point hands it to the pages.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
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
        engine->addImageProvider(QStringLiteral("default"), new DefaultImageProvider);
        // Where tests write their pictures.
        engine->rootContext()->setContextProperty(QStringLiteral("testOutputDir"),
                                                  qEnvironmentVariable("VELKO_TEST_OUTPUT"));
    }

    void cleanupTestCase()
    {
        keepGlDriverLoaded();
        m_app.reset();
    }

private:
    QScopedPointer<AppData> m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(qml, QmlTestSetup)
#include "tst_qml.moc"
