/*
 * Turns the main font into pixel metrics and a family of secondary fonts, and keeps the user's
 * appearance options in the settings store. The constructor loads the stored values, then connects
 * change handlers, then computes everything once. From then on a setter that sees a new value
 * stores it in its member and emits the change signal, and the handler for that signal writes the
 * setting. A change of font or pixel ratio also reruns the metrics and the secondary fonts, both
 * of which read the current main font.
 */
#include "appstyle.h"

#include "settings.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcAs, "as", QtWarningMsg)

namespace {
// Loading, resetting and saving share these keys, so renaming one makes the value users have
// already stored unreachable.
const QString fontKey = QStringLiteral("appearance/font");
const QString targetListAsGridKey = QStringLiteral("appearance/targetListAsGrid");
const QString targetGridCellWidthKey = QStringLiteral("appearance/targetGridCellWidth");
const QString tooltipTimeoutKey = QStringLiteral("appearance/tooltipTimeout");
constexpr int boldWeight = 75;

// `size` is in points, or in pixels for a main font that was given in pixels (its point size
// then reads -1, which would make every secondary font invalid).
QFont derivedFont(const QFont &base, qreal size, int weight)
{
    // Only the family is carried over: italics, a style name and other attributes of the main font
    // are left behind, so no style name can override the weight set below.
    QFont font(base.family());
    if (base.pointSizeF() > 0)
        font.setPointSizeF(size);
    else
        font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(weight);
    return font;
}

qreal fontSize(const QFont &font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : qreal(font.pixelSize());
}
} // namespace

AppStyle::AppStyle(QObject *parent)
    : QObject(parent)
    , m_defaultFont(QGuiApplication::font())
    , m_colors(nullptr)
{
    // Only a GUI application has screens and a font database to follow.
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    m_devicePixelRatio = gui ? gui->devicePixelRatio() : 1.0;
    // The members are assigned directly, before the connections below exist, so loading a value
    // never writes it back to the store.
    m_font = storedFont();
    m_targetListAsGrid = storedTargetListAsGrid();
    m_targetGridCellWidth = Settings::intValue(targetGridCellWidthKey, 10);
    m_tooltipTimeout = Settings::intValue(tooltipTimeoutKey, 10000);
    m_colors = new StyleColors(this);

    // Written as 1 or 0, the form that storedTargetListAsGrid() reads back.
    connect(this, &AppStyle::targetListAsGridChanged, this,
            [](bool value) { Settings::setValue(targetListAsGridKey, value ? 1 : 0); });
    connect(this, &AppStyle::targetGridCellWidthChanged, this,
            [](int value) { Settings::setValue(targetGridCellWidthKey, value); });
    connect(this, &AppStyle::tooltipTimeoutChanged, this,
            [](int value) { Settings::setValue(tooltipTimeoutKey, value); });
    connect(this, &AppStyle::devicePixelRatioChanged, this, [this] {
        updateDisplayMetrics();
        resolveSecondaryFonts();
    });
    connect(this, &AppStyle::fontChanged, this, [this](const QFont &font) {
        Settings::setValue(fontKey, font.toString());
        updateDisplayMetrics();
        resolveSecondaryFonts();
    });
    if (gui)
        connect(gui, &QGuiApplication::fontDatabaseChanged, this, &AppStyle::resetFonts);

    resetFonts();
    // The font was loaded without emitting fontChanged, so the first computation has to be called
    // here.
    updateDisplayMetrics();
    resolveSecondaryFonts();
}

QFont AppStyle::storedFont()
{
    QFont font;
    // A stored text that does not parse as a font falls through to the application font, just like
    // a missing one.
    if (Settings::contains(fontKey) && font.fromString(Settings::stringValue(fontKey, QString())))
        return font;
    return QGuiApplication::font();
}

bool AppStyle::storedTargetListAsGrid()
{
    bool ok = false;
    const int value = Settings::value(targetListAsGridKey, 1).toInt(&ok);
    // A missing or non-numeric value gives the grid; among numbers only 1 does, so 0 and 2 both
    // give false.
    return ok ? value == 1 : true;
}

QStringList AppStyle::fontStyles(const QString &family) const
{
    return QFontDatabase().styles(family);
}

QVariantList AppStyle::fontSizes(const QString &family, const QString &style) const
{
    QVariantList sizes;
    const QList<int> list = QFontDatabase().smoothSizes(family, style);
    for (int size : list)
        sizes.append(size);
    return sizes;
}

QFont AppStyle::fontWithWeight(const QFont &font, int weight) const
{
    QFont result = font;
    // Clamped before the comparison: 120 asked of a font already at 99 returns it unchanged, style
    // name included.
    weight = qBound(0, weight, 99);
    if (result.weight() != weight) {
        // A style name ("Book", "Bold") selects the face by name and would override the weight.
        result.setStyleName(QString());
        result.setWeight(weight);
    }
    return result;
}

void AppStyle::set_font(const QFont &font)
{
    if (font == m_font)
        return;
    // Assigned before the signal because the handler connected in the constructor measures m_font.
    // That handler was connected first, so slots connected later already find the new metrics and
    // secondary fonts.
    m_font = font;
    emit fontChanged(m_font);
}

void AppStyle::reset_font()
{
    set_font(storedFont());
}

void AppStyle::set_iconSize(int iconSize)
{
    if (iconSize == m_iconSize)
        return;
    m_iconSize = iconSize;
    emit iconSizeChanged(m_iconSize);
}

void AppStyle::reset_iconSize()
{
    set_iconSize(-1);
}

void AppStyle::set_targetListAsGrid(bool value)
{
    // Setting the same value again does nothing, which avoids a needless write to the store and
    // ends a loop between two-way bindings.
    if (value == m_targetListAsGrid)
        return;
    m_targetListAsGrid = value;
    emit targetListAsGridChanged(value);
}

void AppStyle::reset_targetListAsGrid()
{
    set_targetListAsGrid(storedTargetListAsGrid());
}

void AppStyle::set_targetGridCellWidth(int value)
{
    if (value == m_targetGridCellWidth)
        return;
    m_targetGridCellWidth = value;
    emit targetGridCellWidthChanged(value);
}

void AppStyle::reset_targetGridCellWidth()
{
    set_targetGridCellWidth(Settings::intValue(targetGridCellWidthKey, 10));
}

void AppStyle::set_tooltipTimeout(int value)
{
    if (value == m_tooltipTimeout)
        return;
    m_tooltipTimeout = value;
    emit tooltipTimeoutChanged(value);
}

void AppStyle::reset_tooltipTimeout()
{
    set_tooltipTimeout(Settings::intValue(tooltipTimeoutKey, 10000));
}

AppStyle::Metrics AppStyle::metricsFor(int mHeight, double devicePixelRatio)
{
    // Written as a negation so that NaN is caught along with zero and negative ratios, before the
    // division below.
    if (!(devicePixelRatio > 0))
        devicePixelRatio = 1.0;
    Metrics m;
    // Rounded up to an even number so that half of it is whole. A height of 13 gives unit 14, line
    // width 1, tiny spacing 1, small spacing 3 and spacing 7.
    m.gridUnit = (mHeight % 2 == 0) ? mHeight : mHeight + 1;
    m.lineWidth = std::max(1, m.gridUnit / 8);
    m.tinySpacing = std::max(1, m.gridUnit / 16);
    m.smallSpacing = std::max(2, m.gridUnit / 4);
    m.spacing = std::max(2, m.gridUnit / 2);
    m.largeSpacing = m.gridUnit;
    // One and a half units, unless 16 divided by the pixel ratio is larger. At ratio 1, unit 14
    // gives 21, made even as 22 below, while unit 8 gives 12 and is raised to 16.
    m.iconSize = std::max(m.gridUnit * 3 / 2, int(std::lround(16.0 / devicePixelRatio)));
    if (m.iconSize % 2 != 0)
        ++m.iconSize;
    return m;
}

void AppStyle::updateDisplayMetrics()
{
    const Metrics m = metricsFor(QFontMetrics(m_font).boundingRect(QStringLiteral("M")).height(),
                                 m_devicePixelRatio);
    // These setters notify one at a time, so a slot on an early one can still read old values of
    // the later ones.
    set_gridUnit(m.gridUnit);
    set_lineWidth(m.lineWidth);
    set_tinySpacing(m.tinySpacing);
    set_smallSpacing(m.smallSpacing);
    set_spacing(m.spacing);
    set_largeSpacing(m.largeSpacing);
    // Replaces any icon size set from outside since the last computation.
    set_iconSize(m.iconSize);
}

void AppStyle::resolveSecondaryFonts()
{
    const qreal size = fontSize(m_font);
    const int weight = m_font.weight();
    set_boldFont(derivedFont(m_font, size, boldWeight));
    set_tinyFont(derivedFont(m_font, size * 0.7, weight));
    // Each bold variant takes its size from the regular font set just before it, and the huge font
    // from the large one, so the order of these calls matters. Reading the size back keeps pixel
    // rounding in step: a 13 pixel main font gives tiny 9 for both weights, large 15, and huge 18
    // from 15 / 0.85.
    set_tinyBoldFont(derivedFont(m_font, fontSize(m_tinyFont), boldWeight));
    set_smallFont(derivedFont(m_font, size * 0.85, weight));
    set_smallBoldFont(derivedFont(m_font, fontSize(m_smallFont), boldWeight));
    set_largeFont(derivedFont(m_font, size / 0.85, weight));
    set_largeBoldFont(derivedFont(m_font, fontSize(m_largeFont), boldWeight));
    set_hugeFont(derivedFont(m_font, fontSize(m_largeFont) / 0.85, weight));
    set_hugeBoldFont(derivedFont(m_font, fontSize(m_hugeFont), boldWeight));
}

void AppStyle::resetFonts()
{
    const QFontDatabase db;
    QStringList families;
    const QStringList all = db.families();
    for (const QString &family : all) {
        // Private families are ones the font system keeps for its own use, so they are left out of
        // the choice, and their styles with them.
        if (!db.isPrivateFamily(family))
            families.append(family);
    }
    QStringList styles;
    for (const QString &family : qAsConst(families)) {
        const QStringList familyStyles = db.styles(family);
        for (const QString &style : familyStyles) {
            // Keeps one entry per style name in order of first appearance: Regular, Bold and then
            // Regular, Italic give Regular, Bold, Italic.
            if (!styles.contains(style))
                styles.append(style);
        }
    }
    set_fontFamilies(families);
    set_possibleFontStyles(styles);
}
