#pragma once

#include "property.h"
#include "storage/storage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class Session;

// The practices that the training database refused at quit: written into a document of their
// own ("Unsaved practice <date>.velko-tarno") beside the database, or in the documents folder
// where that folder takes no file, and brought back into the database at the next start, once it
// takes writes.
//
// Only documents that this class wrote are restored: each is remembered in the settings, with
// its size and a hash of its content, when it is written, until it is restored or gone. A user's
// own document in the same folders, one that only bears such a name, or a copy of one of the
// program's under another name, is never imported and never removed. The program's own documents
// that changed since it wrote them, and unremembered files in either folder named as this program
// names them (such as those of an earlier version), are named in the message and left where they
// are.
class UnsavedPractices : public QObject
{
    Q_OBJECT

    // What became of the documents at the last try, for the window; empty when there is nothing
    // new to tell, or once the user has read it.
    VK_READONLY_PROPERTY(QString, message)

public:
    // How soon a restore that the database refused (or that a range's open session held back)
    // is tried again, in milliseconds.
    static constexpr int retryInterval = 5000;

    explicit UnsavedPractices(Storage *storage, QObject *parent = nullptr);
    ~UnsavedPractices() override;

    // At quit: writes the store's unsaved sessions into a document beside the store (or in the
    // documents folder), remembers it and logs where it is; its path, or empty when there was
    // nothing to write or nowhere to write it.
    QString keep();
    // Writes the sessions into a new document in the folder and remembers it as one of the
    // program's own; its path, or empty when it could not be written.
    QString writeDocument(const QList<Session *> &sessions, const QString &folder);
    // Where the document of sessions refused at `time` goes in `folder`: the first name not
    // taken; empty when all are.
    QString documentPath(const QString &folder, const QDateTime &time) const;
    // The program's own documents that wait to be restored, in the order they were written.
    QStringList documents() const;

    // Brings the documents into the store once it takes writes, removes each one that is stored
    // in full, and tells (the message and the log) what it restored and what stays where. The
    // import runs from the event loop a step at a time, as the user's imports do, once the store
    // has listed its sessions and checked its file, and what it did is told when it ends. A store
    // that refuses writes, a job in progress (the user's jobs go first: one started meanwhile
    // sets the import aside), a refusal half-way or a session that a range holds has it tried
    // again after the retry interval; what was told already is not told again.
    void restore();
    // No further try, and a try under way ends (the quit).
    void stop();
    bool retryPending() const { return m_retry.isActive(); }
    // A try is under way: it waits for the store, hashes the documents, or its import runs.
    bool restoring() const
    {
        return m_waiting.isActive() || m_hashingTurn.isActive() || m_importing;
    }
    // For tests: the retry interval, and the time now (the clock when unset): of the document
    // names, and against which a document's last change is old enough to trust its hash.
    void setRetryInterval(int milliseconds) { m_retry.setInterval(milliseconds); }
    void setClock(const std::function<QDateTime()> &clock) { m_clock = clock; }
    // For tests: the bytes of documents that the tries have hashed so far.
    qint64 bytesHashed() const { return m_bytesHashed; }
    // For tests: called after each block of a document that a try hashes, with the document's
    // path and the bytes of it read so far.
    using HashedBlock = std::function<void(const QString &path, qint64 read)>;
    void setHashedBlock(const HashedBlock &hashed) { m_hashedBlock = hashed; }

    // Sentences of a message in one text: a blank between two, none after a sentence that ends
    // in a full-width stop (Japanese, Chinese).
    static QString joinSentences(const QStringList &sentences);

public Q_SLOTS:
    // The user has read the message.
    void dismissMessage();

Q_SIGNALS:
    // For the event log.
    void info(QString message);
    void warning(QString message);
    void error(QString message);

private:
    // What the program remembers of a document it wrote.
    struct Record
    {
        QString path;
        qint64 size = -1;
        QByteArray hash;
    };
    // What the file system says of a file: while all of it stays, so does the content. The
    // status change time moves with every write and no program can set it back.
    struct Stamp
    {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;
        quint64 device = 0;
        bool operator==(const Stamp &other) const
        {
            return size == other.size && modifiedNs == other.modifiedNs &&
                   changedNs == other.changedNs && inode == other.inode && device == other.device;
        }
    };
    static bool stampOf(const QString &path, Stamp &stamp);
    // A document's hash, taken while the file had `stamp`; trusted again while the file keeps
    // it only when the file had not changed just before (a write within the same tick of the
    // file system's clock keeps its times).
    struct Known
    {
        Stamp stamp;
        QByteArray hash;
        bool settled = false;
    };
    // The document being hashed, a slice per turn of the event loop.
    struct Hashing
    {
        QString path;
        Stamp stamp;
        QDateTime began;
        QFile file;
        QCryptographicHash hash{QCryptographicHash::Sha256};
    };
    // Every remembered document that is there has its hash of its present content (m_known);
    // false when a document is still being hashed, after a turn's slice of it.
    bool hashDocuments();
    // The document's hash as it is now, known from hashDocuments; false when it is not.
    bool knownUnchanged(const Record &record) const;
    QDateTime now() const;

    static QList<Record> readRecords();
    static void writeRecords(const QList<Record> &records);
    // The size and hash of the file as it is now; false when it cannot be read.
    static bool identify(const QString &path, Record &record);
    // The file at the record's path is what the program wrote there (hashed now).
    static bool unchanged(const Record &record);
    // Documents that an earlier version remembered by their path alone become records.
    static void adoptEarlierRecords();
    // The remembered documents that are there as the program wrote them; those that changed
    // since go into `changed`. The records of documents that are gone are dropped.
    QStringList ownDocuments(QStringList &changed);
    // Files beside the store and in the documents folder named as this program names its
    // documents, that it does not remember.
    QStringList unknownDocuments(const QStringList &remembered) const;
    static void forget(const QString &path);
    // A line about a document for the message and the log, unless it was told already: the
    // same text, or the same `fact` (what happened, in no language) told in another language.
    void tell(const QString &path, const QString &fact, const QString &text, bool problem);
    // What became of the documents of an import, told; whether to try again.
    bool takeReports(const QStringList &documents, const QList<Storage::DocumentReport> &reports);
    // The lines told since the try began, as the message.
    void showTold();

    QPointer<Storage> m_storage;
    QTimer m_retry;
    // The try waits for the store to have listed its sessions and checked its file: a look at it
    // every so often.
    QTimer m_waiting;
    // The next slice of a document's hash.
    QTimer m_hashingTurn;
    std::unique_ptr<Hashing> m_hashing;
    QHash<QString, Known> m_known;
    // The documents hashed in the try under way: not hashed again in it.
    QSet<QString> m_hashedThisTry;
    qint64 m_bytesHashed = 0;
    bool m_importing = false;
    std::function<QDateTime()> m_clock;
    HashedBlock m_hashedBlock;
    // What was told last about each document, so that a retry tells only what is new.
    struct Told
    {
        QString fact;
        QString text;
        // The default locale's name when it was told: the program's language.
        QString language;
    };
    QHash<QString, Told> m_told;
    // What the try under way told so far, for its message.
    QStringList m_toldNow;
    // Documents tried already: a retry does not log the store's own lines about them again.
    QStringList m_tried;
};
