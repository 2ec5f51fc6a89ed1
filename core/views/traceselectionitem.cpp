/*
 * Clips a coloured segment to the replay position; lastIndex is -1 while that lies before
 * firstIndex.
 */
#include "views/traceselectionitem.h"

#include <algorithm>

TraceSelectionItem::TraceSelectionItem(QObject *parent)
    : QObject(parent)
{}

void TraceSelectionItem::setPosition(int position)
{
    const int last = std::min(position, m_maxIndex);
    set_lastIndex(last < m_firstIndex ? -1 : last);
}

#include "moc_traceselectionitem.cpp"
