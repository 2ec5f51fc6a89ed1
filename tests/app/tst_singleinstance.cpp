#include "singleinstance.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The guard that keeps one program per user, on folders of the test's own.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    // A private folder, as the user's runtime folder is.
    static QString privateFolder(const QTemporaryDir &dir)
    {
        QFile::setPermissions(dir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return dir.path();
    }

    // The id of a process of this name that has ended, or that still runs.
    static qint64 processId(const QString &program, bool running, QProcess &process)
    {
        process.start(program, {QStringLiteral("30")});
        if (!process.waitForStarted())
            return -1;
        const qint64 pid = process.processId();
        if (!running) {
            process.kill();
            process.waitForFinished();
        }
        return pid;
    }

private Q_SLOTS:
    void secondStartHandsOverToTheFirst()
    {
        QTemporaryDir dir;
        const QString folder = privateFolder(dir);
        SingleInstance first(folder);
        QCOMPARE(first.claim(), SingleInstance::Primary);
        QSignalSpy started(&first, &SingleInstance::instanceStarted);

        SingleInstance second(folder);
        QCOMPARE(second.claim(), SingleInstance::Secondary);
        QTRY_COMPARE(started.count(), 1);

        SingleInstance third(folder);
        QCOMPARE(third.claim(), SingleInstance::Secondary);
        QTRY_COMPARE(started.count(), 2);
    }

    // A lock whose process is gone is taken over, with whatever it left behind.
    void staleLockIsTakenOver_data()
    {
        QTest::addColumn<bool>("processRuns");
        QTest::addColumn<QString>("lockOwnerName"); // the program named in the lock
        QTest::addColumn<bool>("socketLeft");
        QTest::addColumn<int>("expected");
        QTest::newRow("process gone") << false << "tst_singleinstance" << false
                                      << int(SingleInstance::Primary);
        QTest::newRow("process gone, socket left") << false << "tst_singleinstance" << true
                                                   << int(SingleInstance::Primary);
        QTest::newRow("process id taken by another program")
            << true << "tst_singleinstance" << false << int(SingleInstance::Primary);
        QTest::newRow("process runs") << true << "sleep" << false << int(SingleInstance::Secondary);
    }
    void staleLockIsTakenOver()
    {
        QFETCH(bool, processRuns);
        QFETCH(QString, lockOwnerName);
        QFETCH(bool, socketLeft);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString folder = privateFolder(dir);
        SingleInstance guard(folder);

        QProcess process;
        const qint64 pid = processId(QStringLiteral("sleep"), processRuns, process);
        QVERIFY(pid > 0);
        QFile lock(guard.lockFilePath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + '\n' + lockOwnerName.toUtf8() + "\n\n");
        lock.close();
        if (socketLeft) {
            QFile socket(guard.serverPath());
            QVERIFY(socket.open(QIODevice::WriteOnly));
        }

        if (expected == SingleInstance::Secondary)
            QTest::ignoreMessage(QtWarningMsg, "the running program did not answer");
        QCOMPARE(int(guard.claim()), expected);
        if (expected == SingleInstance::Primary) {
            // It listens: a later start reaches it.
            QSignalSpy started(&guard, &SingleInstance::instanceStarted);
            SingleInstance later(folder);
            QCOMPARE(later.claim(), SingleInstance::Secondary);
            QTRY_COMPARE(started.count(), 1);
        }
        process.kill();
        process.waitForFinished();
    }

    // Another user could plant a lock or a socket in a folder that others may write to.
    void folderOthersMayWriteToIsNotUsed()
    {
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::WriteOther | QFile::ExeOther);
        SingleInstance guard(dir.path());
        QTest::ignoreMessage(QtWarningMsg, "no private runtime folder: the program runs without a guard");
        QCOMPARE(guard.claim(), SingleInstance::Unguarded);
        QVERIFY(!QFile::exists(guard.lockFilePath()));
    }

    // Whatever reaches the socket, only the request to come forward is acted on.
    void onlyTheRequestIsActedOn_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<int>("raised");
        QTest::newRow("request") << QList<QByteArray>{"raise\n"} << 1;
        QTest::newRow("request in two pieces") << QList<QByteArray>{"ra", "ise\n"} << 1;
        QTest::newRow("something else") << QList<QByteArray>{"quit!\n"} << 0;
        QTest::newRow("too short") << QList<QByteArray>{"rais"} << 0;
        QTest::newRow("request with more behind it") << QList<QByteArray>{"raise\nraise\n"} << 1;
    }
    void onlyTheRequestIsActedOn()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(int, raised);
        QTemporaryDir dir;
        SingleInstance guard(privateFolder(dir));
        QCOMPARE(guard.claim(), SingleInstance::Primary);
        QSignalSpy started(&guard, &SingleInstance::instanceStarted);

        QLocalSocket socket;
        socket.connectToServer(guard.serverPath());
        QVERIFY(socket.waitForConnected(1000));
        for (const QByteArray &piece : pieces) {
            socket.write(piece);
            QVERIFY(socket.waitForBytesWritten(1000));
            QTest::qWait(20);
        }
        socket.disconnectFromServer();
        // The connection is over once the guard has read (or dropped) it.
        QTest::qWait(100);
        QCOMPARE(started.count(), raised);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
