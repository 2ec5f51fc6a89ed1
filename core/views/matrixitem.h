#pragma once

#include <QObject>

// A bare object type of the view layer: it carries a meta-object and nothing else, and nothing
// creates it yet.
class MatrixItem : public QObject
{
    Q_OBJECT

public:
    explicit MatrixItem(QObject *parent = nullptr);
};
