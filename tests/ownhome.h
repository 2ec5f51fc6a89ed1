#pragma once

// HOME and the XDG data, configuration and cache folders of the test process's own, set before
// main: ctest gives every run of an entry the same folders, so copies of one test that run side
// by side would otherwise share settings, training databases and files. The folder lies in the
// one ctest gives (or in /tmp) and goes when the process ends normally.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdlib>

class OwnHome
{
public:
    OwnHome()
    {
        QByteArray base = qgetenv("HOME");
        if (base.isEmpty())
            base = "/tmp";
        QByteArray folder = base + "/own-XXXXXX";
        if (!::mkdtemp(folder.data()))
            return;
        m_path = QString::fromLocal8Bit(folder);
        qputenv("HOME", folder);
        qputenv("XDG_CONFIG_HOME", folder + "/.config");
        qputenv("XDG_DATA_HOME", folder + "/.local/share");
        qputenv("XDG_CACHE_HOME", folder + "/.cache");
    }
    ~OwnHome()
    {
        if (!m_path.isEmpty())
            QDir(m_path).removeRecursively();
    }
    OwnHome(const OwnHome &) = delete;
    OwnHome &operator=(const OwnHome &) = delete;

    // Empty when no folder could be made (the process then keeps the folders it was given).
    QString path() const { return m_path; }

private:
    QString m_path;
};

inline OwnHome ownHome;
