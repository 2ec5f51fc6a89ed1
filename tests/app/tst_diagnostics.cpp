/*
 * Drives a recorder that notes a link's events in a temporary file and, on request, saves that
 * file under a chosen name. The tests start it, call its write methods, stop or save, and compare
 * the file with bytes put together by hand: a header of 11 bytes, then records of two type bytes,
 * eight time bytes and, for some types, a payload, with numbers low byte first. A fixed clock and
 * a file that runs full are put in before start() where a test needs them. Stopping keeps the
 * recording held; saving it or starting again lets it go.
 */
#include "diagnostics.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A file that cannot be opened reads as empty. No expected content here is empty, as each begins
// with the header, so a missing file still fails the comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray header = QByteArray("VELKODIAG") + QByteArray::fromHex("0100");

// A temporary file in a folder that fills up: it takes `room` more bytes (the last write in
// part), then refuses until it is given room again.
class FillingFile : public QTemporaryFile
{
public:
    FillingFile(const QString &fileTemplate, QObject *parent, qint64 room)
        : QTemporaryFile(fileTemplate, parent)
        , room(room)
    {}
    qint64 room;

protected:
    // With 1000 bytes of room, a request for 5012 passes on 1000 and returns 1000, a short write;
    // the next request returns -1, which QIODevice takes as an error.
    qint64 writeData(const char *data, qint64 size) override
    {
        if (room <= 0)
            return -1;
        const qint64 written = QTemporaryFile::writeData(data, qMin(size, room));
        if (written > 0)
            room -= written;
        return written;
    }
};
} // namespace

class TestDiagnostics : public QObject
{
    Q_OBJECT

private:
    // Replaced before each test; deleting the old QTemporaryDir also removes its folder and what
    // was saved there.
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
        // The header does not count as content: isEmpty() speaks of records only.
        QVERIFY(diagnostics.isEmpty());
        const QString temporary = diagnostics.file()->fileName();
        QCOMPARE(QFileInfo(temporary).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        QVERIFY(QFileInfo(temporary).fileName().startsWith(QStringLiteral("Velko Tarno-")));
        // Refused while recording is under way; once stopped, a new start is accepted and drops
        // the held recording.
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
        // The temporary file may go only when events are handled, so this waits instead of looking
        // once.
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
        // The extension is matched with its case, so capitals count as part of the name and the
        // extension is added.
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
        // this-> is needed because the local variable hides the method. Comparing the whole list
        // also shows that no second file was left.
        QCOMPARE(this->saved(), QStringList{saved});
    }

    void savingReplacesAChosenExistingFile()
    {
        const QString existing = path(QStringLiteral("old.velko-diag"));
        {
            QFile old(existing);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Longer than the 11 bytes saved over it, so leftover bytes would show if the old
            // content were not cut off.
            old.write(QByteArray(100, 'x'));
        }
        Diagnostics diagnostics;
        QVERIFY(diagnostics.start());
        QVERIFY(diagnostics.stopAndSave(QUrl::fromLocalFile(existing)));
        QCOMPARE(readAll(existing), header);
    }

    // A destination that is not a named local file fails; the recording stays held, so the
    // user can choose again.
    // A save that cannot be written (not one refused for its name) also sets `error`.
    void badDestinationKeepsTheRecording_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("error");
        QTest::newRow("empty") << QUrl() << false;
        QTest::newRow("empty local") << QUrl(QStringLiteral("file:")) << false;
        QTest::newRow("remote") << QUrl(QStringLiteral("http://example.org/rec.velko-diag"))
                                << false;
        QTest::newRow("a folder") << QUrl::fromLocalFile(QDir::tempPath() + QLatin1Char('/'))
                                  << false;
        QTest::newRow("missing folder")
            << QUrl::fromLocalFile(QStringLiteral("/nonexistent-folder/rec.velko-diag")) << true;
    }
    void badDestinationKeepsTheRecording()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, error);
        Diagnostics diagnostics;
        QVERIFY(diagnostics.start());
        // Adds 10 bytes, two of type and eight of time, by which the later save proves that the
        // record survived.
        diagnostics.writeConnected();
        QTemporaryFile *recording = diagnostics.file();
        QVERIFY(!diagnostics.stopAndSave(url));
        QCOMPARE(diagnostics.error(), error);
        QVERIFY(!diagnostics.active());
        QCOMPARE(diagnostics.file(), recording);
        QVERIFY(QFile::exists(recording->fileName()));

        QVERIFY(diagnostics.stopAndSave(target(QStringLiteral("kept"))));
        // 11 + 10 = 21 bytes. Only the size is compared, because the real clock makes the time
        // bytes unpredictable.
        QCOMPARE(readAll(path(QStringLiteral("kept.velko-diag"))).size(), header.size() + 10);
    }

    // The temporary folder fills up while the link is recorded: the recording is not saved as
    // if it were whole, `error` is set, and what the folder refused is kept, so that once there
    // is room again the same recording is saved with every record.
    void fullTemporaryFolder_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room for the header") << qint64(0);
        QTest::newRow("room up to the middle of a record") << qint64(header.size() + 1000);
    }
    void fullTemporaryFolder()
    {
        QFETCH(qint64, room);
        Diagnostics diagnostics;
        diagnostics.setClock([] { return qint64(0); });
        FillingFile *filling = nullptr;
        // The factory hands the file to the recorder and keeps a pointer, through which the test
        // makes room later. Both variables are captured by reference, so start() must be called
        // while they are in scope.
        diagnostics.setFileFactory([&](const QString &fileTemplate, QObject *parent) {
            filling = new FillingFile(fileTemplate, parent, room);
            return filling;
        });
        // Succeeds even with no room: the file exists, and the refused header is only kept back.
        QVERIFY(diagnostics.start());
        QVERIFY(filling);
        QByteArray payload(5000, Qt::Uninitialized);
        // 7 shares no factor with 256, so the bytes run through all 256 values before repeating,
        // and a piece lost or written twice shifts the pattern.
        for (int i = 0; i < payload.size(); ++i)
            payload[i] = char(i * 7);
        diagnostics.writeReceived(payload);
        // Comes after the refusal, so it has to queue behind the bytes held back instead of
        // overtaking them.
        diagnostics.writeConnected();
        QVERIFY(diagnostics.error());

        QVERIFY(!diagnostics.stopAndSave(target(QStringLiteral("rec"))));
        QVERIFY(saved().isEmpty());
        QCOMPARE(diagnostics.file(), filling);
        QVERIFY(diagnostics.error());

        // 1048576 bytes, far above the 5033 of the whole file: 11 for the header, 5012 for the
        // received record and 10 for the connected one.
        filling->room = 1 << 20;
        QVERIFY(diagnostics.stopAndSave(target(QStringLiteral("rec"))));
        const QByteArray received = QByteArray::fromHex("0600") + QByteArray(8, '\0') +
                                    QByteArray::fromHex("8813") + payload;
        const QByteArray connected = QByteArray::fromHex("0200") + QByteArray(8, '\0');
        QCOMPARE(readAll(path(QStringLiteral("rec.velko-diag"))), header + received + connected);
    }

    void startAgainDiscardsTheHeldRecording()
    {
        Diagnostics diagnostics;
        QVERIFY(diagnostics.start());
        diagnostics.stop();
        QTemporaryFile *first = diagnostics.file();
        // Copied now, because the second start may delete the file object; after it, first serves
        // only for comparing addresses.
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
        // Put back before any check, since a failing QVERIFY returns at once and would leave the
        // broken folder to the tests that follow.
        qputenv("TMPDIR", saved);
        QVERIFY(!started);
        QVERIFY(diagnostics.error());
        QCOMPARE(error.count(), 1);
        QVERIFY(!diagnostics.active());
        QCOMPARE(diagnostics.file(), nullptr);
        QVERIFY(diagnostics.start());
        // The error stays set after a start that succeeds.
        QVERIFY(diagnostics.error());
    }

    // Every record after the header, with the clock at 0x0102030405060708 ms.
    void records_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray time = QByteArray::fromHex("0807060504030201");
        // The address 0xC0A80001 is stored as 01 00 a8 c0 and the port 8080, 0x1f90, as 90 1f.
        QTest::newRow("connecting") << "connecting"
                                    << QByteArray::fromHex("0100") + time +
                                           QByteArray::fromHex("0100a8c0"
                                                               "901f");
        QTest::newRow("connected") << "connected" << QByteArray::fromHex("0200") + time;
        QTest::newRow("disconnecting") << "disconnecting" << QByteArray::fromHex("0300") + time;
        QTest::newRow("disconnected") << "disconnected" << QByteArray::fromHex("0400") + time;
        // The count is in UTF-8 bytes, not characters: the accented letter takes two, c3 a9, and
        // the exclamation mark one, 21.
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
        // One payload byte, then the second argument, -2, as four bytes in two's complement.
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
        // Set up after start(), so it counts only the change that the first record causes.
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
        // Stopped before the file is read by name, so that nothing is still waiting in a write
        // buffer.
        QVERIFY(diagnostics.stop());
        QCOMPARE(readAll(recording), header + bytes);
    }

    void recordsOnlyWhileActive()
    {
        Diagnostics diagnostics;
        // Ignored without a sign, as nothing is being recorded. The call after stop() must
        // likewise leave the held file as it is, with the header alone.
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
        // 70000 bytes make two records, of 65535 (ffff) and of the remaining 4465, which is 0x1171
        // and so stored as 7111.
        diagnostics.writeReceived(QByteArray(70000, 'r'));
        // Each character takes two bytes in UTF-8. Of the 80000 bytes at most 65535 fit, and the
        // largest whole number of characters is 32767, or 65534 bytes, stored as feff; the rest is
        // dropped, with no second record.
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
