#pragma once

#include "property.h"
#include "stylecolors.h"

#include <QFont>
#include <QStringList>
#include <QVariantList>

// Sizes, spacings, line width, icon size and fonts of every page and control, all derived from
// the grid unit, which is measured from the main font: changing the font rescales everything.
class AppStyle : public QObject
{
    Q_OBJECT
    VK_READONLY_PROPERTY(double, devicePixelRatio, 1.0)
    VK_CONSTANT_PROPERTY(QFont, defaultFont)
    Q_PROPERTY(QFont font READ font WRITE set_font RESET reset_font NOTIFY fontChanged)
    VK_READONLY_PROPERTY(QFont, boldFont)
    VK_READONLY_PROPERTY(QFont, tinyFont)
    VK_READONLY_PROPERTY(QFont, tinyBoldFont)
    VK_READONLY_PROPERTY(QFont, smallFont)
    VK_READONLY_PROPERTY(QFont, smallBoldFont)
    VK_READONLY_PROPERTY(QFont, largeFont)
    VK_READONLY_PROPERTY(QFont, largeBoldFont)
    VK_READONLY_PROPERTY(QFont, hugeFont)
    VK_READONLY_PROPERTY(QFont, hugeBoldFont)
    VK_READONLY_PROPERTY(int, gridUnit, -1)
    VK_READONLY_PROPERTY(int, lineWidth, -1)
    VK_READONLY_PROPERTY(int, tinySpacing, -1)
    VK_READONLY_PROPERTY(int, smallSpacing, -1)
    VK_READONLY_PROPERTY(int, spacing, -1)
    VK_READONLY_PROPERTY(int, largeSpacing, -1)
    Q_PROPERTY(
        int iconSize READ iconSize WRITE set_iconSize RESET reset_iconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(bool targetListAsGrid READ targetListAsGrid WRITE set_targetListAsGrid RESET
                   reset_targetListAsGrid NOTIFY targetListAsGridChanged)
    Q_PROPERTY(int targetGridCellWidth READ targetGridCellWidth WRITE set_targetGridCellWidth RESET
                   reset_targetGridCellWidth NOTIFY targetGridCellWidthChanged)
    Q_PROPERTY(int tooltipTimeout READ tooltipTimeout WRITE set_tooltipTimeout RESET
                   reset_tooltipTimeout NOTIFY tooltipTimeoutChanged)
    VK_READONLY_PROPERTY(QStringList, fontFamilies)
    VK_READONLY_PROPERTY(QStringList, possibleFontStyles)
    VK_CONSTANT_PROPERTY(StyleColors *, colors)

public:
    // Every size of the interface, from the height of "M" in the main font.
    struct Metrics
    {
        int gridUnit;
        int lineWidth;
        int tinySpacing;
        int smallSpacing;
        int spacing;
        int largeSpacing;
        int iconSize;
    };

    explicit AppStyle(QObject *parent = nullptr);

    // `mHeight` in logical pixels; the icon is never smaller than about 16 physical pixels.
    static Metrics metricsFor(int mHeight, double devicePixelRatio);

    QFont font() const { return m_font; }
    int iconSize() const { return m_iconSize; }
    bool targetListAsGrid() const { return m_targetListAsGrid; }
    int targetGridCellWidth() const { return m_targetGridCellWidth; }
    int tooltipTimeout() const { return m_tooltipTimeout; }

    Q_INVOKABLE QStringList fontStyles(const QString &family) const;
    Q_INVOKABLE QVariantList fontSizes(const QString &family, const QString &style) const;
    // `font` in another weight, everything else kept. A control that must stay in the interface
    // font binds its whole font to this, since setting only `font.weight` on an instance replaces
    // the style's binding to `font` (QML: `font: app.style.fontWithWeight(app.style.font, w)`).
    Q_INVOKABLE QFont fontWithWeight(const QFont &font, int weight) const;

public Q_SLOTS:
    void set_font(const QFont &font);
    void reset_font();
    void set_iconSize(int iconSize);
    void reset_iconSize();
    void set_targetListAsGrid(bool value);
    void reset_targetListAsGrid();
    void set_targetGridCellWidth(int value);
    void reset_targetGridCellWidth();
    void set_tooltipTimeout(int value);
    void reset_tooltipTimeout();

Q_SIGNALS:
    void fontChanged(QFont font);
    void iconSizeChanged(int iconSize);
    void targetListAsGridChanged(bool targetListAsGrid);
    void targetGridCellWidthChanged(int targetGridCellWidth);
    void tooltipTimeoutChanged(int tooltipTimeout);

private:
    static QFont storedFont();
    static bool storedTargetListAsGrid();
    void updateDisplayMetrics();
    void resolveSecondaryFonts();
    void resetFonts();

    QFont m_font;
    int m_iconSize = -1;
    bool m_targetListAsGrid = true;
    int m_targetGridCellWidth = 10;
    int m_tooltipTimeout = 10000;
};
