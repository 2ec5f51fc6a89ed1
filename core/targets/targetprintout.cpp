#include "targets/targetprintout.h"

#include "targets/printdialog.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRect>
#include <QSvgRenderer>

#include <climits>
#include <cmath>
#include <limits>

namespace {

const char logoPath[] = ":/images/velko_logo_48px.svg";
constexpr double mmPerInch = 25.4;
constexpr double logoHeightMM = 5.0;
constexpr double pageMarginMM = 1.0;

bool isDistanceUnit(RealValue::Units units)
{
    switch (units) {
    case RealValue::MMS:
    case RealValue::METERS:
    case RealValue::FOOTS:
    case RealValue::INCHES:
    case RealValue::YARDS:
        return true;
    default:
        return false;
    }
}

// Printed size over true size. NaN when either distance is missing, not a distance or not
// positive: the face would have no size, or a negative one.
double printScale(const RealValue &simulatedDistance, double realDistance)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!isDistanceUnit(simulatedDistance.units()) || !(realDistance > 0))
        return nan;
    const double factor = realDistance / simulatedDistance.toMeters();
    return std::isfinite(factor) && factor > 0 ? factor : nan;
}

// The print dialogs are widgets: under a plain QGuiApplication creating one aborts the program.
bool dialogsAvailable()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

TargetPrintout::TargetPrintout(QObject *parent)
    : QObject(parent)
{}

void TargetPrintout::paintPage(QPainter *painter, const QSizeF &page) const
{
    const TargetDescriptor *target = m_targetDescriptor.data();
    if (!painter || !painter->isActive() || !target)
        return;
    const QPaintDevice *device = painter->device();
    const double pw = page.width();
    const double ph = page.height();
    // The clip below takes whole pixels.
    if (!(pw > 0 && ph > 0 && pw <= INT_MAX && ph <= INT_MAX))
        return;
    const double kx = device->logicalDpiX() / mmPerInch;
    const double ky = device->logicalDpiY() / mmPerInch;

    painter->save();
    painter->setClipRect(QRect(0, 0, int(pw), int(ph)));

    const QFont titleFont(QFont(QStringLiteral("Arial"), 10), device);
    const QFontMetricsF titleMetrics(titleFont, device);

    const QRectF world = target->world();
    const double factor = printScale(m_simulatedDistance, m_realDistance);
    const double tw = kx * world.width() * factor;
    const double th = ky * world.height() * factor;
    // Without a usable scale (or with an empty world) the face has no rectangle; the rest of the
    // page is still printed.
    if (tw > 0 && th > 0 && std::isfinite(tw) && std::isfinite(th)) {
        const QRectF face((pw - tw) / 2, (ph - th) / 2, tw, th);
        if (m_printBorder) {
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(face);
        }
        target->render(painter, face, world.center(), 1.0, true, m_printBlack, m_printScoreRings,
                       m_printScoreMarks);
    }

    if (m_printTitle && !m_title.isEmpty()) {
        painter->setFont(titleFont);
        const double h = titleMetrics.boundingRect(m_title).height();
        painter->drawText(QPointF(pageMarginMM * kx, pageMarginMM * ky + h), m_title);
    }

    if (m_printVelkoLogo) {
        // A missing or unreadable logo leaves its corner empty.
        const QString path = QString::fromLatin1(logoPath);
        QSvgRenderer logo;
        const QSize size = QFile::exists(path) && logo.load(path) ? logo.defaultSize() : QSize();
        if (size.width() > 0 && size.height() > 0) {
            const double height = logoHeightMM * ky;
            const double width = logoHeightMM * kx * size.width() / size.height();
            logo.render(painter, QRectF(pw - width - pageMarginMM * kx,
                                        ph - height - pageMarginMM * ky, width, height));
        }
    }

    painter->restore();
}

void TargetPrintout::preview()
{
    if (!dialogsAvailable())
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TargetPrintout::printDocument);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

void TargetPrintout::print()
{
    if (!dialogsAvailable())
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (PrintDialog::exec(&printer))
        printDocument(&printer);
}

void TargetPrintout::printDocument(QPrinter *printer)
{
    if (!printer || !m_targetDescriptor)
        return;
    printer->setDocName(m_title);
    QPainter painter;
    // An output file that cannot be written, for one.
    if (!painter.begin(printer))
        return;
    paintPage(&painter, printer->pageRect(QPrinter::DevicePixel).size());
    painter.end();
}

#include "moc_targetprintout.cpp"
