/*
 * Paints a target face behind its owner's other content, reading descriptor, scale and offset from
 * the owner at each paint instead of keeping copies. Changes of those, of the three switches or of
 * the theme colours request a polish, which updatePolish() turns into a repaint. The owner is also
 * the parent item and is used unchecked, so it must not be null.
 */
#include "views/targetbackgrounditem.h"

#include "targets/targetmanager.h"
#include "targets/targetrenderer.h"
#include "views/targetitem.h"

TargetBackgroundItem::TargetBackgroundItem(TargetItem *owner)
    : QQuickPaintedItem(owner)
    , m_owner(owner)
{
    setAntialiasing(true);

    connect(this, &TargetBackgroundItem::enableBlackChanged, this, &QQuickItem::polish);
    connect(this, &TargetBackgroundItem::enableScoreRingsChanged, this, &QQuickItem::polish);
    connect(this, &TargetBackgroundItem::enableScoreMarksChanged, this, &QQuickItem::polish);
    connect(owner, &TargetItem::descriptorChanged, this, &QQuickItem::polish);
    connect(owner, &TargetItem::targetScaleChanged, this, &QQuickItem::polish);
    connect(owner, &TargetItem::targetOffsetChanged, this, &QQuickItem::polish);
    // A new theme black or white repaints every face.
    if (TargetManager *manager = TargetManager::instance()) {
        // A missing manager or colour just adds no connection.
        for (auto type : {TargetElementColor::White, TargetElementColor::Black}) {
            if (TargetElementColor *color = manager->getColor(type))
                connect(color, &TargetElementColor::colorChanged, this, &QQuickItem::polish);
        }
    }
}

void TargetBackgroundItem::updatePolish()
{
    update();
}

void TargetBackgroundItem::paint(QPainter *painter)
{
    TargetDescriptor *descriptor = m_owner->descriptor();
    if (!descriptor)
        return;
    // The false keeps the theme's black and white; the pure ones are for printing.
    renderTargetFace(*descriptor, painter, QRectF(x(), y(), width(), height()),
                     m_owner->targetScale(), m_owner->targetOffset(), false, m_enableBlack,
                     m_enableScoreRings, m_enableScoreMarks);
}

#include "moc_targetbackgrounditem.cpp"
