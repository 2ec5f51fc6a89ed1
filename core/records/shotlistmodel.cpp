#include "records/shotlistmodel.h"

#include <QSet>
#include <QVector>

namespace {

// A row as the session asks for it.
struct WantedRow
{
    SerieListItem::RowType type;
    QObject *record;
};

bool shows(const SerieListItem *row, const WantedRow &wanted)
{
    return row->rowType() == wanted.type && row->object() == wanted.record;
}

} // namespace

ShotListModel::ShotListModel(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_rowList = new ShotListRowModel(this);
    m_rowModel = m_rowList;
    // Connected first, so that the rows are rebuilt before anyone else hears of the change.
    connect(this, &ShotListModel::sessionChanged, this, &ShotListModel::sessionReaction);
    connect(this, &ShotListModel::showSeriesChanged, this, &ShotListModel::updateModel);
    connect(this, &ShotListModel::calibrationSerieChanged, this, &ShotListModel::updateModel);
}

QQmlListProperty<SerieListItem> ShotListModel::objects()
{
    return QQmlListProperty<SerieListItem>(this, &m_rows);
}

void ShotListModel::sessionReaction(Session *session)
{
    disconnect(m_shotCountConnection);
    if (session)
        m_shotCountConnection = connect(session->shotList(), &QQmlObjectListModelBase::countChanged,
                                        this, &ShotListModel::requestUpdate);
    updateModel();
}

// Shots come in bursts (a loaded session, a new serie): one rebuild per pass of the event loop.
void ShotListModel::requestUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_updatePending = false;
            updateModel();
        },
        Qt::QueuedConnection);
}

int ShotListModel::rowOfShot(QObject *shot) const
{
    if (!shot)
        return -1;
    // The newest shot, the one most asked for, is near the end.
    const QList<SerieListItem *> &rows = m_rowList->rows();
    for (int i = rows.size() - 1; i >= 0; --i) {
        const SerieListItem *row = rows.at(i);
        if (row->rowType() == SerieListItem::ShotRow && row->object() == shot)
            return i;
    }
    return -1;
}

int ShotListModel::rowOfNewestShot() const
{
    const QList<SerieListItem *> &rows = m_rowList->rows();
    for (int i = rows.size() - 1; i >= 0; --i) {
        if (rows.at(i)->rowType() == SerieListItem::ShotRow)
            return i;
    }
    return -1;
}

void ShotListModel::updateModel()
{
    QVector<WantedRow> wanted;
    if (Session *s = session()) {
        Serie *previousSerie = nullptr;
        const QList<QPointer<Shot>> &shots = s->shotList()->items();
        auto add = [&wanted](SerieListItem::RowType type, QObject *record) {
            wanted.append(WantedRow{type, record});
        };
        for (int i = 0; i < shots.size(); ++i) {
            Shot *shot = shots.at(i).data();
            Serie *serie = shot ? shot->serie() : nullptr;
            if (serie != previousSerie) {
                if (previousSerie)
                    add(SerieListItem::SerieSummaryRow, previousSerie);
                previousSerie = serie;
                add(SerieListItem::SerieTitleRow, serie);
                if (m_showSeries)
                    add(SerieListItem::SerieTargetRow, serie);
                add(SerieListItem::ShotDescriptionRow, serie);
            }
            add(SerieListItem::ShotRow, shot);
            if (i == shots.size() - 1) {
                add(SerieListItem::SerieSummaryRow, previousSerie);
                add(SerieListItem::SessionSummaryRow, shot ? shot->session() : s);
            }
        }
    }

    // The rows the view shows that still show the same at the start and at the end are kept.
    const QList<SerieListItem *> &shown = m_rowList->rows();
    const int was = shown.size();
    const int now = wanted.size();
    int head = 0;
    while (head < was && head < now && shows(shown.at(head), wanted.at(head)))
        ++head;
    int tail = 0;
    while (tail < was - head && tail < now - head &&
           shows(shown.at(was - 1 - tail), wanted.at(now - 1 - tail)))
        ++tail;
    QList<SerieListItem *> rows;
    rows.reserve(now);
    for (int i = 0; i < head; ++i)
        rows.append(shown.at(i));
    for (int i = head; i < now - tail; ++i) {
        auto *row = new SerieListItem(this);
        row->set_rowType(wanted.at(i).type);
        if (QObject *record = wanted.at(i).record)
            row->set_object(record);
        rows.append(row);
    }
    for (int i = was - tail; i < was; ++i)
        rows.append(shown.at(i));
    m_rows = rows;
    m_rowList->setRows(rows);

    // Rows no longer shown (and rows a page took out of the list) go once the views have let
    // go of them.
    const QSet<SerieListItem *> current(rows.cbegin(), rows.cend());
    const QList<SerieListItem *> children =
        findChildren<SerieListItem *>(QString(), Qt::FindDirectChildrenOnly);
    for (SerieListItem *row : children) {
        if (!current.contains(row))
            row->deleteLater();
    }
    emit objectsChanged();
}

#include "moc_shotlistmodel.cpp"
