#pragma once

#include "property.h"
#include "targets/realvalue.h"
#include "targets/targetdescriptor.h"

#include <QObject>
#include <QSizeF>
#include <QString>

class QPainter;
class QPrinter;

// Prints a target face so that, hung at the real distance, it looks as large to the shooter as
// the full-size face at the distance it simulates: a 10 m face printed for 5 m comes out at half
// size. The page carries an optional frame around the face, a title and the logo.
class TargetPrintout : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ valid NOTIFY targetDescriptorChanged)
    VK_OBJECT_PROPERTY(TargetDescriptor, targetDescriptor)
    // Document name and printed title.
    VK_PROPERTY(QString, title)
    // The distance the printed face stands for; only a distance unit gives a face.
    VK_PROPERTY(RealValue, simulatedDistance)
    // Metres from the shooter to the paper.
    VK_PROPERTY(double, realDistance, 10.0)
    VK_PROPERTY(bool, printTitle, true)
    VK_PROPERTY(bool, printBorder, true)
    VK_PROPERTY(bool, printBlack, true)
    VK_PROPERTY(bool, printScoreRings, true)
    VK_PROPERTY(bool, printScoreMarks, true)
    VK_PROPERTY(bool, printVelkoLogo, true)

public:
    explicit TargetPrintout(QObject *parent = nullptr);

    bool valid() const { return !m_targetDescriptor.isNull(); }

    // Paints the page on the painter's device: `page` is the printable area in device pixels
    // from the painter's origin, and the device's logical resolution gives the millimetre.
    // Paints nothing without a target; the painter's state is kept.
    void paintPage(QPainter *painter, const QSizeF &page) const;

public Q_SLOTS:
    // Screen-resolution preview in a maximised modal dialog.
    void preview();
    // High-resolution print through the platform's modal print dialog.
    void print();
    // One page on the printer (nothing without a target); public so that other dialogs can
    // drive it.
    void printDocument(QPrinter *printer);

Q_SIGNALS:
    // Declared for the pages, never emitted: validity is notified by targetDescriptorChanged.
    void validChanged();
};
