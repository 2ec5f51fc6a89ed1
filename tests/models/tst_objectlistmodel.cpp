/*
 * Checks QQmlObjectListModel, a list model whose rows are QObjects and whose roles are their
 * properties. Most tests build a Fixture, act on its model or on an item, and compare both the
 * resulting rows and the log of signals the model sent. Logs are taken as a whole, so an extra,
 * absent or misplaced signal fails a test just as a wrong row does. Items made by the fixture
 * belong to its owner object; tests about ownership create parentless items, which the model
 * adopts. The last test runs a chain of operations under Qt's model tester with a proxy on top.
 */
#include "models/qqmlobjectlistmodel.h"
#include "modelsignallog.h"
#include "property.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTest>

#include <functional>
#include <memory>

// Properties in meta-object order: objectName, name, index (a reserved role name), value.
class ListItem : public QObject
{
    Q_OBJECT
    VK_PROPERTY(QString, name)
    VK_PROPERTY(int, index, 0)
    VK_PROPERTY(int, value, 0)

Q_SIGNALS:
    // Notifies no property: the list hears it and must announce nothing.
    void poked(int times);

public:
    // Without a parent the item is adopted by the model it is appended to; with one it stays the
    // property of that parent.
    explicit ListItem(const QString &name = {}, QObject *parent = nullptr)
        : QObject(parent)
    {
        // Sets the member directly, since nobody can be connected to the item while it is being
        // constructed.
        m_name = name;
    }
};

// Two properties behind one notify signal, which the property convention cannot express.
class SharedNotifyItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int first MEMBER m_first NOTIFY changed)
    Q_PROPERTY(int second MEMBER m_second NOTIFY changed)

Q_SIGNALS:
    // For a MEMBER property with a NOTIFY signal moc writes the member and emits the signal when
    // the value differs, so a write to either property ends up here.
    void changed();

private:
    int m_first = 0;
    int m_second = 0;
};

namespace {

using RoleTable = QHash<int, QByteArray>;
using ItemModel = QQmlObjectListModel<ListItem>;

// A list of named items owned by `owner`, with a signal log attached after filling.
struct Fixture
{
    // `display` names the property served as role 0, `uid` the one used for lookup by string, and
    // `whitelist` limits the properties that become roles. Rows are named x, y, z in order; a
    // fourth row would get an empty name.
    explicit Fixture(int rows, const QByteArray &display = {}, const QByteArray &uid = {},
                     const QList<QByteArray> &whitelist = {})
        : model(nullptr, display, uid, whitelist)
    {
        const QStringList names{"x", "y", "z"};
        for (int i = 0; i < rows; ++i)
            model.append(make(names.value(i)));
        // Attached after the rows are in, so the log of a test starts empty and holds just what
        // the test causes.
        log = std::make_unique<ModelSignalLog>(&model);
        // countChanged is not part of QAbstractItemModel, so the log does not connect it itself.
        // The slot runs during the emission and records the row count at that very moment, which
        // shows whether the rows have already changed.
        QObject::connect(&model, &ItemModel::countChanged, log.get(),
                         [this] { log->addCount(model.count(), model.rowCount()); });
    }

    // The owner keeps the item, so the model does not adopt it. An item the model refuses or
    // removes stays valid for the rest of the test and is freed with the fixture.
    ListItem *make(const QString &name) { return new ListItem(name, &owner); }
    ListItem *item(int row) const { return model.at(row); }

    // One name per row, "-" for a row whose item is gone.
    QStringList names() const
    {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list << (model.at(row) ? model.at(row)->name() : QStringLiteral("-"));
        return list;
    }

    // Members are destroyed in reverse order: first the log, then the model, and last the owner
    // with the items. The model thus goes while its items still exist, and no signal reaches a log
    // that is gone.
    QObject owner;
    ItemModel model;
    std::unique_ptr<ModelSignalLog> log;
};

using ListOperation = std::function<void(Fixture &)>;

// Delivers pending deleteLater() requests for all objects. No event loop runs during a test
// function, so without this call such objects would stay alive and a test could not see whether
// deletion was requested.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Lets the function type be used as a column of test data and in QFETCH. It has to stand at global
// scope, outside the unnamed namespace. RoleTable needs no such line, as Qt registers a QHash of
// known types itself.
Q_DECLARE_METATYPE(ListOperation)

class TestObjectListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Role 256 is the item itself, and a property's role is 257 plus its position in the
    // meta-object. The reserved `index` gets no role but keeps its number: name is 258, 259 stays
    // free and value is 260. Adding or reordering properties in ListItem therefore shifts the
    // numbers used throughout this class.
    void rolesFollowPropertyOrderWithGaps_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("uid");
        QTest::addColumn<QByteArrayList>("whitelist");
        QTest::addColumn<RoleTable>("roles");
        const RoleTable all{{256, "qtObject"}, {257, "objectName"}, {258, "name"}, {260, "value"}};
        QTest::newRow("every property") << QByteArray() << QByteArray() << QByteArrayList() << all;
        RoleTable withDisplay = all;
        withDisplay.insert(0, "display");
        QTest::newRow("display property")
            << QByteArray("name") << QByteArray() << QByteArrayList() << withDisplay;
        // `name` is not on the whitelist and still gets its role 258, because the display property
        // is kept in any case. The next row shows the same for the uid property.
        QTest::newRow("whitelist with display")
            << QByteArray("name") << QByteArray() << QByteArrayList{"value"}
            << RoleTable{{0, "display"}, {256, "qtObject"}, {258, "name"}, {260, "value"}};
        QTest::newRow("whitelist with uid")
            << QByteArray() << QByteArray("name") << QByteArrayList{"value"}
            << RoleTable{{256, "qtObject"}, {258, "name"}, {260, "value"}};
        // Naming a reserved property on the whitelist does not bring it back; just the item role
        // is left.
        QTest::newRow("whitelist of a reserved name")
            << QByteArray() << QByteArray() << QByteArrayList{"index"}
            << RoleTable{{256, "qtObject"}};
    }
    void rolesFollowPropertyOrderWithGaps()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, uid);
        QFETCH(QByteArrayList, whitelist);
        QFETCH(RoleTable, roles);
        const ItemModel model(nullptr, display, uid, whitelist);
        QCOMPARE(model.roleNames(), roles);
        // The lookup by name must agree with the table, including "display", which leads back to
        // role 0.
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            QCOMPARE(model.roleForName(it.value()), it.key());
        QCOMPARE(model.roleForName("index"), -1);
    }

    // Row 1 is the item the test prepares. Role 259 is the gap left by `index` and 261 lies one
    // past the last property; both must give an invalid value, as do rows outside the list.
    void dataReadsTheRowsItem_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("display") << QByteArray("name") << 1 << 0 << QVariant("y");
        QTest::newRow("no display property") << QByteArray() << 1 << 0 << QVariant();
        QTest::newRow("objectName") << QByteArray() << 1 << 257 << QVariant("object y");
        QTest::newRow("name") << QByteArray() << 1 << 258 << QVariant("y");
        QTest::newRow("value") << QByteArray() << 1 << 260 << QVariant(7);
        QTest::newRow("reserved index") << QByteArray() << 1 << 259 << QVariant();
        QTest::newRow("past the last role") << QByteArray() << 1 << 261 << QVariant();
        QTest::newRow("row past the end") << QByteArray() << 3 << 258 << QVariant();
        QTest::newRow("negative row") << QByteArray() << -1 << 258 << QVariant();
    }
    void dataReadsTheRowsItem()
    {
        QFETCH(QByteArray, display);
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        Fixture f(3, display);
        // The fixture sets just the name, so objectName and value are given contents here that
        // differ from their defaults and from the neighbouring rows.
        f.item(1)->setObjectName("object y");
        f.item(1)->set_value(7);
        QCOMPARE(f.model.data(f.model.index(row, 0), role), expected);
    }

    void qtObjectRoleGivesTheItem()
    {
        Fixture f(2);
        const QVariant object = f.model.data(f.model.index(1, 0), 256);
        QCOMPARE(object.value<QObject *>(), f.item(1));
        QCOMPARE(f.model.get(1), f.item(1));
        QCOMPARE(f.model.getFirst(), f.item(0));
        QCOMPARE(f.model.getLast(), f.item(1));
        // The values hold plain QObject pointers, so the expected ones are built with that type;
        // without it fromValue() would store a ListItem pointer, a different type.
        QCOMPARE(f.model.toVarArray(), (QVariantList{QVariant::fromValue<QObject *>(f.item(0)),
                                                     QVariant::fromValue<QObject *>(f.item(1))}));
    }

    void getAnswersNullOutsideTheList()
    {
        Fixture f(2);
        // Rows outside the list give null from get() and also from at(), which is checked here
        // just past the end.
        QCOMPARE(f.model.get(-1), nullptr);
        QCOMPARE(f.model.get(2), nullptr);
        QCOMPARE(f.model.at(2), nullptr);
        // getFirst() and getLast() have no row to fall back on in an empty list and answer null
        // too.
        Fixture empty(0);
        QCOMPARE(empty.model.getFirst(), nullptr);
        QCOMPARE(empty.model.getLast(), nullptr);
    }

    // The model announces nothing itself: the item's notify signal does.
    void setDataWritesThroughTheProperty_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("log");
        const QStringList unchanged{"x", "y"};
        // The fixture uses `name` as its display property, so one change of it concerns role 0 and
        // role 258 alike, whichever of the two was written.
        QTest::newRow("name") << 1 << 258 << QVariant("b") << true << QStringList{"x", "b"}
                              << QStringList{"changed 1 1 [0 258]"};
        QTest::newRow("display writes the display property")
            << 0 << 0 << QVariant("a") << true << QStringList{"a", "y"}
            << QStringList{"changed 0 0 [0 258]"};
        // The item behind a row cannot be exchanged through setData(): the write is refused and
        // nothing is announced.
        QTest::newRow("qtObject") << 1 << 256 << QVariant("b") << false << unchanged
                                  << QStringList();
        QTest::newRow("reserved index")
            << 1 << 259 << QVariant(3) << false << unchanged << QStringList();
        QTest::newRow("row past the end")
            << 2 << 258 << QVariant("b") << false << unchanged << QStringList();
    }
    void setDataWritesThroughTheProperty()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(bool, written);
        QFETCH(QStringList, after);
        QFETCH(QStringList, log);
        Fixture f(2, "name");
        QCOMPARE(f.model.setData(f.model.index(row, 0), value, role), written);
        QCOMPARE(f.names(), after);
        // Exactly one line is expected for a successful write. A dataChanged sent by setData()
        // itself would appear as a second one.
        QCOMPARE(f.log->take(), log);
    }

    void propertyChangesAreReportedWithTheirRoles_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArrayList>("whitelist");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("value") << QByteArray() << QByteArrayList() << QByteArray("value")
                               << QVariant(5) << QStringList{"changed 1 1 [260]"};
        QTest::newRow("objectName") << QByteArray() << QByteArrayList() << QByteArray("objectName")
                                    << QVariant("o") << QStringList{"changed 1 1 [257]"};
        QTest::newRow("name") << QByteArray() << QByteArrayList() << QByteArray("name")
                              << QVariant("b") << QStringList{"changed 1 1 [258]"};
        QTest::newRow("display property also as role 0")
            << QByteArray("name") << QByteArrayList() << QByteArray("name") << QVariant("b")
            << QStringList{"changed 1 1 [0 258]"};
        // `index` has a notify signal but no role, so its change must pass in silence. The same
        // goes for a property left off the whitelist.
        QTest::newRow("reserved index") << QByteArray() << QByteArrayList() << QByteArray("index")
                                        << QVariant(3) << QStringList();
        QTest::newRow("outside the whitelist")
            << QByteArray() << QByteArrayList{"value"} << QByteArray("name") << QVariant("b")
            << QStringList();
    }
    void propertyChangesAreReportedWithTheirRoles()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArrayList, whitelist);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QStringList, log);
        Fixture f(2, display, {}, whitelist);
        // The values in the table differ from those the item has, so a silent row really tests the
        // model and not a write that changed nothing. The write goes to the item directly, past
        // the model.
        QVERIFY(f.item(1)->setProperty(property, value));
        QCOMPARE(f.log->take(), log);
    }

    // The two properties have roles 258 and 259 but share a signal. The model reports one role per
    // signal, the later one, so both rows expect 259 whichever property was written.
    void sharedNotifySignalReportsTheLaterRole_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("first") << QByteArray("first");
        QTest::newRow("second") << QByteArray("second");
    }
    void sharedNotifySignalReportsTheLaterRole()
    {
        QFETCH(QByteArray, property);
        QQmlObjectListModel<SharedNotifyItem> model;
        // The item has no parent, so the model takes it over and frees it.
        model.append(new SharedNotifyItem);
        QCOMPARE(model.roleForName("first"), 258);
        QCOMPARE(model.roleForName("second"), 259);
        ModelSignalLog log(&model);
        QVERIFY(model.get(0)->setProperty(property, 4));
        QCOMPARE(log.take(), QStringList{"changed 0 0 [259]"});
    }

    // A row gives the starting size, the operation, the names afterwards and the signals it must
    // send. Operations with unusable arguments expect unchanged names and an empty log.
    void operationsChangeRowsAndAnnounceInOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<ListOperation>("operation");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("log");
        const QStringList xyz{"x", "y", "z"};
        const QStringList nothing;

        // countChanged comes between the notices and already sees the new rows.
        QTest::newRow("append") << 3
                                << ListOperation([](Fixture &f) { f.model.append(f.make("a")); })
                                << QStringList{"x", "y", "z", "a"}
                                << QStringList{"aboutToInsert 3 3", "count 4 rows 4",
                                               "inserted 3 3"};
        // The cast picks the overload for a plain QObject pointer, which has to check the class of
        // the item at run time. The null and other-class rows below reach it in the same way and
        // must be ignored.
        QTest::newRow("append as an object")
            << 0 << ListOperation([](Fixture &f) {
                   f.model.append(static_cast<QObject *>(f.make("a")));
               })
            << QStringList{"a"}
            << QStringList{"aboutToInsert 0 0", "count 1 rows 1", "inserted 0 0"};
        QTest::newRow("append null") << 3 << ListOperation([](Fixture &f) {
            f.model.append(static_cast<QObject *>(nullptr));
        }) << xyz << nothing;
        QTest::newRow("append another class")
            << 3 << ListOperation([](Fixture &f) { f.model.append(new QObject(&f.owner)); }) << xyz
            << nothing;
        // For three rows an empty list would mean inserting rows 3 to 2, which is no valid range,
        // so there must be no notice at all.
        QTest::newRow("append an empty list")
            << 3 << ListOperation([](Fixture &f) { f.model.append(QList<ListItem *>()); }) << xyz
            << nothing;
        // Three items are announced as one range, 1 to 3, with a single count notice, not as three
        // insertions.
        QTest::newRow("append a list of three")
            << 1 << ListOperation([](Fixture &f) {
                   f.model.append(QList<ListItem *>{f.make("a"), f.make("b"), f.make("c")});
               })
            << QStringList{"x", "a", "b", "c"}
            << QStringList{"aboutToInsert 1 3", "count 4 rows 4", "inserted 1 3"};
        // A null inside a list is kept as a row, unlike a single null passed to append(), so that
        // the number of rows matches the announced range.
        QTest::newRow("append a list holding null")
            << 1 << ListOperation([](Fixture &f) {
                   f.model.append(QList<QPointer<ListItem>>{f.make("a"), nullptr});
               })
            << QStringList{"x", "a", "-"}
            << QStringList{"aboutToInsert 1 2", "count 3 rows 3", "inserted 1 2"};
        QTest::newRow("prepend") << 3
                                 << ListOperation([](Fixture &f) { f.model.prepend(f.make("a")); })
                                 << QStringList{"a", "x", "y", "z"}
                                 << QStringList{"aboutToInsert 0 0", "count 4 rows 4",
                                                "inserted 0 0"};
        QTest::newRow("insert in the middle")
            << 3 << ListOperation([](Fixture &f) { f.model.insert(1, f.make("a")); })
            << QStringList{"x", "a", "y", "z"}
            << QStringList{"aboutToInsert 1 1", "count 4 rows 4", "inserted 1 1"};
        // With three rows, position 4 lies beyond the end, and inserting there must leave no gap;
        // the call is dropped.
        QTest::newRow("insert past the end")
            << 3 << ListOperation([](Fixture &f) { f.model.insert(4, f.make("a")); }) << xyz
            << nothing;
        QTest::newRow("insert before the start")
            << 3 << ListOperation([](Fixture &f) { f.model.insert(-1, f.make("a")); }) << xyz
            << nothing;

        QTest::newRow("remove a row")
            << 3 << ListOperation([](Fixture &f) { f.model.remove(1); }) << QStringList{"x", "z"}
            << QStringList{"aboutToRemove 1 1", "count 2 rows 2", "removed 1 1"};
        QTest::newRow("remove an item")
            << 3 << ListOperation([](Fixture &f) { f.model.remove(f.item(2)); })
            << QStringList{"x", "y"}
            << QStringList{"aboutToRemove 2 2", "count 2 rows 2", "removed 2 2"};
        QTest::newRow("remove an item as an object")
            << 3
            << ListOperation([](Fixture &f) { f.model.remove(static_cast<QObject *>(f.item(0))); })
            << QStringList{"y", "z"}
            << QStringList{"aboutToRemove 0 0", "count 2 rows 2", "removed 0 0"};
        QTest::newRow("remove past the end")
            << 3 << ListOperation([](Fixture &f) { f.model.remove(3); }) << xyz << nothing;
        QTest::newRow("remove before the start")
            << 3 << ListOperation([](Fixture &f) { f.model.remove(-1); }) << xyz << nothing;
        QTest::newRow("remove null") << 3 << ListOperation([](Fixture &f) {
            f.model.remove(static_cast<QObject *>(nullptr));
        }) << xyz << nothing;
        // The item is of the right class but was not added, so the search for its row finds
        // nothing and no row is removed.
        QTest::newRow("remove an item not in the list")
            << 3 << ListOperation([](Fixture &f) { f.model.remove(f.make("a")); }) << xyz
            << nothing;
        QTest::newRow("remove another class")
            << 3 << ListOperation([](Fixture &f) { f.model.remove(new QObject(&f.owner)); }) << xyz
            << nothing;

        // The notice names the row before which the item lands, counted before the move. Going
        // from 0 to 2 puts it behind the old row 2, hence "to 3"; going up from 2 to 0 needs no
        // such correction. The number of rows stays the same, so there is no count line.
        QTest::newRow("move down")
            << 3 << ListOperation([](Fixture &f) { f.model.move(0, 2); })
            << QStringList{"y", "z", "x"} << QStringList{"aboutToMove 0 0 to 3", "moved 0 0 to 3"};
        QTest::newRow("move up") << 3 << ListOperation([](Fixture &f) { f.model.move(2, 0); })
                                 << QStringList{"z", "x", "y"}
                                 << QStringList{"aboutToMove 2 2 to 0", "moved 2 2 to 0"};
        // Qt does not accept a move onto the same place as a valid row move, so it has to be left
        // out before any signal is sent.
        QTest::newRow("move to itself")
            << 3 << ListOperation([](Fixture &f) { f.model.move(1, 1); }) << xyz << nothing;
        QTest::newRow("move past the end")
            << 3 << ListOperation([](Fixture &f) { f.model.move(0, 3); }) << xyz << nothing;
        QTest::newRow("move from before the start")
            << 3 << ListOperation([](Fixture &f) { f.model.move(-1, 0); }) << xyz << nothing;

        // Clearing is announced as the removal of rows 0 to 2, not as a model reset, so views can
        // treat it like any other removal. An empty list has no such range and stays silent.
        QTest::newRow("clear") << 3 << ListOperation([](Fixture &f) { f.model.clear(); })
                               << QStringList()
                               << QStringList{"aboutToRemove 0 2", "count 0 rows 0", "removed 0 2"};
        QTest::newRow("clear empty")
            << 0 << ListOperation([](Fixture &f) { f.model.clear(); }) << QStringList() << nothing;
    }
    void operationsChangeRowsAndAnnounceInOrder()
    {
        QFETCH(int, rows);
        QFETCH(ListOperation, operation);
        QFETCH(QStringList, after);
        QFETCH(QStringList, log);
        Fixture f(rows);
        operation(f);
        // names() reads the items through at(), while count(), size() and isEmpty() are asked
        // separately, so a counter that went out of step with the rows is noticed.
        QCOMPARE(f.names(), after);
        QCOMPARE(f.model.count(), after.size());
        QCOMPARE(f.model.size(), after.size());
        QCOMPARE(f.model.isEmpty(), after.isEmpty());
        QCOMPARE(f.log->take(), log);
    }

    // Removal defers deletion, since the caller may still hold the item.
    void onlyAdoptedItemsAreDeletedOnRemoval_data()
    {
        QTest::addColumn<bool>("hasParent");
        QTest::addColumn<bool>("viaClear");
        QTest::newRow("parentless, removed") << false << false;
        QTest::newRow("parentless, cleared") << false << true;
        QTest::newRow("with a parent, removed") << true << false;
        QTest::newRow("with a parent, cleared") << true << true;
    }
    void onlyAdoptedItemsAreDeletedOnRemoval()
    {
        QFETCH(bool, hasParent);
        QFETCH(bool, viaClear);
        QObject owner;
        ItemModel model;
        // QPointer becomes null when its object is destroyed, which lets the test ask afterwards
        // whether the item still exists.
        QPointer<ListItem> item = new ListItem("a", hasParent ? &owner : nullptr);
        model.append(item.data());
        // Appending a parentless item makes the model its parent; an item that has a parent keeps
        // it. This is what decides about deletion below.
        QCOMPARE(item->parent(), hasParent ? &owner : static_cast<QObject *>(&model));

        if (viaClear)
            model.clear();
        else
            model.remove(item.data());
        // Right after removal the item must still exist in both cases. An adopted one goes once
        // the deferred deletion is carried out.
        QVERIFY(item);
        processDeferredDeletes();
        QCOMPARE(item.isNull(), !hasParent);
    }

    void itemsLeavingTheListAreNoLongerWatched()
    {
        // The uid property is set so that the lookup by string can be checked together with the
        // signals. The item belongs to the fixture and outlives clear().
        Fixture f(2, {}, "name");
        ListItem *x = f.item(0);
        f.model.clear();
        QVERIFY(!f.model.get(QStringLiteral("x")));
        // Throws away the lines written by clear(), so that the log shows just what the changes
        // below cause.
        f.log->take();
        x->set_value(5);
        x->set_name("renamed");
        QVERIFY(f.log->take().isEmpty());
        // A rename after removal must not enter the item into the lookup again, or the model would
        // hand out an item it no longer lists.
        QVERIFY(!f.model.get(QStringLiteral("renamed")));
    }

    void signalOfNoPropertyIsIgnored()
    {
        Fixture f(2, {}, "name");
        // The model is connected to this signal as well but finds no property for it. Its argument
        // has nothing to do with a row or role and must not be taken for one.
        emit f.item(1)->poked(3);
        QVERIFY(f.log->take().isEmpty());
        QCOMPARE(f.model.get(QStringLiteral("y")), f.item(1));
    }

    void destroyedItemLeavesANullRow()
    {
        Fixture f(3);
        // With three living items a search for null finds nothing; this is the reference for the
        // same question after the deletion.
        QCOMPARE(f.model.indexOf(nullptr), -1);
        QVERIFY(!f.model.contains(nullptr));
        // Deleted directly, behind the model's back. The row stays and turns null: count and row
        // numbers hold, data for it is invalid, and no signal is sent. Users of the model
        // therefore have to expect null from get() for a valid row.
        delete f.item(1);

        QCOMPARE(f.model.count(), 3);
        QCOMPARE(f.model.rowCount(), 3);
        QCOMPARE(f.model.get(1), nullptr);
        QCOMPARE(f.model.data(f.model.index(1, 0), 256), QVariant());
        QCOMPARE(f.model.data(f.model.index(1, 0), 258), QVariant());
        QCOMPARE(f.model.toVarArray().at(1).value<QObject *>(), nullptr);
        // A null row can now be found by searching for null, which gives a caller a way to locate
        // and remove it.
        QCOMPARE(f.model.indexOf(nullptr), 1);
        QVERIFY(f.model.contains(nullptr));
        QVERIFY(f.log->take().isEmpty());

        // Removal by row has to work without an item, since there is nothing left to disconnect or
        // delete.
        f.model.remove(1);
        QCOMPARE(f.names(), (QStringList{"x", "z"}));
        QCOMPARE(f.model.indexOf(nullptr), -1);
    }

    void indexOfFindsTheFirstRow()
    {
        Fixture f(3);
        QCOMPARE(f.model.indexOf(f.item(2)), 2);
        QVERIFY(f.model.contains(f.item(2)));
        QCOMPARE(f.model.indexOf(f.make("a")), -1);
        ListItem *x = f.item(0);
        // x now stands in rows 0 and 3, and the search answers with the lower one.
        f.model.append(x);
        QCOMPARE(f.model.indexOf(x), 0);
    }

    void uidIndexFollowsTheUidProperty()
    {
        Fixture f(2, {}, "name");
        ListItem *x = f.item(0);
        QCOMPARE(f.model.get(QStringLiteral("x")), x);
        QCOMPARE(f.model.get(QStringLiteral("nobody")), nullptr);

        // The lookup must follow the notify signal of the uid property: the new name finds the
        // item and the old one no longer does.
        x->set_name("renamed");
        QCOMPARE(f.model.get(QStringLiteral("renamed")), x);
        QCOMPARE(f.model.get(QStringLiteral("x")), nullptr);

        // An empty uid is not indexed, so asking for an empty string gives null and not the item
        // that has just lost its name.
        x->set_name(QString());
        QCOMPARE(f.model.get(QStringLiteral("renamed")), nullptr);
        QCOMPARE(f.model.get(QString()), nullptr);
    }

    void sharedUidGoesToTheLastIndexed()
    {
        Fixture f(2, {}, "name");
        ListItem *y = f.item(1);
        ListItem *second = f.make("y");
        // Two items now carry the uid "y". The lookup holds one item per uid, and the one entered
        // last wins.
        f.model.append(second);
        QCOMPARE(f.model.get(QStringLiteral("y")), second);

        // Re-indexing by a change makes the first one the holder again.
        y->set_name("other");
        // Changing the name away and back enters the first item anew, and with that it takes the
        // uid over from `second`.
        y->set_name("y");
        QCOMPARE(f.model.get(QStringLiteral("y")), y);

        // Deleting the present holder drops the entry. `second` still has the name "y" but is not
        // searched for, so the lookup gives null until something enters it again.
        delete y;
        QCOMPARE(f.model.get(QStringLiteral("y")), nullptr);
    }

    // Removing either row of an item listed twice cuts the item off the model entirely.
    void itemListedTwice_data()
    {
        QTest::addColumn<bool>("adopted");
        QTest::newRow("adopted") << true;
        QTest::newRow("owned elsewhere") << false;
    }
    void itemListedTwice()
    {
        QFETCH(bool, adopted);
        QObject owner;
        ItemModel model;
        QPointer<ListItem> item = new ListItem("a", adopted ? nullptr : &owner);
        // The second append adds a row for the same object, so both rows share one item and one
        // parent.
        model.append(item.data());
        model.append(item.data());
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.get(1), item.data());

        ModelSignalLog log(&model);
        item->set_value(1);
        // A change is reported for the first of the two rows only, because the row is found by
        // searching for the item.
        QCOMPARE(log.take(), QStringList{"changed 0 0 [260]"});

        model.remove(0);
        processDeferredDeletes();
        QCOMPARE(model.count(), 1);
        // An adopted item is deleted although a row for it remains; that row then reads as null.
        // An item owned elsewhere lives on in the remaining row. Comparing get(0) with the
        // QPointer covers both outcomes.
        QCOMPARE(item.isNull(), adopted);
        QCOMPARE(model.get(0), item.data());
        if (item)
            item->set_value(2);
        // The change to 2 is not in the log, since the item was disconnected on removal even
        // though it is still listed. There is no count line because this log is set up without the
        // fixture, which is what connects countChanged.
        QCOMPARE(log.take(), (QStringList{"aboutToRemove 0 0", "removed 0 0"}));
    }

    void destroyingTheModelDeletesOnlyAdoptedItems()
    {
        QObject owner;
        auto model = std::make_unique<ItemModel>();
        QPointer<ListItem> adopted = new ListItem("a");
        QPointer<ListItem> foreign = new ListItem("b", &owner);
        model->append(QList<ListItem *>{adopted.data(), foreign.data()});
        ModelSignalLog log(model.get());
        // Destroying the model deletes its adopted children at once, so no deferred events have to
        // be processed. The log outlives the model; its connections end with the sender.
        model.reset();
        QVERIFY(adopted.isNull());
        QVERIFY(foreign);
        // The foreign item survives, and a change to it must not reach the destroyed model.
        foreign->set_value(3);
        QVERIFY(log.take().isEmpty());
    }

    // Every operation keeps the item-model contract, and a proxy on top mirrors the list.
    void operationsKeepTheItemModelContract()
    {
        Fixture fixture(0, "name", "name");
        // The tester checks the model around its signals and reports a broken rule as a test
        // failure. A second one watches the proxy, which relies on the notices to keep its own row
        // mapping and so suffers from a wrong one.
        QAbstractItemModelTester tester(&fixture.model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&fixture.model);
        QAbstractItemModelTester proxyTester(
            &proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

        // The order matters, since rows are addressed by position. The names run: a b; c a b; c d
        // a b; c d e b; f d e b; after the moves d e b f and d f e b; then e is deleted and leaves
        // a null row, which remove(2) takes out, giving d f b; then f b; empty; and g.
        const QList<ListOperation> operations{
            [](Fixture &f) {
                f.model.append(QList<ListItem *>{f.make("a"), f.make("b")});
            },
            [](Fixture &f) { f.model.prepend(f.make("c")); },
            [](Fixture &f) { f.model.insert(1, f.make("d")); },
            [](Fixture &f) { f.item(2)->set_name("e"); },
            [](Fixture &f) { f.model.setData(f.model.index(0, 0), "f", 0); },
            [](Fixture &f) { f.model.move(0, 3); },
            [](Fixture &f) { f.model.move(3, 1); },
            [](Fixture &f) { delete f.item(2); },
            [](Fixture &f) { f.model.remove(2); },
            [](Fixture &f) { f.model.remove(f.item(0)); },
            [](Fixture &f) { f.model.clear(); },
            [](Fixture &f) { f.model.append(f.make("g")); },
        };
        for (const ListOperation &operation : operations) {
            operation(fixture);
            // A failure reported by a tester does not leave this function. Stopping here keeps the
            // report at the operation that caused it.
            if (QTest::currentTestFailed())
                return;
            QStringList mirrored;
            for (int row = 0; row < proxy.rowCount(); ++row)
                mirrored << proxy.index(row, 0).data(Qt::DisplayRole).toString();
            QStringList names = fixture.names();
            // A null row has no display value and reads as an empty string through the proxy, so
            // the "-" that names() writes for it is blanked. Item names in this test must
            // therefore not contain a dash.
            names.replaceInStrings(QStringLiteral("-"), QString());
            QCOMPARE(mirrored, names);
        }
    }
};

// Creates an application object without a GUI. It is needed for the posted deletion events that
// some of the tests deliver.
QTEST_GUILESS_MAIN(TestObjectListModel)
#include "tst_objectlistmodel.moc"
