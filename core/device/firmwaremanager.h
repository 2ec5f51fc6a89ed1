#pragma once

#include "device/firmware.h"
#include "models/qqmlobjectlistmodel.h"
#include "property.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// The firmware catalogue: every well-formed firmware file under its folders (by default the
// program's resources ":/firmware", then the "firmware" folder in the user's data folder, where a
// shooter who has the maker's image files puts them), read once at construction, looked up by
// product and hardware version. Files that fail the format's checks are skipped without a
// trace; entries that are no regular file or cannot be read, and further copies of an image
// already read (same product, hardware version and firmware version), are skipped and named in
// the log, once for each construction.
class FirmwareManager : public QObject
{
    Q_OBJECT
    VK_PROPERTY_NOSET(bool, autoUpdateFirmware, true)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, firmware, nullptr)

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

    // The folder in the user's data folder that the catalogue reads after the resources.
    static QString userFolder();
    static QStringList defaultFolders();

    // Reads the folders in this order; lookups find the files of an earlier folder first.
    explicit FirmwareManager(QObject *parent = nullptr,
                             const QStringList &folders = defaultFolders());
    FirmwareManager(QObject *parent, const QString &folder);
    ~FirmwareManager() override;

    // The manager of the running program; null before its construction and after its end. A
    // manager made later (a test's) stands in for it until that one ends.
    static FirmwareManager *instance() { return s_instance; }

    QQmlObjectListModel<Firmware> *firmwareList() const { return m_firmwareList; }

    // The first entry for that product, hardware version and type; null when there is none.
    Q_INVOKABLE Firmware *findById(ushort product, ushort hardwareVersion,
                                   Firmware::FirmwareType type) const;
    Q_INVOKABLE Firmware *findById(ushort product, ushort hardwareVersion) const;

    // Reads one firmware file; null when any check fails. `path` must carry "pid" and "hw"
    // followed by four hexadecimal digits each. Outside the resources only a regular file is
    // opened, and never in a way that waits; why another entry was not read goes into
    // `skipReason` (left empty for a file that fails the format's checks).
    static Firmware *readUsbFirmware(const QString &path, QObject *parent,
                                     QString *skipReason = nullptr);

public Q_SLOTS:
    void set_autoUpdateFirmware(bool value);
    void reset_autoUpdateFirmware();

private:
    QQmlObjectListModel<Firmware> *m_firmwareList = nullptr;
    // The manager this one took the place of, which takes it back when this one ends first.
    QPointer<FirmwareManager> m_previous;
    static FirmwareManager *s_instance;
};
