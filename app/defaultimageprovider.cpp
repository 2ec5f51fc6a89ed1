#include "defaultimageprovider.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
const QString checkName = QStringLiteral("check");
const QString doubleArrowName = QStringLiteral("double-arrow");
const QString dialIndicatorName = QStringLiteral("dial-indicator");
// What an address without a colour draws in: the Default palette's text colour.
const QColor fallbackColor(0x35, 0x36, 0x37);

// The check mark and the double arrow are designed on a 28 x 28 grid with a 3 px round stroke and
// scaled uniformly into the middle of the image, so that they keep their shape in any box.
constexpr qreal designGrid = 28.0;
constexpr qreal designStroke = 3.0;

void paintStroked(QPainter &painter, const QSizeF &size, const QPainterPath &path,
                  const QColor &color)
{
    const qreal scale = std::min(size.width(), size.height()) / designGrid;
    painter.translate((size.width() - designGrid * scale) / 2,
                      (size.height() - designGrid * scale) / 2);
    painter.scale(scale, scale);
    // Never thinner than one device pixel, however small the box.
    QPen pen(color, std::max(designStroke, 1.0 / scale), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

QPainterPath checkPath()
{
    QPainterPath path;
    path.moveTo(7.5, 15.5);
    path.lineTo(12.5, 20.5);
    path.lineTo(21.0, 8.0);
    return path;
}

QPainterPath doubleArrowPath()
{
    QPainterPath path;
    path.moveTo(9.0, 10.5);
    path.lineTo(14.0, 5.5);
    path.lineTo(19.0, 10.5);
    path.moveTo(9.0, 17.5);
    path.lineTo(14.0, 22.5);
    path.lineTo(19.0, 17.5);
    return path;
}

// The dial's handle is a plain triangle pointing up that fills its box, whatever its proportions.
void paintDialIndicator(QPainter &painter, const QSizeF &size, const QColor &color)
{
    QPainterPath path;
    path.moveTo(size.width() / 2, 0);
    path.lineTo(size.width(), size.height());
    path.lineTo(0, size.height());
    path.closeSubpath();
    painter.fillPath(path, color);
}

QSize sizeFor(const QSize &natural, const QSize &requested)
{
    const int w = requested.width();
    const int h = requested.height();
    if (w > 0 && h > 0)
        return requested;
    // One side asked for: the other keeps the natural proportions.
    if (w > 0)
        return QSize(w, std::max(1, qRound(qreal(w) * natural.height() / natural.width())));
    if (h > 0)
        return QSize(std::max(1, qRound(qreal(h) * natural.width() / natural.height())), h);
    return natural;
}
} // namespace

DefaultImageProvider::DefaultImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QSize DefaultImageProvider::naturalSize(const QString &name)
{
    if (name == checkName)
        return QSize(28, 28);
    if (name == doubleArrowName)
        return QSize(40, 28);
    if (name == dialIndicatorName)
        return QSize(12, 8);
    return QSize();
}

QImage DefaultImageProvider::requestImage(const QString &id, QSize *size,
                                          const QSize &requestedSize)
{
    // "<name>/<colour>"; the colour arrives as "#rrggbb" or "#aarrggbb".
    const int slash = id.indexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? id : id.left(slash);
    const QString colorText = slash < 0 ? QString() : id.mid(slash + 1);
    const QSize natural = naturalSize(name);
    const QColor color = colorText.isEmpty() ? fallbackColor : QColor(colorText);
    if (!natural.isValid() || !color.isValid())
        return QImage();

    const QSize imageSize = sizeFor(natural, requestedSize);
    if (size)
        *size = imageSize;
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (name == checkName)
        paintStroked(painter, imageSize, checkPath(), color);
    else if (name == doubleArrowName)
        paintStroked(painter, imageSize, doubleArrowPath(), color);
    else
        paintDialIndicator(painter, imageSize, color);
    return image;
}
