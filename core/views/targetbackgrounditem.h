#pragma once

#include "property.h"

#include <QQuickPaintedItem>

class TargetItem;

// Paints the face of its owning target item with the owner's mapping, so that a target point p
// lands at pixel (p + targetOffset) * targetScale, as the trace layers draw it. Created by the
// owner, which keeps its size and fill colour equal to its own.
class TargetBackgroundItem : public QQuickPaintedItem
{
    Q_OBJECT
    VK_PROPERTY(bool, enableBlack, true)
    VK_PROPERTY(bool, enableScoreRings, true)
    VK_PROPERTY(bool, enableScoreMarks, true)

public:
    explicit TargetBackgroundItem(TargetItem *owner);

    void paint(QPainter *painter) override;

protected:
    void updatePolish() override;

private:
    TargetItem *const m_owner;
};
