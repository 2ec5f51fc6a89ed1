#pragma once

#include "property.h"

#include <QColor>

// A colour shared by many target elements: the target manager hands out one object per colour,
// so that a change of the theme's black or white repaints every target at once.
class TargetElementColor : public QObject
{
    Q_OBJECT

public:
    enum Type { Transparent = 0, Black = 1, White = 2, Custom = 3 };
    Q_ENUM(Type)

private:
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Fixed at construction: the manager caches the object under its type. typeChanged is
    // declared for the pages and never emitted.
    Q_PROPERTY(TargetElementColor::Type type READ type NOTIFY typeChanged)

public:
    TargetElementColor(Type type, const QColor &color, QObject *parent = nullptr);

    QColor color() const { return m_color; }
    Type type() const { return m_type; }

public Q_SLOTS:
    // Only the theme colours (Black, White) change; Transparent and Custom keep the value under
    // which the manager caches them.
    void setColor(const QColor &color);

Q_SIGNALS:
    void colorChanged();
    void typeChanged(TargetElementColor::Type type);

private:
    Type m_type = Transparent;
    QColor m_color;
};
