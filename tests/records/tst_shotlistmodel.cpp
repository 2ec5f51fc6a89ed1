/*
 * Checks how a ShotListModel turns the shots of a session into typed rows and keeps them current.
 * A test fills a session through addShots, hands it to the model and compares row types, the
 * record behind each row and the signals sent. Setters and set_session take effect at once, while
 * shots added later reach the rows on a following pass of the event loop, so those tests run the
 * loop before they compare. The same rows are also read through the item model, where a change has
 * to arrive as a narrow remove and insert.
 */
#include "recordbuilder.h"

#include "records/serie.h"
#include "records/serielistitem.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/shotlistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace recordbuilder;

using Row = SerieListItem::RowType;
Q_DECLARE_METATYPE(QVector<int>)

// What a session goes through after its first rows are shown.
enum class Change : int {
    ShotInLastSerie,
    ShotInNewSerie,
    HideSerieTargets,
    ShowSerieTargets,
    OtherSession,
    EmptySession
};
// Lets addColumn and QFETCH carry a Change inside a QVariant, so a data row can name the action
// its test performs.
Q_DECLARE_METATYPE(Change)

namespace {

// The rows of the item model, in order, as a view reads them; each also as a script gets it.
QList<SerieListItem *> modelRows(const QAbstractItemModel *model)
{
    // An empty list stands for a mismatch between the two ways of reading; the caller's comparison
    // with rows() then fails, provided the model has rows.
    QList<SerieListItem *> rows;
    const int role = model->roleNames().key("modelData");
    for (int i = 0; i < model->rowCount(); ++i) {
        auto *row = qobject_cast<SerieListItem *>(model->index(i, 0).data(role).value<QObject *>());
        SerieListItem *got = nullptr;
        // invokeMethod wants a non-const object, hence the cast. If the call fails, got stays
        // null, which differs from a real row and so leads to the empty list.
        QMetaObject::invokeMethod(const_cast<QAbstractItemModel *>(model), "get",
                                  Q_RETURN_ARG(SerieListItem *, got), Q_ARG(int, i));
        if (got != row)
            return {};
        rows.append(row);
    }
    return rows;
}

// A first..last span of rows as the model told it; {-1, -1} when it told none.
QPair<int, int> span(const QSignalSpy &spy)
{
    if (spy.isEmpty())
        return {-1, -1};
    // rowsRemoved and rowsInserted both carry parent, first and last, so the span is in arguments
    // 1 and 2. Later emissions are ignored here; the caller checks their number itself.
    return {spy.at(0).at(1).toInt(), spy.at(0).at(2).toInt()};
}

QVector<int> rowTypes(const ShotListModel &model)
{
    QVector<int> types;
    for (const SerieListItem *row : model.rows())
        types.append(int(row->rowType()));
    return types;
}

// Shots per serie: {2, 1} is two shots in serie 0 and one in serie 1.
void addShots(Session *session, const QVector<int> &perSerie)
{
    // Times restart at 1000 with each call: {2, 1} gives 1000 and 6000 in serie 0 and 11000 in
    // serie 1. A zero entry adds no shot but still moves the index on, so {0, 1} adds one shot in
    // serie 1.
    qint64 timer = 1000;
    for (int serie = 0; serie < perSerie.size(); ++serie) {
        for (int i = 0; i < perSerie.at(serie); ++i) {
            shotAt(session, timer, QPointF(i, serie), ushort(serie));
            timer += 5000;
        }
    }
}

} // namespace

class TestShotListModel : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void emptySession();
    void showSeries();
    void calibrationSerie();
    void burstOfShotsRebuildsOnce();
    void earlierRowsAreFreed();
    void rowModelChangesOnlyWhatChanged_data();
    void rowModelChangesOnlyWhatChanged();
    void rowOfShot();
    void sessionDestroyed();
    void shotsWithoutSerie();
    void objectsListProperty();
};

void TestShotListModel::rows_data()
{
    QTest::addColumn<QVector<int>>("perSerie");
    QTest::addColumn<bool>("showSeries");
    QTest::addColumn<QVector<int>>("types");

    // A serie puts four rows around its shots and the session adds one at the end: 4 + 1 + 1 = 6
    // here, and 2 * 4 + 3 + 1 = 12 for {2, 1}.
    QTest::newRow("one shot") << QVector<int>{1} << true
                              << QVector<int>{Row::SerieTitleRow,      Row::SerieTargetRow,
                                              Row::ShotDescriptionRow, Row::ShotRow,
                                              Row::SerieSummaryRow,    Row::SessionSummaryRow};
    QTest::newRow("two series")
        << QVector<int>{2, 1} << true
        << QVector<int>{Row::SerieTitleRow, Row::SerieTargetRow,  Row::ShotDescriptionRow,
                        Row::ShotRow,       Row::ShotRow,         Row::SerieSummaryRow,
                        Row::SerieTitleRow, Row::SerieTargetRow,  Row::ShotDescriptionRow,
                        Row::ShotRow,       Row::SerieSummaryRow, Row::SessionSummaryRow};
    const QVector<int> withoutTargets{Row::SerieTitleRow,
                                      Row::ShotDescriptionRow,
                                      Row::ShotRow,
                                      Row::ShotRow,
                                      Row::SerieSummaryRow,
                                      Row::SerieTitleRow,
                                      Row::ShotDescriptionRow,
                                      Row::ShotRow,
                                      Row::SerieSummaryRow,
                                      Row::SessionSummaryRow};
    QTest::newRow("two series without targets") << QVector<int>{2, 1} << false << withoutTargets;
}

void TestShotListModel::rows()
{
    QFETCH(QVector<int>, perSerie);
    QFETCH(bool, showSeries);
    QFETCH(QVector<int>, types);

    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), perSerie);
    ShotListModel model;
    model.setShowSeries(showSeries);
    model.set_session(session.get());
    QCOMPARE(rowTypes(model), types);
    QCOMPARE(model.count(), types.size());

    // Each row shows its record: series rows the serie, shot rows the shot, the last the session.
    int shot = 0;
    for (const SerieListItem *row : model.rows()) {
        // The model is the QObject parent of its rows, so they die with it and nobody else may
        // delete them.
        QCOMPARE(row->parent(), &model);
        switch (row->rowType()) {
        case Row::ShotRow:
            // Shot rows have to follow the order of the session's shot list, so a running index
            // tells which shot is due.
            QCOMPARE(row->object(), session->shotList()->at(shot++));
            break;
        case Row::SessionSummaryRow:
            QCOMPARE(row->object(), session.get());
            break;
        default:
            QVERIFY(qobject_cast<Serie *>(row->object()));
        }
    }
    QCOMPARE(shot, session->shotList()->count());
}

void TestShotListModel::emptySession()
{
    std::unique_ptr<Session> session(rawSession(100));
    ShotListModel model;
    QSignalSpy objectsChanged(&model, &ShotListModel::objectsChanged);
    model.set_session(session.get());
    // Without shots there is no session summary row either. objectsChanged still fires for the new
    // session, although the list was empty before as well.
    QCOMPARE(model.count(), 0);
    QCOMPARE(objectsChanged.count(), 1);
}

void TestShotListModel::showSeries()
{
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {1});
    ShotListModel model;
    model.set_session(session.get());
    QSignalSpy objectsChanged(&model, &ShotListModel::objectsChanged);
    QSignalSpy showSeriesChanged(&model, &ShotListModel::showSeriesChanged);

    // A new model already shows the series, so this is no change and neither signal may fire.
    model.setShowSeries(true);
    QCOMPARE(objectsChanged.count(), 0);
    QCOMPARE(showSeriesChanged.count(), 0);

    // No model can have a count of -1, so the check below also fails when the signal never comes.
    int countWhenTold = -1;
    connect(&model, &ShotListModel::showSeriesChanged, this,
            [&] { countWhenTold = model.count(); });
    model.setShowSeries(false);
    QCOMPARE(countWhenTold, 5); // rebuilt before the change is told
    QCOMPARE(objectsChanged.count(), 1);
    QCOMPARE(showSeriesChanged.count(), 1);
}

void TestShotListModel::calibrationSerie()
{
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {2, 1});
    ShotListModel model;
    model.set_session(session.get());
    const QVector<int> before = rowTypes(model);
    QSignalSpy objectsChanged(&model, &ShotListModel::objectsChanged);
    QSignalSpy calibrationChanged(&model, &ShotListModel::calibrationSerieChanged);
    // A real change, as the flag is true in a new model: objectsChanged is sent even though the
    // row types come out equal. Setting the same value again stays silent.
    model.setCalibrationSerie(false);
    QCOMPARE(objectsChanged.count(), 1);
    QCOMPARE(calibrationChanged.count(), 1);
    QCOMPARE(rowTypes(model), before);
    model.setCalibrationSerie(false);
    QCOMPARE(objectsChanged.count(), 1);
}

// A loaded session or a quick serie adds several shots in one pass of the event loop: the rows
// are rebuilt once, complete.
void TestShotListModel::burstOfShotsRebuildsOnce()
{
    std::unique_ptr<Session> session(rawSession(100));
    ShotListModel model;
    model.set_session(session.get());
    QSignalSpy objectsChanged(&model, &ShotListModel::objectsChanged);

    addShots(session.get(), {3});
    QCOMPARE(model.count(), 0); // the shot list answers one pass later
    QCoreApplication::processEvents();
    QCOMPARE(objectsChanged.count(), 1);
    // Three shots, the four rows of their serie and the session summary.
    QCOMPARE(model.count(), 3 + 5);

    addShots(session.get(), {0, 1});
    QCoreApplication::processEvents();
    QCOMPARE(objectsChanged.count(), 2);
    // The shot in serie 1 brings its own row and four for the new serie. The session summary was
    // there already, so 8 rows become 13.
    QCOMPARE(model.count(), 3 + 5 + 5);
}

// A row that no longer shows what it showed is freed once the views let go of it; a row still
// showing the same record in the same place stays the same object.
void TestShotListModel::earlierRowsAreFreed()
{
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {2});
    ShotListModel model;
    model.set_session(session.get());
    // Keeps the pointers to compare identity later. Once the target row is freed, entry 1 dangles:
    // it may be compared as an address but not dereferenced.
    const QList<SerieListItem *> first = model.rows();
    const QPointer<SerieListItem> target = first.at(1);
    QCOMPARE(target->rowType(), Row::SerieTargetRow);
    model.setShowSeries(false);
    model.setShowSeries(true);
    QCOMPARE(rowTypes(model), (QVector<int>{Row::SerieTitleRow, Row::SerieTargetRow,
                                            Row::ShotDescriptionRow, Row::ShotRow, Row::ShotRow,
                                            Row::SerieSummaryRow, Row::SessionSummaryRow}));

    // Deferred deletions are delivered explicitly, because no event loop runs here that would do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(target.isNull());
    QVERIFY(!first.contains(model.rows().at(1)));
    QCOMPARE(model.rows().at(1)->object(), session->serieList()->at(0));
    for (int i = 0; i < first.size(); ++i) {
        if (i != 1)
            QCOMPARE(model.rows().at(i), first.at(i));
    }
    // A row dropped from the list but never freed would still be a child of the model and make
    // this eight.
    QCOMPARE(model.findChildren<SerieListItem *>().size(), 7);
}

void TestShotListModel::rowModelChangesOnlyWhatChanged_data()
{
    using Span = QPair<int, int>;
    QTest::addColumn<Change>("change");
    QTest::addColumn<Span>("removed");
    QTest::addColumn<Span>("inserted");

    // Series of two shots and one: 12 rows, the second serie's shot at 9, its summary at 10.
    QTest::newRow("shot in the last serie") << Change::ShotInLastSerie << Span(-1, -1) << Span(10, 10);
    // A serie with one shot is five rows. They go in at 11, in front of the session summary, which
    // moves to 16.
    QTest::newRow("shot in a new serie") << Change::ShotInNewSerie << Span(-1, -1) << Span(11, 15);
    // One span is told, not one for each target row. Rows 1 and 7 are the targets; row 0 stays in
    // front and rows 8 to 11 behind. So 1 to 7 go, and the five of them that are no targets come
    // back at 1 to 5.
    QTest::newRow("serie targets hidden") << Change::HideSerieTargets << Span(1, 7) << Span(1, 5);
    QTest::newRow("serie targets shown again") << Change::ShowSerieTargets << Span(1, 5) << Span(1, 7);
    QTest::newRow("other session") << Change::OtherSession << Span(0, 11) << Span(0, 5);
    QTest::newRow("session without shots") << Change::EmptySession << Span(0, 11) << Span(-1, -1);
}

// The item model tells a view only of the rows that changed, and always holds the rows that
// `objects` lists.
void TestShotListModel::rowModelChangesOnlyWhatChanged()
{
    QFETCH(Change, change);
    using Span = QPair<int, int>;
    QFETCH(Span, removed);
    QFETCH(Span, inserted);

    // The sessions are declared before the model and therefore destroyed after it, so the model
    // never sees one of them die.
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {2, 1});
    std::unique_ptr<Session> other(rawSession(100));
    addShots(other.get(), {1});
    std::unique_ptr<Session> empty(rawSession(100));
    ShotListModel model;
    QAbstractItemModel *rowModel = model.rowModel();
    QVERIFY(rowModel);
    // Attached while the model has no rows yet, so that the first fill is checked too. A breach of
    // the item model rules is reported as a test failure.
    QAbstractItemModelTester tester(rowModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.set_session(session.get());
    // This case has to start with hidden targets, and before the spies exist, or its own signals
    // would be counted.
    if (change == Change::ShowSerieTargets)
        model.setShowSeries(false);
    QCOMPARE(modelRows(rowModel), model.rows());
    const QList<SerieListItem *> before = model.rows();

    QSignalSpy removes(rowModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserts(rowModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(rowModel, &QAbstractItemModel::modelReset);
    int layouts = 0;
    connect(rowModel, &QAbstractItemModel::layoutChanged, this, [&layouts] { ++layouts; });
    QSignalSpy objectsChanged(&model, &ShotListModel::objectsChanged);
    switch (change) {
    case Change::ShotInLastSerie:
        shotAt(session.get(), 90000, QPointF(1, 1), 1);
        break;
    case Change::ShotInNewSerie:
        shotAt(session.get(), 90000, QPointF(1, 2), 2);
        break;
    case Change::HideSerieTargets:
        model.setShowSeries(false);
        break;
    case Change::ShowSerieTargets:
        model.setShowSeries(true);
        break;
    case Change::OtherSession:
        model.set_session(other.get());
        break;
    case Change::EmptySession:
        model.set_session(empty.get());
        break;
    }
    // The two shot cases reach the rows on a later pass, which the macro waits for by running the
    // event loop. The other cases are already done here.
    QTRY_COMPARE(objectsChanged.count(), 1);
    QCOMPARE(modelRows(rowModel), model.rows());
    QCOMPARE(removes.size(), removed.first < 0 ? 0 : 1);
    QCOMPARE(inserts.size(), inserted.first < 0 ? 0 : 1);
    QCOMPARE(span(removes), removed);
    QCOMPARE(span(inserts), inserted);
    // A reset would leave the right rows as well, but it makes a view throw away its state, so the
    // right content alone is not enough.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(layouts, 0);

    // The rows before and after the change are the same objects as before.
    const QList<SerieListItem *> after = model.rows();
    // head counts the rows before the changed span, tail the old rows behind it. Hidden targets
    // remove 1 to 7: head is 1 and tail 12 - 8 = 4. A pure insert at 10 gives head 10 and tail 12
    // - 10 = 2.
    const int head = std::max(removed.first, inserted.first) < 0
                         ? before.size()
                         : (removed.first < 0 ? inserted.first : removed.first);
    const int tail = before.size() - (removed.first < 0 ? head : removed.second + 1);
    for (int i = 0; i < head; ++i)
        QCOMPARE(after.at(i), before.at(i));
    for (int i = 1; i <= tail; ++i)
        QCOMPARE(after.at(after.size() - i), before.at(before.size() - i));
    QCOMPARE(after.size() - before.size(),
             (inserted.first < 0 ? 0 : inserted.second - inserted.first + 1) -
                 (removed.first < 0 ? 0 : removed.second - removed.first + 1));
}

// The row of a shot in the item model, which the list's current row follows.
void TestShotListModel::rowOfShot()
{
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {2, 1});
    ShotListModel model;
    QCOMPARE(model.rowOfShot(session->shotList()->at(0)), -1);
    model.set_session(session.get());
    QCOMPARE(model.rowOfShot(session->shotList()->at(0)), 3);
    QCOMPARE(model.rowOfShot(session->shotList()->at(1)), 4);
    QCOMPARE(model.rowOfShot(session->shotList()->at(2)), 9);
    // A serie has rows of its own, yet the lookup answers for shots alone.
    QCOMPARE(model.rowOfShot(session->serieList()->at(0)), -1);
    QCOMPARE(model.rowOfShot(nullptr), -1);
    Shot *added = shotAt(session.get(), 90000, QPointF(1, 1), 1);
    QCOMPARE(model.rowOfShot(added), -1); // until the rows follow, on the next pass
    QTRY_COMPARE(model.rowOfShot(added), 10);
    model.setShowSeries(false);
    // Both target rows, 1 and 7, stood above row 10, so the shot moves up to 8, without waiting
    // for a pass.
    QCOMPARE(model.rowOfShot(added), 8);
}

void TestShotListModel::sessionDestroyed()
{
    // A raw pointer, because the test deletes the session itself while the model still refers to
    // it.
    auto *session = rawSession(100);
    addShots(session, {1});
    ShotListModel model;
    model.set_session(session);
    QSignalSpy sessionChanged(&model, &ShotListModel::sessionChanged);
    QSignalSpy objectsChanged(&model, &ShotListModel::objectsChanged);
    delete session;
    QCOMPARE(model.session(), nullptr);
    QCOMPARE(sessionChanged.count(), 1);
    QCOMPARE(sessionChanged.at(0).at(0).value<Session *>(), nullptr);
    QCOMPARE(objectsChanged.count(), 1);
    QCOMPARE(model.count(), 0);
    // Runs whatever was still queued when the session died; it has to cope with there being no
    // session.
    QCoreApplication::processEvents();
}

// A serie that goes away leaves its shots without one: they get shot rows only, and a summary
// without a record closes them.
void TestShotListModel::shotsWithoutSerie()
{
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {1, 2});
    // The two shots of serie 1 stay in the session's shot list, now with a null serie.
    delete session->serieList()->at(1);
    QVERIFY(session->shotList()->at(1)->serie() == nullptr);
    ShotListModel model;
    model.set_session(session.get());
    // Here the shots without a serie follow one that has a serie, so title, target and description
    // rows still come before them. Rows 5 and 10, the title and summary of that group, have no
    // record.
    const QVector<int> types{Row::SerieTitleRow,  Row::SerieTargetRow,     Row::ShotDescriptionRow,
                             Row::ShotRow,        Row::SerieSummaryRow,    Row::SerieTitleRow,
                             Row::SerieTargetRow, Row::ShotDescriptionRow, Row::ShotRow,
                             Row::ShotRow,        Row::SerieSummaryRow,    Row::SessionSummaryRow};
    QCOMPARE(rowTypes(model), types);
    QCOMPARE(model.rows().at(5)->object(), nullptr);
    QCOMPARE(model.rows().at(10)->object(), nullptr);

    delete session->serieList()->at(0);
    // Asks for the rebuild directly, so the rows can be compared without an event pass. With no
    // serie left at all, nothing but shot rows comes before the summary.
    model.updateModel();
    QCOMPARE(rowTypes(model), (QVector<int>{Row::ShotRow, Row::ShotRow, Row::ShotRow,
                                            Row::SerieSummaryRow, Row::SessionSummaryRow}));
}

void TestShotListModel::objectsListProperty()
{
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {2});
    ShotListModel model;
    model.set_session(session.get());
    QQmlListProperty<SerieListItem> objects = model.objects();
    // count and at are function pointers that take the property itself, which is how QML reads
    // such a list.
    QCOMPARE(objects.count(&objects), model.count());
    QCOMPARE(objects.at(&objects, 3), model.rows().at(3));
}

// Makes the application object that the event passes above rely on. The test class is declared in
// a source file, so its moc output has to be included here.
QTEST_MAIN(TestShotListModel)
#include "tst_shotlistmodel.moc"
