/*
 * Generates Qt properties whose first value comes from the settings store, and supplies the typed
 * functions that read and write them. The member's initialiser calls stored_x, which picks a
 * readSetting overload by the property's type, so the value is there before the owner's
 * constructor body runs and no signal announces it. Later changes go through set_x, which alters
 * the member and emits xChanged only for a different value; writing happens in whatever is
 * connected to that signal. reset_x feeds the stored value through set_x, so it returns to what
 * the store holds and falls back on the default only as stored_x does.
 */
#pragma once

#include "property.h"
#include "settings.h"

// A property of the application object kept in the settings store under `key`: read at
// construction with its default, re-read by reset_x. The owner stores every change by
// connecting xChanged to writeSetting (storeOnChange), so that whoever makes a change, it is
// written at once.
#define VK_SETTINGS_PROPERTY(type, name, key, defaultValue)                                        \
    Q_PROPERTY(type name READ name WRITE set_##name RESET reset_##name NOTIFY name##Changed)       \
public:                                                                                            \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
    static QString name##Key()                                                                     \
    {                                                                                              \
        return QStringLiteral(key);                                                                \
    }                                                                                              \
    static type stored_##name()                                                                    \
    {                                                                                              \
        return readSetting(name##Key(), type(defaultValue));                                       \
    }                                                                                              \
public Q_SLOTS:                                                                                    \
    bool set_##name(const type &value)                                                             \
    {                                                                                              \
        if (equal<type>(m_##name, value))                                                          \
            return false;                                                                          \
        m_##name = value;                                                                          \
        emit name##Changed(m_##name);                                                              \
        return true;                                                                               \
    }                                                                                              \
    void reset_##name()                                                                            \
    {                                                                                              \
        set_##name(stored_##name());                                                               \
    }                                                                                              \
Q_SIGNALS:                                                                                         \
    void name##Changed(type name);                                                                 \
                                                                                                   \
private:                                                                                           \
    type m_##name = stored_##name();

// The overload is chosen at compile time. A new property type needs its own pair of readSetting
// and writeSetting: a double, for example, converts equally well to int and bool, so the call
// would be ambiguous and not compile.
inline int readSetting(const QString &key, int defaultValue)
{
    return Settings::intValue(key, defaultValue);
}

// Chosen when the default is a real bool. The macro's type(defaultValue) sees to that: a bool
// property declared with default 1 passes true and comes here, where a plain 1 would go to the int
// overload.
inline bool readSetting(const QString &key, bool defaultValue)
{
    return Settings::boolValue(key, defaultValue);
}

inline QString readSetting(const QString &key, const QString &defaultValue)
{
    return Settings::stringValue(key, defaultValue);
}

// Booleans as the integers 1 and 0.
inline void writeSetting(const QString &key, bool value)
{
    Settings::setValue(key, value ? 1 : 0);
}

inline void writeSetting(const QString &key, int value)
{
    Settings::setValue(key, value);
}

// Pass a QString, not a bare literal. A const char * turns into bool by a built-in conversion,
// which wins over constructing a QString, so writeSetting(key, "abc") would select the bool
// overload and store 1.
inline void writeSetting(const QString &key, const QString &value)
{
    Settings::setValue(key, value);
}
