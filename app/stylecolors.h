/*
 * Holds the palette as Qt properties with change signals and keeps the target and trace colours
 * across runs. Each stored colour is loaded by loadColor while the object is constructed; after
 * that, its setter and its reset compare first, then update the member, call storeColor and emit,
 * so a receiver of the signal finds both member and store already changed. An equal value stops at
 * the comparison, without a write or a signal. The two window colours are declared with
 * VK_PROPERTY instead and have no settings key here.
 */
#pragma once

#include "property.h"

#include <QColor>

// A colour kept in the settings store under `key` as "#rrggbb"; a colour equal to its default is
// not stored (its key is removed), so the store holds exactly the user's changes.
#define VK_SETTINGS_COLOR(name, key, defaultName)                                                  \
    Q_PROPERTY(QColor name READ name WRITE set_##name RESET reset_##name NOTIFY name##Changed)     \
public:                                                                                            \
    QColor name() const                                                                            \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
    static QString name##Key()                                                                     \
    {                                                                                              \
        return QStringLiteral(key);                                                                \
    }                                                                                              \
    static QColor name##Default()                                                                  \
    {                                                                                              \
        return QColor(QStringLiteral(defaultName));                                                \
    }                                                                                              \
public Q_SLOTS:                                                                                    \
    bool set_##name(const QColor &value)                                                           \
    {                                                                                              \
        if (m_##name == value)                                                                     \
            return false;                                                                          \
        m_##name = value;                                                                          \
        storeColor(name##Key(), value, name##Default());                                           \
        emit name##Changed(m_##name);                                                              \
        return true;                                                                               \
    }                                                                                              \
    bool reset_##name()                                                                            \
    {                                                                                              \
        if (m_##name == name##Default())                                                           \
            return false;                                                                          \
        m_##name = name##Default();                                                                \
        storeColor(name##Key(), m_##name, name##Default());                                        \
        emit name##Changed(m_##name);                                                              \
        return true;                                                                               \
    }                                                                                              \
Q_SIGNALS:                                                                                         \
    void name##Changed(QColor name);                                                               \
                                                                                                   \
private:                                                                                           \
    QColor m_##name = loadColor(name##Key(), name##Default());

// The colours of everything drawn on and around a target, and of the main window.
class StyleColors : public QObject
{
    Q_OBJECT
    VK_PROPERTY(QColor, windowBackground, 214, 210, 208, 255)
    VK_PROPERTY(QColor, windowText, 34, 31, 30, 255)
    VK_SETTINGS_COLOR(targetBackground, "colors/targetBackground", "#c0c0c0")
    VK_SETTINGS_COLOR(targetWhite, "colors/targetWhite", "#ffffff")
    VK_SETTINGS_COLOR(targetBlack, "colors/targetBlack", "#000000")
    VK_SETTINGS_COLOR(breach, "colors/breach", "#ffffff")
    VK_SETTINGS_COLOR(breachBorder, "colors/breachBorder", "#aaaa7f")
    VK_SETTINGS_COLOR(activeBreach, "colors/activeBreach", "#ff00ff")
    VK_SETTINGS_COLOR(activeBreachBorder, "colors/activeBreachBorder", "#ffaa00")
    VK_SETTINGS_COLOR(aimingPoint, "colors/aimingPoint", "#ff0000")
    VK_SETTINGS_COLOR(trace, "colors/trace", "#00ff00")
    VK_SETTINGS_COLOR(traceBeforeShot, "colors/traceBeforeShot", "#ffff00")
    VK_SETTINGS_COLOR(traceAfterShot, "colors/traceAfterShot", "#ff0000")

public:
    // The stored colours are read by the member initialisers, before the constructor's body and
    // without signals, so whoever connects later must fetch the current values itself. With
    // "#0000ff" stored under "colors/trace" the trace starts blue; without that key it starts as
    // "#00ff00". The macro ends in a private section, which is why public is opened again above.
    explicit StyleColors(QObject *parent = nullptr);

public Q_SLOTS:
    // Resets the properties one after another, so a receiver of an early signal still sees old
    // values in the later ones. Among the stored colours, those already at their default stay
    // silent: if only trace was changed, only traceChanged comes from them and only "colors/trace"
    // is removed. The list in the definition is kept by hand, so a colour added above needs its
    // reset call there too.
    void resetToDefaults();

private:
    // Static because it runs from member initialisers, while the object is still being built. The
    // text may be any name QColor understands, so a hand-written "red" loads as well as "#ff0000".
    static QColor loadColor(const QString &key, const QColor &defaultColor);
    // Expects the new colour and the default of the same key. As a default is never written, a
    // changed defaultName in the macro reaches every user who has no colour of their own stored.
    // The stored text has no alpha: QColor(255, 0, 0, 128) is written as "#ff0000" and loads
    // opaque at the next start.
    static void storeColor(const QString &key, const QColor &color, const QColor &defaultColor);
};
