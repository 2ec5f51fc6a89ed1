/*
 * Tests list proxies that filter and sort rows holding QObjects, and a role-based sort/filter
 * proxy over plain variants. The object tests build a small source list, put one proxy or a stack
 * of two over it, change the source or the filter, and compare the visible rows, the row count and
 * the number of countChanged signals with a table of expected results. Lookups are checked in both
 * directions, row to object and object to row, including out-of-range rows, foreign objects and
 * rows whose object has been destroyed. Each data function fills the table that the test function
 * of the same name fetches row by row.
 */
#include "models/qqmlobjectlistmodel.h"
#include "models/qqmlobjectlistproxymodel.h"
#include "models/qqmlvariantlistmodel.h"
#include "models/sortfilterproxymodel.h"
#include "property.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <climits>
#include <functional>
#include <memory>

class ProxyItem : public QObject
{
    Q_OBJECT
    VK_PROPERTY(QString, name)
    VK_PROPERTY(int, value, 0)

public:
    ProxyItem(const QString &name, int value, QObject *parent)
        : QObject(parent)
    {
        // The members are set directly because the item is not in any list yet; tests that change
        // a value under a watching proxy go through set_value instead.
        m_name = name;
        m_value = value;
    }
};

namespace {

using ItemList = QQmlObjectListModel<ProxyItem>;

// Shows the items whose value reaches a minimum; rows without a live item never show.
class MinimumValueProxy : public QQmlObjectListProxyModel<ProxyItem>
{
public:
    // The bound is inclusive, so the default of INT_MIN lets every live item through and hides
    // only rows without one.
    explicit MinimumValueProxy(int minimum = INT_MIN)
        : m_minimum(minimum)
    {}

    void setMinimum(int minimum)
    {
        m_minimum = minimum;
        // Must come after the assignment: it makes the proxy run filterAcceptsRow again, which
        // reads m_minimum.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        // The object is read through sourceModel() and a role rather than from the list itself, so
        // the same filter also works when the source is another proxy, as in the stacked tests.
        const QVariant object =
            sourceModel()->index(sourceRow, 0, sourceParent).data(ItemList::baseRole);
        // A row with no object, or with one of another type, gives null here and is rejected below
        // before value() is called.
        const auto *item = qobject_cast<ProxyItem *>(object.value<QObject *>());
        return item && item->value() >= m_minimum;
    }

private:
    int m_minimum;
};

// Items a..d with values 1..4, a proxy showing values of at least 2 over them.
struct Fixture
{
    Fixture()
        : proxy(2)
    {
        // Gives a the value 1, b 2, c 3 and d 4. The items are children of owner, which is also
        // where item() looks them up. The list is filled before the proxy gets its source, so the
        // proxy meets all four rows at once.
        for (int i = 0; i < 4; ++i)
            list.append(new ProxyItem(QString(QChar('a' + i)), i + 1, &owner));
        proxy.setSourceModel(&list);
    }

    // Searches the children of owner, not the list, so it also finds items that the proxy hides or
    // that were removed from the list but still exist. Returns null when no living child has the
    // name.
    ProxyItem *item(const QString &name) const
    {
        for (ProxyItem *candidate : owner.findChildren<ProxyItem *>()) {
            if (candidate->name() == name)
                return candidate;
        }
        return nullptr;
    }

    // Declared first so that it is destroyed last: the proxy goes first, then the list, and only
    // then the items that owner holds.
    QObject owner;
    ItemList list;
    MinimumValueProxy proxy;
};

QStringList visibleNames(const QQmlObjectListProxyModelBase &proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.count(); ++row) {
        const auto *item = qobject_cast<ProxyItem *>(proxy.get(row));
        // A row for which get() returns null shows up as "-", so it still takes a place in the
        // comparison instead of shortening the list.
        names << (item ? item->name() : QStringLiteral("-"));
    }
    return names;
}

using ProxyOperation = std::function<void(Fixture &)>;

} // namespace

// Lets QTest store the operation in a data column and QFETCH read it back. It has to stand at
// global scope, outside the unnamed namespace that defines the alias.
Q_DECLARE_METATYPE(ProxyOperation)

class TestObjectListProxyModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countStartsAtTheSourceRows()
    {
        Fixture f;
        MinimumValueProxy proxy(3);
        // The spy is attached before the source is set, so it sees the change from 0 to 2 rows:
        // with a minimum of 3 only c and d pass.
        QSignalSpy counts(&proxy, &QQmlObjectListProxyModelBase::countChanged);
        QCOMPARE(proxy.count(), 0);
        QVERIFY(proxy.isEmpty());
        proxy.setSourceModel(&f.list);
        QCOMPARE(proxy.count(), 2);
        QVERIFY(!proxy.isEmpty());
        QCOMPARE(counts.count(), 1);
        QCOMPARE(proxy.property("count").toInt(), 2);
    }

    // Starting from b, c, d visible.
    void countFollowsEveryChangeOfRows_data()
    {
        QTest::addColumn<ProxyOperation>("operation");
        QTest::addColumn<QStringList>("visible");
        // Counts notifications, not rows: a change that adds or removes several visible rows at
        // once is expected to signal once, and one that leaves the count alone not at all.
        QTest::addColumn<int>("countSignals");

        QTest::newRow("accepted item added")
            << ProxyOperation([](Fixture &f) { f.list.append(new ProxyItem("e", 5, &f.owner)); })
            << QStringList{"b", "c", "d", "e"} << 1;
        QTest::newRow("rejected item added")
            << ProxyOperation([](Fixture &f) { f.list.append(new ProxyItem("e", 0, &f.owner)); })
            << QStringList{"b", "c", "d"} << 0;
        QTest::newRow("shown item removed")
            << ProxyOperation([](Fixture &f) { f.list.remove(f.item("c")); })
            << QStringList{"b", "d"} << 1;
        QTest::newRow("hidden item removed")
            << ProxyOperation([](Fixture &f) { f.list.remove(f.item("a")); })
            << QStringList{"b", "c", "d"} << 0;
        // Both b and c leave, taking the count from 3 to 1, yet one signal is expected.
        QTest::newRow("filter narrowed")
            << ProxyOperation([](Fixture &f) { f.proxy.setMinimum(4); }) << QStringList{"d"} << 1;
        QTest::newRow("filter widened") << ProxyOperation([](Fixture &f) { f.proxy.setMinimum(0); })
                                        << QStringList{"a", "b", "c", "d"} << 1;
        // With the value 9, a passes the minimum of 2 and appears in front, since an unsorted
        // proxy keeps the source order. Nobody calls invalidateFilter here, so the item's change
        // has to reach the proxy through the list.
        QTest::newRow("item changes into the filter")
            << ProxyOperation([](Fixture &f) { f.item("a")->set_value(9); })
            << QStringList{"a", "b", "c", "d"} << 1;
        QTest::newRow("item changes out of the filter")
            << ProxyOperation([](Fixture &f) { f.item("b")->set_value(0); })
            << QStringList{"c", "d"} << 1;
        QTest::newRow("source cleared")
            << ProxyOperation([](Fixture &f) { f.list.clear(); }) << QStringList() << 1;
        QTest::newRow("source taken away")
            << ProxyOperation([](Fixture &f) { f.proxy.setSourceModel(nullptr); }) << QStringList()
            << 1;
        // The count goes from 3 to 1 by swapping the source, which must signal once rather than
        // once for the old rows and again for the new.
        QTest::newRow("another source") << ProxyOperation([](Fixture &f) {
            auto *other = new ItemList(&f.owner);
            other->append(new ProxyItem("x", 7, nullptr));
            f.proxy.setSourceModel(other);
        }) << QStringList{"x"} << 1;
        // Reordering moves rows without changing how many there are, so no signal may be sent.
        QTest::newRow("sorted only") << ProxyOperation([](Fixture &f) {
            f.proxy.setSortRole(f.list.roleForName("value"));
            f.proxy.sort(0, Qt::DescendingOrder);
        }) << QStringList{"d", "c", "b"}
                                     << 0;
    }
    void countFollowsEveryChangeOfRows()
    {
        QFETCH(ProxyOperation, operation);
        QFETCH(QStringList, visible);
        QFETCH(int, countSignals);
        Fixture f;
        // Watches the proxy during the operation and reports inconsistent model signals or indexes
        // as test failures, which the comparisons of the end state below would miss.
        QAbstractItemModelTester tester(&f.proxy,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Created after the fixture, so signals from its setup are not counted.
        QSignalSpy counts(&f.proxy, &QQmlObjectListProxyModelBase::countChanged);
        operation(f);
        QCOMPARE(visibleNames(f.proxy), visible);
        QCOMPARE(f.proxy.count(), visible.size());
        QCOMPARE(f.proxy.rowCount(), visible.size());
        QCOMPARE(f.proxy.isEmpty(), visible.isEmpty());
        QCOMPARE(counts.count(), countSignals);
    }

    // The inner proxy shows b, c, d by descending value; the outer one also hides b.
    void getAndIndexOfResolveThroughStackedProxies_data()
    {
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("one proxy") << false << QStringList{"d", "c", "b"} << QStringList{"a"};
        QTest::newRow("two proxies") << true << QStringList{"d", "c"} << QStringList{"a", "b"};
    }
    void getAndIndexOfResolveThroughStackedProxies()
    {
        QFETCH(bool, stacked);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        Fixture f;
        f.proxy.setSortRole(f.list.roleForName("value"));
        f.proxy.sort(0, Qt::DescendingOrder);
        MinimumValueProxy outer(3);
        // The outer proxy has no sort of its own and follows the inner order: d, c, b becomes d, c
        // once its minimum of 3 drops b.
        outer.setSourceModel(&f.proxy);
        QQmlObjectListProxyModelBase &top =
            stacked ? static_cast<QQmlObjectListProxyModelBase &>(outer) : f.proxy;

        QCOMPARE(visibleNames(top), visible);
        for (int row = 0; row < visible.size(); ++row)
            QCOMPARE(top.indexOf(f.item(visible.at(row))), row);
        for (const QString &name : hidden)
            QCOMPARE(top.indexOf(f.item(name)), -1);
        QCOMPARE(top.get(-1), nullptr);
        QCOMPARE(top.get(top.count()), nullptr);
        // The value 9 would pass both filters, but the item was never added to the list, so it has
        // no row.
        QCOMPARE(top.indexOf(new ProxyItem("e", 9, &f.owner)), -1);
        // Null matches no row here because every visible row has a live item;
        // indexOfNullFindsADestroyedRow covers the other case.
        QCOMPARE(top.indexOf(nullptr), -1);
        QCOMPARE(top.indexOf(&f.owner), -1);

        // The pages reach the same answers through the meta-object.
        QObject *first = nullptr;
        QVERIFY(
            QMetaObject::invokeMethod(&top, "get", Q_RETURN_ARG(QObject *, first), Q_ARG(int, 0)));
        QCOMPARE(first, f.item(visible.first()));
        // Starts at a value that is neither a row nor the -1 for "not found", so a call that
        // leaves it unwritten cannot pass.
        int row = -2;
        QVERIFY(QMetaObject::invokeMethod(&top, "indexOf", Q_RETURN_ARG(int, row),
                                          Q_ARG(QObject *, f.item(visible.last()))));
        QCOMPARE(row, visible.size() - 1);
    }

    void indexOfNullFindsADestroyedRow_data()
    {
        QTest::addColumn<bool>("stacked");
        QTest::newRow("one proxy") << false;
        QTest::newRow("two proxies") << true;
    }
    void indexOfNullFindsADestroyedRow()
    {
        QFETCH(bool, stacked);
        Fixture f;
        // Uses the plain proxy because MinimumValueProxy rejects rows without a live item, and
        // this test needs such a row to stay visible.
        QQmlObjectListProxyModel<ProxyItem> inner;
        inner.setSourceModel(&f.list);
        QQmlObjectListProxyModel<ProxyItem> outer;
        outer.setSourceModel(&inner);
        QQmlObjectListProxyModelBase &top = stacked ? outer : inner;

        // The item is deleted without being removed from the list, so its row stays: the count is
        // still 4, row 1 now gives null, and c keeps row 2.
        delete f.item("b");
        QCOMPARE(top.count(), 4);
        QCOMPARE(top.get(1), nullptr);
        QCOMPARE(top.indexOf(nullptr), 1);
        QCOMPARE(top.indexOf(f.item("c")), 2);
    }

    void sourceOfOtherRowsGivesNoObjects()
    {
        QStringListModel strings({"a", "b"});
        QQmlObjectListProxyModel<ProxyItem> proxy;
        proxy.setSourceModel(&strings);
        QCOMPARE(proxy.count(), 2);
        QCOMPARE(proxy.get(0), nullptr);
        QObject object;
        QCOMPARE(proxy.indexOf(&object), -1);
        // get(0) is null here too, yet null is not found: a row that never held an object is kept
        // apart from one whose object was destroyed.
        QCOMPARE(proxy.indexOf(nullptr), -1);
    }

    void sortFilterProxyReadsRowsByRole_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QVariantList>("rows");
        QTest::newRow("as the source") << false << QString() << QVariantList{3, 1, 2};
        QTest::newRow("sorted") << true << QString() << QVariantList{1, 2, 3};
        // The pattern matches 1 and 2 but not 3, and without sorting the two keep their source
        // order.
        QTest::newRow("filtered") << false << QString("[12]") << QVariantList{1, 2};
        QTest::newRow("nothing passes") << false << QString("9") << QVariantList();
    }
    void sortFilterProxyReadsRowsByRole()
    {
        QFETCH(bool, sorted);
        QFETCH(QString, filter);
        QFETCH(QVariantList, rows);
        QQmlVariantListModel source;
        source.appendList({3, 1, 2});
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.setSortRole(QQmlVariantListModel::variantRole);
        proxy.setFilterRole(QQmlVariantListModel::variantRole);
        if (sorted)
            proxy.sort(0);
        proxy.setFilterRegularExpression(filter);

        QCOMPARE(proxy.count(), rows.size());
        QVariantList read;
        for (int i = 0; i < proxy.count(); ++i)
            read << proxy.dataByRole(i, QQmlVariantListModel::variantRole);
        QCOMPARE(read, rows);
        QCOMPARE(proxy.dataByRole(-1, QQmlVariantListModel::variantRole), QVariant());
        // One past the last row; like -1 above, it gives an invalid QVariant. When nothing passes
        // the filter this is row 0.
        QCOMPARE(proxy.dataByRole(rows.size(), QQmlVariantListModel::variantRole), QVariant());
        // Checks an existing row with a role the source does not provide, so it needs at least one
        // row; otherwise it would only repeat the out-of-range check.
        if (!rows.isEmpty())
            QCOMPARE(proxy.dataByRole(0, Qt::DisplayRole), QVariant());
    }
};

// Runs the tests with a QCoreApplication, without a GUI. The moc include after it is needed
// because classes with Q_OBJECT are defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestObjectListProxyModel)
#include "tst_objectlistproxymodel.moc"
