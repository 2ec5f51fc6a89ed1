/*
 * Creates the curve list as its own child, so curveItems() can downcast it without a check.
 */
#include "chartstate.h"

ChartState::ChartState(QObject *parent)
    : QObject(parent)
{
    m_curves = new QQmlObjectListModel<ChartCurve>(this);
}

QQmlObjectListModel<ChartCurve> *ChartState::curveItems() const
{
    return static_cast<QQmlObjectListModel<ChartCurve> *>(m_curves);
}

#include "moc_chartstate.cpp"
