#pragma once

#include "property.h"
#include "records/serielistitem.h"
#include "records/session.h"
#include "records/shotlistrowmodel.h"

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>

// Turns a session into the rows of the shot-list page: per serie a title, optionally its
// target, a column header, one row per shot and a summary, then a summary of the session. A
// scene item without content. `objects` lists the rows; `rowModel` holds the same rows as an
// item model, which a list view follows row by row.
class ShotListModel : public QQuickItem
{
    Q_OBJECT
    VK_OBJECT_PROPERTY(Session, session)
    VK_PROPERTY(bool, showSeries, true)
    // Kept for the page; the rows do not depend on it.
    VK_PROPERTY(bool, calibrationSerie, true)
    Q_PROPERTY(QQmlListProperty<SerieListItem> objects READ objects NOTIFY objectsChanged)
    VK_CONSTANT_PROPERTY(QAbstractItemModel *, rowModel, nullptr)

public:
    explicit ShotListModel(QQuickItem *parent = nullptr);

    QQmlListProperty<SerieListItem> objects();
    const QList<SerieListItem *> &rows() const { return m_rows; }
    Q_INVOKABLE int count() const { return m_rows.size(); }
    // The row of `shot` in `rowModel`, or -1.
    Q_INVOKABLE int rowOfShot(QObject *shot) const;
    // The row of the session's last shot that has a row, or -1.
    Q_INVOKABLE int rowOfNewestShot() const;

public Q_SLOTS:
    void setShowSeries(bool showSeries) { set_showSeries(showSeries); }
    void setCalibrationSerie(bool calibrationSerie) { set_calibrationSerie(calibrationSerie); }
    // Brings the rows to the session's present shots. The rows at the start and at the end that
    // still show the same record as the same kind of row stay the same objects; only the rows
    // between them are made anew.
    void updateModel();

Q_SIGNALS:
    void objectsChanged();

private:
    void sessionReaction(Session *session);
    void requestUpdate();

    QList<SerieListItem *> m_rows;
    ShotListRowModel *m_rowList = nullptr;
    QMetaObject::Connection m_shotCountConnection;
    bool m_updatePending = false;
};
