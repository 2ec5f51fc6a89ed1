#include "device/firmwaremanager.h"

#include "appservices.h"
#include "filenametext.h"
#include "settings.h"
#include "device/wirebytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <dirent.h>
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

QString notRegular(mode_t mode)
{
    if (S_ISFIFO(mode))
        return FirmwareManager::tr("not a regular file but a FIFO");
    if (S_ISCHR(mode))
        return FirmwareManager::tr("not a regular file but a character device");
    if (S_ISBLK(mode))
        return FirmwareManager::tr("not a regular file but a block device");
    if (S_ISSOCK(mode))
        return FirmwareManager::tr("not a regular file but a socket");
    if (S_ISDIR(mode))
        return FirmwareManager::tr("not a regular file but a folder");
    return FirmwareManager::tr("not a regular file but one of an unknown kind");
}

QString cannotBeRead(int error)
{
    return FirmwareManager::tr("cannot be read: %1").arg(errnoText(error));
}

QString tooShort()
{
    return FirmwareManager::tr("too short for a firmware file");
}

// Each is a 16-bit field of the name or the file.
quint64 imageKey(const Firmware &firmware)
{
    return quint64(quint16(firmware.type)) << 48 | quint64(quint16(firmware.product)) << 32 |
           quint64(quint16(firmware.hardwareVersion)) << 16 | quint16(firmware.version);
}

bool isOwnResource(const QString &path)
{
    return path.startsWith(QLatin1Char(':'));
}

// The first `length` bytes of a file of the program's resources, and its size.
bool readResource(const QString &path, qint64 length, QByteArray &head, qint64 &size,
                  QString &reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = FirmwareManager::tr("cannot be opened: %1").arg(file.errorString());
        return false;
    }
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
        reason = cannotBeRead(errno);
        return false;
    }
    if (!S_ISREG(seen.st_mode)) {
        reason = notRegular(seen.st_mode);
        return false;
    }
    // Too short for an image: not worth opening.
    if (seen.st_size < length) {
        reason = tooShort();
        return false;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = FirmwareManager::tr("cannot be opened: %1").arg(errnoText(errno));
        return false;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev ||
        opened.st_ino != seen.st_ino) {
        ::close(fd);
        reason = FirmwareManager::tr("changed while it was opened");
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
            reason = cannotBeRead(errno);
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

FirmwareManager::FirmwareManager(QObject *parent, const QStringList &folders, Reading reading)
    : QObject(parent)
{
    m_autoUpdateFirmware = Settings::intValue(autoUpdateKey, 1) != 0;
    m_firmwareList = new QQmlObjectListModel<Firmware>(this);
    m_firmware = m_firmwareList;
    m_previous = s_instance;
    s_instance = this;
    m_passTimer.setSingleShot(true);
    m_passTimer.setInterval(0);
    connect(&m_passTimer, &QTimer::timeout, this, [this] { readPass(entriesPerPass); });

    // The program's own images are few and at hand: a sensor that starts up with the program
    // finds them at once. The folders from the first one outside the resources on wait.
    int folder = 0;
    for (; folder < folders.size() && isOwnResource(folders.at(folder)); ++folder)
        readResourceFolder(folders.at(folder));
    m_pendingFolders = folders.mid(folder);
    if (m_pendingFolders.isEmpty()) {
        m_catalogueRead = true;
        return;
    }
    m_listed = false;
    if (reading == Reading::AtOnce)
        readAll();
    else
        scheduleNextPass();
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
                                    Firmware::FirmwareType type)
{
    for (const QPointer<Firmware> &firmware : m_firmwareList->items()) {
        if (firmware && firmware->product == product &&
            firmware->hardwareVersion == hardwareVersion && firmware->type == type)
            return firmware;
    }
    // Every image of the list comes before the entries still to read, whose files all hold main
    // firmware: the first good one named for that sensor is the one a full reading would find.
    if (catalogueRead() || type != Firmware::MainFirmware)
        return nullptr;
    listFolders();
    for (int index = m_nextEntry; index < m_entries.size(); ++index) {
        const Entry entry = m_entries.at(index);
        if (!entry.folderReason.isEmpty() ||
            hexAfterLast(entry.path, QStringLiteral("pid")) != product ||
            hexAfterLast(entry.path, QStringLiteral("hw")) != hardwareVersion)
            continue;
        auto read = m_readAhead.find(index);
        if (read == m_readAhead.end())
            read = m_readAhead.insert(index, readEntry(index));
        if (read->firmware)
            return read->firmware;
    }
    return nullptr;
}

Firmware *FirmwareManager::findById(ushort product, ushort hardwareVersion)
{
    return findById(product, hardwareVersion, Firmware::MainFirmware);
}

void FirmwareManager::setReadingHeld(bool held)
{
    m_held = held;
    if (held)
        m_passTimer.stop();
    else if (!catalogueRead())
        m_passTimer.start();
}

void FirmwareManager::readAll()
{
    if (!catalogueRead())
        readPass(-1);
}

void FirmwareManager::scheduleNextPass()
{
    if (!m_held)
        m_passTimer.start();
}

void FirmwareManager::readResourceFolder(const QString &folder)
{
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths.append(files.next());
    // Directory listings come in no promised order; sorted paths make "the first" repeatable.
    paths.sort();
    QList<Firmware *> read;
    for (const QString &path : qAsConst(paths)) {
        if (!path.endsWith(fileSuffix, Qt::CaseSensitive))
            continue;
        Firmware *firmware = readUsbFirmware(path, this);
        if (!firmware)
            continue;
        const quint64 key = imageKey(*firmware);
        if (m_readFrom.contains(key)) {
            delete firmware;
            continue;
        }
        m_readFrom.insert(key, path);
        read.append(firmware);
    }
    m_firmwareList->append(read);
}

void FirmwareManager::listFolders()
{
    if (m_listed)
        return;
    m_listed = true;
    for (const QString &folder : qAsConst(m_pendingFolders)) {
        QVector<Entry> entries;
        listFolder(folder, entries);
        // Directory listings come in no promised order; sorted paths make "the first"
        // repeatable.
        std::sort(entries.begin(), entries.end(),
                  [](const Entry &a, const Entry &b) { return a.path < b.path; });
        m_entries += entries;
    }
    m_pendingFolders.clear();
}

void FirmwareManager::listFolder(const QString &folder, QVector<Entry> &entries)
{
    const QString top = QDir::cleanPath(folder);
    if (isOwnResource(top)) {
        QDirIterator files(top, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(fileSuffix, Qt::CaseSensitive))
                entries.append({path, QString()});
        }
        return;
    }
    // Folders are walked without following links to them; a link named like an image is an
    // entry, read (or named) as what it leads to. Hidden entries are left out, as a file browser
    // leaves them out.
    QStringList folders{top};
    while (!folders.isEmpty()) {
        const QString path = folders.takeLast();
        DIR *dir = ::opendir(QFile::encodeName(path).constData());
        if (!dir) {
            const int error = errno;
            // No firmware folder at all is the usual case, and nothing to name.
            if (path != top || error != ENOENT)
                entries.append({path, cannotBeRead(error)});
            continue;
        }
        while (const dirent *found = ::readdir(dir)) {
            if (found->d_name[0] == '.')
                continue;
            const QString child = path + QLatin1Char('/') + QFile::decodeName(found->d_name);
            bool isFolder = found->d_type == DT_DIR;
            if (found->d_type == DT_UNKNOWN) {
                struct stat seen;
                isFolder = ::lstat(QFile::encodeName(child).constData(), &seen) == 0 &&
                           S_ISDIR(seen.st_mode);
            }
            const bool namedLikeImage = child.endsWith(fileSuffix, Qt::CaseSensitive);
            if (isFolder) {
                folders.append(child);
                // Its files are read all the same.
                if (namedLikeImage)
                    entries.append({child, tr("not a regular file but a folder")});
            } else if (namedLikeImage) {
                entries.append({child, QString()});
            }
        }
        ::closedir(dir);
    }
}

FirmwareManager::ReadAhead FirmwareManager::readEntry(int index)
{
    ReadAhead read;
    read.firmware = readUsbFirmware(m_entries.at(index).path, this, &read.reason);
    return read;
}

void FirmwareManager::readPass(int entries)
{
    listFolders();
    QList<Firmware *> read;
    // Indices, not references: what a pass logs may run code that reads the rest at once.
    for (int done = 0; m_nextEntry < m_entries.size() && (entries < 0 || done < entries); ++done) {
        const int index = m_nextEntry++;
        const Entry entry = m_entries.at(index);
        if (!entry.folderReason.isEmpty()) {
            skip(entry.path, entry.folderReason);
            continue;
        }
        const ReadAhead result =
            m_readAhead.contains(index) ? m_readAhead.take(index) : readEntry(index);
        if (!result.firmware) {
            skip(entry.path, result.reason);
            continue;
        }
        // One image per product, hardware version and firmware version: where the folders hold
        // copies, the first read stands (the resources' before the user's).
        const quint64 key = imageKey(*result.firmware);
        const auto first = m_readFrom.constFind(key);
        if (first != m_readFrom.constEnd()) {
            skip(entry.path, tr("the same image as %1").arg(FileNameText::quoted(first.value())));
            delete result.firmware;
            continue;
        }
        m_readFrom.insert(key, entry.path);
        read.append(result.firmware);
    }
    m_firmwareList->append(read);
    if (m_nextEntry < m_entries.size()) {
        scheduleNextPass();
        return;
    }
    m_entries = {};
    m_nextEntry = 0;
    m_readAhead.clear();
    m_passTimer.stop();
    set_catalogueRead(true);
}

void FirmwareManager::skip(const QString &path, const QString &reason)
{
    // The program's own images are its build's business, not the user's.
    if (isOwnResource(path))
        return;
    qCWarning(lcFw, "%s skipped: %s", qUtf8Printable(path), qUtf8Printable(reason));
    AppServices::logEvent("warning",
                          tr("Firmware: %1 skipped: %2.").arg(FileNameText::quoted(path), reason));
}

Firmware *FirmwareManager::readUsbFirmware(const QString &path, QObject *parent,
                                           QString *skipReason, ByteVector *image)
{
    QString reason;
    auto refuse = [&](const QString &why) -> Firmware * {
        if (skipReason)
            *skipReason = why;
        return nullptr;
    };
    const int product = hexAfterLast(path, QStringLiteral("pid"));
    const int hardwareVersion = hexAfterLast(path, QStringLiteral("hw"));
    if (product < 0 || hardwareVersion < 0)
        return refuse(tr("its name carries no product id and hardware version"));

    QByteArray bytes;
    qint64 size = -1;
    const bool read = isOwnResource(path)
                          ? readResource(path, fixedSize, bytes, size, reason)
                          : readRegularFile(path, fixedSize, bytes, size, reason);
    if (!read)
        return refuse(reason);
    if (bytes.size() != fixedSize)
        return refuse(tooShort());
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());

    // The name's length is the file's word; the sum is taken in 64 bits so that no length can
    // wrap it around to the real size.
    const quint64 nameLength = WireBytes::u32(b + nameLengthOffset);
    if (quint64(size) != quint64(fixedSize) + nameLength)
        return refuse(tr("its size differs from the one its content gives"));
    if (b[0] != 0x20 || bytes.mid(signatureOffset, signature.size()) != signature ||
        WireBytes::u32(b + formatVersionOffset) != 2)
        return refuse(tr("not a firmware file of this format"));
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), b + headerOffset, uInt(crcOffset - headerOffset));
    if (quint32(crc) != WireBytes::u32(b + crcOffset))
        return refuse(tr("its checksum does not match its content"));
    if (WireBytes::u16(b + productOffset) != product ||
        WireBytes::u16(b + hardwareVersionOffset) != hardwareVersion)
        return refuse(tr("its product id or hardware version differs from its name"));

    auto *firmware = new Firmware(parent);
    firmware->path = path;
    firmware->type = Firmware::MainFirmware;
    firmware->product = product;
    firmware->hardwareVersion = hardwareVersion;
    firmware->version = WireBytes::u16(b + versionOffset);
    firmware->chipId = WireBytes::u16(b + chipIdOffset);
    firmware->header = bufToVector(b + headerOffset, Firmware::headerSize);
    if (image)
        *image = bufToVector(b + imageOffset, Firmware::imageSize);
    return firmware;
}

#include "moc_firmwaremanager.cpp"
