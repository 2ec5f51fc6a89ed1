#include "device/firmwaremanager.h"

#include "settings.h"
#include "device/wirebytes.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cctype>

#include <zlib.h>

Q_LOGGING_CATEGORY(lcFw, "fw", QtWarningMsg)

namespace {

const QString autoUpdateKey = QStringLiteral("autoUpdateFirmware");

// The four hexadecimal digits after the last `marker` of the path; -1 when missing or invalid.
int hexAfterLast(const QString &path, const QString &marker)
{
    const int at = path.lastIndexOf(marker);
    if (at < 0)
        return -1;
    const QString digits = path.mid(at + marker.size(), 4);
    if (digits.size() != 4)
        return -1;
    for (const QChar c : digits) {
        if (!std::isxdigit(c.unicode() < 128 ? c.toLatin1() : 'x'))
            return -1;
    }
    return digits.toInt(nullptr, 16);
}

} // namespace

FirmwareManager *FirmwareManager::s_instance = nullptr;
const QString FirmwareManager::defaultFolder = QStringLiteral(":/firmware");
const QString FirmwareManager::fileSuffix = QStringLiteral(".velkousbfw");
const QByteArray FirmwareManager::signature =
    QByteArrayLiteral("\r\nVELKO USB firmware file     \r\n");

QString FirmwareManager::userFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/firmware");
}

QStringList FirmwareManager::defaultFolders()
{
    QStringList folders{defaultFolder};
    const QString user = userFolder();
    if (!user.isEmpty())
        folders.append(user);
    return folders;
}

FirmwareManager::FirmwareManager(QObject *parent, const QString &folder)
    : FirmwareManager(parent, QStringList{folder})
{}

FirmwareManager::FirmwareManager(QObject *parent, const QStringList &folders)
    : QObject(parent)
{
    m_autoUpdateFirmware = Settings::intValue(autoUpdateKey, 1) != 0;
    m_firmwareList = new QQmlObjectListModel<Firmware>(this);
    m_firmware = m_firmwareList;
    m_previous = s_instance;
    s_instance = this;

    for (const QString &folder : folders) {
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        while (files.hasNext())
            paths.append(files.next());
        // Directory listings come in no promised order; sorted paths make "the first" repeatable.
        paths.sort();
        for (const QString &path : qAsConst(paths)) {
            if (!path.endsWith(fileSuffix, Qt::CaseSensitive))
                continue;
            if (Firmware *firmware = readUsbFirmware(path, nullptr))
                m_firmwareList->append(firmware);
        }
    }
}

FirmwareManager::~FirmwareManager()
{
    if (s_instance == this)
        s_instance = m_previous.data();
}

void FirmwareManager::set_autoUpdateFirmware(bool value)
{
    if (m_autoUpdateFirmware == value)
        return;
    m_autoUpdateFirmware = value;
    Settings::setValue(autoUpdateKey, value ? 1 : 0);
    emit autoUpdateFirmwareChanged(value);
}

void FirmwareManager::reset_autoUpdateFirmware()
{
    set_autoUpdateFirmware(Settings::intValue(autoUpdateKey, 1) != 0);
}

Firmware *FirmwareManager::findById(ushort product, ushort hardwareVersion,
                                    Firmware::FirmwareType type) const
{
    for (const QPointer<Firmware> &firmware : m_firmwareList->items()) {
        if (firmware && firmware->product == product &&
            firmware->hardwareVersion == hardwareVersion && firmware->type == type)
            return firmware;
    }
    return nullptr;
}

Firmware *FirmwareManager::findById(ushort product, ushort hardwareVersion) const
{
    return findById(product, hardwareVersion, Firmware::MainFirmware);
}

Firmware *FirmwareManager::readUsbFirmware(const QString &path, QObject *parent)
{
    const int product = hexAfterLast(path, QStringLiteral("pid"));
    const int hardwareVersion = hexAfterLast(path, QStringLiteral("hw"));
    if (product < 0 || hardwareVersion < 0)
        return nullptr;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.read(fixedSize);
    if (bytes.size() != fixedSize)
        return nullptr;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());

    // The name's length is the file's word; the sum is taken in 64 bits so that no length can
    // wrap it around to the real size.
    const quint64 nameLength = WireBytes::u32(b + nameLengthOffset);
    if (quint64(file.size()) != quint64(fixedSize) + nameLength)
        return nullptr;
    if (b[0] != 0x20 || bytes.mid(signatureOffset, signature.size()) != signature)
        return nullptr;
    if (WireBytes::u32(b + formatVersionOffset) != 2)
        return nullptr;
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), b + headerOffset, uInt(crcOffset - headerOffset));
    if (quint32(crc) != WireBytes::u32(b + crcOffset))
        return nullptr;
    if (WireBytes::u16(b + productOffset) != product ||
        WireBytes::u16(b + hardwareVersionOffset) != hardwareVersion)
        return nullptr;

    auto *firmware = new Firmware(parent);
    firmware->path = path;
    firmware->type = Firmware::MainFirmware;
    firmware->product = product;
    firmware->hardwareVersion = hardwareVersion;
    firmware->version = WireBytes::u16(b + versionOffset);
    firmware->chipId = WireBytes::u16(b + chipIdOffset);
    firmware->header = bufToVector(b + headerOffset, Firmware::headerSize);
    firmware->image = bufToVector(b + imageOffset, Firmware::imageSize);
    return firmware;
}

#include "moc_firmwaremanager.cpp"
