// Exposure control of the preview picture: the shutter follows the mean grey level, the gain the
// spread of grey levels, within the sensor's ranges whatever the sensor reports; and a loop with
// the simulated sensor's picture settles.

#include "range/exposurecontroller.h"

#include "device/simulatedsensor.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QImage uniform(int level, int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(level, level, level, 255));
    return image;
}

// One pixel of each grey level from `low` to `high`: mean (low + high) / 2, spread high - low.
QImage ramp(int low, int high)
{
    QImage image(high - low + 1, 1, QImage::Format_ARGB32_Premultiplied);
    for (int level = low; level <= high; ++level)
        image.setPixel(level - low, 0, qRgba(level, level, level, 255));
    return image;
}

QImage fromGrey(const ByteVector &grey, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int g = grey.at(y * size.width() + x);
            image.setPixel(x, y, qRgba(g, g, g, 255));
        }
    return image;
}

} // namespace

class tst_Exposure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first frame is evaluated: the proposal for a frame of the given mean level.
    void shutter_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("shutter");
        QTest::addColumn<int>("proposed"); // -1: no proposal
        QTest::newRow("black, full factor 1.2") << 0 << 10 << 12;
        QTest::newRow("black, one step of a tenth") << 0 << 100 << 110;
        QTest::newRow("mean 111 lengthens") << 111 << 50 << 55;
        QTest::newRow("mean 112 keeps") << 112 << 50 << -1;
        QTest::newRow("mean 144 keeps") << 144 << 50 << -1;
        QTest::newRow("mean 145 shortens") << 145 << 50 << 44;
        QTest::newRow("mean 200 shortens by 1.2 at most") << 200 << 50 << 45;
        QTest::newRow("less than a unit still moves up") << 111 << 3 << 4;
        QTest::newRow("less than a unit still moves down") << 145 << 3 << 2;
        QTest::newRow("shutter 1 cannot shrink") << 200 << 1 << -1;
        QTest::newRow("shutter 2047 cannot grow") << 0 << 2047 << -1;
        QTest::newRow("beyond the range comes back") << 128 << 3000 << 2047;
        // 55,000 x 1.2 is 66,000: cut to 16 bits it would be 464, inside the range.
        QTest::newRow("no 16-bit wrap") << 0 << 55000 << 2047;
    }
    void shutter()
    {
        QFETCH(int, level);
        QFETCH(int, shutter);
        QFETCH(int, proposed);
        ExposureController controller;
        QSignalSpy changed(&controller, &ExposureController::desiredShutterChanged);
        controller.process(64, quint16(shutter), uniform(level));
        if (proposed < 0) {
            QCOMPARE(changed.size(), 0);
            return;
        }
        QCOMPARE(int(controller.desiredShutter()), proposed);
    }

    // Between evaluations the shutter moves on by the last step from what the sensor reports;
    // the proposal never leaves 1 to 2047, whatever that is.
    void stepsStayInRange_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("shutter");
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("proposed");
        QTest::newRow("moving on") << 0 << 100 << 110 << 120;
        QTest::newRow("down past 1") << 255 << 20 << 2 << 1;
        QTest::newRow("up past 2047") << 0 << 2000 << 2040 << 2047;
    }
    void stepsStayInRange()
    {
        QFETCH(int, level);
        QFETCH(int, shutter);
        QFETCH(int, reported);
        QFETCH(int, proposed);
        ExposureController controller;
        controller.process(64, quint16(shutter), uniform(level));
        controller.process(64, quint16(reported), uniform(level));
        QCOMPARE(int(controller.desiredShutter()), proposed);
    }

    void gain_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("proposed");
        QTest::newRow("wide spread lowers") << 40 << 28 << 228 << 38;
        QTest::newRow("narrow spread raises") << 40 << 78 << 178 << 42;
        QTest::newRow("spread 130 keeps") << 40 << 63 << 193 << 40;
        QTest::newRow("spread 144 keeps") << 40 << 56 << 200 << 40;
        QTest::newRow("spread 145 lowers") << 40 << 56 << 201 << 38;
        QTest::newRow("not below 24") << 24 << 28 << 228 << 24;
        QTest::newRow("not above 64") << 64 << 78 << 178 << 64;
        QTest::newRow("reported 255") << 255 << 63 << 193 << 64;
        QTest::newRow("reported 0") << 0 << 63 << 193 << 24;
    }
    void gain()
    {
        QFETCH(int, gain);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, proposed);
        ExposureController controller;
        controller.process(quint8(gain), 100, ramp(low, high));
        QCOMPARE(int(controller.desiredGain()), proposed);
    }

    // Every third frame is evaluated, starting with the first; a null picture counts for none.
    void evaluationRhythm()
    {
        ExposureController controller;
        QSignalSpy gainChanged(&controller, &ExposureController::desiredGainChanged);
        controller.process(40, 100, QImage());
        QCOMPARE(gainChanged.size(), 0);
        int gain = 40;
        QList<int> proposals;
        for (int frame = 0; frame < 7; ++frame) {
            controller.process(quint8(gain), 100, uniform(128));
            proposals << controller.desiredGain();
            gain = controller.desiredGain();
        }
        QCOMPARE(proposals, QList<int>({42, 42, 42, 44, 44, 44, 46}));
    }

    void manualModeProposesNothing()
    {
        ExposureController controller;
        controller.set_autoMode(false);
        QSignalSpy gainChanged(&controller, &ExposureController::desiredGainChanged);
        QSignalSpy shutterChanged(&controller, &ExposureController::desiredShutterChanged);
        for (int i = 0; i < 4; ++i)
            controller.process(40, 30, uniform(0));
        QCOMPARE(gainChanged.size() + shutterChanged.size(), 0);
        QCOMPARE(int(controller.desiredShutter()), 100);
        QCOMPARE(int(controller.desiredGain()), 64);
    }

    // The simulated sensor's picture under its own shutter and gain: the loop brings the mean
    // grey level into the band and keeps it there.
    void loopWithTheSimulatedSensor()
    {
        SimulatedSensor sensor;
        sensor.setPreviewSize(QSize(48, 32));
        SimulatedSensor::Hardware &hw = sensor.hardware();
        hw.shutter = 100;
        hw.gain = 64;
        ExposureController controller;
        auto mean = [&] {
            qint64 sum = 0;
            for (unsigned char g : sensor.previewPicture())
                sum += g;
            return sum / (48 * 32);
        };
        for (int frame = 0; frame < 300; ++frame) {
            controller.process(quint8(hw.gain), quint16(hw.shutter),
                               fromGrey(sensor.previewPicture(), QSize(48, 32)));
            hw.shutter = controller.desiredShutter();
            hw.gain = controller.desiredGain();
        }
        const QString output = qEnvironmentVariable("VELKO_TEST_OUTPUT");
        if (!output.isEmpty())
            fromGrey(sensor.previewPicture(), QSize(48, 32))
                .scaled(480, 320)
                .save(output + QStringLiteral("/exposure-simulated-preview.png"));
        QVERIFY2(mean() >= 112 && mean() <= 144, qPrintable(QString::number(mean())));
        QVERIFY(hw.shutter >= 1 && hw.shutter <= 2047);
        QVERIFY(hw.gain >= 24 && hw.gain <= 64);
    }
};

QTEST_GUILESS_MAIN(tst_Exposure)
#include "tst_exposure.moc"
