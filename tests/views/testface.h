#pragma once

// A small face with known geometry for the view tests: world 200 x 200 mm centred on the origin,
// a grey Background card, a white disc of 180 mm, two ScoreRing circles of 160 and 120 mm (black
// 1 mm pen), a black disc of 60 mm (category Black) and a red "8" of 16 mm at (0, -50)
// (category ScoreMark). Rings: ten diameters 200, 180, ..., 20.

#include "targets/targetdescriptor.h"
#include "targets/targetelement.h"
#include "targets/targetmanager.h"

#include <QColor>
#include <QImage>
#include <QRectF>

namespace testface {

inline const QColor cardGrey{0xc0, 0xc0, 0xc0};
inline const QColor markRed{0xff, 0x00, 0x00};

inline TargetElement *addElement(TargetDescriptor *face, TargetElement::Type type,
                                 TargetElement::Category category, const QRectF &rect)
{
    auto *element = new TargetElement;
    element->set_type(type);
    element->set_category(category);
    element->set_rect(rect);
    face->elementList()->append(element);
    return element;
}

inline TargetDescriptor *make(QObject *parent)
{
    TargetManager *manager = TargetManager::instance();
    auto *face = new TargetDescriptor(parent);
    face->set_name(QStringLiteral("Test face"));
    face->set_world(QRectF(-100, -100, 200, 200));
    QVector<qreal> rings;
    for (int ring = 1; ring <= 10; ++ring)
        rings.append(220.0 - 20.0 * ring);
    face->set_rings(rings);

    addElement(face, TargetElement::Rectangle, TargetElement::Background, face->world())
        ->set_brushColor(manager->getColor(cardGrey));
    addElement(face, TargetElement::Ellipse, TargetElement::None, QRectF(-90, -90, 180, 180))
        ->set_brushColor(manager->getColor(TargetElementColor::White));
    for (double diameter : {160.0, 120.0}) {
        TargetElement *ring = addElement(face, TargetElement::Ellipse, TargetElement::ScoreRing,
                                         QRectF(-diameter / 2, -diameter / 2, diameter, diameter));
        ring->set_penColor(manager->getColor(TargetElementColor::Black));
        ring->set_penWidth(1.0);
    }
    addElement(face, TargetElement::Ellipse, TargetElement::Black, QRectF(-30, -30, 60, 60))
        ->set_brushColor(manager->getColor(TargetElementColor::Black));
    TargetElement *mark =
        addElement(face, TargetElement::Text, TargetElement::ScoreMark, QRectF(0, -50, 0, 0));
    mark->set_text(QStringLiteral("8"));
    mark->set_fontHeight(16);
    mark->set_fontBold(true);
    mark->set_penColor(manager->getColor(markRed));
    return face;
}

// Pixels of `image` inside `area` whose colour is close to `color`.
inline int countNear(const QImage &image, const QRect &area, const QColor &color,
                     int tolerance = 40)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && qAbs(c.red() - color.red()) <= tolerance &&
                qAbs(c.green() - color.green()) <= tolerance &&
                qAbs(c.blue() - color.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace testface
