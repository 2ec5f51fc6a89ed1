// Printing a face at the size that makes it look, at the real distance, as the real face looks at
// the simulated one: the page painted on a 300 dpi image (face size, frame, title, logo, face
// parts) and a whole print to a PDF file.

#include "appresources.h"
#include "targets/targetmanager.h"
#include "targets/targetprintout.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Stands for a distance without a number. It is not equal even to itself, so code under test
// cannot find it with an ordinary comparison.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// 8 x 10 inches at 300 dpi: room for the 170 mm face of the air pistol target at true size.
constexpr int dpi = 300;
const QSize pageSize(2400, 3000);
constexpr double pxPerMM = dpi / 25.4;
// Half of pageSize, written out as numbers. The probe areas below count from this point or from
// the page edges, so a change of page size or resolution means working all of them out again.
const QPoint pageCentre(1200, 1500);

QImage paintPage(const TargetPrintout &printout)
{
    QImage image(pageSize, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    printout.paintPage(&painter, image.size());
    return image;
}

// Splits the grey range in the middle, so the half-covered pixels that smoothing leaves at an edge
// count as dark only from about half black. That keeps measured edges within a pixel of the true
// ones.
bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// QRect::bottom() and right() are the last row and column inside the rectangle, hence the <= in
// both loops. The area must lie within the image, since pixel() is not valid outside it.
bool anyDark(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isDark(image, x, y))
                return true;
        }
    }
    return false;
}

// Stricter than anyDark: the faintest tint counts. It serves to prove that an area is empty, and
// to find the logo without relying on how dark its colours are. The comparison is exact because an
// RGB32 pixel reads back with full alpha, just as qRgb() builds it.
bool anyInk(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

// First and last dark pixel of a row or column; (-1, -1) when there is none.
QPair<int, int> darkSpan(const QImage &image, Qt::Orientation along, int at)
{
    const int length = along == Qt::Horizontal ? image.width() : image.height();
    QPair<int, int> span(-1, -1);
    for (int i = 0; i < length; ++i) {
        if (along == Qt::Horizontal ? isDark(image, i, at) : isDark(image, at, i)) {
            if (span.first < 0)
                span.first = i;
            // Moves on with each dark pixel, so light gaps in between do not end the span. For a
            // frame this gives its two outer sides, whatever lies inside.
            span.second = i;
        }
    }
    return span;
}

// The run of dark pixels through the page centre (the black disc when nothing else is drawn).
QPair<int, int> darkRunThroughCentre(const QImage &image, Qt::Orientation along)
{
    const bool horizontal = along == Qt::Horizontal;
    const int c = horizontal ? pageCentre.x() : pageCentre.y();
    auto dark = [&](int i) {
        return horizontal ? isDark(image, i, pageCentre.y()) : isDark(image, pageCentre.x(), i);
    };
    // Walks outwards from the centre and stops at the first light pixel on either side, so a light
    // line across the disc would cut the run short. The centre itself is not tested: on an empty
    // page the result is (c, c), which counts as one pixel.
    int first = c;
    while (first > 0 && dark(first - 1))
        --first;
    int last = c;
    while (last + 1 < (horizontal ? image.width() : image.height()) && dark(last + 1))
        ++last;
    return qMakePair(first, last);
}

// Where each part of the page shows on face 1 printed at true size (1 mm = 11.8 px), away from
// everything else that part could overlap.
const QRect titleArea(0, 0, 1200, 150);
// The bottom right corner of the page. At true size the frame ends near x = 2204 and y = 2504, so
// this area lies well below the face.
const QRect logoArea(2200, 2850, 200, 150);
// The frame's left side: the face is 2008 px wide, so the side lies near x = 196.
const QRect borderArea(186, 1500, 21, 10);
// The middle of the black disc, inside the inner ten's ring.
const QRect blackArea(pageCentre.x() - 10, pageCentre.y() - 10, 21, 21);
// The number of ring 1, right of the centre, 73.6 mm out, between the lines of rings 1 and 2.
const QRect markArea(pageCentre.x() + 840, pageCentre.y() - 30, 60, 61);

// The ring lines outside the black cross the diagonal; the ring numbers sit on the axes only.
bool ringsOnDiagonal(const QImage &image)
{
    // The black ends at a radius of 29.75 mm, so starting at 31 mm keeps its edge out of the
    // search, and 78 mm is still inside the frame. Steps of half a pixel make sure that a thin
    // line is not jumped over. Dividing by the root of 2 turns the radius into equal steps right
    // and up.
    for (double r = 31 * pxPerMM; r < 78 * pxPerMM; r += 0.5) {
        const double d = r / std::sqrt(2.0);
        if (isDark(image, qRound(pageCentre.x() + d), qRound(pageCentre.y() - d)))
            return true;
    }
    return false;
}

} // namespace

// Checks TargetPrintout from the outside: its change signals, the pixels of a painted page and the
// PDF file of a whole print. Most tests take a printout from newPrintout, switch parts on or off
// and probe the image from paintPage. Qt Test runs initTestCase first and cleanupTestCase last, so
// the tests in between share one catalogue and one face.
class TestPrintout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void notifications();
    void faceSize_data();
    void faceSize();
    void noFaceWithoutScale_data();
    void noFaceWithoutScale();
    void parts_data();
    void parts();
    void missingLogo();
    void printToPdf();
    void nothingWithoutTarget();

private:
    // The caller owns the result. Only the face, the distances and the title are set; the switches
    // for the parts keep their defaults, so a test that depends on a part being absent has to
    // switch it off.
    std::unique_ptr<TargetPrintout> newPrintout(const RealValue &simulated, double real) const;

    TargetManager *m_manager = nullptr;
    // Taken from the manager's list and not deleted here. Valid from initTestCase until the
    // manager is deleted.
    TargetDescriptor *m_face = nullptr;
};

void TestPrintout::initTestCase()
{
    // Has to come before anything that reads a ":/" path, the check on the next line included.
    initVelkoResources();
    QVERIFY(QFile::exists(QStringLiteral(":/images/velko_logo_48px.svg")));
    m_manager = new TargetManager;
    // The catalogue is built by the manager's queued start-up.
    QCoreApplication::processEvents();
    QVERIFY(m_manager->initialized());
    m_face = m_manager->targetList()->at(0);
    QCOMPARE(m_face->name(), QStringLiteral("10m Air Pistol Target"));
    // The pixel areas at the top are worked out from this 170 mm square centred on the origin. If
    // the catalogue's face changes, this fails first and shows why the others would.
    QCOMPARE(m_face->world(), QRectF(-85, -85, 170, 170));
}

void TestPrintout::cleanupTestCase()
{
    delete m_manager;
}

std::unique_ptr<TargetPrintout> TestPrintout::newPrintout(const RealValue &simulated,
                                                          double real) const
{
    auto printout = std::make_unique<TargetPrintout>();
    printout->set_targetDescriptor(m_face);
    printout->set_simulatedDistance(simulated);
    printout->set_realDistance(real);
    printout->set_title(QStringLiteral("10m Air Pistol Target at 5 m"));
    return printout;
}

// Setting the same value twice must signal once, except for a value that holds NaN. For the face,
// the signal before a change carries the old face and is expected only when there is one to
// replace.
void TestPrintout::notifications()
{
    TargetPrintout printout;
    QSignalSpy distance(&printout, &TargetPrintout::simulatedDistanceChanged);
    // A value without a number never equals the current one.
    printout.set_simulatedDistance(RealValue());
    printout.set_simulatedDistance(RealValue());
    QCOMPARE(distance.count(), 2);
    printout.set_simulatedDistance(RealValue(10, RealValue::METERS));
    printout.set_simulatedDistance(RealValue(10, RealValue::METERS));
    QCOMPARE(distance.count(), 3);

    auto face = std::make_unique<TargetDescriptor>();
    QSignalSpy pre(&printout, &TargetPrintout::targetDescriptorPreChanged);
    QSignalSpy changed(&printout, &TargetPrintout::targetDescriptorChanged);
    QVERIFY(!printout.valid());
    printout.set_targetDescriptor(m_face);
    printout.set_targetDescriptor(face.get());
    QVERIFY(printout.valid());
    // Two calls but one signal: the first call replaced no face, the second replaced m_face.
    QCOMPARE(pre.count(), 1);
    QCOMPARE(pre.at(0).at(0).value<TargetDescriptor *>(), m_face);
    // Destroying the face while the printout still points to it must clear the pointer and signal
    // the change. That makes the third change, after the two calls above.
    face.reset();
    QVERIFY(!printout.valid());
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).value<TargetDescriptor *>(), nullptr);
}

void TestPrintout::faceSize_data()
{
    QTest::addColumn<RealValue>("simulated");
    QTest::addColumn<double>("real");
    QTest::addColumn<double>("factor");

    // The factor is real distance / simulated distance. 50 ft is 15.24 m, so at 10 m the face
    // shrinks to 10 / 15.24 = 0.656 of its size.
    QTest::newRow("10 m at 10 m: true size") << RealValue(10, RealValue::METERS) << 10.0 << 1.0;
    QTest::newRow("10 m at 5 m: half size") << RealValue(10, RealValue::METERS) << 5.0 << 0.5;
    QTest::newRow("50 ft at 10 m") << RealValue(50, RealValue::FOOTS) << 10.0 << 10 / 15.24;
    QTest::newRow("10000 mm with sensor distance at 5 m")
        << RealValue(10000, RealValue::MMS, 10000) << 5.0 << 0.5;
}

void TestPrintout::faceSize()
{
    QFETCH(RealValue, simulated);
    QFETCH(double, real);
    QFETCH(double, factor);

    auto printout = newPrintout(simulated, real);
    // The title, logo, rings and numbers are switched off because darkSpan takes in everything
    // dark on the centre row or column, and darkRunThroughCentre stops at anything light on the
    // disc.
    printout->set_printTitle(false);
    printout->set_printVelkoLogo(false);
    printout->set_printScoreRings(false);
    printout->set_printScoreMarks(false);
    const QImage page = paintPage(*printout);

    // The frame is the face's rectangle, the world scaled and centred on the page.
    const double side = 170 * factor * pxPerMM;
    // At half size the side is 85 mm or 1003.9 px, so the frame should start at (2400 - 1003.9) /
    // 2 = 698 across and at 998 down. One pixel of tolerance covers rounding and the width of the
    // line.
    for (Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
        const bool horizontal = along == Qt::Horizontal;
        const double pageLength = horizontal ? pageSize.width() : pageSize.height();
        const QPair<int, int> frame =
            darkSpan(page, along, horizontal ? pageCentre.y() : pageCentre.x());
        QVERIFY2(std::abs(frame.first - (pageLength - side) / 2) <= 1,
                 qPrintable(QString::number(frame.first)));
        QVERIFY2(std::abs(frame.second - (pageLength + side) / 2) <= 1,
                 qPrintable(QString::number(frame.second)));

        // The black disc, 59.5 mm on the real face, drawn at the same scale.
        const QPair<int, int> black = darkRunThroughCentre(page, along);
        const double diameter = 59.5 * factor * pxPerMM;
        // The run includes both its end pixels, hence the + 1. At true size 59.5 mm makes 702.8
        // px.
        QVERIFY2(
            std::abs(black.second - black.first + 1 - diameter) <= 1,
            qPrintable(
                QStringLiteral("%1 px for %2").arg(black.second - black.first + 1).arg(diameter)));
    }
}

void TestPrintout::noFaceWithoutScale_data()
{
    QTest::addColumn<RealValue>("simulated");
    QTest::addColumn<double>("real");

    // Each row spoils one of the two distances and keeps the other usable, so the missing face can
    // be put down to that one. A calibre is a length too, but must not be taken for a distance.
    QTest::newRow("no simulated distance") << RealValue() << 10.0;
    QTest::newRow("simulated without number") << RealValue(NaN, RealValue::METERS) << 10.0;
    QTest::newRow("simulated as a calibre") << RealValue(4.5, RealValue::CALIBER_MMS) << 10.0;
    QTest::newRow("simulated zero") << RealValue(0, RealValue::METERS) << 10.0;
    QTest::newRow("simulated negative") << RealValue(-10, RealValue::METERS) << 10.0;
    QTest::newRow("real zero") << RealValue(10, RealValue::METERS) << 0.0;
    QTest::newRow("real negative") << RealValue(10, RealValue::METERS) << -5.0;
    QTest::newRow("real without number") << RealValue(10, RealValue::METERS) << NaN;
}

// A distance that gives no scale leaves the face out; title and logo are still printed.
void TestPrintout::noFaceWithoutScale()
{
    QFETCH(RealValue, simulated);
    QFETCH(double, real);

    const QImage page = paintPage(*newPrintout(simulated, real));
    // Rows 200 to 2799 over the full width. The title area ends above this band and the logo area
    // starts below it, so any ink here would belong to a face.
    QVERIFY(!anyInk(page, QRect(0, 200, pageSize.width(), pageSize.height() - 400)));
    QVERIFY(anyDark(page, titleArea));
    QVERIFY(anyInk(page, logoArea));
}

void TestPrintout::parts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("printTitle");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<bool>("black");
    QTest::addColumn<bool>("rings");
    QTest::addColumn<bool>("marks");

    const QString title = QStringLiteral("Air pistol");
    // Each row up to the last turns off one part of "everything", which shows that a switch
    // affects its own part and leaves the others alone. The empty title keeps its switch on but
    // must print nothing.
    QTest::newRow("everything") << title << true << true << true << true << true << true;
    QTest::newRow("no frame") << title << false << true << true << true << true << true;
    QTest::newRow("no title") << title << true << false << true << true << true << true;
    QTest::newRow("empty title") << QString() << true << true << true << true << true << true;
    QTest::newRow("no logo") << title << true << true << false << true << true << true;
    QTest::newRow("no black") << title << true << true << true << false << true << true;
    QTest::newRow("no rings") << title << true << true << true << true << false << true;
    QTest::newRow("no numbers") << title << true << true << true << true << true << false;
    QTest::newRow("nothing") << title << false << false << false << false << false << false;
}

void TestPrintout::parts()
{
    QFETCH(QString, title);
    QFETCH(bool, border);
    QFETCH(bool, printTitle);
    QFETCH(bool, logo);
    QFETCH(bool, black);
    QFETCH(bool, rings);
    QFETCH(bool, marks);

    // True size is required, because the probe areas are measured for a face at a factor of 1.
    auto printout = newPrintout(RealValue(10, RealValue::METERS), 10.0);
    printout->set_title(title);
    printout->set_printBorder(border);
    printout->set_printTitle(printTitle);
    printout->set_printVelkoLogo(logo);
    printout->set_printBlack(black);
    printout->set_printScoreRings(rings);
    printout->set_printScoreMarks(marks);
    const QImage page = paintPage(*printout);

    QCOMPARE(anyDark(page, borderArea), border);
    QCOMPARE(anyDark(page, titleArea), printTitle && !title.isEmpty());
    QCOMPARE(anyInk(page, logoArea), logo);
    QCOMPARE(isDark(page, pageCentre.x(), pageCentre.y()), black);
    QCOMPARE(ringsOnDiagonal(page), rings);
    QCOMPARE(anyDark(page, markArea), marks);
    // Looks at the whole page, title and logo included. A new row without frame, black, rings and
    // numbers must therefore have those two off as well.
    if (!border && !black && !rings && !marks)
        QVERIFY(!anyInk(page, QRect(QPoint(0, 0), pageSize)));
}

void TestPrintout::missingLogo()
{
    // Takes the logo out of reach for one page. The resources are registered again before the
    // checks, because a failing QVERIFY leaves the function at once and later tests would then run
    // without them.
    Q_CLEANUP_RESOURCE(resources);
    const QImage page = paintPage(*newPrintout(RealValue(10, RealValue::METERS), 10.0));
    Q_INIT_RESOURCE(resources);
    QVERIFY(!anyInk(page, logoArea));
    QVERIFY(isDark(page, pageCentre.x(), pageCentre.y()));
}

void TestPrintout::printToPdf()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("face.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a file needs no printer installed on the machine that runs the test.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);

    auto printout = newPrintout(RealValue(10, RealValue::METERS), 5.0);
    printout->printDocument(&printer);

    // The document name is not set in this test, so it must come from printDocument.
    QCOMPARE(printer.docName(), printout->title());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
    QVERIFY2(file.size() > 2000, qPrintable(QString::number(file.size())));
}

void TestPrintout::nothingWithoutTarget()
{
    auto printout = newPrintout(RealValue(10, RealValue::METERS), 10.0);
    // Without a face the page stays completely empty. This differs from an unusable distance,
    // which still leaves the title and logo.
    printout->set_targetDescriptor(nullptr);
    QVERIFY(!anyInk(paintPage(*printout), QRect(QPoint(0, 0), pageSize)));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printout->printDocument(&printer);
    // A null printer must be ignored, not crash. QPrinter creates its PDF file when painting
    // begins, so the absence of the file shows that no print was started.
    printout->printDocument(nullptr);
    QVERIFY(!QFile::exists(path));
}

// An application object is needed here: the title is drawn with fonts, and the catalogue waits for
// queued events.
QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
