#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "property.h"
#include "targets/targetdescriptor.h"
#include "targets/targetelementcolor.h"
#include "targets/targetsproxymodel.h"

#include <QColor>
#include <QHash>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QVector>

// The single catalogue of target faces: every descriptor in registration order (allTargets), a
// sorted and filtered view (targets), the union of all tags, lookup by uuid, and the shared
// element colours. The built-in faces are registered once the event loop runs; initialized
// tells when.
class TargetManager : public QObject
{
    Q_OBJECT
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, allTargets, nullptr)
    VK_OBJECT_PROPERTY(TargetsProxyModel, targets)
    VK_READONLY_PROPERTY(QStringList, colorNames)
    // Every distinct tag of all targets, sorted by code points.
    VK_READONLY_PROPERTY(QStringList, tags1)
    VK_READONLY_PROPERTY(QStringList, tags2)
    VK_READONLY_PROPERTY(bool, initialized, false)

public:
    // A ring number printed on a round face: it labels the band between ring `ring` and the next
    // ring inward, and sits in `direction` (radians, 0 right of the centre, π/2 above it).
    struct Label
    {
        Label(unsigned char ring, double direction, double angle,
              const QString &fontFamily = QStringLiteral("Arial"))
            : ring(ring)
            , fontFamily(fontFamily)
            , direction(direction)
            , angle(angle)
            , text(QString::number(ring))
        {}

        unsigned char ring = 1;
        QString fontFamily;
        double direction = 0.0;
        double angle = 0.0; // text rotation in degrees, NaN = none
        QString text;       // the ring number
    };

    explicit TargetManager(QObject *parent = nullptr);
    ~TargetManager() override;

    // The manager of the running program; null before its construction and after its end.
    static TargetManager *instance() { return s_instance; }

    // Typed access to allTargets.
    QQmlObjectListModel<TargetDescriptor> *targetList() const { return m_targetList; }

    // The shared Transparent, Black or White colour object; null for Custom or no type.
    TargetElementColor *getColor(TargetElementColor::Type type);

    // Builds a face of concentric rings around a black, with its elements and a ring score
    // calculator centred on world, registers it and returns it. Defined beside the catalogue
    // (targetmanager_roundtarget.cpp); only the catalogue's builders call it.
    TargetDescriptor *createRoundTarget(const QRectF &world, const QPolygonF &blackPolygon,
                                        const QPolygonF &clipPolygon, double blackDiameter,
                                        double innerTenDiameter, bool innerTenFilled,
                                        double ringPenWidth, double innerTenPenWidth,
                                        double labelFontHeight, const QVector<double> &rings,
                                        const QVector<Label> &labels, bool complex);

public Q_SLOTS:
    // Appends a target unless its uuid is empty or already taken (the first registration wins);
    // returns whether it was appended.
    bool appendTarget(TargetDescriptor *target);
    // A shared colour by TargetElementColor::Type number; null for Custom or no enumerator.
    TargetElementColor *getColor(int colorType);
    // The shared Custom colour object for this ARGB value.
    TargetElementColor *getColor(const QColor &color);
    // The first target whose uuid is exactly this text (case and braces as stored); or null.
    TargetDescriptor *findByUuid(const QString &uuid) const;

    void _updateTags();

private:
    // Registers the built-in catalogue; runs once from the start-up call.
    void generate_targets();

    inline static TargetManager *s_instance = nullptr;

    QQmlObjectListModel<TargetDescriptor> *m_targetList = nullptr;
    QHash<int, TargetElementColor *> m_colorsByType;
    QHash<QRgb, TargetElementColor *> m_colorsByRgba;
};
