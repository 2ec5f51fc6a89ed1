#pragma once

#include "property.h"
#include "records/serielistitem.h"
#include "records/session.h"

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>

// Turns a session into the rows of the shot-list page: per serie a title, optionally its
// target, a column header, one row per shot and a summary, then a summary of the session. A
// scene item without content; the page uses `objects` as the model of a list view.
class ShotListModel : public QQuickItem
{
    Q_OBJECT
    VK_OBJECT_PROPERTY(Session, session)
    VK_PROPERTY(bool, showSeries, true)
    // Kept for the page; the rows do not depend on it.
    VK_PROPERTY(bool, calibrationSerie, true)
    Q_PROPERTY(QQmlListProperty<SerieListItem> objects READ objects NOTIFY objectsChanged)

public:
    explicit ShotListModel(QQuickItem *parent = nullptr);

    QQmlListProperty<SerieListItem> objects();
    const QList<SerieListItem *> &rows() const { return m_rows; }
    Q_INVOKABLE int count() const { return m_rows.size(); }

public Q_SLOTS:
    void setShowSeries(bool showSeries) { set_showSeries(showSeries); }
    void setCalibrationSerie(bool calibrationSerie) { set_calibrationSerie(calibrationSerie); }
    // Builds the rows afresh from the session.
    void updateModel();

Q_SIGNALS:
    void objectsChanged();

private:
    void sessionReaction(Session *session);
    void requestUpdate();
    void addRow(SerieListItem::RowType type, QObject *record);

    QList<SerieListItem *> m_rows;
    QMetaObject::Connection m_shotCountConnection;
    bool m_updatePending = false;
};
