#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// The built program itself, started as a user would start it: one running program per user,
// a second start hands over to the first and ends, a crashed program does not block the next.
class TestProgramStart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QString m_runtime;
    QHash<QProcess *, QByteArray> m_said;

    // What the process wrote to its error channel so far.
    QByteArray said(QProcess &process)
    {
        return m_said[&process] += process.readAllStandardError();
    }

    // What a start says when it holds the lock and listens, and when a later start asks it to
    // come forward.
    static QByteArray listening() { return QByteArrayLiteral("listening for later starts"); }
    static QByteArray raised()
    {
        return QByteArrayLiteral("another start of the program asked this one to come forward");
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = m_home.path();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("ad.info=true;ad.instance.info=true"));
        env.remove(QStringLiteral("VELKO_SIMULATED_SENSOR"));
        // What the windowing and GL libraries keep until exit is not this test's subject.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return env;
    }

    void start(QProcess &process)
    {
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(VELKO_PROGRAM), QStringList());
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    }

    // Running and listening for later starts.
    void waitUntilListening(QProcess &process)
    {
        QTRY_VERIFY_WITH_TIMEOUT(said(process).contains(listening()) ||
                                     process.state() == QProcess::NotRunning,
                                 60000);
        QVERIFY2(process.state() == QProcess::Running, said(process).constData());
    }

    // A later start ends with 0 and the running program hears of it.
    void secondStartHandsOver(QProcess &running)
    {
        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(said(running).contains(raised()), 30000);
        QCOMPARE(running.state(), QProcess::Running);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_runtime = m_home.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(m_runtime));
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void oneProgramPerUser()
    {
        QProcess first;
        start(first);
        waitUntilListening(first);
        secondStartHandsOver(first);

        // A crash leaves its lock behind; the next start takes it over.
        first.kill();
        QVERIFY(first.waitForFinished(30000));
        QVERIFY(QFile::exists(QDir(m_runtime).filePath(QStringLiteral("velko-tarno.lock"))));

        QProcess next;
        start(next);
        waitUntilListening(next);
        secondStartHandsOver(next);
        next.kill();
        QVERIFY(next.waitForFinished(30000));
    }

    // The scene graph the program draws with, named in its log: on an X server without a GPU
    // (this one's OpenGL is Mesa's rasterizer) the software one unless the user asks otherwise,
    // and the software one where there is no OpenGL at all. Only OpenGL drawing keeps a GL
    // driver in the program: finding out that OpenGL is a rasterizer leaves none behind.
    void drawsWithTheChosenSceneGraph_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("quickBackend");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("driver");
        QTest::newRow("OpenGL only a software rasterizer")
            << "xcb" << QString()
            << QByteArray("Drawing with the software renderer: OpenGL here is only the software "
                          "rasterizer ")
            << false;
        QTest::newRow("software asked")
            << "xcb" << "software"
            << QByteArray("Drawing with the software renderer, as QT_QUICK_BACKEND=software asks.")
            << false;
        QTest::newRow("opengl asked")
            << "xcb" << "opengl"
            << QByteArray("Drawing with OpenGL, as QT_QUICK_BACKEND=opengl asks.") << true;
        QTest::newRow("no OpenGL")
            << "offscreen" << QString()
            << QByteArray("Drawing with the software renderer: OpenGL is not available.") << false;
    }

    // Whether a GL driver (Mesa's *_dri.so) is mapped into the process.
    static bool glDriverLoaded(const QProcess &process)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("_dri.so");
    }

    void drawsWithTheChosenSceneGraph()
    {
        QFETCH(QString, platform);
        QFETCH(QString, quickBackend);
        QFETCH(QByteArray, line);
        QFETCH(bool, driver);

        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // Qt's offscreen platform makes OpenGL contexts on an X server when it has one.
        if (platform == QLatin1String("offscreen"))
            env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        env.remove(QStringLiteral("QMLSCENE_DEVICE"));
        env.remove(QStringLiteral("QSG_RHI"));
        if (!quickBackend.isNull())
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), quickBackend);
        QProcess program;
        m_said.remove(&program); // an earlier row's process had the same address
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(QStringLiteral(VELKO_PROGRAM), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(said(program).contains("ad: Drawing with") ||
                                     program.state() == QProcess::NotRunning,
                                 60000);
        const QByteArray text = said(program);
        QVERIFY2(text.contains("ad: " + line), text.constData());
        // Qt has no name for its OpenGL scene graph: the program's "opengl" must not reach it.
        QVERIFY2(!text.contains("Could not create scene graph context"), text.constData());
        // The scene graph was chosen before the window: a probe that loaded the driver into the
        // program has done so by now; OpenGL drawing loads it for the window's first frame.
        if (driver)
            QTRY_VERIFY_WITH_TIMEOUT(glDriverLoaded(program), 60000);
        else
            QVERIFY(!glDriverLoaded(program));
        program.kill();
        QVERIFY(program.waitForFinished(30000));
    }
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
