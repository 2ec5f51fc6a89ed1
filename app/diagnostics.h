#pragma once

#include "property.h"

#include <QByteArray>
#include <QTemporaryFile>
#include <QUrl>

#include <functional>

// A binary diagnostics recording of a network link to a device, written into a temporary file
// that the user keeps under a name of their choice.
//
// File: the signature "VELKODIAG", a 16-bit format version, then records back to back. A record
// is a 16-bit type, a 64-bit time (ms since the epoch) and the payload of its type. Every
// integer is little-endian.
class Diagnostics : public QObject
{
    Q_OBJECT
    VK_READONLY_PROPERTY(bool, active, false)
    VK_READONLY_PROPERTY(bool, isEmpty, true)
    VK_READONLY_PROPERTY(bool, error, false)
    VK_CONSTANT_PROPERTY(QString, fileExtension, QStringLiteral("velko-diag"))
    VK_OBJECT_PROPERTY(QTemporaryFile, file)

public:
    enum RecordType : qint16 {
        Connecting = 1,
        Connected = 2,
        Disconnecting = 3,
        Disconnected = 4,
        LinkError = 5,
        Received = 6,
        Sent = 7,
    };

    static constexpr quint16 formatVersion = 1;
    // A record's byte count is 16-bit: longer payloads are split over several records (bytes)
    // or cut at a character boundary (an error text).
    static constexpr int maxPayload = 0xFFFF;

    explicit Diagnostics(QObject *parent = nullptr);
    ~Diagnostics() override;

    // Set while the object exists.
    static Diagnostics *instance() { return s_instance; }

    static QByteArray signature() { return QByteArrayLiteral("VELKODIAG"); }

    // The records. Nothing is written unless a recording is active.
    void writeConnecting(quint32 ipv4Address, quint16 port);
    void writeConnected();
    void writeDisconnecting();
    void writeDisconnected();
    void writeLinkError(const QString &text);
    void writeReceived(const QByteArray &bytes);
    void writeSent(const QByteArray &bytes, qint32 number);

    // The time source of the records (ms since the epoch); the system clock when none is given.
    void setClock(std::function<qint64()> clock);
    // Makes the temporary file of each new recording (tests); a QTemporaryFile when unset.
    using FileFactory =
        std::function<QTemporaryFile *(const QString &fileTemplate, QObject *parent)>;
    void setFileFactory(FileFactory factory) { m_fileFactory = std::move(factory); }

public Q_SLOTS:
    bool start();
    bool stop();
    // Keeps the recording under the local file `url` (its extension appended when it lacks it),
    // replacing a file of that name. False, with the recording still held, when `url` is no
    // local file, or (setting `error`) when the recording or the file cannot be written whole.
    bool stopAndSave(const QUrl &url);

private:
    void writeRecord(RecordType type, const QByteArray &payload);
    // Writes what the temporary file has not taken yet; false (setting `error`) while some of it
    // stays in memory.
    bool writePending();
    void closeRecording();

    std::function<qint64()> m_clock;
    FileFactory m_fileFactory;
    // Bytes of the recording in the temporary file, and those that it refused so far (kept for
    // another try, up to maxPending; records beyond are lost and the recording cannot be saved).
    qint64 m_written = 0;
    QByteArray m_pending;
    bool m_lost = false;
    static constexpr int maxPending = 64 << 20;
    inline static Diagnostics *s_instance = nullptr;
};
