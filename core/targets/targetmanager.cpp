/*
 * Holds the list of targets, a proxy model over it, the tag lists gathered from it and the shared
 * colour objects. Construction wires the models and publishes the instance; the first turn of the
 * event loop then fills the catalogue, gathers the tags and reports initialized. Targets enter
 * through appendTarget, which refuses missing or repeated uuids. Colours are created on first
 * request and cached, by type for the theme colours and by RGBA value for the others.
 */
#include "targets/targetmanager.h"

#include "targets/targetcatalogue.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcTm, "tm", QtWarningMsg)

namespace {
// Distinct entries in first-occurrence order, then sorted by code points (not by locale).
QStringList tagUnion(QStringList tags)
{
    tags.removeDuplicates();
    std::sort(tags.begin(), tags.end());
    return tags;
}
} // namespace

TargetManager::TargetManager(QObject *parent)
    : QObject(parent)
{
    m_targetList = new QQmlObjectListModel<TargetDescriptor>(this, QByteArrayLiteral("name"),
                                                             QByteArrayLiteral("uuid"));
    m_allTargets = m_targetList;
    TargetsProxyModel *proxy = new TargetsProxyModel(this);
    set_targets(proxy);
    m_colorNames = QColor::colorNames();
    // Must be set before the catalogue is built, as each TargetElement asks the instance for its
    // transparent colour while being constructed.
    s_instance = this;

    proxy->setSourceModel(m_targetList);
    proxy->setFilterRole(QQmlObjectListModelBase::baseRole);
    proxy->setSortRole(QQmlObjectListModelBase::baseRole);
    proxy->sort(0, Qt::AscendingOrder);

    // The catalogue needs the whole application in place, so it is built from the event loop.
    QTimer::singleShot(0, this, [this] {
        // Order matters: tags are gathered once after the whole catalogue is in, and connected
        // only then, so that registering does not regather them for each target. The initialized
        // flag comes last, so its observers find targets and tags ready.
        generate_targets();
        _updateTags();
        connect(m_targetList, &QQmlObjectListModelBase::countChanged, this,
                &TargetManager::_updateTags);
        connect(m_targetList, &QAbstractItemModel::dataChanged, this, &TargetManager::_updateTags);
        set_initialized(true);
    });
}

TargetManager::~TargetManager()
{
    // A later manager may have taken over the instance; only the current one clears it.
    if (s_instance == this)
        s_instance = nullptr;
}

void TargetManager::generate_targets()
{
    registerBuiltInTargets(this);
}

bool TargetManager::appendTarget(TargetDescriptor *target)
{
    // False means the target was not added to the list, so it remains the caller's to keep or
    // delete. The uuid is checked only on entry; changing it afterwards is not checked here.
    if (!target)
        return false;
    if (target->uuid().isEmpty()) {
        qCWarning(lcTm) << "Target without uuid refused:" << target->name();
        return false;
    }
    if (findByUuid(target->uuid())) {
        qCWarning(lcTm) << "Target with a uuid already present refused:" << target->uuid();
        return false;
    }
    // The whole list, not only the filtered view: a hidden target is held as well.
    if (m_targetList->contains(target) || (targets() && targets()->indexOf(target) != -1))
        return false;
    m_targetList->append(target);
    return true;
}

TargetElementColor *TargetManager::getColor(TargetElementColor::Type type)
{
    if (TargetElementColor *cached = m_colorsByType.value(type))
        return cached;
    QColor color;
    switch (type) {
    case TargetElementColor::Black:
        color = QColor(0, 0, 0, 255);
        break;
    case TargetElementColor::White:
        color = QColor(255, 255, 255, 255);
        break;
    case TargetElementColor::Transparent:
        color = QColor(Qt::transparent);
        break;
    // Custom stands for no single colour, so asking for it by type gives null; such colours come
    // from the QColor overload.
    default:
        return nullptr;
    }
    TargetElementColor *shared = new TargetElementColor(type, color, this);
    m_colorsByType.insert(type, shared);
    return shared;
}

TargetElementColor *TargetManager::getColor(int colorType)
{
    // The number is checked before the cast: 7 is no key and gives null here, while 3 (Custom)
    // passes and gets null from the overload above.
    if (!QMetaEnum::fromType<TargetElementColor::Type>().valueToKey(colorType))
        return nullptr;
    return getColor(TargetElementColor::Type(colorType));
}

TargetElementColor *TargetManager::getColor(const QColor &color)
{
    // Opaque black requested this way is a Custom object, separate from the theme's Black, and so
    // does not follow a theme change. Colours equal in their 8-bit channels share the object made
    // first.
    const QRgb key = color.rgba();
    if (TargetElementColor *cached = m_colorsByRgba.value(key))
        return cached;
    TargetElementColor *shared = new TargetElementColor(TargetElementColor::Custom, color, this);
    m_colorsByRgba.insert(key, shared);
    return shared;
}

TargetDescriptor *TargetManager::findByUuid(const QString &uuid) const
{
    // A linear search with a case-sensitive comparison: the same uuid in lower case counts as
    // different from the upper-case form newUuid makes. Entries whose object is gone are skipped.
    for (const QPointer<TargetDescriptor> &entry : m_targetList->items()) {
        if (entry && entry->uuid() == uuid)
            return entry.data();
    }
    return nullptr;
}

void TargetManager::_updateTags()
{
    // Gathered from the full list rather than the proxy, so tags of targets the view filters out
    // are included.
    QStringList tags1;
    QStringList tags2;
    for (const QPointer<TargetDescriptor> &entry : m_targetList->items()) {
        if (!entry)
            continue;
        tags1 += entry->tags1();
        tags2 += entry->tags2();
    }
    set_tags1(tagUnion(tags1));
    set_tags2(tagUnion(tags2));
}

#include "moc_targetmanager.cpp"
