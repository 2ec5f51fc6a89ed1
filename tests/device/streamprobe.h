#pragma once

#include "device/usbdevicebase.h"
#include "device/velkokrbase.h"

// The sensor object's stream side on its own: a VelkoKRBase that takes any device's deliveries
// as an initialised sensor would, with the preview switch in the test's hand.
class StreamProbe : public VelkoKRBase
{
public:
    explicit StreamProbe(QObject *parent = nullptr)
        : VelkoKRBase(parent)
    {
        set_initialized(true);
    }

    bool previewWanted = false;

    void set_device(QObject *object) override
    {
        if (usbDevice())
            QObject::disconnect(usbDevice(), nullptr, this, nullptr);
        auto *device = qobject_cast<UsbDeviceBase *>(object);
        setDeviceObject(device);
        if (device)
            QObject::connect(device, &UsbDeviceBase::data, this, &VelkoKRBase::_handleData);
    }
    void _startUpdateFirmware() override {}

    // The probe's own stream handler, for deliveries built by hand.
    void deliver(qint64 time, const ByteVector &bytes) { _handleData(time, bytes); }
    void clearReassembly() { _clearReassembly(); }

protected:
    bool _previewWanted() const override { return previewWanted; }
};
