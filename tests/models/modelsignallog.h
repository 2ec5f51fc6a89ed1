#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <utility>

// Writes every structural and data notice of a model as one line, in the order of emission, so
// that a test compares the whole announcement of an operation at once. Count signals are model
// specific: a test connects them and writes them through add().
class ModelSignalLog : public QObject
{
public:
    explicit ModelSignalLog(QAbstractItemModel *model)
    {
        using M = QAbstractItemModel;
        connect(model, &M::rowsAboutToBeInserted, this, [this](const QModelIndex &, int f, int l) {
            add(QStringLiteral("aboutToInsert %1 %2").arg(f).arg(l));
        });
        connect(model, &M::rowsInserted, this, [this](const QModelIndex &, int f, int l) {
            add(QStringLiteral("inserted %1 %2").arg(f).arg(l));
        });
        connect(model, &M::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int f, int l) {
            add(QStringLiteral("aboutToRemove %1 %2").arg(f).arg(l));
        });
        connect(model, &M::rowsRemoved, this, [this](const QModelIndex &, int f, int l) {
            add(QStringLiteral("removed %1 %2").arg(f).arg(l));
        });
        connect(model, &M::rowsAboutToBeMoved, this,
                [this](const QModelIndex &, int f, int l, const QModelIndex &, int d) {
                    add(QStringLiteral("aboutToMove %1 %2 to %3").arg(f).arg(l).arg(d));
                });
        connect(model, &M::rowsMoved, this,
                [this](const QModelIndex &, int f, int l, const QModelIndex &, int d) {
                    add(QStringLiteral("moved %1 %2 to %3").arg(f).arg(l).arg(d));
                });
        connect(model, &M::dataChanged, this,
                [this](const QModelIndex &tl, const QModelIndex &br, const QVector<int> &roles) {
                    QVector<int> sorted = roles;
                    std::sort(sorted.begin(), sorted.end());
                    QStringList names;
                    for (int role : qAsConst(sorted))
                        names << QString::number(role);
                    add(QStringLiteral("changed %1 %2 [%3]")
                            .arg(tl.row())
                            .arg(br.row())
                            .arg(names.join(QLatin1Char(' '))));
                });
        connect(model, &M::modelReset, this, [this] { add(QStringLiteral("reset")); });
        connect(model, &M::layoutChanged, this, [this] { add(QStringLiteral("layout")); });
    }

    // "count <announced> rows <rowCount at that moment>"
    void addCount(int announced, int rows)
    {
        add(QStringLiteral("count %1 rows %2").arg(announced).arg(rows));
    }
    void add(const QString &line) { m_lines << line; }
    QStringList take() { return std::exchange(m_lines, {}); }

private:
    QStringList m_lines;
};
