#include "device/firmware.h"

Firmware::Firmware(QObject *parent)
    : QObject(parent)
{}

#include "moc_firmware.cpp"
