#pragma once

#include "property.h"

#include <QObject>
#include <QString>

// One program or firmware update offered by an update server. This build checks no server and
// creates none; the type exists for the pages that list updates.
class Update : public QObject
{
    Q_OBJECT
    VK_READONLY_PROPERTY(QString, path)
    VK_READONLY_PROPERTY(int, product, 0)
    VK_READONLY_PROPERTY(int, hardwareVersion, 0)
    VK_READONLY_PROPERTY(int, UpdateVersion, 0)
    VK_READONLY_PROPERTY(ushort, cpu, 0)

public:
    explicit Update(QObject *parent = nullptr);
};
