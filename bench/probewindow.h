#pragma once

// The program's main window made in the benchmark's own process, over an empty store of its own
// (test mode), so that the places of its buttons are known before the program itself is clicked:
// the program shows the same window on the same X server.

#include "appdata.h"
#include "appresources.h"
#include "defaultimageprovider.h"
#include "qmlregistration.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

// The first item of that object name in the tree under `item` (itself included); null when none.
inline QQuickItem *itemNamed(QQuickItem *item, const QString &name)
{
    if (!item || item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

// For a process that makes a probe window, before its application object: only the probe draws
// there, with the software scene graph on the GUI thread; the program chooses its own. The names
// are the program's, so that the probe reads the program's settings folders.
inline void prepareProbeProcess()
{
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
}

class ProbeWindow
{
public:
    ProbeWindow()
    {
        m_engine.rootContext()->setContextProperty(QStringLiteral("app"), &m_appData);
        m_engine.rootContext()->setContextProperty(QStringLiteral("qApp"), qApp);
        m_engine.addImageProvider(QStringLiteral("default"), new DefaultImageProvider);
        new QQmlFileSelector(&m_engine, &m_engine);
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/main.qml")),
                                QQmlComponent::PreferSynchronous);
        m_root.reset(component.create(m_engine.rootContext()));
    }
    ~ProbeWindow() { close(); }
    ProbeWindow(const ProbeWindow &) = delete;
    ProbeWindow &operator=(const ProbeWindow &) = delete;

    // Null when the window was not made.
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_root.get()); }
    AppData &appData() { return m_appData; }
    // The window goes, with what it left for deletion.
    void close()
    {
        m_root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Before the application's data: an empty store and settings, the program's resources.
    struct Prepared
    {
        Prepared()
        {
            QStandardPaths::setTestModeEnabled(true);
            QSettings().clear();
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                .removeRecursively();
            initVelkoResources();
            registerQmlTypes();
            QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));
        }
    };

    Prepared m_prepared;
    AppData m_appData{nullptr, AppData::DeviceBus::Simulated};
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
};
