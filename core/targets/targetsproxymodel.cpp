/*
 * Filters and orders a list of targets for display. Row filter and comparison both fetch their
 * objects through descriptorAt(), which yields null for anything that is not a target, so each
 * handles null first. Changing one of the three filter properties re-runs the filter; none of them
 * affects the order.
 */
#include "targets/targetsproxymodel.h"

#include <algorithm>

TargetsProxyModel::TargetsProxyModel(QObject *parent)
    : QQmlObjectListProxyModel<TargetDescriptor>(parent)
{
    connect(this, &TargetsProxyModel::showInvisibleChanged, this, [this] { invalidateFilter(); });
    connect(this, &TargetsProxyModel::tags1Changed, this, [this] { invalidateFilter(); });
    connect(this, &TargetsProxyModel::tags2Changed, this, [this] { invalidateFilter(); });
}

TargetDescriptor *TargetsProxyModel::descriptorAt(const QModelIndex &sourceIndex) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source || !sourceIndex.isValid())
        return nullptr;
    // The cast gives null for an empty value or an object of another class, so callers must test
    // the result.
    return qobject_cast<TargetDescriptor *>(
        source->data(sourceIndex, QQmlObjectListModelBase::baseRole).value<QObject *>());
}

bool TargetsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const TargetDescriptor *descriptor = descriptorAt(source->index(sourceRow, 0, sourceParent));
    if (!descriptor)
        return false;
    if (!descriptor->visible() && !m_showInvisible)
        return false;
    // With m_tags1 {a, b}, a target tagged {b, c} stays while one tagged {c}, or untagged, is
    // dropped.
    if (!m_tags1.isEmpty()) {
        const QStringList tags = descriptor->tags1();
        if (std::none_of(m_tags1.cbegin(), m_tags1.cend(),
                         [&tags](const QString &tag) { return tags.contains(tag); }))
            return false;
    }
    if (!m_tags2.isEmpty()) {
        const QStringList tags = descriptor->tags2();
        if (std::none_of(tags.cbegin(), tags.cend(),
                         [this](const QString &tag) { return m_tags2.contains(tag); }))
            return false;
    }
    return true;
}

bool TargetsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const TargetDescriptor *a = descriptorAt(left);
    const TargetDescriptor *b = descriptorAt(right);
    // Rows without a target (destroyed meanwhile) go last; the order must stay a strict one.
    if (!a || !b)
        return a && !b;
    // Equal names compare as not less in both directions, which keeps the order strict.
    return QString::localeAwareCompare(a->displayName(), b->displayName()) < 0;
}

#include "moc_targetsproxymodel.cpp"
