// The USB sensor object: attaching and detaching its device, dispatching completions, and the
// reboot into the bootloader.

#include "device/velkokr.h"

#include "device/velkousbids.h"

Q_LOGGING_CATEGORY(lcKr, "kr", QtWarningMsg)

quint8 VelkoKR::FirmwareState::templateByte(int id) const
{
    return id == 1 ? templateUsed1 : id == 2 ? templateUsed2 : templateUsed4;
}

quint8 &VelkoKR::FirmwareState::templateByte(int id)
{
    return id == 1 ? templateUsed1 : id == 2 ? templateUsed2 : templateUsed4;
}

const VelkoKR::TemplateItems &VelkoKR::FirmwareState::templateItems(int id) const
{
    return id == 1 ? template1 : id == 2 ? template2 : template4;
}

VelkoKR::TemplateItems &VelkoKR::FirmwareState::templateItems(int id)
{
    return id == 1 ? template1 : id == 2 ? template2 : template4;
}

VelkoKR::VelkoKR(QObject *parent)
    : VelkoKRBase(parent)
{
    m_startupRetryTimer.setSingleShot(true);
    m_startupRetryTimer.setInterval(defaultStartupRetryDelay);
    connect(&m_startupRetryTimer, &QTimer::timeout, this, &VelkoKR::_retryStartup);
}

VelkoKR::~VelkoKR()
{
    if (usbDevice())
        _detach();
}

bool VelkoKR::_previewWanted() const
{
    return _effectiveState().preview == 1;
}

bool VelkoKR::_submit(const VendorRequest &request)
{
    // A step that finds no device sends nothing; it counts as a refused submission.
    UsbDeviceBase *device = usbDevice();
    return device && device->vendorRequestAsync(request);
}

void VelkoKR::set_device(QObject *object)
{
    auto *device = qobject_cast<UsbDeviceBase *>(object);
    if (device == usbDevice())
        return;
    if (usbDevice())
        _detach();
    if (device)
        _attach(device);
}

void VelkoKR::_attach(UsbDeviceBase *device)
{
    setDeviceObject(device);
    const quint16 product = device->product();
    if (device->vendor() != VelkoUsbIds::makerVendor() ||
        (product != VelkoUsbIds::sensorProduct && product != VelkoUsbIds::bootloaderProduct)) {
        set_unsupportedHardware(true);
        set_error(true);
        device->close();
        return;
    }
    set_hardwareProduct(product);
    set_stub(product == VelkoUsbIds::bootloaderProduct);
    set_usbPowered(true);
    connect(device, &UsbDeviceBase::data, this, &VelkoKRBase::_handleData);
    connect(device, &UsbDeviceBase::dataLost, this, &VelkoKRBase::_dataLost);
    connect(device, &UsbDeviceBase::requestCompleted, this, &VelkoKR::_requestCompleted);
    if (!device->open()) {
        set_error(true);
        return;
    }
    if (stub()) {
        _attachBootloader();
        return;
    }
    set_connected(true);
    _nextInitStage();
}

void VelkoKR::_detach()
{
    UsbDeviceBase *device = usbDevice();
    disconnect(device, nullptr, this, nullptr);
    if (device->opened()) {
        // Ends the sensor's session with this host; the answer does not matter any more.
        VendorRequest goodbye;
        goodbye.request = 0x81;
        goodbye.value = 0xFFFF;
        device->vendorRequest(goodbye);
        device->setPollingEnabled(false);
        device->setOpened(false);
    }
    m_restartNeeded = false;
    m_startPostponed = false;
    if (m_stateQueued)
        m_confirmed = m_queued;
    m_kickTimer.stop();
    m_kickPending = false;
    _reset();
    setDeviceObject(nullptr);
}

void VelkoKR::_deviceDestroyed()
{
    if (m_stateQueued)
        m_confirmed = m_queued;
    m_restartNeeded = false;
    m_startPostponed = false;
    VelkoKRBase::_deviceDestroyed();
}

void VelkoKR::_reset()
{
    ++m_resetGeneration;
    VelkoKRBase::_reset();
    m_initStage = InitReady;
    m_factoryBlockLength = 0;
    m_startupRetryTimer.stop();
    m_startupRetriesUsed = 0;
    for (bool &dirty : m_templateDirty)
        dirty = true;
    m_templateUpload = false;
    m_currentTemplate = 255;
    m_templateChunkSent = 0;
    m_restartNeeded = false;
    m_startPostponed = false;
    // A new attach starts the configuration afresh, also after a failure or in the middle of a
    // run of the device that left.
    m_syncStateStage = SyncIdle;
    m_initStepPending = false;
    m_syncStepPending = false;
    m_syncStepRepeat = false;
    m_firmwareImage.clear();
    m_firmwareWritten = 0;
    m_stubStepPending = false;
    m_stubStepRepeat = false;
    m_switchToStubPending = false;
    set_firmwareUpdateStage(UpdateStarting);
}

void VelkoKR::_requestCompleted(const VendorRequest &request)
{
    if (m_switchToStubPending) {
        m_switchToStubPending = false;
        const quint32 generation = m_resetGeneration;
        _switchToStub();
        if (generation != m_resetGeneration)
            return;
    }
    if (stub())
        _stubRequestCompleted(request);
    else if (!initialized())
        _initCompleted(request);
    else
        _syncCompleted(request);
}

void VelkoKR::_startUpdateFirmware()
{
    _switchToStub();
}

void VelkoKR::_switchToStub()
{
    UsbDeviceBase *device = usbDevice();
    if (!device || !device->opened())
        return;
    // The device takes no other request while one of the configuration is in flight: the
    // restart waits for its end, or the user's update would be lost without a word.
    if (device->asyncRequestInFlight()) {
        m_switchToStubPending = true;
        return;
    }
    // The sensor restarts into its bootloader and leaves the bus; the answer does not matter.
    VendorRequest reboot;
    reboot.request = 0xFF;
    device->vendorRequest(reboot);
}

#include "moc_velkokr.cpp"
