#pragma once

#include "device/usbdevicebase.h"
#include "device/velkousbids.h"

#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QSize>
#include <QTimer>
#include <QVector>

#include <functional>
#include <limits>

// A sensor of the family that lives in memory, at the level of the USB device interface, so that
// the real sensor object runs on it unchanged where no hardware is at hand (tests, benchmarks,
// demonstrations). It answers the vendor requests of the application firmware (identity, factory
// data, configuration, templates, the challenge exchange, streaming) and of the bootloader (its
// identity, erase, write, validate, restart) from a hardware record that callers read and
// change, keeps a log of every request it received, and streams sample packets built from a
// scripted aim, fragmented as a real pipe delivers them.
//
// Its faults are switched on by the caller: refused submissions, the Nth request or every
// request of a code failing, the Nth request left unanswered until its time-out, short reads,
// dropped, reordered and corrupted fragments, removal from the bus. Completions come queued,
// after a delay, or at once inside the submitting call.
class SimulatedSensor : public UsbDeviceBase
{
    Q_OBJECT

public:
    enum CompletionMode : int {
        CompleteQueued = 0,      // from the event loop, as soon as it runs
        CompleteDelayed = 1,     // from the event loop, after completionDelay ms
        CompleteImmediately = 2, // inside vendorRequestAsync, before it returns
    };
    Q_ENUM(CompletionMode)

    static constexpr int flashSize = 57088;

    // A 26-byte factory block with the given values (the rest zero).
    static ByteVector makeFactoryBlock(quint32 calibratedDistance = 10000, quint16 centerX = 376,
                                       quint16 centerY = 240, float focus = 36.0f,
                                       quint16 model = 1);

    // What the sensor holds: its identity and factory data, the configuration it accepted, its
    // templates, the challenge and the bootloader's flash. Callers set the identity before the
    // sensor object attaches and read the rest afterwards.
    struct Hardware
    {
        // Identity and factory data.
        quint16 hardwareVersion = 3;
        quint16 firmwareVersion = 36;
        bool stubVersionReadable = true;
        quint16 stubVersion = 3;
        ByteVector serial = ByteVector{1, 0, 255, 16, 2, 3, 4, 5};
        quint16 protocolMajor = 17;
        quint16 protocolMinor = 0;
        ByteVector factoryBlock = makeFactoryBlock(); // answers 0xA3
        int factoryBlockLengthReported = -1;          // answers 0xA2; -1: the block's own
        bool locked = false;
        quint16 chipId = 0x1598;

        // Configuration as accepted, by the request that sets it.
        int mode = 1;
        int primaryTemplate = 1;
        int secondaryTemplate = 1;
        int centerX = 376;
        int centerY = 240;
        int windowSize = 80;
        int preview = 0;
        int vref = 0;
        int shutter = 30;
        int gain = 64;
        int option92 = 1;
        int option9E = 0;
        int option9F = 0;
        QMap<int, int> params; // 0xBA: index -> value
        QMap<int, int> templateBytes;
        QMap<int, ByteVector> templates; // id -> items, 3 bytes each, as received
        int templateUploading = 0;       // the id between 0xB1 and 0xB3; 0 when none
        bool streaming = false;

        // The challenge exchange.
        ByteVector challenge;
        bool challengeAnswered = false;
        int wrongAnswers = 0;
        int refusedStarts = 0; // starts refused for want of a right answer

        // The bootloader.
        ByteVector bootHeader;
        ByteVector flash;
        bool erased = false;
        int bytesWritten = 0;
        bool validated = false;
        bool failValidation = false;
        int bootloaderSwitches = 0; // 0xFF received by the application
        int restarts = 0;           // 0x82 received by the bootloader

        int frameRate() const { return params.value(21, 100); }
        // The configuration a sensor has after power-on.
        void powerOn();
    };

    // The aim the sensor sees, as the sample packets report it.
    struct Aim
    {
        bool visible = true; // the target image is found
        bool outOfZone = false;
        bool shifted = false;
        bool shiftedLeft = false;
        double x = 376.0; // sensor pixels
        double y = 240.0;
        double roll = 0.0; // radians
        double tilt = 0.0; // radians
        int microphone = 0;
        quint32 shotLevel = 0;
        quint32 holdLevel = 0;
        bool reportsTemperature = true;
        double temperature = 25.0;
        quint16 aux = 0;
    };

    // Random faults of the pipe, per fragment or per packet, drawn from a seeded generator.
    struct StreamFaults
    {
        double dropFragment = 0.0;
        double swapFragments = 0.0; // a fragment overtakes the one before it
        double corruptFragment = 0.0;
    };

    // One request as the sensor received it (before its answer), and how it was submitted.
    struct LoggedRequest
    {
        VendorRequest request;
        bool async = false;
    };

    SimulatedSensor(quint16 product = VelkoUsbIds::sensorProduct, QObject *parent = nullptr,
                    quint16 vendor = VelkoUsbIds::makerVendor());
    ~SimulatedSensor() override;

    // The address that a bus gives the sensor (its port); replaces the default "SIM:VID_…&PID_…".
    void placeAt(const QString &address) { setAddress(address); }

    Hardware &hardware() { return m_hw; }
    const Hardware &hardware() const { return m_hw; }

    // UsbDeviceBase
    bool open() override;
    void close() override;
    void startPolling() override;
    void stopPolling() override;
    bool vendorRequest(VendorRequest &request) override;
    bool vendorRequestAsync(VendorRequest request) override;

    // --- Transport behaviour
    void setCompletionMode(CompletionMode mode) { m_completionMode = mode; }
    CompletionMode completionMode() const { return m_completionMode; }
    void setCompletionDelay(int ms) { m_completionDelay = ms; }
    // The next `count` asynchronous submissions cannot be started; -1 refuses all of them.
    void refuseSubmits(int count) { m_refuseSubmits = count; }
    // The `nth` request received from now on (1: the next one) fails on the bus.
    void failNthRequest(int nth);
    // The next `times` requests of this code fail on the bus; -1 fails all of them.
    void failRequestCode(quint8 code, int times = -1);
    // The `nth` request received from now on (1: the next one) gets no answer: an asynchronous
    // one fails when its time-out has passed, a synchronous one fails at once.
    void stallNthRequest(int nth);
    // While held, an asynchronous request is answered but its completion is not reported; the
    // release reports it from the event loop. Completions made inside the submission are not held.
    void holdCompletions(bool hold);
    // What a request with time-out 0 waits at most, in ms, as the libusb transport bounds it.
    void setTimeoutBound(int ms) { m_timeoutBound = ms; }
    // Transfers of this code move only `bytes` bytes (a short read or a short write); -1 lifts
    // the limit.
    void setShortTransfer(quint8 code, int bytes);
    // Opening fails as with a missing driver interface, or for lack of permission.
    void setOpenFailsNoDriver(bool fails) { m_openFailsNoDriver = fails; }
    void setOpenFailsPermission(bool fails) { m_openFailsPermission = fails; }
    // A device without a streaming pipe cannot start polling.
    void setHasStreamingPipe(bool has) { m_hasStreamingPipe = has; }

    // --- Presence on the bus
    // The sensor leaves the bus: a request in flight fails, new ones cannot start, the stream
    // ends and opening fails. The device object stays until its owner drops it.
    void unplug();
    // Back on the bus after a power cycle: the configuration is at its power-on values.
    void plug();
    bool present() const { return m_present; }

    // --- Request log
    const QVector<LoggedRequest> &requestLog() const { return m_log; }
    // The log as text, one request a line: code, then " v=", " i=" when not 0, " in=" and the
    // length for reads, " out=" and the data size for writes with data, " sync" for synchronous.
    QStringList requestSummary() const;
    void clearRequestLog() { m_log.clear(); }
    static QString describe(const VendorRequest &request);
    // Submissions refused since construction.
    int refusedSubmissions() const { return m_refusedSubmissions; }
    // The deepest nesting of vendorRequestAsync calls seen; 1 unless a completion handler
    // submitted the next request from inside the previous submission.
    int maxSubmitNesting() const { return m_maxSubmitDepth; }

    // --- Clock
    // Host time stamps of stream reads; replaced by tests to control the drop window.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    qint64 hostTime() const;

    // --- Sample stream
    void setAim(const Aim &aim) { m_aim = aim; }
    const Aim &aim() const { return m_aim; }
    // The next `packets` packets report `aim`, after those queued before; then the last queued
    // aim stays.
    void queueAim(int packets, const Aim &aim);
    // The next `packets` packets carry a shot of this microphone and shot level (a shot level of
    // 749 or less is another shooter's).
    void fireShot(int microphone, quint32 shotLevel, int packets = 1);
    // Largest read of the streaming pipe in bytes; a packet's first frame is always 55 bytes.
    void setFrameSize(int bytes);
    int frameSize() const { return m_frameSize; }
    void setPreviewSize(const QSize &size);
    QSize previewSize() const { return m_previewSize; }
    // Light of the scene: the preview's grey levels grow with it, the shutter and the gain.
    void setSceneLight(double light) { m_sceneLight = light; }
    void setStreamFaults(const StreamFaults &faults, quint32 seed);
    // Deterministic faults of the next packet only: fragments (by index, 0 the first) to drop,
    // and a fragment to deliver before the one before it (-1 none).
    void dropFragmentsOfNextPacket(const QSet<int> &fragments) { m_dropNext = fragments; }
    void swapFragmentOfNextPacket(int fragment) { m_swapNext = fragment; }
    // Frames (fragment number first) that a packet of the current aim is delivered in.
    QVector<ByteVector> packetFrames();
    // The grey picture that the current shutter and gain give, row by row.
    ByteVector previewPicture() const;
    // Sends one packet when the sensor streams and its pipe is read; returns whether it did.
    bool sendPacket();
    int sendPackets(int count);
    // Emits one delivery of these bytes as the transport would, without any wrapping.
    void injectDelivery(const ByteVector &bytes);
    // Streams at the configured frame rate from a timer while streaming and polled.
    void setAutoStream(bool on);
    quint32 deviceCounter() const { return m_counter; }

Q_SIGNALS:
    // A request reached the sensor; its completion has not been reported yet.
    void requestReceived(const VendorRequest &request);
    // The application firmware was told to reboot into its bootloader (request 0xFF).
    void bootloaderRequested();
    // The bootloader was told to restart the sensor (request 0x82).
    void restartRequested();

private:
    struct Outcome
    {
        bool ok = false;
        int count = -1;
    };

    void logRequest(const VendorRequest &request, bool async);
    bool takeInjectedFailure(quint8 code);
    bool takeInjectedStall();
    Outcome answer(VendorRequest &request);
    Outcome answerApplication(VendorRequest &request);
    Outcome answerBootloader(VendorRequest &request);
    Outcome readAnswer(VendorRequest &request, const ByteVector &bytes);
    void finishPending(quint64 ticket);
    void updateAutoStream();
    Aim nextAim();
    void deliverFrames(QVector<ByteVector> frames);

    Hardware m_hw;
    bool m_present = true;
    bool m_openFailsNoDriver = false;
    bool m_openFailsPermission = false;
    bool m_hasStreamingPipe = true;

    CompletionMode m_completionMode = CompleteQueued;
    int m_completionDelay = 5;
    bool m_holdCompletions = false;
    int m_refuseSubmits = 0;
    int m_refusedSubmissions = 0;
    quint64 m_received = 0;
    QSet<quint64> m_failAt;
    QSet<quint64> m_stallAt;
    int m_timeoutBound = 10000;
    QHash<quint8, int> m_failCodes;
    QHash<quint8, int> m_shortTransfers;
    int m_submitDepth = 0;
    int m_maxSubmitDepth = 0;

    // The asynchronous request in flight and the ticket of its scheduled completion.
    VendorRequest m_pending;
    Outcome m_pendingOutcome;
    quint64 m_ticket = 0;
    bool m_pendingActive = false;

    QVector<LoggedRequest> m_log;
    std::function<qint64()> m_clock;

    Aim m_aim;
    QVector<QPair<int, Aim>> m_aimQueue;
    int m_shotPackets = 0;
    int m_shotMicrophone = 0;
    quint32 m_shotLevel = 0;
    int m_frameSize = 512;
    QSize m_previewSize{64, 48};
    double m_sceneLight = 80.0;
    StreamFaults m_faults;
    QRandomGenerator m_random{1};
    QSet<int> m_dropNext;
    int m_swapNext = -1;
    quint32 m_counter = 0;
    QTimer m_streamTimer;
    bool m_autoStream = false;
};
