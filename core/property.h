#pragma once

// The one property convention of the tree. Each macro declares a Qt property together with its
// member, getter, change signal and (where writable) a `set_x` slot that compares with `equal<T>`
// and notifies only on a real change. Every macro ends in `private:`, so a class states its
// access again after a block of properties.
//
//   VK_PROPERTY(T, x, default...)          read, set_x, reset_x (back to the default), xChanged(T)
//   VK_READONLY_PROPERTY(T, x, default...) read and xChanged(T) for QML; set_x for C++ only
//   VK_READONLY_PROPERTY_NOSET(T, x, default...)  VK_READONLY_PROPERTY whose set_x the class
//                                          writes itself (to check or refuse a value)
//   VK_PROPERTY_NOSET(T, x, default...)    read, write and xChanged(T) whose set_x slot the class
//                                          writes itself (to clamp, refuse or act on a value)
//   VK_CONSTANT_PROPERTY(T, x, default...) read, constant; the owner fills m_x in its constructor
//   VK_OBJECT_PROPERTY(T, x)               guarded T*, set_x, xPreChanged(old), xChanged(new),
//                                          and the xDestroyed() slot that clears it
//   VK_READONLY_OBJECT_PROPERTY(T, x)      the same, set_x for C++ only
//   VK_OBJECT_PROPERTY_DECL(T, x)          VK_OBJECT_PROPERTY for an incomplete T; the source
//                                          file adds VK_OBJECT_PROPERTY_DEFINE(Owner, T, x)
//   VK_ENUM_PROPERTY(E, x, default)        read, set_x (ignores numbers that are no key), reset_x,
//                                          xJustChanged(new, previous) then xChanged(new), and the
//                                          read-only companion xName holding the current key
//   VK_OWNED_PROPERTY(T, x, default...)    VK_READONLY_PROPERTY whose set_x is private: what the
//   VK_OWNED_OBJECT_PROPERTY(T, x)         class and its friends alone set; the same for an object
//   VK_OWNED_ENUM_PROPERTY(E, x, default)  and for an enum (read, xName and the signals only)
//
// The _HOOKED forms of VK_PROPERTY, VK_READONLY_PROPERTY, VK_ENUM_PROPERTY and
// VK_OBJECT_PROPERTY_DECL/_DEFINE take a statement after the name that runs on every change just
// before xChanged is emitted: what the class itself does on a change, as a slot connected to
// xChanged in its constructor would, without a connection per object (a class of which
// thousands are alive at once).
//
// Types with commas need a typedef first (moc and the preprocessor split on them). Enum types are
// named with their class (`Owner::Enum`) so that queued connections and spies can resolve them,
// and declared with `: int`, so that a number that is no key can reach set_x without undefined
// behaviour in the generated property code.

#include "equal.h"

#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QString>

#define VK_PROPERTY(type, name, ...) VK_PROPERTY_HOOKED(type, name, (void)0, __VA_ARGS__)

#define VK_PROPERTY_HOOKED(type, name, hook, ...)                                                  \
    Q_PROPERTY(type name READ name WRITE set_##name RESET reset_##name NOTIFY name##Changed)       \
public:                                                                                            \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
public Q_SLOTS:                                                                                    \
    bool set_##name(const type &value)                                                             \
    {                                                                                              \
        if (equal<type>(m_##name, value))                                                          \
            return false;                                                                          \
        m_##name = value;                                                                          \
        hook;                                                                                      \
        emit name##Changed(m_##name);                                                              \
        return true;                                                                               \
    }                                                                                              \
    void reset_##name()                                                                            \
    {                                                                                              \
        set_##name(type(__VA_ARGS__));                                                             \
    }                                                                                              \
Q_SIGNALS:                                                                                         \
    void name##Changed(type name);                                                                 \
                                                                                                   \
private:                                                                                           \
    type m_##name = type(__VA_ARGS__);

#define VK_READONLY_PROPERTY(type, name, ...)                                                      \
    VK_READONLY_PROPERTY_HOOKED(type, name, (void)0, __VA_ARGS__)

#define VK_READONLY_PROPERTY_HOOKED(type, name, hook, ...)                                         \
    VK_READONLY_PROPERTY_IMPL_(type, name, hook, public, __VA_ARGS__)

#define VK_OWNED_PROPERTY(type, name, ...)                                                         \
    VK_READONLY_PROPERTY_IMPL_(type, name, (void)0, private, __VA_ARGS__)

#define VK_READONLY_PROPERTY_IMPL_(type, name, hook, setterAccess, ...)                            \
    Q_PROPERTY(type name READ name NOTIFY name##Changed)                                           \
public:                                                                                            \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
setterAccess:                                                                                      \
    bool set_##name(const type &value)                                                             \
    {                                                                                              \
        if (equal<type>(m_##name, value))                                                          \
            return false;                                                                          \
        m_##name = value;                                                                          \
        hook;                                                                                      \
        emit name##Changed(m_##name);                                                              \
        return true;                                                                               \
    }                                                                                              \
Q_SIGNALS:                                                                                         \
    void name##Changed(type name);                                                                 \
                                                                                                   \
private:                                                                                           \
    type m_##name = type(__VA_ARGS__);

#define VK_READONLY_PROPERTY_NOSET(type, name, ...)                                                \
    Q_PROPERTY(type name READ name NOTIFY name##Changed)                                           \
public:                                                                                            \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
Q_SIGNALS:                                                                                         \
    void name##Changed(type name);                                                                 \
                                                                                                   \
private:                                                                                           \
    type m_##name = type(__VA_ARGS__);

#define VK_PROPERTY_NOSET(type, name, ...)                                                         \
    Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##Changed)                          \
public:                                                                                            \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
Q_SIGNALS:                                                                                         \
    void name##Changed(type name);                                                                 \
                                                                                                   \
private:                                                                                           \
    type m_##name = type(__VA_ARGS__);

#define VK_CONSTANT_PROPERTY(type, name, ...)                                                      \
    Q_PROPERTY(type name READ name CONSTANT)                                                       \
public:                                                                                            \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    type m_##name{__VA_ARGS__};

// QObject::destroyed, as a method index for QMetaObject::connect.
inline int vkDestroyedSignal_()
{
    static const int index = QObject::staticMetaObject.indexOfSignal("destroyed()");
    return index;
}

// The guarded setter: cut the old object's connections to us, announce it, watch the new one.
// The watch connects by index (no slot object, no signature check): many thousand records hold
// such references.
#define VK_OBJECT_SETTER_BODY_(type, name) VK_OBJECT_SETTER_BODY_HOOKED_(type, name, (void)0)

#define VK_OBJECT_SETTER_BODY_HOOKED_(type, name, hook)                                            \
    {                                                                                              \
        if (m_##name == value)                                                                     \
            return false;                                                                          \
        if (type *old = m_##name.data()) {                                                         \
            QObject::disconnect(old, nullptr, this, nullptr);                                      \
            emit name##PreChanged(old);                                                            \
        }                                                                                          \
        m_##name = value;                                                                          \
        if (value) {                                                                               \
            static const int destroyedSlot = staticMetaObject.indexOfSlot(#name "Destroyed()");    \
            QMetaObject::connect(value, vkDestroyedSignal_(), this, destroyedSlot);                \
        }                                                                                          \
        hook;                                                                                      \
        emit name##Changed(value);                                                                 \
        return true;                                                                               \
    }

#define VK_OBJECT_DESTROYED_BODY_(name) VK_OBJECT_DESTROYED_BODY_HOOKED_(name, (void)0)

#define VK_OBJECT_DESTROYED_BODY_HOOKED_(name, hook)                                               \
    {                                                                                              \
        m_##name = nullptr;                                                                        \
        hook;                                                                                      \
        emit name##Changed(nullptr);                                                               \
    }

#define VK_OBJECT_PROPERTY_IMPL_(type, name, setterAccess)                                         \
public:                                                                                            \
    type *name() const                                                                             \
    {                                                                                              \
        return m_##name.data();                                                                    \
    }                                                                                              \
setterAccess:                                                                                      \
    bool set_##name(type *value) VK_OBJECT_SETTER_BODY_(type, name)                                \
protected Q_SLOTS:                                                                                 \
    void name##Destroyed() VK_OBJECT_DESTROYED_BODY_(name)                                         \
Q_SIGNALS:                                                                                         \
    void name##PreChanged(type *name);                                                             \
    void name##Changed(type *name);                                                                \
                                                                                                   \
private:                                                                                           \
    QPointer<type> m_##name;

#define VK_OBJECT_PROPERTY(type, name)                                                             \
    Q_PROPERTY(type *name READ name WRITE set_##name NOTIFY name##Changed)                         \
    VK_OBJECT_PROPERTY_IMPL_(type, name, public Q_SLOTS)

#define VK_READONLY_OBJECT_PROPERTY(type, name)                                                    \
    Q_PROPERTY(type *name READ name NOTIFY name##Changed)                                          \
    VK_OBJECT_PROPERTY_IMPL_(type, name, public)

#define VK_OWNED_OBJECT_PROPERTY(type, name)                                                       \
    Q_PROPERTY(type *name READ name NOTIFY name##Changed)                                          \
    VK_OBJECT_PROPERTY_IMPL_(type, name, private)

// Two classes that point at each other cannot both define these members inline, since each needs
// the other complete. VK_OBJECT_PROPERTY_DECL declares what VK_OBJECT_PROPERTY declares (the
// pointed-to class may be incomplete); the source file, where it is complete, defines the
// members with VK_OBJECT_PROPERTY_DEFINE(Owner, type, name).
#define VK_OBJECT_PROPERTY_DECL(type, name)                                                        \
    Q_PROPERTY(type *name READ name WRITE set_##name NOTIFY name##Changed)                         \
public:                                                                                            \
    type *name() const;                                                                            \
public Q_SLOTS:                                                                                    \
    bool set_##name(type *value);                                                                  \
protected Q_SLOTS:                                                                                 \
    void name##Destroyed();                                                                        \
Q_SIGNALS:                                                                                         \
    void name##PreChanged(type *name);                                                             \
    void name##Changed(type *name);                                                                \
                                                                                                   \
private:                                                                                           \
    QPointer<type> m_##name;

#define VK_OBJECT_PROPERTY_DEFINE(owner, type, name)                                               \
    VK_OBJECT_PROPERTY_DEFINE_HOOKED(owner, type, name, (void)0)

#define VK_OBJECT_PROPERTY_DEFINE_HOOKED(owner, type, name, hook)                                  \
    type *owner::name() const                                                                      \
    {                                                                                              \
        return m_##name.data();                                                                    \
    }                                                                                              \
    bool owner::set_##name(type *value) VK_OBJECT_SETTER_BODY_HOOKED_(type, name, hook)            \
    void owner::name##Destroyed() VK_OBJECT_DESTROYED_BODY_HOOKED_(name, hook)

#define VK_ENUM_PROPERTY(type, name, defaultValue)                                                 \
    VK_ENUM_PROPERTY_HOOKED(type, name, (void)0, defaultValue)

#define VK_ENUM_PROPERTY_HOOKED(type, name, hook, defaultValue)                                    \
    Q_PROPERTY(type name READ name WRITE set_##name RESET reset_##name NOTIFY name##Changed)       \
    VK_ENUM_PROPERTY_IMPL_(type, name, hook, defaultValue, public Q_SLOTS)

#define VK_OWNED_ENUM_PROPERTY(type, name, defaultValue)                                           \
    Q_PROPERTY(type name READ name NOTIFY name##Changed)                                           \
    VK_ENUM_PROPERTY_IMPL_(type, name, (void)0, defaultValue, private)

#define VK_ENUM_PROPERTY_IMPL_(type, name, hook, defaultValue, setterAccess)                       \
    Q_PROPERTY(QString name##Name READ name##Name NOTIFY name##Changed)                            \
public:                                                                                            \
    type name() const                                                                              \
    {                                                                                              \
        return m_##name;                                                                           \
    }                                                                                              \
    QString name##Name() const                                                                     \
    {                                                                                              \
        return QString::fromLatin1(QMetaEnum::fromType<type>().valueToKey(int(m_##name)));         \
    }                                                                                              \
setterAccess:                                                                                      \
    bool set_##name(type value)                                                                    \
    {                                                                                              \
        if (m_##name == value || !QMetaEnum::fromType<type>().valueToKey(int(value)))              \
            return false;                                                                          \
        const type previous = m_##name;                                                            \
        m_##name = value;                                                                          \
        emit name##JustChanged(value, previous);                                                   \
        hook;                                                                                      \
        emit name##Changed(value);                                                                 \
        return true;                                                                               \
    }                                                                                              \
    void reset_##name()                                                                            \
    {                                                                                              \
        set_##name(defaultValue);                                                                  \
    }                                                                                              \
Q_SIGNALS:                                                                                         \
    void name##JustChanged(type name, type previousValue);                                         \
    void name##Changed(type name);                                                                 \
                                                                                                   \
private:                                                                                           \
    type m_##name = defaultValue;
