#pragma once

#include "device/usbdevicebase.h"
#include "device/velkokrbase.h"
#include "range/velkokrsolver.h"

#include <QLoggingCategory>
#include <QVector>

// The sensor protocol's logging category.
Q_DECLARE_LOGGING_CATEGORY(lcKr)

// The sensor object of a USB sensor: attaches to its USB device, reads the sensor's identity and
// factory data and refuses sensors this program cannot drive (start-up), then writes the
// configuration that the range hands over, only what the sensor has not confirmed yet, one
// request at a time (configuration). Requests that complete inside their submitting call never
// nest: each sequence advances in a loop of its own.
class VelkoKR : public VelkoKRBase
{
    Q_OBJECT
    VK_CONSTANT_PROPERTY(int, minFirmwareVersion, 36)

public:
    using TemplateItems = QVector<VelkoKrSolver::TemplateXyItem>;

    // The complete sensor configuration, passed by value.
    struct FirmwareState
    {
        bool started = false; // the sensor streams packets
        int mode = 1;         // 1 adjust mode, 2 main mode
        int preview = 0;      // 1: the sensor sends preview pictures
        int centerX = 376;    // working-window centre, sensor pixels
        int centerY = 240;
        quint8 windowSize = 80; // template units, 40 to 80
        quint8 vref = 0;
        quint8 param1 = 200;
        quint8 param2 = 255;
        quint8 primaryTemplate = 1; // template id 1, 2 or 4
        quint8 secondaryTemplate = 1;
        quint8 param4 = 1;
        quint8 param5 = 0;
        quint16 frameRate = 100; // samples a second: twice the mains frequency
        quint16 targetSize = 240;
        quint16 shutter = 30;
        quint16 gain = 64;
        quint16 option92 = 1;
        quint8 option9E = 0;
        quint8 option9F = 0;
        quint8 templateUsed1 = 0; // template byte of each template id
        quint8 templateUsed2 = 0;
        quint8 templateUsed4 = 0;
        TemplateItems template1;
        TemplateItems template2;
        TemplateItems template4;
        quint16 triggerMode = 1; // 1 normal, 2 ultra-sensitive shot trigger
        quint16 triggerThreshold = 1024;
        quint16 reserved = 15; // never sent
        quint8 param23 = 1;
        quint8 param22 = 1;
        quint16 param18 = 0;

        quint8 templateByte(int id) const;
        quint8 &templateByte(int id);
        const TemplateItems &templateItems(int id) const;
        TemplateItems &templateItems(int id);
    };

    // Start-up stages: ready, one request each, finished, stopped.
    enum : int {
        InitReady = 1,
        InitFinished = 11,
        InitStopped = 0,
    };
    // Configuration stages: stopped after a failure, kicked, idle.
    enum : int {
        SyncStopped = 0,
        SyncKicked = 1,
        SyncIdle = 30,
    };

    // Firmware update stages, each with its status text.
    enum : int {
        UpdateFailed = 0,
        UpdateStarting = 1,
        UpdateErasing = 2,
        UpdateWriting = 3,
        UpdateValidating = 4,
        UpdateRestarting = 5,
    };
    // Bytes of the image written with one request.
    static constexpr int firmwarePiece = 16;

    // A start-up that a request failed is tried again this many times, this long apart (ms);
    // a sensor plugged in again starts afresh.
    static constexpr int startupRetries = 3;
    static constexpr int defaultStartupRetryDelay = 2000;

    // Sensors whose configuration block has another length are not of this family.
    static constexpr int factoryBlockSize = 26;
    // Items of a template sent in one request: 63 bytes.
    static constexpr int templateChunk = 21;

    explicit VelkoKR(QObject *parent = nullptr);
    // Detaches the device first.
    ~VelkoKR() override;

    // The configuration in effect: what a new wish should start from.
    FirmwareState state() const;
    // Hands over a new wish; only what differs from what the sensor confirmed is written.
    void setState(const FirmwareState &state);
    // Writes the value even when the sensor seems to hold it already.
    void forceWriteGain(quint8 gain);
    void forceWriteShutter(quint16 shutter);
    void forceWriteVref(quint8 vref);

    // What the sensor has acknowledged; for diagnostics and tests.
    const FirmwareState &confirmedState() const { return m_confirmed; }
    int initStage() const { return m_initStage; }
    // Tries of the start-up after a failed one since the device was attached.
    int startupRetriesUsed() const { return m_startupRetriesUsed; }
    // Replaces the delay before the start-up is tried again (tests shorten it).
    void setStartupRetryDelay(int ms) { m_startupRetryTimer.setInterval(qMax(0, ms)); }
    int firmwareUpdateStage() const { return m_firmwareUpdateStage; }
    // Stores the stage and shows its status text; nothing when the stage is unchanged.
    void set_firmwareUpdateStage(int stage);
    // The status text of an update stage.
    static QString firmwareUpdateStageText(int stage);
    int syncStateStage() const { return m_syncStateStage; }

public Q_SLOTS:
    void set_device(QObject *device) override;
    void _reset() override;
    void _startUpdateFirmware() override;
    // Every completion of the attached device, dispatched by phase.
    void _requestCompleted(const VendorRequest &request);

protected:
    void _syncFirmwareState() override;
    bool _previewWanted() const override;
    void _deviceDestroyed() override;

private:
    // Attaching and detaching.
    void _attach(UsbDeviceBase *device);
    void _detach();
    void _attachBootloader();
    void _stubRequestCompleted(const VendorRequest &request);
    void _switchToStub();
    bool _identifyBootloader();
    void _nextStubStage(bool repeat);
    void _advanceStubStage(bool repeat);
    bool _submit(const VendorRequest &request);

    // Start-up.
    void _nextInitStage();
    void _advanceInitStage();
    void _finishInit();
    void _initCompleted(const VendorRequest &request);
    // A request of the start-up could not be submitted (`submitted` false) or came back
    // unsuccessful: the start-up stops, is shown as failed and is tried again later.
    void _failStartup(bool submitted);
    void _retryStartup();
    // Start-up ended in a refusal: the sensor answered, so it did not fail to.
    void _startupRefused();
    bool _readFactoryBlock(const ByteVector &block);
    void _refuseUnsupported();
    void _updateModelName();
    bool _checkHardwareVersion();
    bool _checkModelSupported();
    bool _checkFirmwareUpdate();
    bool _checkProtocolVersion();

    // Configuration.
    const FirmwareState &_effectiveState() const;
    void _checkNeedStartPostpone();
    void _nextSyncStateStage(bool repeat);
    void _advanceSyncStateStage(bool repeat);
    bool _buildSyncRequest(int stage, VendorRequest &request, bool &dropSamples);
    void _syncCompleted(const VendorRequest &request);
    bool _templatesDiffer() const;

    int m_initStage = InitReady;
    quint16 m_factoryBlockLength = 0;
    QTimer m_startupRetryTimer;
    int m_startupRetriesUsed = 0;

    FirmwareState m_confirmed;
    FirmwareState m_target;
    FirmwareState m_queued;
    int m_syncStateStage = SyncIdle;
    bool m_templateDirty[3] = {true, true, true}; // template ids 1, 2, 4
    bool m_templateUpload = false;
    quint8 m_currentTemplate = 255;
    int m_templateChunkSent = 0;
    bool m_restartNeeded = false;
    bool m_startPostponed = false;

    // The firmware upload: its stage, the image being written and how much of it is written.
    int m_firmwareUpdateStage = UpdateStarting;
    ByteVector m_firmwareImage;
    int m_firmwareWritten = 0;

    // Each sequence advances from one loop: a completion that arrives inside the submitting
    // call only asks for the next step, which the loop then takes.
    bool m_initDriving = false;
    bool m_initStepPending = false;
    bool m_syncDriving = false;
    bool m_syncStepPending = false;
    bool m_syncStepRepeat = false;
    bool m_stubDriving = false;
    bool m_stubStepPending = false;
    bool m_stubStepRepeat = false;
    // An update was asked for while a request of the configuration was in flight: the restart
    // into the bootloader goes as that request ends.
    bool m_switchToStubPending = false;
    // Counts resets, so that a step can tell that a receiver of its signals detached the sensor.
    quint32 m_resetGeneration = 0;
};
