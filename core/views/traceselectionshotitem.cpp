/*
 * Shows a shot mark once the position reaches the shot's offset; without a shot it stays hidden.
 */
#include "views/traceselectionshotitem.h"

TraceSelectionShotItem::TraceSelectionShotItem(QObject *parent)
    : QObject(parent)
{}

void TraceSelectionShotItem::setPosition(int position)
{
    const Shot *shot = m_shot.data();
    set_visible(shot && position >= int(shot->offset()));
}

#include "moc_traceselectionshotitem.cpp"
