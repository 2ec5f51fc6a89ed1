#include "records/shotlistmodel.h"

#include <QSet>

ShotListModel::ShotListModel(QQuickItem *parent)
    : QQuickItem(parent)
{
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

void ShotListModel::addRow(SerieListItem::RowType type, QObject *record)
{
    auto *row = new SerieListItem(this);
    row->set_rowType(type);
    if (record)
        row->set_object(record);
    m_rows.append(row);
}

void ShotListModel::updateModel()
{
    m_rows.clear();

    if (Session *s = session()) {
        Serie *previousSerie = nullptr;
        const QList<QPointer<Shot>> &shots = s->shotList()->items();
        for (int i = 0; i < shots.size(); ++i) {
            Shot *shot = shots.at(i).data();
            Serie *serie = shot ? shot->serie() : nullptr;
            if (serie != previousSerie) {
                if (previousSerie)
                    addRow(SerieListItem::SerieSummaryRow, previousSerie);
                previousSerie = serie;
                addRow(SerieListItem::SerieTitleRow, serie);
                if (m_showSeries)
                    addRow(SerieListItem::SerieTargetRow, serie);
                addRow(SerieListItem::ShotDescriptionRow, serie);
            }
            addRow(SerieListItem::ShotRow, shot);
            if (i == shots.size() - 1) {
                addRow(SerieListItem::SerieSummaryRow, previousSerie);
                addRow(SerieListItem::SessionSummaryRow, shot ? shot->session() : s);
            }
        }
    }

    // Rows of earlier builds (and rows a page took out of the list) go once the views have
    // moved to the new ones.
    const QSet<SerieListItem *> current(m_rows.cbegin(), m_rows.cend());
    const QList<SerieListItem *> children =
        findChildren<SerieListItem *>(QString(), Qt::FindDirectChildrenOnly);
    for (SerieListItem *row : children) {
        if (!current.contains(row))
            row->deleteLater();
    }
    emit objectsChanged();
}

#include "moc_shotlistmodel.cpp"
