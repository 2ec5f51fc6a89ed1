/*
 * Turns changes of the element list into one shapeChanged signal and derives the shown name from
 * name, localizedNames and the default locale. Any of these name inputs changing leads to
 * updateTranslatableProperties, which writes localizedName first and displayName from it. Scoring
 * and painting hold no logic here: they pass to the score calculator and to renderTargetFace.
 */
#include "targets/targetdescriptor.h"

#include "appservices.h"
#include "targets/targetrenderer.h"

#include <QLocale>
#include <QUuid>

#include <limits>

TargetDescriptor::TargetDescriptor(QObject *parent)
    : QObject(parent)
{
    m_elementList = new QQmlObjectListModel<TargetElement>(this, QByteArrayLiteral("type"));
    m_elements = m_elementList;
    connect(m_elementList, &QQmlObjectListModelBase::countChanged, this,
            &TargetDescriptor::shapeChanged);
    connect(m_elementList, &QAbstractItemModel::dataChanged, this, &TargetDescriptor::shapeChanged);
    connect(m_elementList, &QAbstractItemModel::rowsMoved, this, &TargetDescriptor::shapeChanged);

    // The translations object is known here only as a QObject, so the signal is matched by its
    // text at run time. When it is null, names still follow name and localizedNames, but not a
    // change of language.
    if (QObject *translations = AppServices::translations())
        connect(translations, SIGNAL(currentIndexChanged(int)), this, SLOT(languageChanged()));
    connect(this, &TargetDescriptor::nameChanged, this,
            &TargetDescriptor::updateTranslatableProperties);
    connect(this, &TargetDescriptor::localizedNamesChanged, this,
            &TargetDescriptor::updateTranslatableProperties);
}

QString TargetDescriptor::newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

double TargetDescriptor::breachScore(const QPointF &point, double caliber) const
{
    ScoreCalculator *calculator = scoreCalculator();
    // NaN keeps "cannot be scored" apart from a real score of 0; it compares unequal even to
    // itself, so callers must test with std::isnan.
    if (!calculator)
        return std::numeric_limits<double>::quiet_NaN();
    return calculator->calc(point, caliber);
}

void TargetDescriptor::render(QPainter *painter, const QRectF &rect, const QPointF &scale,
                              const QPointF &offset, bool pureBlackWhite, bool enableBlack,
                              bool enableScoreRings, bool enableScoreMarks) const
{
    renderTargetFace(*this, painter, rect, scale, offset, pureBlackWhite, enableBlack,
                     enableScoreRings, enableScoreMarks);
}

void TargetDescriptor::render(QPainter *painter, const QRectF &rect, const QPointF &centre,
                              double zoom, bool pureBlackWhite, bool enableBlack,
                              bool enableScoreRings, bool enableScoreMarks) const
{
    renderTargetFace(*this, painter, rect, centre, zoom, pureBlackWhite, enableBlack,
                     enableScoreRings, enableScoreMarks);
}

void TargetDescriptor::updateTranslatableProperties()
{
    const QString localeName = QLocale().name();
    // The "=" belongs to the key: for de_AT the keys are "de_AT=" and "de=", so a line "de_CH=..."
    // matches neither.
    const QString fullKey = localeName + QLatin1Char('=');
    const QString languageKey = localeName.section(QLatin1Char('_'), 0, 0) + QLatin1Char('=');

    QString exact;
    QString language;
    const QStringList lines = m_localizedNames.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(fullKey)) {
            exact = line.mid(fullKey.size()).trimmed();
            // An empty exact translation does not end the search, and a language match does not
            // either, since a line for the full locale may still follow.
            if (!exact.isEmpty())
                break;
        }
        if (language.isEmpty() && line.startsWith(languageKey))
            language = line.mid(languageKey.size()).trimmed();
    }
    set_localizedName(!exact.isEmpty() ? exact : language);
    set_displayName(m_localizedName.isEmpty() ? m_name : m_localizedName);
}

void TargetDescriptor::languageChanged()
{
    // The default locale is read afresh here, so it must already be switched when the signal
    // arrives.
    updateTranslatableProperties();
}

#include "moc_targetdescriptor.cpp"
