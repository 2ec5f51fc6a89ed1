#pragma once

#include "property.h"
#include "records/shot.h"

#include <QPointF>

// One shot mark of a trace selection: where the shot hit, whether it is the selected shot and
// whether the replay has reached it.
class TraceSelectionShotItem : public QObject
{
    Q_OBJECT
    VK_OBJECT_PROPERTY(Shot, shot)
    VK_READONLY_PROPERTY(bool, visible, false)
    VK_READONLY_PROPERTY(bool, selected, false)
    // Target millimetres.
    VK_READONLY_PROPERTY(QPointF, breach)

public:
    explicit TraceSelectionShotItem(QObject *parent = nullptr);

    // Visible once the position has reached the shot.
    void setPosition(int position);
};
