// Cost of the sensor's sample stream on the GUI thread: deliveries recorded from the simulated
// sensor (one frame a read, as the pipe delivers them) are fed to the sensor object's stream
// handler. Figures: decoded samples per second without preview images and with preview pictures
// of two sizes, and the cost of one delivery.

#include "benchutil.h"

#include "device/simulatedsensor.h"
#include "device/velkokrbase.h"

#include <QCoreApplication>
#include <QVector>

namespace {

// The stream side of the sensor object, initialised, with preview images on request.
class StreamSide : public VelkoKRBase
{
public:
    explicit StreamSide(bool preview)
        : m_preview(preview)
    {
        set_initialized(true);
    }
    void set_device(QObject *) override {}
    void _startUpdateFirmware() override {}

protected:
    bool _previewWanted() const override { return m_preview; }

private:
    bool m_preview;
};

struct Recording
{
    QVector<qint64> times;
    QVector<ByteVector> deliveries;
};

// The deliveries of `packets` packets with the given preview picture (empty: none).
Recording record(int packets, const QSize &picture)
{
    SimulatedSensor sensor;
    sensor.hardware().streaming = true;
    sensor.hardware().preview = picture.isEmpty() ? 0 : 1;
    sensor.setPreviewSize(picture);
    qint64 now = 1600000000000;
    sensor.setClock([&now] { return now; });
    Recording recording;
    QObject::connect(&sensor, &UsbDeviceBase::data, &sensor,
                     [&](qlonglong time, const ByteVector &bytes) {
                         recording.times.append(time);
                         recording.deliveries.append(bytes);
                     });
    sensor.open();
    sensor.startPolling();
    SimulatedSensor::Aim aim;
    for (int i = 0; i < packets; ++i) {
        aim.x = 376 + (i % 50) * 0.1;
        aim.roll = (i % 100) * 0.001;
        sensor.setAim(aim);
        // Vary the picture a little so that the preview changes as a real one does.
        sensor.setSceneLight(70 + (i % 8));
        sensor.sendPacket();
        now += 10;
    }
    return recording;
}

void measure(const QString &what, const QSize &picture, int packets, int runs)
{
    const Recording recording = record(packets, picture);
    quint64 samples = 0;
    const double ns = medianNs(runs, [&] {
        StreamSide side(!picture.isEmpty());
        for (int i = 0; i < recording.deliveries.size(); ++i)
            side._handleData(recording.times.at(i), recording.deliveries.at(i));
        samples = side.streamCounters().samples;
    });
    const int deliveries = recording.deliveries.size();
    const QString size = QStringLiteral("%1 packets in %2 deliveries, median of %3 runs")
                             .arg(packets)
                             .arg(deliveries)
                             .arg(runs);
    printFigure(QStringLiteral("%1: decoded samples per second, %2").arg(what, size),
                double(samples) / (ns / 1e9), QStringLiteral("samples/s"));
    printFigure(QStringLiteral("%1: one delivery, %2").arg(what, size), ns / deliveries,
                QStringLiteral("ns"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = benchSize(7, 1);
    measure(QStringLiteral("no preview"), QSize(), benchSize(20000, 200), runs);
    measure(QStringLiteral("preview 64 x 48"), QSize(64, 48), benchSize(5000, 50), runs);
    measure(QStringLiteral("preview 255 x 255"), QSize(255, 255), benchSize(1000, 10), runs);
    return 0;
}
