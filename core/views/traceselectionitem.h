#pragma once

#include "property.h"
#include "records/trace.h"
#include "views/traceitem.h"

#include <QColor>

// One coloured segment of a trace selection, drawn by a trace item: raw sample indices
// firstIndex..lastIndex of `trace`, where lastIndex follows the replay position up to maxIndex.
class TraceSelectionItem : public QObject
{
    Q_OBJECT
    VK_OBJECT_PROPERTY(Trace, trace)
    VK_READONLY_PROPERTY(TraceItem::Style, style, TraceItem::Points)
    VK_READONLY_PROPERTY(double, penWidth, 0.0)
    VK_READONLY_PROPERTY(QColor, color)
    VK_READONLY_PROPERTY(int, firstIndex, -1)
    VK_READONLY_PROPERTY(int, maxIndex, -1)
    VK_READONLY_PROPERTY(int, lastIndex, -1)

public:
    explicit TraceSelectionItem(QObject *parent = nullptr);

    // Shows the segment up to `position`: nothing when the position lies before it.
    void setPosition(int position);
};
