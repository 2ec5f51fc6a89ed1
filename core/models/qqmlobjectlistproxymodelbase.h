#pragma once

#include <QObject>
#include <QSortFilterProxyModel>

// The untyped face of every filtered or sorted object list: what the pages see of
// QQmlObjectListProxyModel<T>, which implements it.
class QQmlObjectListProxyModelBase : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit QQmlObjectListProxyModelBase(QObject *parent = nullptr);

public Q_SLOTS:
    virtual int count() const = 0;
    virtual bool isEmpty() const = 0;
    virtual int indexOf(QObject *item) const = 0;
    virtual QObject *get(int idx) const = 0;

Q_SIGNALS:
    void countChanged();
};
