/*
 * Lets tests drive and inspect the running program: it makes targets, sessions and ranges, puts
 * the store into awkward states, feeds simulated sensors, grabs windows as PNG files, and records
 * messages, opened links and print dialogs for the test to take. Methods that need the store, the
 * bus or the catalogue look it up when called and answer with false, null or an empty value when
 * it is absent. A sensor is named by the address that plugSensor returns, and the aim, shot,
 * packet and shooter calls find the device by it. Sessions, ranges and firmware images made here
 * are remembered through guarded pointers until the matching discard or remove call. The live
 * range stands apart: it owns its sensor and clock and is driven by aimAt and shootAt.
 */
#include "testhook.h"

#include "device/sensorfixture.h"

#include "appdata.h"
#include "apptranslations.h"
#include "device/firmwaremanager.h"
#include "device/simulatedshooter.h"
#include "device/simulatedusbdevicemonitor.h"
#include "device/velkokrbase.h"
#include "range/hardwaredata.h"
#include "range/rangedata.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "storage/unsavedpractices.h"
#include "targets/printdialog.h"
#include "storage/storagecodecs.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QLocale>
#include <QPrinter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QUuid>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <zlib.h>

// A simulated sensor with the firmware catalogue it needs to start, and the range that shoots
// on it.
struct LivePractice
{
    // The order of the members matters, as they are destroyed in reverse: the range goes before
    // the rig it shoots on, and the rig before the catalogue that its sensor needs.
    FirmwareCatalogue catalogue;
    SensorRig rig;
    std::unique_ptr<RangeData> range;
    // The sensor pixel that the calibration makes the target's centre.
    QPointF centre{380, 236};

    // Sends packets with one fixed aim and stops with false at the first that the sensor does not
    // send. A shot is fired just before the last packet: with 80 packets, 79 lead up to it.
    bool send(int packets, QPointF pixel, bool visible, bool shot)
    {
        SimulatedSensor::Aim aim;
        aim.visible = visible;
        aim.x = pixel.x();
        aim.y = pixel.y();
        for (int i = 0; i < packets; ++i) {
            // Time is moved by hand, 10 ms a packet, so 100 packets stand for a second of practice
            // without any waiting.
            rig.clock.advance(10);
            rig.sim.setAim(aim);
            if (shot && i == packets - 1)
                rig.sim.fireShot(200, 1000);
            if (!rig.sim.sendPacket())
                return false;
        }
        // The sensor object decodes them from the event loop.
        QCoreApplication::processEvents();
        return true;
    }
    // Lets a configuration reach the sensor; the samples it drops afterwards are past.
    bool settle()
    {
        if (!rig.settle())
            return false;
        // Well past the 100 ms in which the sensor object drops samples after asking for a
        // configuration (see passDropWindow).
        rig.clock.advance(200);
        return true;
    }
};

namespace {
// Links of these schemes opened through QDesktopServices reach recordOpenedUrl instead of the
// desktop. The constructor and the destructor walk the same list, so a scheme added here is both
// taken over and given back.
const QStringList recordedSchemes = {
    QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
    QStringLiteral("ftp"),  QStringLiteral("mailto"), QStringLiteral("javascript"),
    QStringLiteral("data"),
};

// The handler that ours stands in front of; null until recordMessages has found one.
QtMessageHandler previousHandler = nullptr;
// Shared by takeMessages and takeWarnings: whichever is called first empties it for both.
QList<QPair<QtMsgType, QString>> loggedMessages;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message printed while passing one on is not recorded twice.
    static thread_local bool inside = false;
    if (inside)
        return;
    inside = true;
    loggedMessages.append({type, message});
    // Passing the message on keeps QtTest's own output and its treatment of expected messages
    // working.
    if (previousHandler)
        previousHandler(type, context, message);
    inside = false;
}

void recordMessages();

// With warningsOnly the debug and info messages are left out of the answer, but they leave the
// list as well, so a later takeMessages does not return them. Critical messages count as warnings
// here.
QStringList takeRecorded(bool warningsOnly)
{
    // Done on each take, so recording begins with the first one: a test that wants to see messages
    // from the start has to take once beforehand.
    recordMessages();
    QStringList messages;
    for (const auto &entry : qAsConst(loggedMessages)) {
        if (!warningsOnly || (entry.first != QtDebugMsg && entry.first != QtInfoMsg))
            messages.append(entry.second);
    }
    loggedMessages.clear();
    return messages;
}

// QtTest installs its own handler when a test run starts: ours goes in front of it on use.
void recordMessages()
{
    // Installing returns the handler that was active. If that is already ours, previousHandler
    // must keep its value, or messages would be passed back to this recorder and no longer reach
    // QtTest.
    const QtMessageHandler current = qInstallMessageHandler(recordMessage);
    if (current != recordMessage)
        previousHandler = current;
}
} // namespace

// The link handlers and the print dialog's runner belong to the whole process and refer to this
// object, so the destructor has to withdraw them.
TestHook::TestHook(AppData *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    for (const QString &scheme : recordedSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "recordOpenedUrl");
    PrintDialog::setRunner([this](QPrinter *printer) { return runPrintDialog(printer); });
    // One at a time: the pictures waiting hold a few megabytes each.
    m_pictureWriter.setMaxThreadCount(1);
}

TestHook::~TestHook()
{
    // The runner captures this object and must not be called once it is gone.
    PrintDialog::setRunner(nullptr);
    emulateWindowManager(false);
    discardLiveRange();
    for (const QString &scheme : recordedSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
    // A time set by setLogTime would otherwise stay in the program's log after the hook.
    if (m_app && m_app->log())
        m_app->log()->setClock(nullptr);
    // Null means that no other handler was taken over, so there is none to put back.
    if (previousHandler)
        qInstallMessageHandler(previousHandler);
    // These variables outlive the hook; clearing them lets a later one start afresh.
    previousHandler = nullptr;
    loggedMessages.clear();
}

QStringList TestHook::takeMessages()
{
    return takeRecorded(false);
}

namespace {

// The window itself, or the one that shows the item.
QQuickWindow *windowOf(QObject *itemOrWindow)
{
    // An item that is not placed in a window gives null here, as does an object that is neither
    // item nor window, and the callers take null as "no window".
    if (auto *item = qobject_cast<QQuickItem *>(itemOrWindow))
        return item->window();
    return qobject_cast<QQuickWindow *>(itemOrWindow);
}

} // namespace

// Runs the event loop until the window shows its next frame or the time is up. It does not ask for
// a frame, so an idle window runs into the timeout and gives false; drawFrame is the variant that
// asks.
bool TestHook::waitForFrame(QObject *itemOrWindow, int timeout)
{
    QQuickWindow *window = windowOf(itemOrWindow);
    if (!window)
        return false;
    bool swapped = false;
    QEventLoop loop;
    // Queued: the frame is told on the render thread, the flag is read on this one.
    connect(
        window, &QQuickWindow::frameSwapped, &loop,
        [&swapped, &loop] {
            swapped = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    // The loop is the timer's receiver, so when a frame comes first, the pending timeout
    // disappears with the loop.
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    // Objects given to deleteLater at this loop level are not deleted by a nested loop, which
    // leaves them to the outer one. Sending the events explicitly makes them go before the test
    // continues.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return swapped;
}

bool TestHook::drawFrame(QObject *itemOrWindow, int timeout)
{
    QQuickWindow *window = windowOf(itemOrWindow);
    if (!window)
        return false;
    // Asked for before the wait starts; the frame comes from the event loop that the wait runs.
    window->update();
    return waitForFrame(window, timeout);
}

// The count is kept as a property of the window, so it is separate for each window and goes with
// it.
int TestHook::countFrames(QQuickWindow *window)
{
    if (!window)
        return 0;
    // An invalid value means that this window is not being counted yet. It also reads as 0 at the
    // end, so the first call starts the count and answers 0, and later calls answer the frames
    // since then.
    const QVariant counted = window->property("_testFrames");
    if (!counted.isValid()) {
        window->setProperty("_testFrames", 0);
        // Connected just once, under the check above; a second connection would count each frame
        // twice. The call is queued, so a frame is counted only when the event loop delivers it.
        connect(
            window, &QQuickWindow::frameSwapped, window,
            [window] {
                window->setProperty("_testFrames", window->property("_testFrames").toInt() + 1);
            },
            Qt::QueuedConnection);
    }
    return counted.toInt();
}

// 0 means that nothing is being incubated, but also that the object has no QML engine or the
// engine has no controller.
int TestHook::incubatingObjects(QObject *object) const
{
    QQmlEngine *engine = qmlEngine(object);
    QQmlIncubationController *controller = engine ? engine->incubationController() : nullptr;
    return controller ? controller->incubatingObjectCount() : 0;
}

QStringList TestHook::takeWarnings()
{
    return takeRecorded(true);
}

// Plain names sorted by name, without folders and hidden files. A folder that does not exist gives
// an empty list.
QStringList TestHook::files(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The temporary folder is made on first use and shared by later calls, so the same relative path
// names the same file again. The folders leading to the path are created, the file itself is not.
QString TestHook::scratchPath(const QString &relativePath)
{
    if (!m_scratch)
        m_scratch.reset(new QTemporaryDir);
    const QString path = m_scratch->filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

bool TestHook::writeFile(const QString &path, const QString &text) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Success is measured in bytes, not characters: "ä" is one character but two bytes in UTF-8.
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString TestHook::outputFolder() const
{
    // VELKO_TEST_OUTPUT decides where pictures and other results go; without it they land in
    // "test-output" under the current folder.
    const QString folder = qEnvironmentVariable("VELKO_TEST_OUTPUT");
    return folder.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("test-output"))
                            : folder;
}

QString TestHook::outputPath(const QString &fileName) const
{
    QDir folder(outputFolder());
    // Creates the folder itself with its parents, so the caller can write to the returned path at
    // once.
    folder.mkpath(QStringLiteral("."));
    return folder.absoluteFilePath(fileName);
}

namespace {

// A chunk of a PNG file: its length, type, data and CRC.
bool writeChunk(QFile &file, const char *type, const char *data, int size)
{
    QByteArray chunk;
    // Twelve bytes come on top of the data: four each for the length, the type and the CRC.
    chunk.reserve(size + 12);
    // PNG stores its numbers with the highest byte first: 13 becomes 00 00 00 0D, whatever the
    // byte order of the machine.
    const auto be32 = [&chunk](quint32 value) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        chunk.append(bytes, 4);
    };
    // The length counts the data alone, without the type and the CRC.
    be32(quint32(size));
    chunk.append(type, 4);
    chunk.append(data, size);
    // The CRC covers the type and the data but not the length, hence the start at byte 4 and the
    // size plus 4.
    be32(quint32(crc32(0, reinterpret_cast<const Bytef *>(chunk.constData() + 4), uInt(size + 4))));
    return file.write(chunk) == chunk.size();
}

} // namespace

// A PNG of 8-bit RGB (opaque) or RGBA rows, each row unfiltered and the whole deflated at zlib's
// fastest level. Qt's writer lets libpng try every row filter on every row, which took most of
// the writing time; a screen's flat areas deflate as small unfiltered. Rows are converted and
// deflated a strip at a time, into buffers that stay small and are used again.
bool TestHook::writePng(const QImage &picture, const QString &path, QString *error)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage::Format rowFormat = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const int width = picture.width();
    const int height = picture.height();
    // Bytes of picture data in a row, without the filter byte and without the padding that QImage
    // may add.
    const int rowBytes = width * (alpha ? 4 : 3);
    QFile file(path);
    // The null check comes first, so a missing picture neither creates nor empties a file.
    if (picture.isNull() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = picture.isNull() ? QStringLiteral("no picture") : file.errorString();
        return false;
    }

    // The IHDR data: width and height in four bytes each, highest first, then five single bytes. A
    // width of 800 gives 00 00 03 20.
    char header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = char(quint32(width) >> (24 - 8 * i));
        header[4 + i] = char(quint32(height) >> (24 - 8 * i));
    }
    header[8] = 8;                   // bits per channel
    header[9] = char(alpha ? 6 : 2); // RGBA or RGB; compression, filtering, interlace: 0
    bool written = file.write("\x89PNG\r\n\x1a\n", 8) == 8
                   && writeChunk(file, "IHDR", header, int(sizeof header));

    // Zeroed, because deflateInit reads the allocator fields, and null there selects zlib's own
    // allocation.
    z_stream stream{};
    // If the signature or header was not written, zlib is not started at all, so this return has
    // nothing to release.
    if (!written || deflateInit(&stream, Z_BEST_SPEED) != Z_OK) {
        *error = written ? QStringLiteral("zlib did not start") : file.errorString();
        return false;
    }
    // The size of this buffer is also the upper limit for one IDAT chunk. A picture may span
    // several, which PNG readers join into one stream.
    QByteArray out(64 * 1024, Qt::Uninitialized);
    QByteArray rows;
    const int strip = 16;
    int status = Z_OK;
    // The last strip may be shorter: 40 rows go as 16, 16 and 8. A failed write or an error of
    // zlib ends the loop.
    for (int top = 0; top < height && written && status == Z_OK; top += strip) {
        const int count = qMin(strip, height - top);
        // The strip seen in place, converted in one go; each row gets its filter byte (0: none).
        const QImage part = QImage(picture.constScanLine(top), width, count,
                                   picture.bytesPerLine(), picture.format())
                                .convertToFormat(rowFormat);
        // One filter byte precedes each row, so a row of 100 opaque pixels takes 301 bytes.
        rows.resize(count * (rowBytes + 1));
        for (int y = 0; y < count; ++y) {
            char *row = rows.data() + y * (rowBytes + 1);
            row[0] = 0;
            // Copied row by row because QImage aligns its lines to four bytes: 5 RGB pixels are 15
            // bytes in a line of 16, and the padding must not get into the file.
            memcpy(row + 1, part.constScanLine(y), size_t(rowBytes));
        }
        stream.next_in = reinterpret_cast<Bytef *>(rows.data());
        stream.avail_in = uInt(rows.size());
        // The stream has to be finished together with the last strip, as no call follows it.
        const int flush = top + count >= height ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer means that zlib may hold more, so it is called again with the
        // buffer emptied. Room left over means that the strip has been taken in completely and the
        // row buffer can be reused.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            status = deflate(&stream, flush);
            // No room used and none needed: not an error while more rows follow.
            if (status == Z_BUF_ERROR && flush == Z_NO_FLUSH)
                status = Z_OK;
            const int made = out.size() - int(stream.avail_out);
            // zlib may keep a strip back without giving anything out; no empty chunk is written
            // then.
            if (made > 0)
                written = writeChunk(file, "IDAT", out.constData(), made);
        } while (written && status == Z_OK && stream.avail_out == 0);
    }
    // Ahead of the checks, so that zlib's memory is released on the failing paths as well.
    deflateEnd(&stream);
    if (!written) {
        *error = file.errorString();
        return false;
    }
    // After Z_FINISH only Z_STREAM_END says that the compressed data is complete; any other status
    // would leave a file that cannot be read to its end.
    if (status != Z_STREAM_END) {
        *error = QStringLiteral("zlib did not compress the rows");
        return false;
    }
    if (!writeChunk(file, "IEND", nullptr, 0)) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Grabs the whole window and cuts out the item's rectangle, so whatever is drawn over the item is
// in the picture too. A null image means no window, a failed grab or an item outside the window.
QImage TestHook::grabPicture(QQuickItem *item)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return QImage();
    QImage image = window->grabWindow();
    if (image.isNull())
        return QImage();
    const qreal ratio = image.devicePixelRatio();
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // Scene units become device pixels, rounded outwards so that partly covered pixels stay in: at
    // a ratio of 1.5, an item at 10 with a width of 5 covers 15 to 22.5 and gives 8 pixels. The
    // parts outside the window are cut off.
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect()
                             .intersected(image.rect());
    if (pixels.isEmpty())
        return QImage();
    // An item that fills the window keeps the grabbed image without a copy.
    if (pixels != image.rect())
        image = image.copy(pixels);
    // An opaque window has no alpha to keep: the PNG writer would otherwise first convert the
    // whole picture to straight alpha.
    if (window->color().alpha() == 255 && image.format() == QImage::Format_ARGB32_Premultiplied)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

// The grab happens at once on this thread and only the writing goes to the background. True
// therefore means that the picture was taken, not that the file exists; a failed write shows up
// later as a warning.
bool TestHook::savePicture(QQuickItem *item, const QString &path)
{
    const QImage image = grabPicture(item);
    if (image.isNull())
        return false;
    // The lambda holds its own share of the image. With one thread the files are written in the
    // order of the calls.
    m_pictureWriter.start([this, image, path] {
        QString error;
        if (writePng(image, path, &error))
            return;
        // Told on the test's thread, where messages are recorded.
        QMetaObject::invokeMethod(
            this,
            [path, error] {
                qWarning("The picture %s was not written: %s", qPrintable(path), qPrintable(error));
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Compares the file with a fresh grab of the item; an empty text means that they are equal. With
// translucent set it writes the file itself, otherwise an earlier savePicture must have put it at
// this path and the item must still look the same.
QString TestHook::pictureDifference(QQuickItem *item, const QString &path, bool translucent)
{
    // A picture still waiting or half written would be read as broken.
    m_pictureWriter.waitForDone();
    QImage expected = grabPicture(item);
    if (expected.isNull())
        return QStringLiteral("nothing to grab");
    if (translucent) {
        // The drawn colours under an alpha that changes along the rows and down the columns,
        // premultiplied as a translucent window's grab is.
        expected = expected.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < expected.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(expected.scanLine(y));
            // The alpha runs through the whole range and starts again: pixel (40, 2) gets 286 %
            // 256 = 30, and pixel (0, 0) is fully transparent.
            for (int x = 0; x < expected.width(); ++x)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), (x * 7 + y * 3) % 256);
        }
        // Premultiplying rounds the colours at low alpha. It is done before the file is written
        // and before the reference for the comparison is taken, so both carry the same loss.
        expected = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QString error;
        if (!writePng(expected, path, &error))
            return error;
    }
    // The format is named, so the content has to be a PNG whatever the file is called.
    const QImage written(path, "png");
    if (written.isNull())
        return QStringLiteral("%1 is no picture").arg(path);
    // Checked before the pixels, since the loops below use one width and height for both images.
    // An opaque picture must also come back without an alpha channel.
    if (written.size() != expected.size() || written.hasAlphaChannel() != translucent)
        return QStringLiteral("%1 x %2 %3, drawn %4 x %5")
            .arg(written.width()).arg(written.height())
            .arg(written.hasAlphaChannel() ? QStringLiteral("with alpha") : QStringLiteral("opaque"))
            .arg(expected.width()).arg(expected.height());
    // In one common format equal colours have equal 32-bit values, so they can be compared as
    // memory.
    const QImage a = written.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto *got = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *drawn = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        // Equal rows are passed over as a whole; a differing one is then searched for its first
        // differing pixel.
        if (memcmp(got, drawn, size_t(a.width()) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x) {
            if (got[x] != drawn[x])
                return QStringLiteral("pixel (%1, %2) is #%3, drawn #%4")
                    .arg(x).arg(y).arg(got[x], 8, 16, QLatin1Char('0')).arg(drawn[x], 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

RealValue TestHook::realValue(double value, int units) const
{
    return RealValue(value, units);
}

// Builds a target from the options, with a default for what is left out. It is a child of the hook
// and lives as long as the hook unless deleted earlier.
TargetDescriptor *TestHook::createTarget(const QVariantMap &options)
{
    auto *target = new TargetDescriptor(this);
    target->set_name(options.value(QStringLiteral("name"), QStringLiteral("Test face")).toString());
    const double width = options.value(QStringLiteral("width"), 200.0).toDouble();
    const double height = options.value(QStringLiteral("height"), 200.0).toDouble();
    // The origin is the middle of the face: a width of 200 reaches from -100 to 100.
    target->set_world(QRectF(-width / 2.0, -height / 2.0, width, height));

    QVector<qreal> rings;
    const QVariantList ringList = options.value(QStringLiteral("rings")).toList();
    for (const QVariant &ring : ringList)
        rings.append(ring.toDouble());
    // Without rings the target gets neither a black nor a score calculator here.
    if (!rings.isEmpty()) {
        target->set_rings(rings);
        // The fourth ring gives the black, or the last one if there are no more than three: 50,
        // 40, 30, 20, 10 gives 20.
        target->set_blackDiameter(rings.size() > 3 ? rings.at(3) : rings.last());
        target->set_scoreCalculator(new SimpleScoreCalculator(target));
    }

    const QVariant defaultDistance = options.value(QStringLiteral("defaultDistance"), 10.0);
    const RealValue distance(defaultDistance.toDouble(), RealValue::METERS);
    target->set_defaultDistance(distance);
    QVariantList distances;
    if (options.contains(QStringLiteral("distances"))) {
        const QVariantList metres = options.value(QStringLiteral("distances")).toList();
        for (const QVariant &m : metres)
            distances.append(QVariant::fromValue(RealValue(m.toDouble(), RealValue::METERS)));
    } else {
        // With no list given, the default distance is the one choice.
        distances.append(QVariant::fromValue(distance));
    }
    target->set_distances(distances);
    return target;
}

// One trace for series `s`: a slow spiral with the shots evenly along it.
static void appendSeries(Session *session, int s, int shots)
{
    // The series start a minute apart, counted from the session's own time: series 2 begins 120000
    // ms after it.
    Trace *trace = session->appendSegment(session->timer() + s * Q_INT64_C(60000));
    if (!trace)
        return;
    // Fifty samples lead to each shot and fifty follow the last one. Three shots make 200 samples
    // with the shots at 50, 100 and 150, so a shot's index lies inside the trace.
    const int samples = 50 * (shots + 1);
    for (int i = 0; i < samples; ++i) {
        const double a = i * 0.05;
        // The radius shrinks evenly from 30 towards 0, so later shots lie closer to the centre.
        const double r = 30.0 * (1.0 - double(i) / samples);
        trace->appendSample(-1,
                            Trace::Sample(float(r * std::cos(a)), float(r * std::sin(a)), 0.0f));
    }
    for (int k = 1; k <= shots; ++k)
        trace->appendShot(ushort(s), 50 * k, false, std::numeric_limits<double>::quiet_NaN());
}

// Creates a session in the program's own store and remembers it for discardSessions. It is set up
// and listed first, then filled with traces and written last, so what is written includes them.
// "shots" describes shots with a resting aim, "series" gives the number of shots on each spiral
// trace.
Session *TestHook::createSession(const QVariantMap &options)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    if (!storage)
        return nullptr;

    auto *session = new Session(storage, nullptr);
    session->set_sampleRate(100);

    const QVariant target = options.value(QStringLiteral("target"));
    // The target may be given as an object or as a uuid text. With neither, the first target of
    // the catalogue is used, if there is one.
    if (auto *descriptor = qobject_cast<TargetDescriptor *>(target.value<QObject *>())) {
        session->set_targetDescriptor(descriptor);
    } else if (!target.toString().isEmpty()) {
        session->set_targetUuid(target.toString());
    } else if (TargetManager *manager = m_app->targetManager();
               manager && !manager->targetList()->isEmpty()) {
        session->set_targetDescriptor(manager->targetList()->at(0));
    }

    session->set_shooter(storage->getShooter(
        options.value(QStringLiteral("shooter"), QStringLiteral("Test Shooter")).toString(), true));
    session->set_caliber(
        RealValue(options.value(QStringLiteral("caliber"), 4.5).toDouble(), RealValue::CALIBER_MMS));
    session->set_distance(
        RealValue(options.value(QStringLiteral("distance"), 10.0).toDouble(),
                  options.value(QStringLiteral("distanceUnits"), int(RealValue::METERS)).toInt()));
    session->set_comments(options.value(QStringLiteral("comments")).toString());
    // A fixed default rather than the current time, so the sessions look the same on each run.
    const qint64 timer =
        options.value(QStringLiteral("timer"), Q_INT64_C(1546300800000)).toLongLong();
    session->set_timer(timer);
    storage->sessionList()->append(session);
    m_sessions.append(session);

    // One trace per series where the aim rests on each breach before its shot.
    const QVariantList restingShots = options.value(QStringLiteral("shots")).toList();
    for (int s = 0; s < restingShots.size(); ++s) {
        // These series lie ten minutes apart, which leaves room for long resting times.
        Trace *trace = session->appendSegment(timer + s * Q_INT64_C(600000));
        if (!trace)
            continue;
        const QVariantList shots = restingShots.at(s).toList();
        for (const QVariant &shotOptions : shots) {
            const QVariantMap shot = shotOptions.toMap();
            const Trace::Sample rest(shot.value(QStringLiteral("x")).toFloat(),
                                     shot.value(QStringLiteral("y")).toFloat(), 0.0f);
            // Turns the resting time into a number of samples: 500 ms at 100 samples a second
            // makes 50. At least one is added, because the shot below refers to the last sample of
            // the trace.
            const int samples =
                qMax(1, shot.value(QStringLiteral("ms"), 500).toInt() * session->sampleRate() / 1000);
            for (int i = 0; i < samples; ++i)
                trace->appendSample(-1, rest);
            trace->appendShot(ushort(s), trace->count() - 1, false,
                              std::numeric_limits<double>::quiet_NaN());
        }
    }

    const QVariantList series = options.value(QStringLiteral("series")).toList();
    for (int s = 0; s < series.size(); ++s)
        appendSeries(session, s, series.at(s).toInt());

    // With "write" off the session exists in memory alone. It is not unloaded then, as the store
    // would have nothing to read it back from.
    if (options.value(QStringLiteral("write"), true).toBool()) {
        session->write();
        // As a start finds it: its traces and shots are read from the store when it is shown.
        if (options.value(QStringLiteral("unloaded"), false).toBool())
            session->unload();
    }
    return session;
}

QObject *TestHook::createRange()
{
    auto *range = new RangeData(this);
    m_ranges.append(range);
    return range;
}

void TestHook::discardRanges()
{
    // The list is copied and emptied before anything is deleted, so it holds no entries that are
    // on their way out. A range that is already gone reads as null, and deleting null does
    // nothing.
    const QList<QPointer<RangeData>> ranges = m_ranges;
    m_ranges.clear();
    for (const QPointer<RangeData> &range : ranges)
        delete range.data();
}

// Takes a range with a simulated sensor through the steps of a practice, from the shooter,
// hardware and target to calibration and shooting. If a step is not reached, a warning names it
// and the answer is null.
QObject *TestHook::createLiveRange(const QVariantMap &options)
{
    discardLiveRange();
    // Says where the way to the shooting step ended.
    auto failed = [](const char *step) -> QObject * {
        qWarning("The live range stopped at: %s", step);
        return nullptr;
    };
    Storage *storage = m_app ? m_app->storage() : nullptr;
    TargetManager *targets = TargetManager::instance();
    if (!storage || !targets)
        return failed("the store or the catalogue");
    // Held locally until the shooting step is reached: an early return destroys the whole set-up
    // and m_live stays empty.
    auto live = std::make_unique<LivePractice>();
    live->rig.attach();
    if (!live->rig.kr.initialized() || !live->settle())
        return failed("the sensor's start-up");
    live->range = std::make_unique<RangeData>();
    RangeData *range = live->range.get();
    // The range reads the rig's clock, which the packets move, so its time runs with the samples
    // and not with the machine.
    range->setClock(live->rig.clock.function());

    range->gotoPracticeMode();
    Shooter *shooter = storage->addShooter(
        options.value(QStringLiteral("shooter"), QStringLiteral("Live Shooter")).toString());
    range->session()->set_shooter(shooter);
    range->gotoConfigureHardwareStep();
    range->hardware()->set_serialNumber(live->rig.kr.serialNumber());
    range->hardware()->set_device(&live->rig.kr);
    range->gotoSelectTargetStep();
    const QString uuid = options.value(QStringLiteral("target"),
                                       QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}"))
                             .toString();
    range->session()->set_targetDescriptor(targets->findByUuid(uuid));
    range->gotoCalibrationStep();
    // An earlier live range of the same shooter, sensor and face stored the same calibration,
    // which the range takes up at once.
    if (range->practiceStep() == RangeData::ShootingStep) {
        range->set_message(QString());
    } else {
        // Settled once more, so that samples sent for the calibration are not among those dropped
        // after a configuration.
        if (range->practiceStep() != RangeData::CalibrationStep || !live->settle())
            return failed("the calibration step");
        // Three shots at the centre, each with 80 packets of visible aim (800 ms), followed by 20
        // packets in which the target is out of sight.
        for (int i = 0; i < 3; ++i) {
            if (!live->send(80, live->centre, true, true) ||
                !live->send(20, live->centre, false, false))
                return failed("the calibration shots");
        }
        range->acceptCalibration();
    }
    // Checked for both ways of getting here, with a stored calibration and with a new one.
    if (range->practiceStep() != RangeData::ShootingStep || !live->settle())
        return failed("the shooting step");
    // Taken out of the store with the hook's own sessions.
    m_sessions.append(range->session());
    // From here on the hook owns the set-up. The returned pointer stays valid until
    // discardLiveRange or the next createLiveRange.
    m_live = std::move(live);
    return range;
}

bool TestHook::aimAt(QPointF mm, bool visible, int packets, bool shot)
{
    if (!m_live)
        return false;
    const double scale = m_live->range->hardware()->pixelsPerMm();
    // The millimetres are divided by the scale, so it acts as millimetres per pixel, and the
    // offset is subtracted because the pixel moves against the aim. At a scale of 0.5, aiming at
    // (10, 0) gives the pixel (360, 236).
    return m_live->send(packets, m_live->centre - mm / scale, visible, shot);
}

bool TestHook::shootAt(QPointF mm)
{
    // A whole shot on the rig's clock: 1.5 s of aiming with the shot in the last packet, 1.1 s of
    // follow-through on the same point and 0.2 s out of sight. The chain stops at the first part
    // that fails.
    return aimAt(mm, true, 150, true) && aimAt(mm, true, 110) && aimAt(mm, false, 20);
}

void TestHook::discardLiveRange()
{
    if (!m_live)
        return;
    // The range first: it lets go of the sensor object and of its session.
    m_live->range.reset();
    m_live.reset();
}

// Deletes the remembered sessions through the store. Those already gone are passed over, and
// without a store they are merely forgotten.
void TestHook::discardSessions()
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    const QList<QPointer<Session>> sessions = m_sessions;
    m_sessions.clear();
    for (const QPointer<Session> &session : sessions) {
        if (storage && session)
            storage->deleteSession(session.data());
    }
}

// Leaves what a program that stopped in the middle of a practice would leave: a document with the
// whole practice beside the store, while the store holds just the first series. With series 5, 5,
// 3 and storedSeries 2, the store has two series and the document all three. Returns the
// document's path.
QString TestHook::leaveUnsavedPractice(const QVariantMap &options)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    if (!storage)
        return QString();
    const QVariantList series = options.value(QStringLiteral("series")).toList();
    const int stored = options.value(QStringLiteral("storedSeries"), 0).toInt();
    QVariantMap first = options;
    first.insert(QStringLiteral("series"), series.mid(0, stored));
    // This overrides the caller's "write": with no stored series the session must not reach the
    // store at all.
    first.insert(QStringLiteral("write"), stored > 0);
    Session *session = createSession(first);
    if (!session)
        return QString();
    // Added after the writing, so these series exist in memory until the document is written.
    for (int s = stored; s < series.size(); ++s)
        appendSeries(session, s, series.at(s).toInt());
    const QString path = m_app->unsavedPractices()->writeDocument(
        {session}, QFileInfo(Storage::mainStoreFileName()).absolutePath());
    if (path.isEmpty())
        return QString();
    // What the program holds at its next start: what the store holds.
    const QString uuid = session->uuid();
    // The uuid is copied beforehand, as the session object may not outlive its removal from the
    // list.
    storage->sessionList()->remove(session);
    storage->initSessions();
    // After the reload a stored practice is listed again, and that entry is what discardSessions
    // has to delete. A practice that was not stored is not found and needs no deletion.
    if (auto *listed = qobject_cast<Session *>(storage->sessionList()->get(uuid)))
        m_sessions.append(listed);
    return path;
}

void TestHook::holdJob(bool held)
{
    if (Storage *storage = m_app ? m_app->storage() : nullptr)
        storage->setJobHeld(held);
}

int TestHook::storeStatements(const QString &keyword) const
{
    const Storage *storage = m_app ? m_app->storage() : nullptr;
    return storage ? storage->statementCount(keyword) : 0;
}

void TestHook::restoreUnsavedPractices()
{
    if (m_app)
        m_app->unsavedPractices()->restore();
}

void TestHook::setSaving(bool saving)
{
    if (m_app)
        m_app->set_saving(saving);
}

// Works on the program's own connection and does not open it if it is closed. SQLite then refuses
// writes on that connection while reading goes on; the file's permissions stay as they are.
bool TestHook::setStoreReadOnly(bool readOnly)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    if (!storage)
        return false;
    QSqlDatabase db = QSqlDatabase::database(storage->connectionName(), false);
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA query_only = %1;").arg(readOnly ? 1 : 0));
}

// Caps the database at the pages it has now, so a write that needs another page fails as on a full
// disk. Calling it with false lifts the cap again.
bool TestHook::setStoreFull(bool full)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    if (!storage)
        return false;
    // No free page left inside the file either.
    if (full && !storage->vacuum())
        return false;
    QSqlDatabase db = QSqlDatabase::database(storage->connectionName(), false);
    QSqlQuery query(db);
    if (!db.isOpen() || !query.exec(QStringLiteral("PRAGMA page_count;")) || !query.next())
        return false;
    // When the store is not to be full, the limit is set far above the size of a test's store, so
    // the file can grow again.
    const int pages = full ? query.value(0).toInt() : 1073741823;
    return query.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages));
}

QString TestHook::storeFolder() const
{
    return QDir::toNativeSeparators(QFileInfo(Storage::mainStoreFileName()).absolutePath());
}

// Locks the store file through a second connection, as another program would, until it is called
// again with hold false. Releasing without a connection to release gives false.
bool TestHook::holdStoreExclusively(bool hold, const QString &how)
{
    const QString name = QStringLiteral("testhook-exclusive");
    if (!hold) {
        if (!QSqlDatabase::contains(name))
            return false;
        {
            // The inner block ends the database and query objects before removeDatabase, which
            // must not find the connection in use.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            // In the locking mode no transaction is open and the rollback has no effect; closing
            // the connection is what gives up the lock there.
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return true;
    }
    bool held = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(Storage::mainStoreFileName());
        QSqlQuery query(db);
        // A write under way in the transaction; or, in the exclusive locking mode, one written
        // whose lock the connection keeps.
        const QString write = QStringLiteral("UPDATE persons SET name = name;");
        // The update puts each name back as it was: a real write that takes the lock without
        // changing the data.
        if (how == QLatin1String("locking mode"))
            held = db.open() && query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE;")) &&
                   query.exec(write);
        else
            held = db.open() && query.exec(QStringLiteral("BEGIN EXCLUSIVE;")) && query.exec(write);
    }
    // A connection that got no lock is removed, so the next attempt can use the name again.
    if (!held)
        QSqlDatabase::removeDatabase(name);
    return held;
}

void TestHook::reopenStore(int busyTimeoutMs)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    if (!storage)
        return;
    storage->closeConnection();
    // Set between closing and opening, so the new timeout is in place before the program opens the
    // store again.
    storage->setBusyTimeout(busyTimeoutMs);
    m_app->openStore();
}

// Writes sessions straight into the table, past the program's lists, and reopens the store with
// its listing held. A test can then look at a half-finished listing and let it go on with
// setListingHeld(false). True means that the listing is indeed under way.
bool TestHook::storeUnlistedSessions(const QStringList &shooters, int count)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    TargetManager *targets = m_app ? m_app->targetManager() : nullptr;
    if (!storage || !targets || targets->targetList()->isEmpty() || shooters.isEmpty())
        return false;
    // The rows refer to shooters by their storage id, so these are looked up before the first
    // insert.
    QList<qint64> people;
    for (const QString &name : shooters) {
        Shooter *shooter = storage->getShooter(name, true);
        if (!shooter)
            return false;
        people.append(shooter->storageId());
    }
    {
        QSqlDatabase db = QSqlDatabase::database(storage->connectionName(), false);
        QSqlQuery query(db);
        // One transaction for the rows spares SQLite a separate commit for each insert.
        if (!db.transaction() ||
            !query.prepare(QStringLiteral(
                "INSERT INTO sessions (uuid, person_id, target_uuid, distanceUnits, distance, "
                "caliberUnits, caliber, timer, shot_count, sample_rate, position, properties, "
                "result) VALUES (?, ?, ?, 0, 10.0, 6, 4.5, ?, ?, 100, 3, ?, 0);")))
            return false;
        const QString target = targets->targetList()->at(0)->uuid();
        // Later rows are older. With a count of 8, row 0 lies two minutes after the base time,
        // rows 1 to 4 one minute after it, and rows 5 to 7 on it.
        for (int i = 0; i < count; ++i) {
            query.addBindValue(QUuid::createUuid().toString().toUpper());
            // The shooters take turns, so with two of them the rows alternate.
            query.addBindValue(people.at(i % people.size()));
            query.addBindValue(target);
            // Four rows in turn share a time; every fifth row holds no shot.
            query.addBindValue(Q_INT64_C(1546300800000) + qint64((count - i) / 4) * 60000);
            // Rows 0 to 4 get 1, 2, 3, 1 and 0 shots.
            query.addBindValue(i % 5 == 4 ? 0 : 1 + i % 3);
            query.addBindValue(serializeValues({}));
            if (!query.exec())
                return false;
        }
        if (!db.commit())
            return false;
    }
    storage->closeConnection();
    // Held before the store is opened; otherwise the listing could be finished before the test
    // looks.
    storage->setSessionListingHeld(true);
    return storage->openMainStore(Storage::SessionListing::InSlices) &&
           storage->listingSessions();
}

void TestHook::setListingHeld(bool held)
{
    if (Storage *storage = m_app ? m_app->storage() : nullptr)
        storage->setSessionListingHeld(held);
}

// True means that the file is not there afterwards, so a file that never existed counts as
// success. removeFolder keeps the same rule.
bool TestHook::removeFile(const QString &path) const
{
    return !QFile::exists(path) || QFile::remove(path);
}

bool TestHook::removeFolder(const QString &path) const
{
    QDir folder(path);
    return !folder.exists() || folder.removeRecursively();
}

QVariant TestHook::setting(const QString &key) const
{
    return QSettings().value(key);
}

namespace {
QList<Session *> sessionList(const QVariantList &sessions)
{
    QList<Session *> list;
    // Entries that are not sessions are left out silently, so the result can be shorter than the
    // list passed in.
    for (const QVariant &value : sessions) {
        if (auto *session = qobject_cast<Session *>(value.value<QObject *>()))
            list.append(session);
    }
    return list;
}
} // namespace

bool TestHook::exportSessions(const QVariantList &sessions, const QString &path)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    return storage && storage->exportSessions(sessionList(sessions), QUrl::fromLocalFile(path));
}

bool TestHook::deleteSessions(const QVariantList &sessions)
{
    Storage *storage = m_app ? m_app->storage() : nullptr;
    return storage && storage->deleteSessions(sessionList(sessions), {});
}

void TestHook::setShowMessageAndQuit(bool on, const QString &message)
{
    if (!m_app)
        return;
    m_app->set_showMessageAndQuit(on);
    m_app->set_message(message);
}

// The log's clock stands still at the given time until the next call. An invalid time gives the
// log its own clock back.
void TestHook::setLogTime(const QDateTime &utc)
{
    if (!m_app || !m_app->log())
        return;
    if (utc.isValid())
        m_app->log()->setClock([utc] { return utc; });
    else
        m_app->log()->setClock(nullptr);
}

// Unlike the log's clock this one keeps running, shifted by the given seconds; 0 takes the shift
// away.
void TestHook::setRangeClockAhead(QObject *range, int seconds)
{
    auto *data = qobject_cast<RangeData *>(range);
    if (!data)
        return;
    if (seconds == 0) {
        data->setClock(nullptr);
        return;
    }
    // Widened before multiplying, as an int would overflow beyond 2147483 seconds, about 24 days.
    const qint64 ahead = qint64(seconds) * 1000;
    data->setClock([ahead] { return QDateTime::currentMSecsSinceEpoch() + ahead; });
}

QStringList TestHook::takeOpenedUrls()
{
    // Hands over the list and leaves an empty one, so each link is reported once.
    return std::exchange(m_openedUrls, {});
}

// QDesktopServices calls this by the name given as text in the constructor, so a new name has to
// be changed there too.
void TestHook::recordOpenedUrl(const QUrl &url)
{
    m_openedUrls.append(url.toString());
}

// The order matters: the translators, the stored choice and the default locale go first, and the
// change is announced last, so listeners that read their texts again get the untranslated ones.
void TestHook::resetLanguage()
{
    AppTranslations *translations = m_app ? m_app->translations() : nullptr;
    if (!translations)
        return;
    // The catalogue loaders (the program's and Qt's) are the translations object's own; removing
    // them from the application leaves them for the next switch.
    const QList<QTranslator *> translators = translations->findChildren<QTranslator *>();
    for (QTranslator *translator : translators)
        QCoreApplication::removeTranslator(translator);
    QSettings().remove(QStringLiteral("locale"));
    QLocale::setDefault(QLocale::system());
    // An index past the list changes nothing but is announced, so whatever follows the language
    // (the application's name, the targets' names) takes the texts as written again.
    translations->set_currentIndex(translations->locales().size());
    // Leaves the index past the list, which served the announcement alone, and returns to the
    // default.
    translations->reset_currentIndex();
}

// Looks at visible dialogs made of Qt widgets and their visible buttons. The texts still carry the
// & that marks a shortcut letter.
QStringList TestHook::shownDialogButtons() const
{
    QStringList texts;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QDialog *>(window) || !window->isVisible())
            continue;
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                texts.append(button->text());
        }
    }
    return texts;
}

// Takes the first visible dialog; the suffix of the path selects the picture format. False means
// that no dialog was shown or that saving failed.
bool TestHook::saveShownDialog(const QString &path) const
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(window) && window->isVisible())
            return window->grab().save(path);
    }
    return false;
}

QStringList TestHook::shownFileDialogSelection() const
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog->selectedFiles();
    }
    return {};
}

namespace {
QFileDialog *shownFileDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}
} // namespace

// Sends the text as single key clicks and then, if key is not 0, that one key. The text has to fit
// into Latin-1, since each character is converted to it.
bool TestHook::typeInFileDialog(const QString &text, int key)
{
    QFileDialog *dialog = shownFileDialog();
    if (!dialog)
        return false;
    // As the dialog's window would pass them on: to an open pop-up's focus, else to the focus.
    const auto receiver = [dialog]() -> QWidget * {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return dialog->focusWidget() ? dialog->focusWidget() : dialog;
    };
    // The receiver is looked up again for each key, as a typed character can open the completer's
    // pop-up or move the focus.
    for (const QChar c : text)
        QTest::keyClick(receiver(), c.toLatin1());
    if (key != 0)
        QTest::keyClick(receiver(), Qt::Key(key));
    return true;
}

// The filter sits on the application object and so sees the events of its windows. Switching it on
// twice still leaves one filter, since Qt drops an earlier installation of the same object.
void TestHook::emulateWindowManager(bool on)
{
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// When a dialog hides, the window it belonged to is asked to become active again, which a platform
// without a window manager does not do by itself.
bool TestHook::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && qobject_cast<QDialog *>(watched)) {
        // Null for a dialog that has no window of its own, and nothing is activated then. The
        // parent is read now, while the dialog still knows it, and is also the timer's receiver,
        // so the request lapses if that window goes first.
        const QWindow *dialog = static_cast<QWidget *>(watched)->windowHandle();
        // Once the dialog is gone, as the window manager learns of it.
        if (QWindow *below = dialog ? dialog->transientParent() : nullptr)
            QTimer::singleShot(0, below, [below] { below->requestActivate(); });
    }
    // The event is only watched and goes on to its receiver as usual.
    return QObject::eventFilter(watched, event);
}

// The same keys are present whether or not a dialog is shown; without one they hold false, 0 or an
// empty text, so a test can poll the map without checking for missing entries.
QVariantMap TestHook::fileDialogState() const
{
    QVariantMap state;
    QWidget *popup = QApplication::activePopupWidget();
    state.insert(QStringLiteral("popup"),
                 popup ? QString::fromLatin1(popup->metaObject()->className()) : QString());
    QFileDialog *dialog = shownFileDialog();
    state.insert(QStringLiteral("shown"), dialog != nullptr);
    state.insert(QStringLiteral("folder"), dialog ? dialog->directory().absolutePath() : QString());
    // The name field is found by the object name it has in Qt's own file dialog.
    const QLineEdit *field = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                                    : nullptr;
    // True when the dialog is shown, its window is active and the name field has the focus, which
    // is the state in which typing reaches the field.
    state.insert(QStringLiteral("active"),
                 dialog && dialog->isActiveWindow() && field && field->hasFocus());
    const QCompleter *completer = field ? field->completer() : nullptr;
    state.insert(QStringLiteral("completions"), completer ? completer->completionCount() : 0);
    return state;
}

void TestHook::answerPrintDialog(bool accept)
{
    // Stays in force for the print dialogs that follow until it is set again.
    m_printAnswer = accept;
}

QVariantList TestHook::takePrintDialogs()
{
    return std::exchange(m_printDialogs, QVariantList());
}

// Takes the place of the print dialog through the runner set in the constructor and blocks until
// it is answered. An accepted print is turned into a PDF in the scratch folder, and each run is
// recorded for takePrintDialogs.
bool TestHook::runPrintDialog(QPrinter *printer)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Print"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("The test's print dialog"), &dialog));
    dialog.resize(320, 160);
    // It answers once it has the activation, as a person answers a dialog in front of them.
    bool activated = false;
    QTimer answer;
    // The activation is polled, so the answer comes up to 10 ms or so after the dialog becomes
    // active.
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &dialog, [this, &dialog, &activated] {
        if (!dialog.isVisible() || !dialog.isActiveWindow())
            return;
        activated = true;
        if (m_printAnswer)
            dialog.accept();
        else
            dialog.reject();
    });
    // A dialog that never gets it is cancelled, and the test sees that it was not activated.
    QTimer::singleShot(10000, &dialog, &QDialog::reject);
    answer.start();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QVariantMap shown{{QStringLiteral("accepted"), accepted},
                      {QStringLiteral("activated"), activated}};
    if (accepted) {
        // The number is that of the dialogs not yet taken, so the first print after
        // takePrintDialogs is printed-0.pdf again. A test that needs an earlier file has to read
        // it before that.
        const QString output = scratchPath(QStringLiteral("printed-%1.pdf").arg(m_printDialogs.size()));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        shown.insert(QStringLiteral("output"), output);
    }
    m_printDialogs.append(shown);
    return accepted;
}

// Describes the hardware from the options, plugs it in and then adjusts the plugged device. The
// returned address is the key for the other sensor calls; it is empty when there is no simulated
// bus or when the requested test clock could not be attached.
QString TestHook::plugSensor(const QVariantMap &options)
{
    SimulatedUsbDeviceMonitor *bus = m_app ? m_app->simulatedBus() : nullptr;
    if (!bus)
        return QString();
    SimulatedSensor::Hardware hardware;
    const QVariantList serial = options.value(QStringLiteral("serial")).toList();
    // Without a serial the default one stays; a given list replaces it byte by byte.
    if (!serial.isEmpty()) {
        hardware.serial.clear();
        for (const QVariant &byte : serial)
            hardware.serial.push_back(quint8(byte.toUInt()));
    }
    hardware.hardwareVersion =
        quint16(options.value(QStringLiteral("hardwareVersion"), hardware.hardwareVersion).toUInt());
    hardware.firmwareVersion =
        quint16(options.value(QStringLiteral("firmwareVersion"), hardware.firmwareVersion).toUInt());
    const int stubVersion =
        options.value(QStringLiteral("stubVersion"), hardware.stubVersion).toInt();
    // A negative stubVersion asks for a sensor whose stub version cannot be read.
    hardware.stubVersionReadable = stubVersion >= 0;
    if (stubVersion >= 0)
        hardware.stubVersion = quint16(stubVersion);
    hardware.factoryBlock = SimulatedSensor::makeFactoryBlock(
        10000, 376, 240, options.value(QStringLiteral("focus"), 36.0).toFloat(),
        quint16(options.value(QStringLiteral("model"), 1).toUInt()));
    const QString port = options.value(QStringLiteral("port")).toString();
    // A device in bootloader mode goes straight to the bus, a normal one through the program's own
    // call for plugging in simulated sensors.
    const QString address = options.value(QStringLiteral("bootloader"), false).toBool()
                                ? bus->plug(VelkoUsbIds::bootloaderProduct, port, hardware)
                                : m_app->plugSimulatedSensor(hardware, port);
    // The flag tells a missing option from a delay of 0, as both convert to 0. The failing request
    // code below is read the same way.
    bool delayed = false;
    const int delay = options.value(QStringLiteral("completionDelay")).toInt(&delayed);
    SimulatedSensor *sensor = bus->sensor(address);
    if (sensor && delayed) {
        sensor->setCompletionMode(SimulatedSensor::CompleteDelayed);
        sensor->setCompletionDelay(delay);
    }
    bool failing = false;
    const int failingCode = options.value(QStringLiteral("failingRequest")).toInt(&failing);
    if (sensor && failing)
        sensor->failRequestCode(quint8(failingCode), -1);
    // An address may have belonged to an earlier sensor, whose clock must not be moved for the new
    // one.
    m_clocks.remove(address);
    if (sensor && options.value(QStringLiteral("testClock"), false).toBool()) {
        // The program's own object for the sensor has to exist by now, because it must read the
        // same clock as the device.
        auto *object = qobject_cast<VelkoKRBase *>(sensorObject(address));
        if (!object)
            return QString();
        // From the real time on, so that what the program stamps with it looks as usual.
        auto clock = std::make_shared<ManualClock>();
        clock->now = QDateTime::currentMSecsSinceEpoch();
        // The device, the program's object and m_clocks share one clock, so a single advance moves
        // the time of both sides together.
        const auto read = [clock] { return clock->now; };
        sensor->setClock(read);
        object->setClock(read);
        m_clocks.insert(address, clock);
    }
    return address;
}

// False as well when the program has no object for the address or one of another class.
bool TestHook::sensorConfigured(const QString &address) const
{
    const auto *object = qobject_cast<const VelkoKR *>(sensorObject(address));
    return object && object->initialized() && object->syncStateStage() == VelkoKR::SyncIdle;
}

// False for a sensor that was plugged without "testClock", as its time cannot be moved by hand.
bool TestHook::passDropWindow(const QString &address)
{
    const auto clock = m_clocks.value(address);
    if (!clock)
        return false;
    // The object drops what its clock stamps within 100 ms of asking for a configuration.
    clock->advance(200);
    return true;
}

// One packet's time. It does nothing for a sensor without a test clock, so the sending methods can
// call it without asking.
void TestHook::tick(const QString &address)
{
    if (const auto clock = m_clocks.value(address))
        clock->advance(10);
}

// Adds a made-up image that the firmware catalogue can offer: the header and body have the sizes
// that Firmware defines but no real content.
void TestHook::addFirmwareImage(int hardwareVersion, int version)
{
    FirmwareManager *catalogue = m_app ? m_app->firmwareManager() : nullptr;
    if (!catalogue)
        return;
    auto *image = new Firmware;
    image->path = QStringLiteral("test image");
    image->product = VelkoUsbIds::sensorProduct;
    image->hardwareVersion = quint16(hardwareVersion);
    image->version = quint16(version);
    // The id of the default simulated hardware, so the image matches the sensors that plugSensor
    // makes.
    image->chipId = SimulatedSensor::Hardware().chipId;
    image->header = ByteVector(Firmware::headerSize, 0);
    image->setImage(ByteVector(Firmware::imageSize, 0xFF));
    // Put in front of the images that the catalogue already holds.
    catalogue->firmwareList()->insert(0, image);
    m_firmwareImages.append(image);
}

void TestHook::removeFirmwareImages()
{
    FirmwareManager *catalogue = m_app ? m_app->firmwareManager() : nullptr;
    const QList<QPointer<Firmware>> images = std::exchange(m_firmwareImages, {});
    // The catalogue's list deletes what it owns as it lets go.
    for (const QPointer<Firmware> &image : images) {
        if (catalogue && image)
            catalogue->firmwareList()->remove(image.data());
    }
}

bool TestHook::holdCompletions(const QString &address, bool hold)
{
    SimulatedSensor *device = simulatedSensor(address);
    if (!device)
        return false;
    device->holdCompletions(hold);
    return true;
}

// -1 means that there is no such sensor, which a test can tell from a sensor that has not switched
// yet.
int TestHook::bootloaderSwitches(const QString &address) const
{
    SimulatedSensor *device = simulatedSensor(address);
    return device ? device->hardware().bootloaderSwitches : -1;
}

void TestHook::unplugSensor(const QString &addressOrPort)
{
    if (SimulatedUsbDeviceMonitor *bus = m_app ? m_app->simulatedBus() : nullptr)
        bus->unplug(addressOrPort);
}

QStringList TestHook::pluggedSensors() const
{
    SimulatedUsbDeviceMonitor *bus = m_app ? m_app->simulatedBus() : nullptr;
    return bus ? bus->pluggedAddresses() : QStringList();
}

SimulatedSensor *TestHook::simulatedSensor(const QString &address) const
{
    SimulatedUsbDeviceMonitor *bus = m_app ? m_app->simulatedBus() : nullptr;
    return bus ? bus->sensor(address) : nullptr;
}

// Finds the program's object by comparing the device it uses with the simulated one at the
// address. Null means that nothing is plugged there or that the program has no object for it.
QObject *TestHook::sensorObject(const QString &address) const
{
    SimulatedSensor *device = simulatedSensor(address);
    if (!device || !m_app)
        return nullptr;
    for (const QPointer<VelkoKRBase> &sensor : m_app->deviceList()->items()) {
        if (sensor && sensor->usbDevice() == device)
            return sensor.data();
    }
    return nullptr;
}

// Each call describes a complete aim: a key left out goes back to its default and does not keep
// the value of the call before.
bool TestHook::setAim(const QString &address, const QVariantMap &aim)
{
    SimulatedSensor *device = simulatedSensor(address);
    if (!device)
        return false;
    SimulatedSensor::Aim next;
    next.visible = aim.value(QStringLiteral("visible"), true).toBool();
    next.x = aim.value(QStringLiteral("x"), next.x).toDouble();
    next.y = aim.value(QStringLiteral("y"), next.y).toDouble();
    next.roll = aim.value(QStringLiteral("roll"), 0.0).toDouble();
    next.tilt = aim.value(QStringLiteral("tilt"), 0.0).toDouble();
    next.outOfZone = aim.value(QStringLiteral("outOfZone"), false).toBool();
    next.shifted = aim.value(QStringLiteral("shifted"), false).toBool();
    next.shiftedLeft = aim.value(QStringLiteral("shiftedLeft"), false).toBool();
    next.microphone = aim.value(QStringLiteral("microphone"), 0).toInt();
    device->setAim(next);
    return true;
}

bool TestHook::fireShot(const QString &address, int microphone, int shotLevel, int packets)
{
    SimulatedSensor *device = simulatedSensor(address);
    if (!device)
        return false;
    // A negative level is raised to 0 before the conversion, as -1 would otherwise become
    // 4294967295.
    device->fireShot(microphone, quint32(qMax(0, shotLevel)), packets);
    return true;
}

int TestHook::sendPackets(const QString &address, int count)
{
    SimulatedSensor *device = simulatedSensor(address);
    int sent = 0;
    // Sent one at a time, so that each packet gets its own 10 ms on the test clock. The answer
    // counts those that went out, and an unknown address gives 0.
    for (int i = 0; device && i < count; ++i) {
        tick(address);
        sent += device->sendPackets(1);
    }
    return sent;
}

// The script is kept as a direct child of the device, so it is found there without a list of its
// own and goes when the device is deleted.
SimulatedShooter *TestHook::shooter(const QString &address) const
{
    SimulatedSensor *device = simulatedSensor(address);
    return device ? device->findChild<SimulatedShooter *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// Uses the script that the device already has or attaches a new one. Values missing from the pace
// take the defaults, not those of an earlier call.
bool TestHook::startShooter(const QString &address, const QVariantMap &pace, bool running)
{
    SimulatedSensor *device = simulatedSensor(address);
    if (!device)
        return false;
    SimulatedShooter *script = shooter(address);
    if (!script)
        script = new SimulatedShooter(device, device);
    SimulatedShooter::Pace p;
    p.raise = pace.value(QStringLiteral("raise"), p.raise).toInt();
    p.settle = pace.value(QStringLiteral("settle"), p.settle).toInt();
    p.follow = pace.value(QStringLiteral("follow"), p.follow).toInt();
    p.lower = pace.value(QStringLiteral("lower"), p.lower).toInt();
    p.spread = pace.value(QStringLiteral("spread"), p.spread).toDouble();
    script->setPace(p);
    script->setRunning(running);
    return true;
}

void TestHook::stopShooter(const QString &address)
{
    // Deleting null does nothing, so stopping a sensor without a script is allowed.
    delete shooter(address);
}

// Moves the script on packet by packet, with the clock ahead of each one. Unlike sendPackets it
// stops at the first packet that is not sent, so a lower number than asked for shows where the
// script came to a halt.
int TestHook::advanceShooter(const QString &address, int packets)
{
    SimulatedShooter *script = shooter(address);
    int sent = 0;
    for (int i = 0; script && i < packets; ++i) {
        tick(address);
        if (script->advance(1) == 0)
            break;
        ++sent;
    }
    return sent;
}

int TestHook::shooterShots(const QString &address) const
{
    SimulatedShooter *script = shooter(address);
    return script ? script->shotsFired() : 0;
}

// Without a script the answer is (0, 0), which is also a possible point; shooterShots tells
// whether there was a shot.
QPointF TestHook::shooterShotPoint(const QString &address, int shot) const
{
    SimulatedShooter *script = shooter(address);
    return script ? script->shotPoint(shot) : QPointF();
}

// Reads the store file through a second Storage with its own connection name, so the answer is
// what has reached the file and not what the program holds in memory. An empty list can also mean
// that the file could not be opened.
QVariantList TestHook::storedSessions() const
{
    QVariantList result;
    Storage reader;
    if (!reader.openDocument(Storage::mainStoreFileName(), QStringLiteral("testHookReader"))) {
        reader.closeConnection();
        return result;
    }
    for (const QPointer<Session> &session : reader.sessionList()->items()) {
        // A listed session may still lack its traces and shots; they are fetched here, and a
        // session for which that fails is left out.
        if (!session || (session->requiresFetchMore() && !reader.sessionFetchMore(session)))
            continue;
        QVariantList shots;
        for (const QPointer<Shot> &shot : session->shotList()->items()) {
            if (!shot)
                continue;
            shots.append(QVariantMap{{QStringLiteral("x"), shot->breach().x()},
                                     {QStringLiteral("y"), shot->breach().y()},
                                     {QStringLiteral("result"), shot->result()}});
        }
        // Plain values and texts, so the result stays usable after the reader and its sessions are
        // gone.
        result.append(QVariantMap{
            {QStringLiteral("uuid"), session->uuid()},
            {QStringLiteral("shooter"), session->shooter() ? session->shooter()->name() : QString()},
            {QStringLiteral("target"), session->targetUuid()},
            {QStringLiteral("distance"), session->distance().toString()},
            {QStringLiteral("caliber"), session->caliber().toString()},
            {QStringLiteral("shots"), shots}});
    }
    reader.closeConnection();
    return result;
}
