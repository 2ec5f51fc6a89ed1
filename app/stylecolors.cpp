#include "stylecolors.h"

#include "settings.h"

StyleColors::StyleColors(QObject *parent)
    : QObject(parent)
{}

void StyleColors::resetToDefaults()
{
    reset_windowBackground();
    reset_windowText();
    reset_targetBackground();
    reset_targetWhite();
    reset_targetBlack();
    reset_breach();
    reset_breachBorder();
    reset_activeBreach();
    reset_activeBreachBorder();
    reset_aimingPoint();
    reset_trace();
    reset_traceBeforeShot();
    reset_traceAfterShot();
}

// A stored text that is no colour name (a damaged or hand-edited store) gives the default: an
// invalid colour would draw targets and traces in black or not at all. The key stays until the
// user next changes the colour.
QColor StyleColors::loadColor(const QString &key, const QColor &defaultColor)
{
    QColor color;
    color.setNamedColor(Settings::stringValue(key, defaultColor.name()));
    return color.isValid() ? color : defaultColor;
}

void StyleColors::storeColor(const QString &key, const QColor &color, const QColor &defaultColor)
{
    if (color == defaultColor)
        Settings::remove(key);
    else
        Settings::setValue(key, color.name());
}
