#include "device/firmwaremanager.h"

#include "settings.h"
#include "device/wirebytes.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString fileKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    return QStringLiteral("of an unknown kind");
}

// The first `length` bytes of a file of the program's resources, and its size.
bool readResource(const QString &path, qint64 length, QByteArray &head, qint64 &size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    size = file.size();
    head = file.read(length);
    return true;
}

// The first `length` bytes of a file of the user's folder, and its size. Only a regular file
// (after its links) is opened, and the open cannot wait: a FIFO without a writer, a device or a
// file swapped for one of them between the look and the open would hold the start for ever.
// False with `reason` set when the entry is no such file or cannot be read.
bool readRegularFile(const QString &path, qint64 length, QByteArray &head, qint64 &size,
                     QString &reason)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat seen;
    if (::stat(native.constData(), &seen) != 0) {
        reason = QStringLiteral("cannot be read: %1").arg(errnoText(errno));
        return false;
    }
    if (!S_ISREG(seen.st_mode)) {
        reason = QStringLiteral("not a regular file but %1").arg(fileKind(seen.st_mode));
        return false;
    }
    // Too short for an image: not worth opening. The format's checks say no more than that.
    if (seen.st_size < length)
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = QStringLiteral("cannot be opened: %1").arg(errnoText(errno));
        return false;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev ||
        opened.st_ino != seen.st_ino) {
        ::close(fd);
        reason = QStringLiteral("changed while it was opened");
        return false;
    }
    size = opened.st_size;
    head.resize(int(length));
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::read(fd, head.data() + done, size_t(length - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = QStringLiteral("cannot be read: %1").arg(errnoText(errno));
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    head.resize(int(done));
    return true;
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

    // One image per product, hardware version and firmware version: where a folder holds
    // copies, the first read stands (the resources' before the user's) and the rest are dropped.
    QHash<quint64, QString> readFrom;
    for (const QString &folder : folders) {
        // FIFOs, sockets and device nodes are listed too, so that the log can name them.
        QDirIterator files(folder, QDir::Files | QDir::System, QDirIterator::Subdirectories);
        QStringList paths;
        while (files.hasNext())
            paths.append(files.next());
        // Directory listings come in no promised order; sorted paths make "the first" repeatable.
        paths.sort();
        for (const QString &path : qAsConst(paths)) {
            if (!path.endsWith(fileSuffix, Qt::CaseSensitive))
                continue;
            QString reason;
            Firmware *firmware = readUsbFirmware(path, nullptr, &reason);
            if (!firmware) {
                if (!reason.isEmpty())
                    qCWarning(lcFw, "%s skipped: %s", qUtf8Printable(path), qUtf8Printable(reason));
                continue;
            }
            // Each is a 16-bit field of the name or the file.
            const quint64 key =
                quint64(quint16(firmware->type)) << 48 | quint64(quint16(firmware->product)) << 32 |
                quint64(quint16(firmware->hardwareVersion)) << 16 | quint16(firmware->version);
            const auto first = readFrom.constFind(key);
            if (first != readFrom.constEnd()) {
                qCWarning(lcFw, "%s skipped: the same image as %s", qUtf8Printable(path),
                          qUtf8Printable(first.value()));
                delete firmware;
                continue;
            }
            readFrom.insert(key, path);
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

Firmware *FirmwareManager::readUsbFirmware(const QString &path, QObject *parent,
                                           QString *skipReason)
{
    const int product = hexAfterLast(path, QStringLiteral("pid"));
    const int hardwareVersion = hexAfterLast(path, QStringLiteral("hw"));
    if (product < 0 || hardwareVersion < 0)
        return nullptr;

    QByteArray bytes;
    qint64 size = -1;
    QString reason;
    const bool read = path.startsWith(QLatin1Char(':'))
                          ? readResource(path, fixedSize, bytes, size)
                          : readRegularFile(path, fixedSize, bytes, size, reason);
    if (skipReason)
        *skipReason = reason;
    if (!read || bytes.size() != fixedSize)
        return nullptr;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());

    // The name's length is the file's word; the sum is taken in 64 bits so that no length can
    // wrap it around to the real size.
    const quint64 nameLength = WireBytes::u32(b + nameLengthOffset);
    if (quint64(size) != quint64(fixedSize) + nameLength)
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
