/*
 * Runs operations on a list model of QVariants and compares both the resulting rows and the exact
 * sequence of its signals. The tests with several cases are table driven: a slot ending in _data
 * fills the rows, and the slot of the same name fetches them one at a time. The largest table
 * pairs a starting list with a callable, the list expected afterwards and the expected log lines.
 * The log is attached only after the starting rows are in, so it holds just what the operation
 * announces. The last test runs a chain of operations on one model under Qt's model testers and
 * compares a proxy's rows with the list after each step.
 */
#include "models/qqmlvariantlistmodel.h"
#include "modelsignallog.h"

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>
#include <QTest>

#include <functional>
#include <memory>

using VariantListOperation = std::function<void(QQmlVariantListModel &)>;
// A test table stores its cells as metatypes, so the callable needs this declaration before it can
// be a column and be fetched by QFETCH.
Q_DECLARE_METATYPE(VariantListOperation)

namespace {

// Wraps each text in its own QVariant and keeps the order, so the tables can be written as plain
// string lists.
QVariantList values(const QStringList &texts)
{
    QVariantList list;
    for (const QString &text : texts)
        list << text;
    return list;
}

// Fills the model without announcing anything to the log attached afterwards.
std::unique_ptr<QQmlVariantListModel> modelWith(const QVariantList &rows)
{
    // The starting rows go in through appendList, itself one of the tested operations, so the
    // other tests lean on it. An empty list leaves the model empty, which the rows that start from
    // nothing need.
    auto model = std::make_unique<QQmlVariantListModel>();
    model->appendList(rows);
    return model;
}

// Logs the count that the signal carries next to the rowCount read at that same moment. "count 3
// rows 3" therefore proves that the rows had already changed when countChanged went out.
void logCount(QQmlVariantListModel &model, ModelSignalLog &log)
{
    // The log is the context object, so the connection ends with the log or with the model,
    // whichever goes first, and the captured references are not used after that.
    QObject::connect(&model, &QQmlVariantListModel::countChanged, &log,
                     [&model, &log](int count) { log.addCount(count, model.rowCount()); });
}

} // namespace

class TestVariantListModel : public QObject
{
    Q_OBJECT

public:
    // The gap is what makes fromEnum's test sharp: Error follows Warning as 6, so a list built
    // from key positions (0, 1, 2) instead of key values would not match.
    enum class Level { Info, Warning = 5, Error };
    // Registers the enum with the meta-object; QMetaEnum::fromType does not compile without it.
    Q_ENUM(Level)

private Q_SLOTS:
    void hasOneRoleQtVariant()
    {
        QQmlVariantListModel model;
        // 256 is Qt::UserRole. The whole hash is compared, so an additional role fails the test as
        // much as a missing or renamed one.
        const QHash<int, QByteArray> expected{{256, "qtVariant"}};
        QCOMPARE(model.roleNames(), expected);
    }

    void dataAnswersOnlyTheVariantRoleOfExistingRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("qtVariant") << 1 << 256 << QVariant("y");
        QTest::newRow("display role") << 1 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("edit role") << 1 << int(Qt::EditRole) << QVariant();
        QTest::newRow("next user role") << 1 << 257 << QVariant();
        // The model holds rows 0 and 1, so 2 is the first row past the end. QVariant() stands for
        // an invalid variant, not for an empty text.
        QTest::newRow("row past the end") << 2 << 256 << QVariant();
        QTest::newRow("negative row") << -1 << 256 << QVariant();
    }
    void dataAnswersOnlyTheVariantRoleOfExistingRows()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        const auto model = modelWith(values({"x", "y"}));
        QCOMPARE(model->data(model->index(row, 0), role), expected);
    }

    void rowsHaveNoChildren()
    {
        const auto model = modelWith(values({"x", "y"}));
        QCOMPARE(model->rowCount(), 2);
        // An entry of a flat list has no children. A rowCount that ignored its parent would answer
        // 2 here, and a tree view would find the same rows again under each row.
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    }

    void operationsChangeRowsAndAnnounceInOrder_data()
    {
        // The numbers in the log are the first and the last row, both included: "1 3" is three
        // rows starting at row 1.
        QTest::addColumn<QVariantList>("before");
        QTest::addColumn<VariantListOperation>("operation");
        QTest::addColumn<QVariantList>("after");
        QTest::addColumn<QStringList>("log");

        // The lambdas copy these by [=], because they run after this function has returned.
        const QVariant a("a"), b("b"), c("c");
        // A refused or empty operation must be silent altogether, without even a countChanged.
        const QStringList nothing;
        // countChanged comes between the notices and already sees the new rows.
        QTest::newRow("append to empty")
            << QVariantList() << VariantListOperation([=](auto &m) { m.append(a); })
            << values({"a"}) << QStringList{"aboutToInsert 0 0", "count 1 rows 1", "inserted 0 0"};
        QTest::newRow("prepend") << values({"x"})
                                 << VariantListOperation([=](auto &m) { m.prepend(a); })
                                 << values({"a", "x"})
                                 << QStringList{"aboutToInsert 0 0", "count 2 rows 2",
                                                "inserted 0 0"};
        QTest::newRow("insert in the middle")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) { m.insert(1, a); })
            << values({"x", "a", "y"})
            << QStringList{"aboutToInsert 1 1", "count 3 rows 3", "inserted 1 1"};
        // An index equal to the count is still valid and appends; the next case, one further, is
        // refused.
        QTest::newRow("insert at the end")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) { m.insert(2, a); })
            << values({"x", "y", "a"})
            << QStringList{"aboutToInsert 2 2", "count 3 rows 3", "inserted 2 2"};
        QTest::newRow("insert past the end")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) { m.insert(3, a); })
            << values({"x", "y"}) << nothing;
        QTest::newRow("insert before the start")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) { m.insert(-1, a); })
            << values({"x", "y"}) << nothing;

        const QVariantList abc{a, b, c};
        QTest::newRow("appendList")
            << values({"x"}) << VariantListOperation([=](auto &m) { m.appendList(abc); })
            << values({"x", "a", "b", "c"})
            << QStringList{"aboutToInsert 1 3", "count 4 rows 4", "inserted 1 3"};
        // An empty list has no last row to announce: appending after row 0 would give the range 1
        // to 0, which beginInsertRows does not accept.
        QTest::newRow("appendList empty")
            << values({"x"}) << VariantListOperation([=](auto &m) { m.appendList({}); })
            << values({"x"}) << nothing;
        QTest::newRow("insertList at 0")
            << values({"x"}) << VariantListOperation([=](auto &m) { m.insertList(0, abc); })
            << values({"a", "b", "c", "x"})
            << QStringList{"aboutToInsert 0 2", "count 4 rows 4", "inserted 0 2"};
        QTest::newRow("insertList in the middle")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) {
                   m.insertList(1, {a, b});
               })
            << values({"x", "a", "b", "y"})
            << QStringList{"aboutToInsert 1 2", "count 4 rows 4", "inserted 1 2"};
        QTest::newRow("insertList empty")
            << values({"x"}) << VariantListOperation([=](auto &m) { m.insertList(0, {}); })
            << values({"x"}) << nothing;
        QTest::newRow("insertList past the end")
            << values({"x"}) << VariantListOperation([=](auto &m) { m.insertList(2, abc); })
            << values({"x"}) << nothing;
        QTest::newRow("insertList before the start")
            << values({"x"}) << VariantListOperation([=](auto &m) { m.insertList(-1, abc); })
            << values({"x"}) << nothing;
        // The result is the same as prepending a, then b, then c, each in front of the one before,
        // yet views are told of a single insertion of rows 0 to 2.
        QTest::newRow("prependList reverses in front")
            << values({"x"}) << VariantListOperation([=](auto &m) { m.prependList(abc); })
            << values({"c", "b", "a", "x"})
            << QStringList{"aboutToInsert 0 2", "count 4 rows 4", "inserted 0 2"};
        QTest::newRow("prependList empty")
            << values({"x"}) << VariantListOperation([=](auto &m) { m.prependList({}); })
            << values({"x"}) << nothing;

        // The number of rows stays, so no count line is expected, and the change names role 256
        // alone.
        QTest::newRow("replace") << values({"x", "y"})
                                 << VariantListOperation([=](auto &m) { m.replace(1, a); })
                                 << values({"x", "a"}) << QStringList{"changed 1 1 [256]"};
        QTest::newRow("replace past the end")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) { m.replace(2, a); })
            << values({"x", "y"}) << nothing;
        QTest::newRow("replace before the start")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) { m.replace(-1, a); })
            << values({"x", "y"}) << nothing;

        QTest::newRow("remove") << values({"x", "y"}) << VariantListOperation([=](auto &m) {
            m.remove(0);
        }) << values({"y"}) << QStringList{"aboutToRemove 0 0", "count 1 rows 1", "removed 0 0"};
        QTest::newRow("remove past the end")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) { m.remove(2); })
            << values({"x", "y"}) << nothing;
        QTest::newRow("remove before the start")
            << values({"x", "y"}) << VariantListOperation([=](auto &m) { m.remove(-1); })
            << values({"x", "y"}) << nothing;

        // A move keeps the count and is told to views as a move of one row.
        QTest::newRow("move down")
            << abc << VariantListOperation([=](auto &m) { m.move(0, 2); })
            << values({"b", "c", "a"}) << QStringList{"aboutToMove 0 0 to 3", "moved 0 0 to 3"};
        // The logged target is the row in front of which the moved one lands, counted before the
        // move, as beginMoveRows takes it. Moving 2 up to 0 gives 0, while moving 0 down to 2
        // gives 3, since the moving row still counts.
        QTest::newRow("move up") << abc << VariantListOperation([=](auto &m) { m.move(2, 0); })
                                 << values({"c", "a", "b"})
                                 << QStringList{"aboutToMove 2 2 to 0", "moved 2 2 to 0"};
        // beginMoveRows refuses to move a row onto its own place, so this has to be caught before
        // anything is announced.
        QTest::newRow("move to itself")
            << abc << VariantListOperation([=](auto &m) { m.move(1, 1); }) << abc << nothing;
        // With three rows, 3 is out of range here, unlike for insert, where the count itself is a
        // valid index.
        QTest::newRow("move past the end")
            << abc << VariantListOperation([=](auto &m) { m.move(0, 3); }) << abc << nothing;
        QTest::newRow("move from before the start")
            << abc << VariantListOperation([=](auto &m) { m.move(-1, 1); }) << abc << nothing;

        // Told as one removal of the whole range rather than as a model reset.
        QTest::newRow("clear") << values({"x", "y"}) << VariantListOperation([=](auto &m) {
            m.clear();
        }) << QVariantList() << QStringList{"aboutToRemove 0 1", "count 0 rows 0", "removed 0 1"};
        QTest::newRow("clear empty")
            << QVariantList() << VariantListOperation([=](auto &m) { m.clear(); }) << QVariantList()
            << nothing;
    }
    void operationsChangeRowsAndAnnounceInOrder()
    {
        QFETCH(QVariantList, before);
        QFETCH(VariantListOperation, operation);
        QFETCH(QVariantList, after);
        QFETCH(QStringList, log);

        const auto model = modelWith(before);
        ModelSignalLog signalLog(model.get());
        // Writes into the same log as the row notices, which is what shows the count line lying
        // between them.
        logCount(*model, signalLog);
        operation(*model);

        QCOMPARE(model->list(), after);
        // Checked beside list(), so that a count or an empty flag kept apart from the rows could
        // not drift unnoticed.
        QCOMPARE(model->count(), after.size());
        QCOMPARE(model->isEmpty(), after.isEmpty());
        // Compared as a whole list, so a missing, additional or swapped notice fails.
        QCOMPARE(signalLog.take(), log);
    }

    void setDataStoresOnlyTheVariantRole_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QVariantList>("after");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("qtVariant")
            << 1 << 256 << true << values({"x", "a"}) << QStringList{"changed 1 1 [256]"};
        QTest::newRow("display role")
            << 1 << int(Qt::DisplayRole) << false << values({"x", "y"}) << QStringList();
        // The edit role is the one setData takes when the caller names none, and it is refused
        // too.
        QTest::newRow("edit role")
            << 1 << int(Qt::EditRole) << false << values({"x", "y"}) << QStringList();
        QTest::newRow("row past the end")
            << 2 << 256 << false << values({"x", "y"}) << QStringList();
    }
    void setDataStoresOnlyTheVariantRole()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(bool, stored);
        QFETCH(QVariantList, after);
        QFETCH(QStringList, log);
        const auto model = modelWith(values({"x", "y"}));
        ModelSignalLog signalLog(model.get());
        // The return value has to agree with what happened: true goes with the changed row and its
        // notice, false with untouched rows and an empty log.
        QCOMPARE(model->setData(model->index(row, 0), QVariant("a"), role), stored);
        QCOMPARE(model->list(), after);
        QCOMPARE(signalLog.take(), log);
    }

    void getAnswersInvalidOutsideTheList_data()
    {
        QTest::addColumn<int>("idx");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("first") << 0 << QVariant("x");
        QTest::newRow("last") << 1 << QVariant("y");
        QTest::newRow("past the end") << 2 << QVariant();
        QTest::newRow("negative") << -1 << QVariant();
    }
    void getAnswersInvalidOutsideTheList()
    {
        QFETCH(int, idx);
        QFETCH(QVariant, expected);
        QCOMPARE(modelWith(values({"x", "y"}))->get(idx), expected);
    }

    void fromEnumListsKeysAndValuesInOrder()
    {
        QObject owner;
        // The owner is the model's parent and deletes it, so the raw pointer needs no clean-up
        // here.
        QQmlVariantListModel *model =
            QQmlVariantListModel::fromEnum(QMetaEnum::fromType<Level>(), &owner);
        QCOMPARE(model->parent(), &owner);
        QCOMPARE(model->count(), 3);
        const QVariantMap info{{"key", "Info"}, {"value", 0}};
        const QVariantMap warning{{"key", "Warning"}, {"value", 5}};
        const QVariantMap error{{"key", "Error"}, {"value", 6}};
        // The additional parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(model->list(), (QVariantList{info, warning, error}));
        QCOMPARE(model->get(1).toMap().value("key").toString(), QString("Warning"));
        QCOMPARE(model->get(1).toMap().value("value").toInt(), 5);
    }

    void fromEnumOfNoEnumIsEmpty()
    {
        QObject owner;
        // A default-made QMetaEnum describes no enum and has no keys, so there is nothing to list.
        QQmlVariantListModel *model = QQmlVariantListModel::fromEnum(QMetaEnum(), &owner);
        QVERIFY(model->isEmpty());
        QCOMPARE(model->rowCount(), 0);
    }

    void destructionRemovesTheRowsFromViews()
    {
        auto model = modelWith(values({"x", "y"}));
        ModelSignalLog signalLog(model.get());
        // The log outlives the model and is read after it is gone. No count line is expected,
        // since logCount was not connected.
        model.reset();
        QCOMPARE(signalLog.take(), (QStringList{"aboutToRemove 0 1", "removed 0 1"}));
    }

    // Every operation keeps the item-model contract, and a proxy on top mirrors the list.
    void operationsKeepTheItemModelContract()
    {
        QQmlVariantListModel model;
        // The tester checks the model again on its signals; in this mode a broken rule becomes an
        // ordinary test failure instead of ending the process.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // With no filter and no sorting set, the proxy keeps the source's order. It learns of
        // changes through signals, so a wrong notice leaves its rows out of step with the list.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester proxyTester(
            &proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

        // Each operation works on the result of the one before, so the indexes depend on the
        // order: changing one step can push a later index out of range and turn that step into a
        // silent no-op.
        const QList<VariantListOperation> operations{
            [](auto &m) {
                m.appendList({1, 2, 3});
            },
            [](auto &m) { m.prepend(0); },
            [](auto &m) { m.insert(2, 10); },
            [](auto &m) {
                // The rows were 0 1 10 2 3 and become 21 20 0 1 10 2 3.
                m.prependList({20, 21});
            },
            [](auto &m) {
                // This makes ten rows, 21 20 0 30 31 32 1 10 2 3, enough for the indexes up to 7
                // used below.
                m.insertList(3, {30, 31, 32});
            },
            [](auto &m) { m.replace(4, 40); },
            [](auto &m) { m.setData(m.index(5, 0), 50, QQmlVariantListModel::variantRole); },
            [](auto &m) { m.move(0, 6); },
            [](auto &m) { m.move(7, 1); },
            [](auto &m) { m.move(3, 4); },
            [](auto &m) { m.remove(2); },
            [](auto &m) { m.remove(m.count() - 1); },
            [](auto &m) { m.clear(); },
            [](auto &m) { m.append(60); },
        };
        for (const VariantListOperation &operation : operations) {
            operation(model);
            // A failure found by a tester is recorded without leaving this function; stopping here
            // keeps it tied to the operation that caused it.
            if (QTest::currentTestFailed())
                return;
            QVariantList mirrored;
            for (int row = 0; row < proxy.rowCount(); ++row)
                mirrored << proxy.index(row, 0).data(QQmlVariantListModel::variantRole);
            QCOMPARE(mirrored, model.list());
        }
    }
};

// Item models and their proxy need no windows, so a QCoreApplication is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestVariantListModel)
#include "tst_variantlistmodel.moc"
