/*
 * Checks what a shooter record tells when it changes: its name and storage dirty flag, the counts
 * and check state, and the link to its storage. Spies count the signals, because setting a value
 * that is already there has to stay silent.
 */
#include "records/shooter.h"
#include "storage/storage.h"

#include <QSignalSpy>
#include <QtTest>

class TestShooter : public QObject
{
    Q_OBJECT

private slots:
    void renamingMarksDirtyOnce();
    void counts();
    void storageBackLink();
};

void TestShooter::renamingMarksDirtyOnce()
{
    Shooter shooter(nullptr);
    QSignalSpy nameChanged(&shooter, &Shooter::nameChanged);
    QSignalSpy dirtyChanged(&shooter, &Shooter::storageDirtyChanged);
    shooter.set_name(QStringLiteral("Alice"));
    QVERIFY(shooter.storageDirty());
    shooter.set_name(QStringLiteral("Alice B."));
    shooter.set_name(QStringLiteral("Alice B."));
    // The first two renames change the name, the third does not. The dirty flag goes up once and
    // is not told again while it stays set.
    QCOMPARE(nameChanged.count(), 2);
    QCOMPARE(dirtyChanged.count(), 1);

    // Stored: clean until the next rename.
    shooter.set_storageDirty(false);
    shooter.set_name(QStringLiteral("Alice B."));
    QVERIFY(!shooter.storageDirty());
    shooter.reset_name();
    QCOMPARE(shooter.name(), QString());
    QVERIFY(shooter.storageDirty());
}

void TestShooter::counts()
{
    Shooter shooter(nullptr);
    QCOMPARE(shooter.sessionCount(), 0);
    QCOMPARE(shooter.checkState(), Qt::Unchecked);
    QSignalSpy countsChanged(&shooter, &Shooter::countsChanged);
    // The three values share one signal; the repeated 3 tells nothing, so four calls give three
    // signals.
    shooter.update_sessionCount(3);
    shooter.update_sessionCount(3);
    shooter.update_checkedSessionCount(1);
    shooter.update_checkState(Qt::PartiallyChecked);
    QCOMPARE(countsChanged.count(), 3);
    QCOMPARE(shooter.sessionCount(), 3);
    QCOMPARE(shooter.checkedSessionCount(), 1);
    QCOMPARE(shooter.checkState(), Qt::PartiallyChecked);
}

void TestShooter::storageBackLink()
{
    qRegisterMetaType<Storage *>(); // the application registers the record types with QML
    auto *storage = new Storage;
    Shooter shooter(storage);
    QCOMPARE(shooter.storage(), storage);
    shooter.update_sessionCount(2);
    QCOMPARE(shooter.sessionCount(), 2);
    QSignalSpy storageChanged(&shooter, &Shooter::storageChanged);
    // Deleting the storage clears the link and tells so once, while the session count stays at 2.
    delete storage;
    QCOMPARE(shooter.storage(), nullptr);
    QCOMPARE(storageChanged.count(), 1);
    QCOMPARE(shooter.sessionCount(), 2);
}

QTEST_MAIN(TestShooter)
#include "tst_shooter.moc"
