#pragma once

#include "device/firmware.h"
#include "models/qqmlobjectlistmodel.h"
#include "property.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

// The firmware catalogue: every well-formed firmware file under its folders (by default the
// program's resources ":/firmware", then the "firmware" folder in the user's data folder, where a
// shooter who has the maker's image files puts them), looked up by product and hardware version.
// The catalogue keeps what it needs to find an image; the image itself is read from its file
// when it is used. The resources are read at construction and skip what fails silently; the
// other folders are read at construction or from the event loop, a few entries per pass, and
// every entry of theirs that is skipped (a file whose name or content fails the format's checks,
// an entry that is no regular file or cannot be read, a further copy of an image already read,
// a folder named like an image, a sub-folder that cannot be read) is named with the reason in the
// log and in the application's event log, once for each construction.
class FirmwareManager : public QObject
{
    Q_OBJECT
    VK_PROPERTY_NOSET(bool, autoUpdateFirmware, true)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, firmware, nullptr)
    // Every folder has been read: the list holds every image of the catalogue.
    VK_READONLY_PROPERTY(bool, catalogueRead, false)

public:
    static const QString defaultFolder;
    static const QString fileSuffix;
    // Layout of a firmware file.
    static constexpr qint64 fixedSize = 57518;
    static constexpr int signatureOffset = 1;
    static constexpr int formatVersionOffset = 97;
    static constexpr int headerOffset = 101;
    static constexpr int imageOffset = 109;
    static constexpr int productOffset = 57205;
    static constexpr int chipIdOffset = 57207;
    static constexpr int hardwareVersionOffset = 57234;
    static constexpr int versionOffset = 57236;
    static constexpr int crcOffset = 57494;
    static constexpr int nameLengthOffset = 57514;
    static const QByteArray signature;

    // How the folders outside the resources are read: all at construction, or from the event
    // loop, `entriesPerPass` entries a pass (the program's start: its window must not wait for a
    // folder of thousands of files).
    enum class Reading { AtOnce, InPasses };
    static constexpr int entriesPerPass = 32;

    // The folder in the user's data folder that the catalogue reads after the resources.
    static QString userFolder();
    static QStringList defaultFolders();

    // Reads the folders in this order; lookups find the files of an earlier folder first.
    explicit FirmwareManager(QObject *parent = nullptr,
                             const QStringList &folders = defaultFolders(),
                             Reading reading = Reading::AtOnce);
    FirmwareManager(QObject *parent, const QString &folder);
    ~FirmwareManager() override;

    // The manager of the running program; null before its construction and after its end. A
    // manager made later (a test's) stands in for it until that one ends.
    static FirmwareManager *instance() { return s_instance; }

    QQmlObjectListModel<Firmware> *firmwareList() const { return m_firmwareList; }

    // The first entry for that product, hardware version and type in reading order; null when
    // there is none. While the folders are still being read, only the files named for that
    // product and hardware version are read ahead, as far as the first good one.
    Q_INVOKABLE Firmware *findById(ushort product, ushort hardwareVersion,
                                   Firmware::FirmwareType type);
    Q_INVOKABLE Firmware *findById(ushort product, ushort hardwareVersion);

    // No pass runs while held: the program holds the reading until its window is first drawn.
    void setReadingHeld(bool held);
    // Reads what is left of the folders at once.
    void readAll();

    // Reads one firmware file; null when any check fails, with the reason in `skipReason`.
    // `path` must carry "pid" and "hw" followed by four hexadecimal digits each. Outside the
    // resources only a regular file is opened, and never in a way that waits. The entry keeps
    // no image; `image`, when given, receives it.
    static Firmware *readUsbFirmware(const QString &path, QObject *parent,
                                     QString *skipReason = nullptr, ByteVector *image = nullptr);

public Q_SLOTS:
    void set_autoUpdateFirmware(bool value);
    void reset_autoUpdateFirmware();

private:
    // An entry of a folder outside the resources, in reading order: a file named like an image,
    // or a folder that is named only (`folderReason`).
    struct Entry
    {
        QString path;
        QString folderReason;
    };
    // The result of reading one entry, kept from a lookup's reading ahead until its pass.
    struct ReadAhead
    {
        Firmware *firmware = nullptr;
        QString reason;
    };

    void readResourceFolder(const QString &folder);
    void listFolders();
    void listFolder(const QString &folder, QVector<Entry> &entries);
    void readPass(int entries);
    ReadAhead readEntry(int index);
    void skip(const QString &path, const QString &reason);
    void scheduleNextPass();

    QQmlObjectListModel<Firmware> *m_firmwareList = nullptr;
    // Folders outside the resources, listed on the first pass or lookup.
    QStringList m_pendingFolders;
    bool m_listed = true;
    QVector<Entry> m_entries;
    int m_nextEntry = 0;
    QHash<int, ReadAhead> m_readAhead;
    // The first path of each image (type, product, hardware version, firmware version) read.
    QHash<quint64, QString> m_readFrom;
    QTimer m_passTimer;
    bool m_held = false;
    // The manager this one took the place of, which takes it back when this one ends first.
    QPointer<FirmwareManager> m_previous;
    static FirmwareManager *s_instance;
};
