/*
 * Asks an image provider for glyphs by address, a glyph name with an optional slash and colour,
 * and checks the pixels that come back. Every test goes through one helper that builds a new
 * provider for the call, so no row depends on an earlier one. Sizes are compared exactly, colours
 * only at the most opaque pixel because edge pixels are blended, and shapes by counting painted
 * pixels inside rectangles. The last test checks only that a sheet of glyphs could be saved.
 */
#include "defaultimageprovider.h"
#include "testoutput.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

QImage request(const QString &id, const QSize &requested, QSize *reported = nullptr)
{
    DefaultImageProvider provider;
    // Starts out invalid, -1 by -1, so a provider that never wrote the size cannot match an
    // expected one by chance.
    QSize size;
    const QImage image = provider.requestImage(id, &size, requested);
    if (reported)
        *reported = size;
    return image;
}

// The most opaque pixel, un-premultiplied: the colour that the stroke's core is painted in.
QColor coreColor(const QImage &image)
{
    // An image with nothing painted, or a null one, returns this start value, whose alpha of 0
    // fails the comparison with the expected 255 or 128.
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best.alpha())
                best = c;
        }
    }
    return best;
}

// Counts faintly covered edge pixels as well as full ones. The area must lie inside the image,
// since pixel() has no meaningful result beyond it.
int paintedPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

QString outputPath(const QString &name)
{
    return testOutputPath(name);
}

} // namespace

class TestDefaultImageProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeFollowsTheRequest_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("check, natural") << "check/#353637" << QSize() << QSize(28, 28);
        QTest::newRow("double arrow, natural")
            << "double-arrow/#353637" << QSize() << QSize(40, 28);
        QTest::newRow("dial indicator, natural")
            << "dial-indicator/#353637" << QSize() << QSize(12, 8);
        QTest::newRow("check at a grid unit") << "check/#353637" << QSize(16, 16) << QSize(16, 16);
        QTest::newRow("double arrow squeezed")
            << "double-arrow/#353637" << QSize(16, 16) << QSize(16, 16);
        // A dial handle a third of a grid unit high asks for a fractional height, cut to whole.
        QTest::newRow("dial handle") << "dial-indicator/#353637" << QSize(8, 5) << QSize(8, 5);
        // A side of 0 is left open and follows from the other: 20 is half of 40, so the height is
        // half of 28, which is 14.
        QTest::newRow("width only keeps proportions")
            << "double-arrow/#353637" << QSize(20, 0) << QSize(20, 14);
        QTest::newRow("height only keeps proportions")
            << "double-arrow/#353637" << QSize(0, 14) << QSize(20, 14);
        QTest::newRow("one pixel") << "check/#353637" << QSize(1, 1) << QSize(1, 1);
        QTest::newRow("negative request is no request")
            << "check/#353637" << QSize(-1, -1) << QSize(28, 28);
    }

    void sizeFollowsTheRequest()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QSize reported;
        const QImage image = request(id, requested, &reported);
        QCOMPARE(image.size(), expected);
        QCOMPARE(reported, expected);
    }

    void paintsInTheAddressColour_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("focus colour") << "check/#0066ff" << QColor("#0066ff");
        QTest::newRow("text colour") << "double-arrow/#353637" << QColor("#353637");
        QTest::newRow("light colour") << "dial-indicator/#ffffff" << QColor("#ffffff");
        QTest::newRow("half transparent") << "check/#800066ff" << QColor("#800066ff");
        // Without a colour the glyph takes the Default palette's text colour.
        QTest::newRow("no colour") << "check/" << QColor("#353637");
        QTest::newRow("no colour part") << "dial-indicator" << QColor("#353637");
    }

    void paintsInTheAddressColour()
    {
        QFETCH(QString, id);
        QFETCH(QColor, expected);
        const QColor core = coreColor(request(id, QSize(32, 32)));
        // rgb() drops the alpha, so the alpha needs its own comparison. Both hold only if some
        // pixel is wholly covered by the stroke, which 32 by 32 leaves room for.
        QCOMPARE(core.alpha(), expected.alpha());
        QCOMPARE(core.rgb(), expected.rgb());
    }

    void unknownRequestGivesNoImage_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("unknown glyph") << "spinner/#353637";
        QTest::newRow("empty") << "";
        // A colour that cannot be read is refused, while a missing one falls back to the default.
        QTest::newRow("unreadable colour") << "check/notacolour";
    }

    void unknownRequestGivesNoImage()
    {
        QFETCH(QString, id);
        QVERIFY(request(id, QSize(16, 16)).isNull());
    }

    void glyphsHaveTheirShape()
    {
        // The dial's handle points up: the apex at the top centre, the base along the bottom.
        const QImage handle = request("dial-indicator/#000000", QSize(24, 16));
        QVERIFY(qAlpha(handle.pixel(12, 1)) > 0);
        QCOMPARE(qAlpha(handle.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(handle.pixel(23, 0)), 0);
        QCOMPARE(qAlpha(handle.pixel(1, 15)), 255);
        QCOMPARE(qAlpha(handle.pixel(22, 15)), 255);

        // The double arrow is two chevrons with a gap between them, in a box of any shape.
        for (const QSize &size : {QSize(40, 28), QSize(16, 16), QSize(16, 32)}) {
            const QImage arrows = request("double-arrow/#000000", size);
            const int h = size.height();
            const int w = size.width();
            // For a height of 28 the two areas are rows 0 to 12 and 15 to 27; the two rows at the
            // middle belong to neither.
            QVERIFY(paintedPixels(arrows, QRect(0, 0, w, h / 2 - 1)) > 0);
            QVERIFY(paintedPixels(arrows, QRect(0, h / 2 + 1, w, h - h / 2 - 1)) > 0);
            // Starts at the highest count a row can have. One row without paint in the middle
            // third, rows 9 to 18 for a height of 28, brings it to 0 and proves the gap.
            int emptiestMiddleRow = w;
            for (int y = h / 3; y < h - h / 3; ++y)
                emptiestMiddleRow =
                    std::min(emptiestMiddleRow, paintedPixels(arrows, QRect(0, y, w, 1)));
            QCOMPARE(emptiestMiddleRow, 0);
            // Mirror images of each other.
            QCOMPARE(paintedPixels(arrows, QRect(0, 0, w, h / 2)),
                     paintedPixels(arrows, QRect(0, h - h / 2, w, h / 2)));
        }

        // The check mark stays inside its box with a margin, as in a check box's frame.
        const QImage check = request("check/#000000", QSize(28, 28));
        QCOMPARE(paintedPixels(check, QRect(0, 0, 28, 4)), 0);
        QCOMPARE(paintedPixels(check, QRect(0, 0, 4, 28)), 0);
        // More than 40 of the inner 400 pixels must be painted, otherwise a blank image would pass
        // the margin checks too.
        QVERIFY(paintedPixels(check, QRect(4, 4, 20, 20)) > 40);
    }

    void picture()
    {
        // Each glyph at the natural size and at the sizes that the style asks for.
        const QList<QSize> sizes = {QSize(), QSize(16, 16), QSize(32, 32), QSize(8, 5)};
        const QStringList ids = {"check/#353637", "double-arrow/#0066ff", "dial-indicator/#353637"};
        // Four columns for the sizes and three rows for the ids, in cells of 48. The largest
        // glyph, 40 by 28 at offset 4, ends at 44; a longer list needs a larger sheet.
        QImage sheet(4 * 48, 3 * 48, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.setPen(QColor("#d0d0d0"));
        for (int row = 0; row < ids.size(); ++row) {
            for (int col = 0; col < sizes.size(); ++col) {
                const QImage glyph = request(ids.at(row), sizes.at(col));
                const QPoint at(col * 48 + 4, row * 48 + 4);
                // drawRect() with a thin pen paints one pixel beyond the rectangle's size, so a 16
                // by 16 glyph at 4 gets a rectangle of 17 at 3, whose lines lie on 3 and 20, just
                // outside the glyph.
                painter.drawRect(QRect(at - QPoint(1, 1), glyph.size() + QSize(1, 1)));
                painter.drawImage(at, glyph);
            }
        }
        painter.end();
        QVERIFY(sheet.save(outputPath(QStringLiteral("default_image_provider.png"))));
    }
};

QTEST_MAIN(TestDefaultImageProvider)
#include "tst_defaultimageprovider.moc"
