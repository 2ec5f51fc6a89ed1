#include "diagnostics.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray header = QByteArray("VELKODIAG") + QByteArray::fromHex("0100");
} // namespace

class TestDiagnostics : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<QTemporaryDir> m_folder;

    QString path(const QString &name) const { return m_folder->filePath(name); }
    QUrl target(const QString &name) const { return QUrl::fromLocalFile(path(name)); }
    QStringList saved() const { return QDir(m_folder->path()).entryList(QDir::Files); }

private Q_SLOTS:
    // A fresh destination folder for each test.
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        QVERIFY(m_folder->isValid());
    }

    void recordingStartedStoppedAndSaved()
    {
        Diagnostics diagnostics;
        QCOMPARE(Diagnostics::instance(), &diagnostics);
        QSignalSpy active(&diagnostics, &Diagnostics::activeChanged);
        QVERIFY(diagnostics.start());
        QVERIFY(diagnostics.active());
        QVERIFY(diagnostics.isEmpty());
        const QString temporary = diagnostics.file()->fileName();
        QCOMPARE(QFileInfo(temporary).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        QVERIFY(QFileInfo(temporary).fileName().startsWith(QStringLiteral("Velko Tarno-")));
        QVERIFY(!diagnostics.start());

        QVERIFY(diagnostics.stop());
        QVERIFY(!diagnostics.active());
        QCOMPARE(active.count(), 2);
        QVERIFY(QFile::exists(temporary));

        QSignalSpy file(&diagnostics, &Diagnostics::fileChanged);
        QVERIFY(diagnostics.stopAndSave(target(QStringLiteral("rec"))));
        QCOMPARE(readAll(path(QStringLiteral("rec.velko-diag"))), header);
        QCOMPARE(diagnostics.file(), nullptr);
        QCOMPARE(file.count(), 1);
        QTRY_VERIFY(!QFile::exists(temporary));
        QVERIFY(!diagnostics.stopAndSave(target(QStringLiteral("again"))));
    }

    void savingWithoutRecordingFails()
    {
        Diagnostics diagnostics;
        QVERIFY(!diagnostics.stop());
        QVERIFY(!diagnostics.stopAndSave(target(QStringLiteral("rec"))));
        QVERIFY(saved().isEmpty());
    }

    void savedName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "a"
                                      << "a.velko-diag";
        QTest::newRow("extension") << "b.velko-diag"
                                   << "b.velko-diag";
        QTest::newRow("extension in capitals") << "c.VELKO-DIAG"
                                               << "c.VELKO-DIAG.velko-diag";
        QTest::newRow("ends in a dot") << "d."
                                       << "d..velko-diag";
        QTest::newRow("blank in the name") << "e f"
                                           << "e f.velko-diag";
    }
    void savedName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        Diagnostics diagnostics;
        QVERIFY(diagnostics.start());
        QVERIFY(diagnostics.stopAndSave(target(chosen)));
        QCOMPARE(this->saved(), QStringList{saved});
    }

    void savingReplacesAChosenExistingFile()
    {
        const QString existing = path(QStringLiteral("old.velko-diag"));
        {
            QFile old(existing);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(100, 'x'));
        }
        Diagnostics diagnostics;
        QVERIFY(diagnostics.start());
        QVERIFY(diagnostics.stopAndSave(QUrl::fromLocalFile(existing)));
        QCOMPARE(readAll(existing), header);
    }

    // A destination that is not a named local file fails; the recording stays held, so the
    // user can choose again.
    void badDestinationKeepsTheRecording_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("empty") << QUrl();
        QTest::newRow("empty local") << QUrl(QStringLiteral("file:"));
        QTest::newRow("remote") << QUrl(QStringLiteral("http://example.org/rec.velko-diag"));
        QTest::newRow("a folder") << QUrl::fromLocalFile(QDir::tempPath() + QLatin1Char('/'));
        QTest::newRow("missing folder")
            << QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder/rec.velko-diag"));
    }
    void badDestinationKeepsTheRecording()
    {
        QFETCH(QUrl, url);
        Diagnostics diagnostics;
        QVERIFY(diagnostics.start());
        diagnostics.writeConnected();
        QTemporaryFile *recording = diagnostics.file();
        QVERIFY(!diagnostics.stopAndSave(url));
        QVERIFY(!diagnostics.active());
        QCOMPARE(diagnostics.file(), recording);
        QVERIFY(QFile::exists(recording->fileName()));

        QVERIFY(diagnostics.stopAndSave(target(QStringLiteral("kept"))));
        QCOMPARE(readAll(path(QStringLiteral("kept.velko-diag"))).size(), header.size() + 10);
    }

    void startAgainDiscardsTheHeldRecording()
    {
        Diagnostics diagnostics;
        QVERIFY(diagnostics.start());
        diagnostics.stop();
        QTemporaryFile *first = diagnostics.file();
        const QString firstPath = first->fileName();
        QSignalSpy pre(&diagnostics, &Diagnostics::filePreChanged);
        QVERIFY(diagnostics.start());
        QCOMPARE(pre.count(), 1);
        QCOMPARE(pre.at(0).at(0).value<QTemporaryFile *>(), first);
        QVERIFY(diagnostics.file() != first);
        QTRY_VERIFY(!QFile::exists(firstPath));
    }

    void fileThatCannotBeCreatedSetsError()
    {
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", path(QStringLiteral("missing")).toLocal8Bit());
        Diagnostics diagnostics;
        QSignalSpy error(&diagnostics, &Diagnostics::errorChanged);
        const bool started = diagnostics.start();
        qputenv("TMPDIR", saved);
        QVERIFY(!started);
        QVERIFY(diagnostics.error());
        QCOMPARE(error.count(), 1);
        QVERIFY(!diagnostics.active());
        QCOMPARE(diagnostics.file(), nullptr);
        QVERIFY(diagnostics.start());
        QVERIFY(diagnostics.error());
    }

    // Every record after the header, with the clock at 0x0102030405060708 ms.
    void records_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray time = QByteArray::fromHex("0807060504030201");
        QTest::newRow("connecting") << "connecting"
                                    << QByteArray::fromHex("0100") + time +
                                           QByteArray::fromHex("0100a8c0"
                                                               "901f");
        QTest::newRow("connected") << "connected" << QByteArray::fromHex("0200") + time;
        QTest::newRow("disconnecting") << "disconnecting" << QByteArray::fromHex("0300") + time;
        QTest::newRow("disconnected") << "disconnected" << QByteArray::fromHex("0400") + time;
        QTest::newRow("link error") << "error"
                                    << QByteArray::fromHex("0500") + time +
                                           QByteArray::fromHex("0300"
                                                               "c3a921");
        QTest::newRow("received") << "received"
                                  << QByteArray::fromHex("0600") + time +
                                         QByteArray::fromHex("0200"
                                                             "aabb");
        QTest::newRow("received nothing")
            << "received nothing"
            << QByteArray::fromHex("0600") + time + QByteArray::fromHex("0000");
        QTest::newRow("sent") << "sent"
                              << QByteArray::fromHex("0700") + time +
                                     QByteArray::fromHex("0100"
                                                         "01"
                                                         "feffffff");
    }
    void records()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, bytes);
        Diagnostics diagnostics;
        diagnostics.setClock([] { return qint64(0x0102030405060708); });
        QVERIFY(diagnostics.start());
        QSignalSpy empty(&diagnostics, &Diagnostics::isEmptyChanged);
        if (record == QLatin1String("connecting"))
            diagnostics.writeConnecting(0xC0A80001, 8080);
        else if (record == QLatin1String("connected"))
            diagnostics.writeConnected();
        else if (record == QLatin1String("disconnecting"))
            diagnostics.writeDisconnecting();
        else if (record == QLatin1String("disconnected"))
            diagnostics.writeDisconnected();
        else if (record == QLatin1String("error"))
            diagnostics.writeLinkError(QStringLiteral("é!"));
        else if (record == QLatin1String("received"))
            diagnostics.writeReceived(QByteArray::fromHex("aabb"));
        else if (record == QLatin1String("received nothing"))
            diagnostics.writeReceived({});
        else if (record == QLatin1String("sent"))
            diagnostics.writeSent(QByteArray::fromHex("01"), -2);
        QVERIFY(!diagnostics.isEmpty());
        QCOMPARE(empty.count(), 1);
        const QString recording = diagnostics.file()->fileName();
        QVERIFY(diagnostics.stop());
        QCOMPARE(readAll(recording), header + bytes);
    }

    void recordsOnlyWhileActive()
    {
        Diagnostics diagnostics;
        diagnostics.writeConnected();
        QVERIFY(diagnostics.isEmpty());
        QVERIFY(diagnostics.start());
        QVERIFY(diagnostics.stop());
        diagnostics.writeConnected();
        QVERIFY(diagnostics.isEmpty());
        QCOMPARE(readAll(diagnostics.file()->fileName()), header);
    }

    // Byte counts are 16-bit: bytes are split over records, an error text is cut between
    // characters.
    void longPayloads()
    {
        Diagnostics diagnostics;
        diagnostics.setClock([] { return qint64(0); });
        QVERIFY(diagnostics.start());
        diagnostics.writeReceived(QByteArray(70000, 'r'));
        diagnostics.writeLinkError(QString(40000, QChar(0x00e9)));
        const QString recording = diagnostics.file()->fileName();
        diagnostics.stop();
        const QByteArray bytes = readAll(recording);

        QByteArray expected = header;
        expected += QByteArray::fromHex("0600"
                                        "0000000000000000"
                                        "ffff") +
                    QByteArray(65535, 'r');
        expected += QByteArray::fromHex("0600"
                                        "0000000000000000"
                                        "7111") +
                    QByteArray(4465, 'r');
        expected += QByteArray::fromHex("0500"
                                        "0000000000000000"
                                        "feff");
        QCOMPARE(bytes.size(), expected.size() + 65534);
        QCOMPARE(bytes.left(expected.size()), expected);
        QCOMPARE(QString::fromUtf8(bytes.mid(expected.size())), QString(32767, QChar(0x00e9)));
    }
};

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
