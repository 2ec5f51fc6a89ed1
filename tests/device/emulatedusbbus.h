#pragma once

// A USB bus emulated inside the test process with umockdev, so that the real libusb and the
// program's libusb transport and monitor run against devices that exist only here. The process
// must run with umockdev's preload library (see reexecWithUmockdevPreload), and the bus must be
// created before libusb starts. Each device answers control transfers from a table, feeds its
// streaming pipe from a queue the test fills, and counts what the host did to it.

#include "device/bytevector.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <deque>
#include <memory>
#include <mutex>

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

// Re-executes the program with umockdev's preload library (after the sanitizer runtime, which
// must stay first) unless it is loaded already. Returns only when nothing had to be done.
void reexecWithUmockdevPreload(char **argv);
bool umockdevPreloaded();

class EmulatedUsbDevice
{
public:
    struct Setup
    {
        quint16 vendor = 0;
        quint16 product = 0;
        QString port = QStringLiteral("1"); // port path below the root hub
        int maxPacket = 64;                 // of the streaming pipe, endpoint 0x81 (bulk)
        bool hasStreamingPipe = true;
        QByteArray kernelDriver; // a kernel driver bound to interface 0; empty: none
    };

    // One control transfer as the device received it.
    struct Control
    {
        quint8 requestType = 0;
        quint8 request = 0;
        quint16 value = 0;
        quint16 index = 0;
        quint16 length = 0;
        ByteVector data; // sent by the host
    };

    explicit EmulatedUsbDevice(const Setup &setup);
    ~EmulatedUsbDevice();

    const Setup &setup() const { return m_setup; }

    // IN requests of this code answer these bytes (cut to the length asked for); requests of an
    // unknown code, and those marked, stall.
    void setReadAnswer(quint8 request, const ByteVector &bytes);
    void setStall(quint8 request);
    // While held, control transfers stay unanswered until cancelled or released.
    void holdControl(bool hold);
    QList<Control> controlLog() const;

    // Packets for the streaming pipe, each the answer to one read (cut to the read's length).
    void feed(const QList<ByteVector> &packets);
    // Forgets the packets not yet read.
    void dropPackets();
    // The next read of the streaming pipe ends with a stall.
    void stallNextRead();
    // While halted, every read of the streaming pipe ends with a stall, those in flight at once;
    // a clear of the halt that the device takes ends it.
    void setHalted(bool halted);
    // While refused, the device fails every request to clear a halt (still counted).
    void refuseClearHalt(bool refuse);
    int readsInFlight() const;
    // Reads answered with a packet since the device was made.
    int readsAnswered() const;
    int mostReadsInFlight() const;
    QSet<int> readLengths() const;
    int clearHalts() const;
    int discardedReads() const;
    int packetsLeft() const;

    // Called by the bus on umockdev's thread.
    static int onIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, void *self);

private:
    struct Urb
    {
        UMockdevIoctlData *urb = nullptr;    // the client's usbdevfs_urb, resolved
        UMockdevIoctlData *buffer = nullptr; // its buffer, resolved
        quint64 address = 0;
        bool isControl = false;
    };

    int handle(UMockdevIoctlClient *client);
    void submit(UMockdevIoctlClient *client);
    void answerControl(Urb &urb);
    void finish(Urb urb, int status, int actualLength);
    void serveReads();
    void release(Urb &urb);

    const Setup m_setup;
    mutable std::mutex m_mutex;
    QMap<quint8, ByteVector> m_answers;
    QSet<quint8> m_stalls;
    bool m_holdControl = false;
    QList<Control> m_log;
    std::deque<Urb> m_heldControls;
    std::deque<Urb> m_reads; // submitted, not yet answered
    std::deque<Urb> m_done;  // answered, waiting to be reaped
    std::deque<Urb> m_retired; // reaped; kept until their data has surely gone back
    std::deque<ByteVector> m_packets;
    bool m_stallNextRead = false;
    bool m_halted = false;
    bool m_refuseClearHalt = false;
    int m_readsAnswered = 0;
    int m_mostReads = 0;
    QSet<int> m_readLengths;
    int m_clearHalts = 0;
    int m_discarded = 0;
};

class EmulatedUsbBus
{
public:
    EmulatedUsbBus();
    ~EmulatedUsbBus();

    bool isValid() const { return m_testbed != nullptr; }
    // Plugs the device in (an "add" event follows) and returns its sysfs path.
    QString plug(EmulatedUsbDevice *device, int devnum);
    // Pulls it out (a "remove" event follows).
    void unplug(EmulatedUsbDevice *device);

private:
    struct Plugged
    {
        QString sysfsPath;
        QString devnode;
        UMockdevIoctlBase *handler = nullptr;
    };

    UMockdevTestbed *m_testbed = nullptr;
    QMap<EmulatedUsbDevice *, Plugged> m_plugged;
};
