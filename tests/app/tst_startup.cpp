/*
 * Brings up the program's main page from its resources, with an AppData as the context property
 * "app", and requires the root object to be a window that gets exposed. A second test checks the
 * limits that QML code meets in the program's own module. Both need the resources and the QML
 * types that initTestCase sets up once for the process.
 */
#include "appdata.h"
#include "appresources.h"
#include "keepgldriver.h"
#include "qmlregistration.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// Loads the main page the way the entry point does and checks that the window comes up.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
        registerQmlTypes();
    }

    void mainPageShowsItsWindow()
    {
        // Declared before the engine and so destroyed after it: the page can refer to "app" for as
        // long as it lives.
        AppData appData;
        QCOMPARE(AppData::instance(), &appData);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("app"), &appData);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QScopedPointer<QObject> root(component.create());
        auto *window = qobject_cast<QQuickWindow *>(root.data());
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("VELKO Tarno"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        keepGlDriverLoaded();
    }

    void moduleIsProtectedAndAppUncreatable()
    {
        QQmlEngine engine;
        QQmlComponent late(&engine);
        late.setData("import Velko 1.0\nimport QtQuick 2.9\nItem {}", QUrl());
        QVERIFY(late.isReady());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("protected module 'Velko'"));
        // Registration reports failure as -1; the expected warning has to be announced before this
        // call.
        QCOMPARE(qmlRegisterType<QObject>("Velko", 1, 0, "Late"), -1);

        QQmlComponent app(&engine);
        app.setData("import Velko 1.0\nApp {}", QUrl());
        // The import works, as shown above, so the error comes from creating App in QML.
        QVERIFY(app.isError());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
