/*
 * Keeps a colour under a type fixed at construction, and signals only when setColor really alters
 * a black or white.
 */
#include "targets/targetelementcolor.h"

TargetElementColor::TargetElementColor(Type type, const QColor &color, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_color(color)
{}

void TargetElementColor::setColor(const QColor &color)
{
    if (m_type != Black && m_type != White)
        return;
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}

#include "moc_targetelementcolor.cpp"
