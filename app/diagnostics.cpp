/*
 * Queues the bytes of a recording in memory and moves them to a temporary file, so that what the
 * disk refuses can be tried again with the next record. start() queues the file header, the write
 * functions build payloads for writeRecord(), and writePending() empties the queue while m_written
 * marks how far the file has got. stop() closes the file but keeps hold of it until stopAndSave()
 * has copied it.
 */
#include "diagnostics.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcDia, "dia", QtWarningMsg)

namespace {
// The stream writes integers at the width of their type, so callers must pass sized types such as
// quint16: these alone fix the file's layout.
QByteArray littleEndian(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    write(stream);
    return bytes;
}

QByteArray counted(const QByteArray &bytes)
{
    return littleEndian([&](QDataStream &s) { s << quint16(bytes.size()); }) + bytes;
}

// At most `limit` bytes of UTF-8, never ending inside a character.
QByteArray utf8Cut(const QString &text, int limit)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= limit)
        return bytes;
    // Steps back while the first byte to be dropped is a continuation byte (10xxxxxx). With limit
    // 65535 and a three-byte character starting at 65534, byte 65535 is such a byte, so the cut
    // moves to 65534, before the character.
    int end = limit;
    while (end > 0 && (uchar(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}
} // namespace

Diagnostics::Diagnostics(QObject *parent)
    : QObject(parent)
{
    // The newest object becomes the instance, so the destructor clears the pointer only while it
    // is still its own.
    s_instance = this;
}

Diagnostics::~Diagnostics()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void Diagnostics::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

bool Diagnostics::start()
{
    if (m_active)
        return false;
    if (QTemporaryFile *old = file())
        old->deleteLater();

    // Qt gives no temporary folder when the system's is missing: the recording must not land
    // in the working folder instead.
    const QString folder = QDir::tempPath();
    QTemporaryFile *temporary = nullptr;
    if (!folder.isEmpty() && QDir(folder).exists()) {
        const QString fileTemplate =
            QDir(folder).absoluteFilePath(QStringLiteral("Velko Tarno-XXXXXX"));
        temporary = m_fileFactory ? m_fileFactory(fileTemplate, this)
                                  : new QTemporaryFile(fileTemplate, this);
    }
    set_file(temporary);
    m_written = 0;
    m_pending.clear();
    m_lost = false;
    // Unbuffered: a write that the disk refuses fails at once, not later in a flush nobody reads.
    if (!temporary ||
        !static_cast<QIODevice *>(temporary)->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        delete temporary;
        set_error(true);
        return false;
    }
    // The 11 header bytes take the same queue as the records, so they stay first in the file even
    // if the disk refuses them now; start() still returns true then.
    m_pending = signature() + littleEndian([](QDataStream &s) { s << formatVersion; });
    set_isEmpty(true);
    set_active(true);
    writePending();
    return true;
}

bool Diagnostics::writePending()
{
    QTemporaryFile *recording = file();
    if (m_pending.isEmpty())
        return true;
    // After stop() the file is closed, and stopAndSave() may still have bytes to add. The cast is
    // needed because QTemporaryFile makes the open() that takes a mode protected.
    if (recording && !recording->isOpen())
        static_cast<QIODevice *>(recording)->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    // Continues right after the accepted bytes: when 60 of 100 are taken, m_written grows by 60
    // and the other 40 stay queued.
    if (recording && recording->isOpen() && recording->seek(m_written)) {
        const qint64 written = recording->write(m_pending);
        if (written > 0) {
            m_written += written;
            m_pending.remove(0, int(written));
        }
    }
    if (m_pending.isEmpty())
        return true;
    if (recording)
        recording->unsetError();
    set_error(true);
    return false;
}

bool Diagnostics::stop()
{
    if (!m_active)
        return false;
    closeRecording();
    return true;
}

void Diagnostics::closeRecording()
{
    if (QTemporaryFile *recording = file())
        recording->close();
    set_active(false);
}

bool Diagnostics::stopAndSave(const QUrl &url)
{
    QTemporaryFile *recording = file();
    if (!recording)
        return false;
    // Comes before the location is checked, so a refused `url` also ends the recording; the file
    // stays held for another call.
    if (m_active)
        closeRecording();

    // Only a named local file: an empty location would land in the working folder.
    QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (QFileInfo(path).fileName().isEmpty())
        return false;
    const QString suffix = QLatin1Char('.') + m_fileExtension;
    if (!QFileInfo(path).fileName().endsWith(suffix))
        path += suffix;

    // A recording that is not whole in its file is not saved as if it were.
    if (m_lost || !writePending()) {
        set_error(true);
        return false;
    }

    // Written beside the destination and put in its place in one step: a file the user chose
    // to replace is replaced, and a failure leaves both it and the recording as they were.
    QFile source(recording->fileName());
    QSaveFile target(path);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        set_error(true);
        return false;
    }
    qint64 copied = 0;
    // Copies exactly m_written bytes: 150000 go as 65536, 65536 and 18928. An empty read means
    // that the file is shorter than that, and the save fails.
    while (copied < m_written) {
        const QByteArray chunk = source.read(qMin<qint64>(1 << 16, m_written - copied));
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            set_error(true);
            return false;
        }
        copied += chunk.size();
    }
    if (!target.commit()) {
        set_error(true);
        return false;
    }
    source.close();
    set_file(nullptr);
    recording->deleteLater();
    return true;
}

void Diagnostics::writeRecord(RecordType type, const QByteArray &payload)
{
    QTemporaryFile *recording = file();
    if (!m_active || !recording)
        return;
    const qint64 time = m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
    const QByteArray record =
        littleEndian([&](QDataStream &s) { s << qint16(type) << time; }) + payload;
    // A record that does not fit is dropped whole. m_lost then bars saving until the next start(),
    // while recording goes on.
    if (m_pending.size() + record.size() > maxPending) {
        m_lost = true;
        set_error(true);
    } else {
        m_pending += record;
        writePending();
    }
    set_isEmpty(false);
}

void Diagnostics::writeConnecting(quint32 ipv4Address, quint16 port)
{
    writeRecord(Connecting, littleEndian([&](QDataStream &s) { s << ipv4Address << port; }));
}

void Diagnostics::writeConnected()
{
    writeRecord(Connected, {});
}

void Diagnostics::writeDisconnecting()
{
    writeRecord(Disconnecting, {});
}

void Diagnostics::writeDisconnected()
{
    writeRecord(Disconnected, {});
}

void Diagnostics::writeLinkError(const QString &text)
{
    writeRecord(LinkError, counted(utf8Cut(text, maxPayload)));
}

void Diagnostics::writeReceived(const QByteArray &bytes)
{
    // `at == 0` gives an empty array one record with count 0; 65536 bytes give two, of 65535 and
    // 1.
    for (int at = 0; at == 0 || at < bytes.size(); at += maxPayload)
        writeRecord(Received, counted(bytes.mid(at, maxPayload)));
}

void Diagnostics::writeSent(const QByteArray &bytes, qint32 number)
{
    for (int at = 0; at == 0 || at < bytes.size(); at += maxPayload) {
        writeRecord(Sent, counted(bytes.mid(at, maxPayload)) +
                              littleEndian([&](QDataStream &s) { s << number; }));
    }
}
