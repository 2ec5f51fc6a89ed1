#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "property.h"
#include "range/velkokrsolver.h"
#include "targets/realvalue.h"
#include "targets/scorecalculator.h"
#include "targets/targetelement.h"

#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <limits>

class QPainter;

// One target face as data: identity, names, extent, rings, drawing and scoring elements,
// calibres and distances, its score calculator, and what the sensor's recognition needs.
class TargetDescriptor : public QObject
{
    Q_OBJECT
    VK_PROPERTY(QString, uuid, newUuid())
    VK_PROPERTY(QString, name)
    // Another target whose face stands for this one in previews and printouts; empty = this one.
    VK_PROPERTY(QString, printoutUuid)
    VK_PROPERTY(bool, visible, true)
    // One translation a line: a locale or language code, "=", the name ("de=10m Luftpistole").
    VK_PROPERTY(QString, localizedNames)
    VK_READONLY_PROPERTY(QString, localizedName)
    VK_READONLY_PROPERTY(QString, displayName)
    VK_PROPERTY(QStringList, tags1)
    VK_PROPERTY(QStringList, tags2)
    VK_PROPERTY(QString, description)
    VK_PROPERTY(QString, comments)
    VK_PROPERTY(QRectF, world)
    VK_PROPERTY(double, blackDiameter, 0.0)
    // Diameters in mm, element 0 = ring 1 (outermost); NaN = ring absent.
    VK_PROPERTY(QVector<qreal>, rings)
    VK_PROPERTY(QStringList, compatibleEvents)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, elements, nullptr)
    VK_PROPERTY(QVariantList, calibers)
    VK_PROPERTY(RealValue, defaultCaliber)
    VK_PROPERTY(RealValue, forcedCaliber)
    VK_PROPERTY(QVariantList, distances)
    VK_PROPERTY(RealValue, defaultDistance)
    VK_PROPERTY(double, defaultTraceThickness, 0.0)
    VK_PROPERTY(int, defaultShotsPerSerie, 10)
    VK_OBJECT_PROPERTY(ScoreCalculator, scoreCalculator)
    VK_PROPERTY(double, defaultTrackingRadiusInMeters, 0.0)
    VK_PROPERTY(QVector<VelkoKrSolver::TemplatePoint>, scalableTemplate)

public:
    explicit TargetDescriptor(QObject *parent = nullptr);

    // Typed access to the elements, in drawing order; the list owns parentless elements.
    QQmlObjectListModel<TargetElement> *elementList() const { return m_elementList; }

    // Read by the sensor's target recognition only. NaN factors leave its own defaults.
    double templateInnerFactor = std::numeric_limits<double>::quiet_NaN();
    double templateOuterFactor = std::numeric_limits<double>::quiet_NaN();
    int templateKind = 0;

    // NaN without a score calculator, else the calculator's score.
    Q_INVOKABLE double breachScore(const QPointF &point, double caliber) const;

    // Paints the face (targetrenderer.h): a target point p lands at rect.topLeft + (p + offset) *
    // scale per axis; the flags draw the Black, ScoreRing and ScoreMark categories.
    void render(QPainter *painter, const QRectF &rect, const QPointF &scale, const QPointF &offset,
                bool pureBlackWhite, bool enableBlack, bool enableScoreRings,
                bool enableScoreMarks) const;
    // Fits world into rect and magnifies it zoom times about the target point centre.
    void render(QPainter *painter, const QRectF &rect, const QPointF &centre, double zoom,
                bool pureBlackWhite, bool enableBlack, bool enableScoreRings,
                bool enableScoreMarks) const;

    // Picks the translation for the default locale and refreshes displayName.
    void updateTranslatableProperties();

    // A new random uuid in braces, upper case.
    static QString newUuid();

Q_SIGNALS:
    // The element list changed: count, data of an element, or order.
    void shapeChanged();

private Q_SLOTS:
    void languageChanged();

private:
    QQmlObjectListModel<TargetElement> *m_elementList = nullptr;
};
