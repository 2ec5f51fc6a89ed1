#pragma once

#include "property.h"
#include "targets/targetelementcolor.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <limits>

// One drawing and scoring primitive of a target face (rectangle, ellipse, text or polyline),
// geometry in target millimetres.
class TargetElement : public QObject
{
    Q_OBJECT

public:
    // Of type int, so that a number that is no key, written by a page, reaches the setter (which
    // ignores it) without undefined behaviour.
    enum Type : int { Rectangle = 0, Ellipse = 1, Text = 2, Polyline = 3 };
    Q_ENUM(Type)
    enum Category : int {
        None = 0,
        Background = 1,
        Black = 2,
        ScoreRing = 3,
        ScoreMark = 4,
        Title = 5
    };
    Q_ENUM(Category)

private:
    VK_ENUM_PROPERTY(TargetElement::Type, type, Rectangle)
    VK_ENUM_PROPERTY(TargetElement::Category, category, None)
    VK_PROPERTY(bool, visible, true)
    VK_PROPERTY(bool, optional, false)
    VK_PROPERTY(double, x, 0.0)
    VK_PROPERTY(double, y, 0.0)
    VK_PROPERTY(double, width, 0.0)
    VK_PROPERTY(double, height, 0.0)
    VK_PROPERTY(double, angle, std::numeric_limits<double>::quiet_NaN())
    VK_PROPERTY(QString, fontFamily, QStringLiteral("Arial"))
    VK_PROPERTY(double, fontHeight, std::numeric_limits<double>::quiet_NaN())
    VK_PROPERTY(bool, fontBold, false)
    VK_PROPERTY(bool, fontItalic, false)
    VK_PROPERTY(bool, fontOverline, false)
    VK_PROPERTY(bool, fontStrikeOut, false)
    VK_PROPERTY(bool, fontUnderline, false)
    VK_PROPERTY(double, fontLetterSpacing, 100.0)
    VK_PROPERTY(int, fontStretch, 100)
    VK_OBJECT_PROPERTY(TargetElementColor, penColor)
    VK_OBJECT_PROPERTY(TargetElementColor, brushColor)
    VK_PROPERTY(QString, text)
    VK_PROPERTY(double, penWidth, 0.0)
    VK_PROPERTY(bool, penCosmetic, false)
    VK_PROPERTY(bool, clip, false)
    VK_PROPERTY(bool, closePath, false)
    VK_PROPERTY(bool, resultEnabled, false)
    VK_PROPERTY(bool, inward, true)
    VK_PROPERTY(double, result, 0.0)
    VK_PROPERTY(bool, calcAfterRings, false)
    // The text form parses into the points, so its setter is not the plain one.
    Q_PROPERTY(
        QString polylineText READ polylineText WRITE set_polylineText NOTIFY polylineTextChanged)
    VK_READONLY_PROPERTY(bool, polylineTextValid, true)

public:
    explicit TargetElement(QObject *parent = nullptr);

    QString polylineText() const { return m_polylineText; }

    // The points of a Polyline; written through set_polygon or set_polylineText.
    const QPolygonF &polyline() const { return m_polyline; }

    // Each of x, y, width and height that differs is stored and notified on its own.
    void set_rect(double x, double y, double width, double height);
    void set_rect(const QRectF &rect);

public Q_SLOTS:
    void set_polygon(const QPolygonF &polygon);
    void set_polylineText(const QString &text);

    // Whether the point lies in the element grown by caliber/2 (shrunk for a negative caliber).
    bool contains(QPointF point, double caliber) const;

Q_SIGNALS:
    void polylineTextChanged();
    void polylineChanged();

private:
    QString m_polylineText;
    QPolygonF m_polyline;
};
