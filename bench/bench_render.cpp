// Time to paint each built-in face into a 1920 x 1080 picture, as the target view repaints it
// (antialiased, fit to the picture at zoom 1 and zoomed 15 times about the face's centre).

#include "benchutil.h"

#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"
#include "targets/targetrenderer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TargetManager manager;
    // The catalogue is built from the event loop.
    while (!manager.initialized())
        QCoreApplication::processEvents();

    const int runs = benchSize(15, 1);
    const QSize size = benchSize(QSize(1920, 1080), QSize(480, 270));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    double worst = 0;
    for (const QPointer<TargetDescriptor> &face : manager.targetList()->items()) {
        if (!face)
            continue;
        for (double zoom : {1.0, 15.0}) {
            // The fit form shows centre + worldCentre / zoom in the middle.
            const QPointF centre = face->world().center() * (1 - 1 / zoom);
            const double ns = medianNs(runs, [&] {
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                renderTargetFace(*face, &painter, QRectF(QPointF(), size), centre, zoom, false,
                                 true, true, true);
            });
            worst = std::max(worst, ns);
            printFigure(QStringLiteral("render %1, %2x%3, zoom %4, median of %5 runs")
                            .arg(face->name())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(zoom)
                            .arg(runs),
                        ns / 1e6, QStringLiteral("ms"));
        }
    }
    printFigure(QStringLiteral("render, slowest face, %1x%2").arg(size.width()).arg(size.height()),
                worst / 1e6, QStringLiteral("ms"));
    return 0;
}
