#pragma once

#include <QByteArray>
#include <QList>

#include <cstring>

#include <dlfcn.h>
#include <link.h>

// Mesa unloads its GL driver when the X connection closes at exit, and with it the only
// references to a few of the driver's allocations, which the leak checker then reports under an
// unknown module. Keeping the loaded driver in memory keeps them reachable. Call it once a window
// has been shown.
inline void keepGlDriverLoaded()
{
    QList<QByteArray> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                static_cast<QList<QByteArray> *>(data)->append(info->dlpi_name);
            return 0;
        },
        &drivers);
    for (const QByteArray &driver : qAsConst(drivers))
        dlopen(driver.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
