#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// The built program on the display as a user starts it, with a simulated sensor on its bus: its
// main window comes up, drawn without a complaint from the pages. The picture of the screen is
// kept in the test output folder.
class TestProgramWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = m_home.path();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("VELKO_SIMULATED_SENSOR"), QStringLiteral("1"));
        // What the windowing and GL libraries keep until exit is not this test's subject.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return env;
    }

    // The part of the screen that differs from `before`.
    static QRect changedArea(const QImage &before, const QImage &after)
    {
        if (before.size() != after.size())
            return QRect();
        QRect area;
        for (int y = 0; y < after.height(); y += 2) {
            const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
            for (int x = 0; x < after.width(); x += 2) {
                if (a[x] != b[x])
                    area |= QRect(x, y, 2, 2);
            }
        }
        return area;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        const QString runtime = m_home.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void mainWindowComesUp()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QImage before =
            screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);

        QProcess program;
        program.setProcessEnvironment(environment());
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(QStringLiteral(VELKO_PROGRAM), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        // Something drawn first, from a row of the screen every 240 pixels: any window of the
        // minimum height crosses one. Reading and comparing the whole screen at every try of the
        // program's start took most of this test's processor time.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (program.state() != QProcess::Running)
                    return true;
                for (int y = 0; y < before.height(); y += 240) {
                    const QImage row = screen->grabWindow(0, 0, y, before.width(), 1)
                                           .toImage()
                                           .convertToFormat(QImage::Format_RGB32);
                    if (row != before.copy(0, y, before.width(), 1))
                        return true;
                }
                return false;
            }(),
            120000);

        // At least the window's minimum size drawn, in two pictures in a row.
        QImage shot;
        int bigEnough = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (program.state() != QProcess::Running)
                    return true;
                shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
                const QRect area = changedArea(before, shot);
                bigEnough = area.width() >= 640 && area.height() >= 480 ? bigEnough + 1 : 0;
                return bigEnough >= 2;
            }(),
            120000);
        const QByteArray said = program.readAllStandardError();
        QVERIFY2(program.state() == QProcess::Running, said.constData());

        const QString folder = qEnvironmentVariable("VELKO_TEST_OUTPUT", QStringLiteral("."));
        QDir().mkpath(folder);
        QVERIFY(shot.copy(changedArea(before, shot))
                    .save(QDir(folder).filePath(QStringLiteral("program_main_window.png"))));

        // The pages load and bind without a warning.
        QVERIFY2(!said.contains("qrc:/qml/"), said.constData());

        program.kill();
        QVERIFY(program.waitForFinished(30000));
    }
};

QTEST_MAIN(TestProgramWindow)
#include "tst_programwindow.moc"
