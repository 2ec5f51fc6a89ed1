// Discovery and hot plug on the simulated bus: the vendor and product filter, restarts, the
// order of arrivals and removals, and the vendor id a user can set in the environment.

#include "device/simulatedusbdevicemonitor.h"
#include "device/velkousbids.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using ProductList = UsbDeviceMonitorBase::ProductList;

namespace {

// Collects the messages of the "usb" category while it lives.
class UsbMessages
{
public:
    // Qt's message handler is a plain function without a context pointer, so it finds its
    // collector through `s_current`. The pointer is set before the handler is installed, and since
    // there is only one, only one collector may live at a time.
    UsbMessages()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&UsbMessages::handler);
    }
    // Undoes the constructor: the old handler is put back first, and then the pointer is cleared.
    ~UsbMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList texts;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // The category may be null, so it is tested before the comparison. A "usb" message is kept
        // and not printed; the others go on to the handler that was there before, so ordinary test
        // output still appears.
        if (s_current && context.category && qstrcmp(context.category, "usb") == 0)
            s_current->texts.append(text);
        else if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, text);
    }
    static UsbMessages *s_current;
    QtMessageHandler m_previous = nullptr;
};
UsbMessages *UsbMessages::s_current = nullptr;

// Lists the product ids in list order. A device that is already destroyed counts as 0, so it shows
// up as a mismatch in the comparison instead of a null access.
QList<quint16> products(const UsbDeviceMonitorBase &monitor)
{
    QList<quint16> list;
    for (const QPointer<UsbDeviceBase> &device : monitor.deviceList()->items())
        list.append(device ? device->product() : 0);
    return list;
}

// Lists the product ids in the order of the signals. The spy holds plain pointers, so this has to
// be called while the announced devices still exist.
QList<quint16> announced(const QSignalSpy &spy)
{
    QList<quint16> list;
    for (const QList<QVariant> &args : spy)
        list.append(args.first().value<UsbDeviceBase *>()->product());
    return list;
}

// A bus with one device of every kind the filter must tell apart.
void plugMixedBus(SimulatedUsbDeviceMonitor &monitor)
{
    // The plugging order differs on purpose from every order the tests expect: the followed
    // products arrive as bootloader, 0x000E, sensor. A list that merely kept the order of arrival
    // would fail.
    monitor.plug(0x1234);                       // not of the family
    monitor.plug(VelkoUsbIds::bootloaderProduct);
    monitor.plug(VelkoUsbIds::sensorProduct, QString(), {}, 0x1D6B); // another vendor
    monitor.plug(0x000E);
    monitor.plug(VelkoUsbIds::sensorProduct);
}

} // namespace

// Each test makes its own monitor and its own simulated bus. Discovery happens inside
// `set_running()` and the plug calls, so most checks follow directly without waiting for the event
// loop.
class tst_UsbDeviceMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Needed before the first `QSignalSpy` on a signal that carries a device pointer, since
        // the spy stores its arguments as variants.
        qRegisterMetaType<UsbDeviceBase *>();
    }

    void startingRespectsVendorAndFilter_data()
    {
        QTest::addColumn<quint16>("vendor");
        QTest::addColumn<ProductList>("filter");
        QTest::addColumn<int>("runningSignals");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("message");
        QTest::addColumn<ProductList>("listed");

        const quint16 maker = VelkoUsbIds::makerVendor();
        // The rows tell three refusals apart. Vendor 0 with a filter gives no signal at all;
        // vendor 0 without one gives a signal and a message; a product outside the family gives
        // the signal alone. In the last two `runningChanged` is emitted once although `running()`
        // is false afterwards.
        QTest::newRow("vendor 0 with a filter: nothing at all")
            << quint16(0) << ProductList{0x1F01, 0x00FF} << 0 << false << QString()
            << ProductList{};
        QTest::newRow("vendor 0 without a filter: refused with a message")
            << quint16(0) << ProductList{} << 1 << false
            << QStringLiteral("unsupported vendor id:0x0000") << ProductList{};
        QTest::newRow("product outside the family: refused silently")
            << maker << ProductList{0x1F01, 0x0001} << 1 << false << QString() << ProductList{};
        QTest::newRow("the program's filter, in its order")
            << maker << ProductList{0x1F01, 0x00FF} << 1 << true << QString()
            << ProductList{0x1F01, 0x00FF};
        QTest::newRow("a filter in another order lists in that order")
            << maker << ProductList{0x00FF, 0x1F01} << 1 << true << QString()
            << ProductList{0x00FF, 0x1F01};
        QTest::newRow("no filter: every family product, in the family's order")
            << maker << ProductList{} << 1 << true << QString()
            << ProductList{0x1F01, 0x000E, 0x00FF};
    }

    void startingRespectsVendorAndFilter()
    {
        QFETCH(quint16, vendor);
        QFETCH(ProductList, filter);
        QFETCH(int, runningSignals);
        QFETCH(bool, running);
        QFETCH(QString, message);
        QFETCH(ProductList, listed);

        SimulatedUsbDeviceMonitor monitor;
        plugMixedBus(monitor);
        // Vendor and filter are set while the monitor is stopped, so they start nothing yet. The
        // spies come next, and `set_running(true)` is the one step whose effects are counted.
        monitor.set_vendor(vendor);
        monitor.set_productFilter(filter);
        QSignalSpy runningChanged(&monitor, &UsbDeviceMonitorBase::runningChanged);
        QSignalSpy added(&monitor, &UsbDeviceMonitorBase::deviceAdded);

        UsbMessages messages;
        monitor.set_running(true);
        QCOMPARE(runningChanged.size(), runningSignals);
        QCOMPARE(monitor.running(), running);
        // An empty expectation means no "usb" message at all, not a message with an empty text.
        QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(products(monitor), listed);
        QCOMPARE(announced(added), listed);
    }

    // The order of a filter counts as part of its value, because it decides the order of the list.
    // The same two products swapped therefore cause a restart.
    void changingTheFilterRestartsOnlyOnAChange_data()
    {
        QTest::addColumn<ProductList>("newFilter");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("same products, same order") << ProductList{0x1F01, 0x00FF} << false;
        QTest::newRow("same products, other order") << ProductList{0x00FF, 0x1F01} << true;
        QTest::newRow("one product fewer") << ProductList{0x1F01} << true;
    }

    void changingTheFilterRestartsOnlyOnAChange()
    {
        QFETCH(ProductList, newFilter);
        QFETCH(bool, restarts);

        SimulatedUsbDeviceMonitor monitor;
        plugMixedBus(monitor);
        monitor.set_productFilter({0x1F01, 0x00FF});
        monitor.set_running(true);
        // A `QPointer` turns null when its object is destroyed, which lets the end of the test see
        // whether the old device really went.
        QPointer<UsbDeviceBase> first = monitor.deviceList()->at(0);
        QVERIFY(first);

        QSignalSpy filterChanged(&monitor, &UsbDeviceMonitorBase::productFilterChanged);
        QSignalSpy added(&monitor, &UsbDeviceMonitorBase::deviceAdded);
        monitor.set_productFilter(newFilter);
        QCOMPARE(filterChanged.size(), restarts ? 1 : 0);
        // A restart announces each device it finds again, so two products give two signals and the
        // shorter filter gives one. Without a restart there are none.
        QCOMPARE(added.size(), restarts ? newFilter.size() : 0);
        const ProductList kept{0x1F01, 0x00FF};
        QCOMPARE(products(monitor), restarts ? newFilter : kept);
        QVERIFY(monitor.running());
        // A restart drops the old objects; they go when control returns to the event loop.
        QCOMPARE(monitor.deviceList()->contains(first), !restarts);
        // No event loop runs inside this test, so the deferred deletions have to be delivered by
        // hand. The null receiver means those of every object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(first.isNull(), restarts);
    }

    // Changing the vendor of a running monitor restarts it with the new id. This id is refused, so
    // the monitor ends stopped, its list is emptied, and `runningChanged` is emitted just once for
    // the whole change.
    void aRestartThatFailsStopsTheMonitor()
    {
        SimulatedUsbDeviceMonitor monitor;
        monitor.plug();
        monitor.set_running(true);
        QCOMPARE(monitor.deviceList()->count(), 1);
        QSignalSpy runningChanged(&monitor, &UsbDeviceMonitorBase::runningChanged);
        UsbMessages messages;
        monitor.set_vendor(0x1D6B);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("unsupported vendor id:0x1d6b")});
        QVERIFY(!monitor.running());
        QCOMPARE(runningChanged.size(), 1);
        QCOMPARE(monitor.deviceList()->count(), 0);
    }

    void plugAndUnplugWhileRunning()
    {
        SimulatedUsbDeviceMonitor monitor;
        monitor.set_productFilter({0x1F01, 0x00FF});
        monitor.set_running(true);
        QSignalSpy connected(&monitor, &UsbDeviceMonitorBase::deviceConnected);
        QSignalSpy added(&monitor, &UsbDeviceMonitorBase::deviceAdded);

        const QString address = monitor.plug();
        monitor.plug(0x1234); // not followed
        QCOMPARE(connected.size(), 1);
        // An arrival while running is reported by `deviceConnected`. `deviceAdded` belongs to the
        // devices found at the start and stays silent here.
        QCOMPARE(added.size(), 0);
        QPointer<UsbDeviceBase> device = connected.first().first().value<UsbDeviceBase *>();
        QCOMPARE(device->address(), address);
        QCOMPARE(monitor.deviceList()->count(), 1);

        // The device is still listed while its `disconnected` is emitted, and leaves after it.
        bool listedAtSignal = false;
        // The handler runs inside `unplug()`, at the moment of the signal, so it sees the list as
        // any other receiver would: with the device still in it.
        connect(device, &UsbDeviceBase::disconnected, this,
                [&] { listedAtSignal = monitor.deviceList()->contains(device); });
        QSignalSpy disconnected(device.data(), &UsbDeviceBase::disconnected);
        monitor.unplug(address);
        QCOMPARE(disconnected.size(), 1);
        QVERIFY(listedAtSignal);
        QCOMPARE(monitor.deviceList()->count(), 0);
        // Leaving the list does not destroy the device at once. Receivers of `disconnected` can
        // still use it until the deferred deletion is delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(device.isNull());

        // A removal of something not listed changes nothing.
        monitor.unplug(address);
        QCOMPARE(monitor.deviceList()->count(), 0);
    }

    void aRepeatedArrivalAddsNothing()
    {
        SimulatedUsbDeviceMonitor monitor;
        const QString address = monitor.plug();
        monitor.set_running(true);
        QPointer<UsbDeviceBase> listed = monitor.deviceList()->at(0);
        QSignalSpy connected(&monitor, &UsbDeviceMonitorBase::deviceConnected);

        monitor.repeatArrival(address);
        QCOMPARE(connected.size(), 0);
        QCOMPARE(monitor.deviceList()->count(), 1);
        // Compares the objects and not just their number: the listed device has to be kept, not
        // replaced by a new one at the same address.
        QCOMPARE(monitor.deviceList()->at(0), listed.data());
    }

    // Runs without a filter, so both products are listed. After the stop the bus can still change,
    // but the monitor reports none of it.
    void stoppingDropsEveryDevice()
    {
        SimulatedUsbDeviceMonitor monitor;
        monitor.plug();
        monitor.plug(VelkoUsbIds::bootloaderProduct);
        monitor.set_running(true);
        QCOMPARE(monitor.deviceList()->count(), 2);
        monitor.set_running(false);
        QCOMPARE(monitor.deviceList()->count(), 0);
        // Nothing is announced while stopped.
        QSignalSpy connected(&monitor, &UsbDeviceMonitorBase::deviceConnected);
        monitor.plug();
        QCOMPARE(connected.size(), 0);
    }

    void vendorOverride_data()
    {
        // Takes one to four hexadecimal digits, with an optional 0x and spaces around them.
        // "11d6b" has a digit too many for a 16-bit id, and zero is refused although it is a valid
        // number. Refused texts expect the id 0.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("id");
        QTest::newRow("four digits") << QByteArray("1d6b") << true << 0x1D6B;
        QTest::newRow("with 0x and spaces") << QByteArray(" 0x1D6B ") << true << 0x1D6B;
        QTest::newRow("fewer digits") << QByteArray("42") << true << 0x42;
        QTest::newRow("five digits") << QByteArray("11d6b") << false << 0;
        QTest::newRow("not hexadecimal") << QByteArray("1d6g") << false << 0;
        QTest::newRow("a sign") << QByteArray("-1") << false << 0;
        QTest::newRow("zero") << QByteArray("0000") << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("only 0x") << QByteArray("0x") << false << 0;
    }

    void vendorOverride()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QFETCH(int, id);
        quint16 parsed = 0;
        QString error;
        QCOMPARE(VelkoUsbIds::parseVendorOverride(text, &parsed, &error), accepted);
        QCOMPARE(int(parsed), id);
        // The error text is filled exactly when the override is refused, so a caller can show it
        // without a further check.
        QCOMPARE(error.isEmpty(), accepted);
    }
};

QTEST_GUILESS_MAIN(tst_UsbDeviceMonitor)
#include "tst_usbdevicemonitor.moc"
