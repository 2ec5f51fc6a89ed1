// GLib's headers use names that Qt defines as macros ("signals"): they come first.
#include <umockdev.h>

#include "emulatedusbbus.h"

#include "device/wirebytes.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <link.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const char preloadLibrary[] = "libumockdev-preload.so.0";

// This is the callback of dl_iterate_phdr, which runs it for each loaded object. Only a path
// containing "libasan.so" is stored; with several matches the last one stays.
int findSanitizerRuntime(dl_phdr_info *info, size_t, void *found)
{
    const char *name = info->dlpi_name;
    if (name && std::strstr(name, "libasan.so"))
        *static_cast<QByteArray *>(found) = name;
    // Zero keeps the walk going; a nonzero result would end it at the first object.
    return 0;
}

// The ioctl's argument is the client's pointer; this is the memory it points to (owned).
UMockdevIoctlData *pointee(UMockdevIoctlClient *client, gsize size)
{
    // Callers either unref the block once they have completed the request, or move it into an Urb,
    // whose reference release() drops.
    return umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, size, nullptr);
}

// The result points into the block, so it is valid only while the block is referenced.
usbdevfs_urb *urbOf(UMockdevIoctlData *data)
{
    return reinterpret_cast<usbdevfs_urb *>(data->data);
}

// The device's descriptors as sysfs shows them: device, configuration, one vendor interface
// and, when it has one, its streaming pipe.
QByteArray descriptorsHex(const EmulatedUsbDevice::Setup &setup)
{
    // Bytes 8 to 11 are zero here only to be overwritten with the vendor and product just below.
    ByteVector d{18, 1, 0x00, 0x02, 0xFF, 0, 0, 64, 0, 0, 0, 0, 0x00, 0x01, 0, 0, 0, 1};
    WireBytes::putU16(d.data() + 8, setup.vendor);
    WireBytes::putU16(d.data() + 10, setup.product);
    const quint8 endpoints = setup.hasStreamingPipe ? 1 : 0;
    // The configuration's total length spans everything after the device descriptor: 9 + 9 + 7 =
    // 25 bytes with the pipe, 18 without. A new descriptor below must be added to this sum, or a
    // parser would stop short of it.
    const quint16 total = quint16(9 + 9 + 7 * endpoints);
    ByteVector config{9, 2, quint8(total & 0xFF), quint8(total >> 8), 1, 1, 0, 0x80, 50};
    ByteVector interface{9, 4, 0, 0, endpoints, 0xFF, 0, 0, 0};
    d += config;
    d += interface;
    if (setup.hasStreamingPipe) {
        // 0x81 is the IN direction bit plus endpoint number 1, and type 2 is bulk. Bytes 4 and 5
        // take the packet size.
        ByteVector endpoint{7, 5, 0x81, 2, 0, 0, 0};
        WireBytes::putU16(endpoint.data() + 4, quint16(setup.maxPacket));
        d += endpoint;
    }
    return QByteArray(reinterpret_cast<const char *>(d.constData()), d.size()).toHex();
}

} // namespace

// The check reads the environment, not the loaded objects. The variable survives an exec, so the
// second start sees what the first one set.
bool umockdevPreloaded()
{
    return qgetenv("LD_PRELOAD").contains("libumockdev-preload");
}

// The exec starts the program again from main, so whatever the process did before this call is
// lost. The early return on the second start is what prevents an endless chain of restarts.
void reexecWithUmockdevPreload(char **argv)
{
    if (umockdevPreloaded())
        return;
    QByteArray sanitizer;
    dl_iterate_phdr(&findSanitizerRuntime, &sanitizer);
    QByteArrayList preload;
    if (!sanitizer.isEmpty())
        preload.append(sanitizer);
    // The order is sanitizer, umockdev, then whatever was already preloaded, for example
    // "/usr/lib/libasan.so:libumockdev-preload.so.0:other.so".
    preload.append(preloadLibrary);
    const QByteArray existing = qgetenv("LD_PRELOAD");
    if (!existing.isEmpty())
        preload.append(existing);
    qputenv("LD_PRELOAD", preload.join(':'));
    // execv returns only on failure, so the two lines after it are the error path.
    execv("/proc/self/exe", argv);
    std::perror("re-executing with umockdev's preload library");
    std::exit(1);
}

EmulatedUsbDevice::EmulatedUsbDevice(const Setup &setup)
    : m_setup(setup)
{}

EmulatedUsbDevice::~EmulatedUsbDevice()
{
    // An Urb sits in one queue at a time, moving from waiting to done to retired, so this sweep
    // drops each reference once.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto *queue : {&m_heldControls, &m_reads, &m_done, &m_retired}) {
        for (Urb &urb : *queue)
            release(urb);
        queue->clear();
    }
}

// A later call for the same request replaces the earlier bytes. It does not lift a stall mark,
// which answerControl() checks first.
void EmulatedUsbDevice::setReadAnswer(quint8 request, const ByteVector &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.insert(request, bytes);
}

// The mark applies to both directions and stays for the life of the device.
void EmulatedUsbDevice::setStall(quint8 request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalls.insert(request);
}

// Releasing answers the held transfers in order of arrival, using the answers and stall marks in
// force now, not those at submission. A held transfer enters the control log only at this point,
// so one cancelled while held never appears there.
void EmulatedUsbDevice::holdControl(bool hold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holdControl = hold;
    if (hold)
        return;
    while (!m_heldControls.empty()) {
        Urb urb = m_heldControls.front();
        m_heldControls.pop_front();
        answerControl(urb);
    }
}

QList<EmulatedUsbDevice::Control> EmulatedUsbDevice::controlLog() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

// Reads already waiting are answered before this returns; surplus packets stay queued for later
// reads. While the pipe is halted all of them stay queued.
void EmulatedUsbDevice::feed(const QList<ByteVector> &packets)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const ByteVector &packet : packets)
        m_packets.push_back(packet);
    serveReads();
}

// Reads in flight are left pending and wait for the next feed() or stall.
void EmulatedUsbDevice::dropPackets()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packets.clear();
}

int EmulatedUsbDevice::readsAnswered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readsAnswered;
}

// If reads are in flight, the oldest fails now; otherwise the flag waits for the next one
// submitted. It is used up by a single read.
void EmulatedUsbDevice::stallNextRead()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stallNextRead = true;
    serveReads();
}

// Lifting the halt lets later reads take the packets that stayed queued meanwhile.
void EmulatedUsbDevice::setHalted(bool halted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_halted = halted;
    serveReads();
}

void EmulatedUsbDevice::refuseClearHalt(bool refuse)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseClearHalt = refuse;
}

int EmulatedUsbDevice::readsInFlight() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_reads.size());
}

int EmulatedUsbDevice::mostReadsInFlight() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mostReads;
}

QSet<int> EmulatedUsbDevice::readLengths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readLengths;
}

int EmulatedUsbDevice::clearHalts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clearHalts;
}

int EmulatedUsbDevice::discardedReads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_discarded;
}

int EmulatedUsbDevice::packetsLeft() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_packets.size());
}

// `self` is the device pointer that plug() connected to the signal, so the device has to outlive
// its time on the bus.
int EmulatedUsbDevice::onIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, void *self)
{
    return static_cast<EmulatedUsbDevice *>(self)->handle(client);
}

// Each request is completed exactly once, with a result and an errno. The mutex is held throughout
// and is not recursive, so the private helpers rely on the caller's lock and must not call the
// public methods that take it.
int EmulatedUsbDevice::handle(UMockdevIoctlClient *client)
{
    const gulong request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        UMockdevIoctlData *caps = pointee(client, sizeof(quint32));
        // Zero announces none of the optional usbfs features, so the client has to do without
        // them.
        std::memset(caps->data, 0, sizeof(quint32));
        umockdev_ioctl_client_complete(client, 0, 0);
        g_object_unref(caps);
        break;
    }
    // These succeed without leaving any state; no later request checks for a claimed interface.
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE:
    case USBDEVFS_SETCONFIGURATION:
    case USBDEVFS_SETINTERFACE:
        umockdev_ioctl_client_complete(client, 0, 0);
        break;
    case USBDEVFS_GETDRIVER:
        if (m_setup.kernelDriver.isEmpty()) {
            // ENODATA is how usbfs says that no driver is bound, which libusb reads as a normal
            // answer and not as a failure.
            umockdev_ioctl_client_complete(client, -1, ENODATA);
        } else {
            UMockdevIoctlData *data = pointee(client, sizeof(usbdevfs_getdriver));
            auto *driver = reinterpret_cast<usbdevfs_getdriver *>(data->data);
            // qstrncpy terminates the text even when it has to cut a name too long for the field.
            qstrncpy(driver->driver, m_setup.kernelDriver.constData(), sizeof(driver->driver));
            umockdev_ioctl_client_complete(client, 0, 0);
            g_object_unref(data);
        }
        break;
    case USBDEVFS_CLEAR_HALT:
        // Counted before the refusal, so refused requests show in clearHalts() as well.
        ++m_clearHalts;
        if (m_refuseClearHalt) {
            umockdev_ioctl_client_complete(client, -1, EIO);
            break;
        }
        // No serveReads() is needed: while halted, reads are failed as soon as they arrive, so
        // none can be waiting here.
        m_halted = false;
        umockdev_ioctl_client_complete(client, 0, 0);
        break;
    case USBDEVFS_SUBMITURB:
        submit(client);
        break;
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY: {
        // Both forms answer at once; EAGAIN tells the client that nothing more is finished.
        if (m_done.empty()) {
            umockdev_ioctl_client_complete(client, -1, EAGAIN);
            break;
        }
        Urb urb = m_done.front();
        m_done.pop_front();
        UMockdevIoctlData *slot = pointee(client, sizeof(void *));
        // The client gets back the address of its own URB and so knows which transfer ended. URBs
        // are handed over in the order they finished.
        umockdev_ioctl_data_set_ptr(slot, 0, urb.urb);
        umockdev_ioctl_client_complete(client, 0, 0);
        g_object_unref(slot);
        // The completion syncs the URB back later: keep it alive for a while.
        m_retired.push_back(urb);
        // The 257th retired URB pushes out the oldest, which bounds the memory held.
        if (m_retired.size() > 256) {
            release(m_retired.front());
            m_retired.pop_front();
        }
        break;
    }
    case USBDEVFS_DISCARDURB: {
        // Here the argument's own value identifies the URB, so it is compared with the stored
        // address and not resolved.
        quint64 address = 0;
        if (arg->data_len >= int(sizeof(address)))
            std::memcpy(&address, arg->data, sizeof(address));
        bool found = false;
        // Only unanswered URBs can be cancelled. One already in m_done gives EINVAL and is still
        // reaped with its real result.
        for (auto *queue : {&m_reads, &m_heldControls}) {
            for (auto it = queue->begin(); it != queue->end() && !found; ++it) {
                if (it->address != address)
                    continue;
                Urb urb = *it;
                queue->erase(it);
                if (!urb.isControl)
                    ++m_discarded;
                // A cancelled URB must still be reaped, so it goes through m_done like any other,
                // with -ENOENT as its status.
                finish(urb, -ENOENT, 0);
                found = true;
                break;
            }
        }
        umockdev_ioctl_client_complete(client, found ? 0 : -1, found ? 0 : EINVAL);
        break;
    }
    default:
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        break;
    }
    // TRUE tells umockdev that the request was handled, also when it was answered with an error.
    return TRUE;
}

// Takes over a client's URB and its buffer, then routes it: control transfers are answered or
// held, and every other type is treated as a read of the streaming pipe.
void EmulatedUsbDevice::submit(UMockdevIoctlClient *client)
{
    Urb urb;
    urb.urb = pointee(client, sizeof(usbdevfs_urb));
    urb.address = urb.urb->client_addr;
    const usbdevfs_urb *u = urbOf(urb.urb);
    // A zero length leaves the buffer null, which answerControl() and serveReads() both check.
    if (u->buffer_length > 0) {
        urb.buffer = umockdev_ioctl_data_resolve(urb.urb, offsetof(usbdevfs_urb, buffer),
                                                 gsize(u->buffer_length), nullptr);
    }
    urb.isControl = u->type == USBDEVFS_URB_TYPE_CONTROL;
    // This only acknowledges the submission; the outcome travels with a later reap. The lock is
    // still held, so no reap or discard is handled before the URB is queued.
    umockdev_ioctl_client_complete(client, 0, 0);

    if (urb.isControl) {
        if (m_holdControl)
            m_heldControls.push_back(urb);
        else
            answerControl(urb);
        return;
    }
    m_readLengths.insert(u->buffer_length);
    m_reads.push_back(urb);
    // Measured before serving, so a read that is answered immediately still counts as one in
    // flight.
    m_mostReads = qMax(m_mostReads, int(m_reads.size()));
    serveReads();
}

void EmulatedUsbDevice::answerControl(Urb &urb)
{
    const usbdevfs_urb *u = urbOf(urb.urb);
    // A control buffer starts with the 8-byte setup packet. Without it there is nothing to decode,
    // so the transfer stalls and is not logged.
    if (!urb.buffer || u->buffer_length < 8) {
        finish(urb, -EPIPE, 0);
        return;
    }
    unsigned char *setup = urb.buffer->data;
    Control control;
    control.requestType = setup[0];
    control.request = setup[1];
    control.value = WireBytes::u16(setup + 2);
    control.index = WireBytes::u16(setup + 4);
    control.length = WireBytes::u16(setup + 6);
    const bool in = control.requestType & 0x80;
    // Data follows the setup packet: a buffer of 72 bytes has room for 64.
    const int room = u->buffer_length - 8;
    if (!in)
        control.data = bufToVector(setup + 8, qMin(int(control.length), room));
    // Logged before the stall check, so stalled requests and the data sent with them are recorded
    // too.
    m_log.append(control);

    // An unknown code stalls only for IN, where there would be nothing to send; an OUT request
    // succeeds unless it is marked.
    if (m_stalls.contains(control.request) || (in && !m_answers.contains(control.request))) {
        finish(urb, -EPIPE, 0);
        return;
    }
    if (!in) {
        finish(urb, 0, control.data.size());
        return;
    }
    const ByteVector &answer = m_answers.value(control.request);
    // The shortest of the three wins: an 18-byte answer to a request for 64 gives 18, and to a
    // request for 8 gives 8. The count leaves out the setup packet, as usbfs does for control
    // transfers.
    const int count = qMin(qMin(answer.size(), int(control.length)), room);
    std::memcpy(setup + 8, answer.constData(), size_t(count));
    finish(urb, 0, count);
}

// Pairs the oldest read with the oldest packet until either runs out. It has to run after every
// change that could let a read end, because nothing else answers waiting reads.
void EmulatedUsbDevice::serveReads()
{
    while (!m_reads.empty() && (m_stallNextRead || m_halted || !m_packets.empty())) {
        Urb urb = m_reads.front();
        m_reads.pop_front();
        // A stall goes before data and takes no packet, so the packet is still there for the next
        // read.
        if (m_stallNextRead || m_halted) {
            m_stallNextRead = false;
            finish(urb, -EPIPE, 0);
            continue;
        }
        const ByteVector packet = m_packets.front();
        m_packets.pop_front();
        // A packet is used up even when it is cut: 512 bytes into a 64-byte read deliver 64 and
        // the rest is gone.
        const int count = urb.buffer ? qMin(packet.size(), urb.buffer->data_len) : 0;
        if (count > 0)
            std::memcpy(urb.buffer->data, packet.constData(), size_t(count));
        ++m_readsAnswered;
        finish(urb, 0, count);
    }
}

// Writes the result into the local copy of the URB, which the client sees only once it is reaped.
// Status is zero or a negative errno. The references in `urb` pass to m_done, so the caller must
// already have taken it out of its queue.
void EmulatedUsbDevice::finish(Urb urb, int status, int actualLength)
{
    usbdevfs_urb *u = urbOf(urb.urb);
    u->status = status;
    u->actual_length = actualLength;
    m_done.push_back(urb);
}

void EmulatedUsbDevice::release(Urb &urb)
{
    if (urb.buffer)
        g_object_unref(urb.buffer);
    if (urb.urb)
        g_object_unref(urb.urb);
    // Clearing the pointers makes a second release of the same Urb do nothing.
    urb = Urb();
}

EmulatedUsbBus::EmulatedUsbBus()
{
    // Without the preload library there is no testbed: isValid() is false and plug() returns an
    // empty path.
    if (umockdevPreloaded())
        m_testbed = umockdev_testbed_new();
}

EmulatedUsbBus::~EmulatedUsbBus()
{
    // unplug() removes entries from the map, so the loop runs over a copy of the keys. The testbed
    // goes last because unplug() still uses it.
    const auto devices = m_plugged.keys();
    for (EmulatedUsbDevice *device : devices)
        unplug(device);
    if (m_testbed)
        g_object_unref(m_testbed);
}

// An empty result means that nothing was plugged: no testbed, a device already on the bus, or a
// record that umockdev rejected.
QString EmulatedUsbBus::plug(EmulatedUsbDevice *device, int devnum)
{
    if (!m_testbed || m_plugged.contains(device))
        return QString();
    const EmulatedUsbDevice::Setup &setup = device->setup();
    // Padded to three digits as in /dev: devnum 5 gives bus/usb/001/005.
    const QString node = QStringLiteral("bus/usb/001/%1").arg(devnum, 3, 10, QLatin1Char('0'));
    const QString sysfs =
        QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1/1-%1").arg(setup.port);
    // The `\\n` stays as a backslash and an n, umockdev's escape for a line break inside an
    // attribute, while `\n` ends a line of the record. The number appears twice because the uevent
    // property is padded (005) and the sysfs attribute is not (5). Each arg() fills the lowest
    // marker left, so the calls must keep this order.
    const QString record =
        QStringLiteral("P: %1\nN: %2\nE: DEVNAME=/dev/%2\nE: DEVTYPE=usb_device\nE: SUBSYSTEM=usb\n"
                       "E: BUSNUM=001\nE: DEVNUM=%3\n"
                       "A: busnum=1\\n\nA: devnum=%4\\n\nA: speed=480\\n\n"
                       "A: bConfigurationValue=1\\n\nA: idVendor=%5\\n\nA: idProduct=%6\\n\n"
                       "H: descriptors=%7\n")
            .arg(sysfs, node)
            .arg(devnum, 3, 10, QLatin1Char('0'))
            .arg(devnum)
            .arg(setup.vendor, 4, 16, QLatin1Char('0'))
            .arg(setup.product, 4, 16, QLatin1Char('0'))
            .arg(QString::fromLatin1(descriptorsHex(setup)));

    Plugged plugged;
    plugged.sysfsPath = QStringLiteral("/sys") + sysfs;
    plugged.devnode = QStringLiteral("/dev/") + node;
    plugged.handler = umockdev_ioctl_base_new();
    g_signal_connect(plugged.handler, "handle-ioctl", G_CALLBACK(&EmulatedUsbDevice::onIoctl),
                     device);
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_string(m_testbed, record.toUtf8().constData(), &error)) {
        qWarning("emulated device not added: %s", error ? error->message : "?");
        g_clear_error(&error);
        // The device is not in m_plugged yet, so unplug() would never drop this reference.
        g_object_unref(plugged.handler);
        return QString();
    }
    // Nobody opens the node on the "add" event itself: the hot-plug handlers only read sysfs.
    if (!umockdev_testbed_attach_ioctl(m_testbed, plugged.devnode.toUtf8().constData(),
                                       plugged.handler, &error)) {
        qWarning("emulated device without ioctl handler: %s", error ? error->message : "?");
        g_clear_error(&error);
    }
    m_plugged.insert(device, plugged);
    return plugged.sysfsPath;
}

void EmulatedUsbBus::unplug(EmulatedUsbDevice *device)
{
    if (!m_plugged.contains(device))
        return;
    // Taken out of the map first, so a repeated call returns early. URBs the device still holds
    // are not touched; they stay until its destructor.
    const Plugged plugged = m_plugged.take(device);
    const QByteArray path = plugged.sysfsPath.toUtf8();
    // The event is sent while the device still exists in the testbed, since umockdev needs its
    // sysfs entry for that; removal has to come after it.
    umockdev_testbed_uevent(m_testbed, path.constData(), "remove");
    umockdev_testbed_detach_ioctl(m_testbed, plugged.devnode.toUtf8().constData(), nullptr);
    umockdev_testbed_remove_device(m_testbed, path.constData());
    g_object_unref(plugged.handler);
}
