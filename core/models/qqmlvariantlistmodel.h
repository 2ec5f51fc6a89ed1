#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QMetaEnum>
#include <QVariant>
#include <QVariantList>

// An observable list of plain values for the pages: one row per value, read through the single
// role "qtVariant". Its main use is the lists of an enumeration's keys and values.
class QQmlVariantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit QQmlVariantListModel(QObject *parent = nullptr);
    ~QQmlVariantListModel() override;

    // The one role, the first user role of the item-model framework.
    static constexpr int variantRole = Qt::UserRole;

    // One {"key": name, "value": number} map per enumerator, in declaration order.
    static QQmlVariantListModel *fromEnum(const QMetaEnum &metaEnum, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = variantRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

public Q_SLOTS:
    void clear();
    int count() const;
    bool isEmpty() const;
    void append(const QVariant &item);
    void prepend(const QVariant &item);
    void insert(int idx, const QVariant &item);
    void appendList(const QVariantList &itemList);
    void prependList(const QVariantList &itemList);
    void replace(int pos, const QVariant &item);
    void insertList(int idx, const QVariantList &itemList);
    void move(int idx, int pos);
    void remove(int idx);
    QVariant get(int idx) const;
    QVariantList list() const;

Q_SIGNALS:
    void countChanged(int count);

private:
    void updateCounter();

    QHash<int, QByteArray> m_roles;
    QVariantList m_items;
    int m_count = 0;
};
