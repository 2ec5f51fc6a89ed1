/*
 * Settles which USB vendor id device matching follows. The first makerVendor() call passes any
 * environment text through parseVendorOverride() and keeps the outcome in a static, so changing
 * the variable later has no effect and a refusal is logged once.
 */
#include "device/velkousbids.h"

#include "device/usbdevicebase.h"

#include <QLoggingCategory>

namespace VelkoUsbIds {

bool parseVendorOverride(const QByteArray &text, quint16 *id, QString *error)
{
    QByteArray digits = text.trimmed();
    if (digits.startsWith("0x") || digits.startsWith("0X"))
        digits.remove(0, 2);
    // Four digits at most keep the value within 16 bits: "12345" is refused, not truncated.
    bool ok = !digits.isEmpty() && digits.size() <= 4;
    // Checked by hand because toUInt() in base 16 accepts a prefix itself, which would let
    // "0x0x1F" through.
    for (char c : qAsConst(digits))
        ok = ok && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    const uint value = ok ? digits.toUInt(nullptr, 16) : 0;
    if (!ok || value == 0) {
        if (error) {
            *error = ok ? QStringLiteral("0 is no USB vendor id")
                        : QStringLiteral("expected up to four hexadecimal digits");
        }
        return false;
    }
    if (id)
        *id = quint16(value);
    return true;
}

quint16 makerVendor()
{
    static const quint16 id = [] {
        if (!qEnvironmentVariableIsSet(vendorOverrideVariable))
            return vendor;
        const QByteArray text = qgetenv(vendorOverrideVariable);
        quint16 parsed = 0;
        QString error;
        if (parseVendorOverride(text, &parsed, &error))
            return parsed;
        qCCritical(lcUsb, "%s=\"%s\" refused (%s); following vendor id 0x%04x", vendorOverrideVariable,
                  text.constData(), qPrintable(error), vendor);
        return vendor;
    }();
    return id;
}

} // namespace VelkoUsbIds
