// The range controller on the real application object, which it reaches by property name only:
// the storage, the target catalogue, the mains frequency, the last shooter and the power
// manager's keep-awake requests arrive under the names the range asks for.

#include "appdata.h"
#include "range/rangedata.h"
#include "records/shooter.h"

#include <QSettings>
#include <QTest>

class tst_RangeApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rangeOnTheApplicationObject()
    {
        QSettings().clear();
        AppData app;
        QTRY_COMPARE(app.storage()->state(), Storage::opened);
        RangeData range;
        QCOMPARE(int(range.session()->sampleRate()), app.powerSupplyFrequency() * 2);
        QVERIFY(range.session()->targetDescriptor());
        QCOMPARE(range.session()->storage(), app.storage());

        range.gotoPracticeMode();
        range.session()->set_shooter(app.storage()->getShooter(QStringLiteral("Anna"), true));
        range.gotoConfigureHardwareStep();
        range.gotoSelectTargetStep();
        QCOMPARE(app.lastShooterName(), QStringLiteral("Anna"));
        range.gotoCalibrationStep();
        QCOMPARE(range.hardware()->state(), HardwareData::Calibration);
        QCOMPARE(app.powerManager()->_count(), 1);

        // A mains change during practice goes home with a session of the new rate.
        app.set_powerSupplyFrequencyMode(app.powerSupplyFrequency() == 50 ? 2 : 1);
        QCOMPARE(range.mode(), RangeData::UndefinedMode);
        QCOMPARE(int(range.session()->sampleRate()), app.powerSupplyFrequency() * 2);
        QCOMPARE(app.powerManager()->_count(), 0);

        // The last shooter comes back with the next practice, also on another range.
        RangeData other;
        QVERIFY(!other.session()->shooter());
        other.gotoPracticeMode();
        QVERIFY(other.session()->shooter());
        QCOMPARE(other.session()->shooter()->name(), QStringLiteral("Anna"));
    }
};

QTEST_MAIN(tst_RangeApp)
#include "tst_rangeapp.moc"
