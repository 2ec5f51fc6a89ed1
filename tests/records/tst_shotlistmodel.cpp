#include "recordbuilder.h"

#include "records/serie.h"
#include "records/serielistitem.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/shotlistmodel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace recordbuilder;

using Row = SerieListItem::RowType;
Q_DECLARE_METATYPE(QVector<int>)

namespace {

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
    void sessionDestroyed();
    void shotsWithoutSerie();
    void objectsListProperty();
};

void TestShotListModel::rows_data()
{
    QTest::addColumn<QVector<int>>("perSerie");
    QTest::addColumn<bool>("showSeries");
    QTest::addColumn<QVector<int>>("types");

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
        QCOMPARE(row->parent(), &model);
        switch (row->rowType()) {
        case Row::ShotRow:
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

    model.setShowSeries(true);
    QCOMPARE(objectsChanged.count(), 0);
    QCOMPARE(showSeriesChanged.count(), 0);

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
    QCOMPARE(model.count(), 3 + 5);

    addShots(session.get(), {0, 1});
    QCoreApplication::processEvents();
    QCOMPARE(objectsChanged.count(), 2);
    QCOMPARE(model.count(), 3 + 5 + 5);
}

void TestShotListModel::earlierRowsAreFreed()
{
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {2});
    ShotListModel model;
    model.set_session(session.get());
    QList<QPointer<SerieListItem>> first;
    for (SerieListItem *row : model.rows())
        first.append(row);
    model.setShowSeries(false);
    model.setShowSeries(true);
    QCOMPARE(model.count(), 7);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<SerieListItem> &row : first)
        QVERIFY(row.isNull());
    for (SerieListItem *row : model.rows())
        QVERIFY(row);
    QCOMPARE(model.findChildren<SerieListItem *>().size(), 7);
}

void TestShotListModel::sessionDestroyed()
{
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
    QCoreApplication::processEvents();
}

// A serie that goes away leaves its shots without one: they get shot rows only, and a summary
// without a record closes them.
void TestShotListModel::shotsWithoutSerie()
{
    std::unique_ptr<Session> session(rawSession(100));
    addShots(session.get(), {1, 2});
    delete session->serieList()->at(1);
    QVERIFY(session->shotList()->at(1)->serie() == nullptr);
    ShotListModel model;
    model.set_session(session.get());
    const QVector<int> types{Row::SerieTitleRow,  Row::SerieTargetRow,     Row::ShotDescriptionRow,
                             Row::ShotRow,        Row::SerieSummaryRow,    Row::SerieTitleRow,
                             Row::SerieTargetRow, Row::ShotDescriptionRow, Row::ShotRow,
                             Row::ShotRow,        Row::SerieSummaryRow,    Row::SessionSummaryRow};
    QCOMPARE(rowTypes(model), types);
    QCOMPARE(model.rows().at(5)->object(), nullptr);
    QCOMPARE(model.rows().at(10)->object(), nullptr);

    delete session->serieList()->at(0);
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
    QCOMPARE(objects.count(&objects), model.count());
    QCOMPARE(objects.at(&objects, 3), model.rows().at(3));
}

QTEST_MAIN(TestShotListModel)
#include "tst_shotlistmodel.moc"
