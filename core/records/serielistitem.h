#pragma once

#include "property.h"

// One row of the shot list: what kind of row it is and which record (serie, shot or session) it
// shows.
class SerieListItem : public QObject
{
    Q_OBJECT

public:
    enum RowType : int {
        UndefinedRow = 0,
        SerieTitleRow = 1,
        SerieTargetRow = 2,
        ShotDescriptionRow = 3,
        ShotRow = 4,
        SerieSummaryRow = 5,
        SessionSummaryRow = 6,
        TrySerieTitleRow = 7,
        TryShotRow = 8
    };
    Q_ENUM(RowType)

private:
    VK_OBJECT_PROPERTY(QObject, object)
    // Set by the model when it creates the row.
    VK_READONLY_PROPERTY(SerieListItem::RowType, rowType, UndefinedRow)

public:
    explicit SerieListItem(QObject *parent = nullptr);
};
