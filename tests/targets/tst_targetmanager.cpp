/*
 * Checks the registry of targets: registration and lookup by uuid, the shared colours, the unions
 * of tags and the filtered, sorted list. A test puts a TargetManager on the stack, fills it
 * through appendTarget() with descriptors from makeTarget(), and reads the outcome from
 * allTargets(), findByUuid() or the proxy that targets() returns. The manager is also reachable
 * through the static instance(), so a test keeps no more than one alive. Exact counts hold because
 * the built-in targets arrive only once the event loop runs.
 */
#include "targets/targetdescriptor.h"
#include "targets/targetelementcolor.h"
#include "targets/targetmanager.h"
#include "targets/targetsproxymodel.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {
// The mixed case matters: with one lower-case "d" among upper-case letters, both toUpper() and
// toLower() give a different string.
const QString airRifleUuid = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");

// The manager is the parent, so a target that is refused or never appended is still freed with it.
// The uuid stays the one the constructor generated, which lets several targets register side by
// side.
TargetDescriptor *makeTarget(TargetManager *manager, const QString &name,
                             const QStringList &tags1 = {}, const QStringList &tags2 = {},
                             bool visible = true)
{
    auto *target = new TargetDescriptor(manager);
    target->set_name(name);
    target->set_tags1(tags1);
    target->set_tags2(tags2);
    target->set_visible(visible);
    return target;
}

// Gives name() and not displayName(), although the rows are sorted by the latter; the two differ
// once a target has a localized name. The cast is not checked, so every row must hold a
// TargetDescriptor.
QStringList shownNames(const TargetsProxyModel *proxy)
{
    QStringList names;
    for (int i = 0; i < proxy->count(); ++i)
        names.append(qobject_cast<TargetDescriptor *>(proxy->get(i))->name());
    return names;
}

void ignoreRefusal()
{
    // QTest fails a test whose announced message never comes, so this also demands the warning. It
    // has to be called before the call that warns, once for each message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
}
} // namespace

// Each test builds its own manager and never runs the event loop unless it means to, so the
// built-in catalogue only appears where a test asks for it.
class TestTargetManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheEventLoop()
    {
        TargetManager manager;
        QCOMPARE(TargetManager::instance(), &manager);
        // Connected before the event loop first runs, or the single emission would be missed.
        QSignalSpy initialized(&manager, &TargetManager::initializedChanged);
        QVERIFY(!manager.initialized());
        QCOMPARE(manager.allTargets()->count(), 0);
        QCOMPARE(manager.findByUuid(airRifleUuid), nullptr);

        // QTRY_VERIFY runs the event loop while it waits, and that is what lets the manager load
        // its targets.
        QTRY_VERIFY(manager.initialized());
        QCOMPARE(initialized.count(), 1);
        QVERIFY(manager.allTargets()->count() > 0);
        QVERIFY(manager.findByUuid(airRifleUuid));
        QCOMPARE(manager.findByUuid(airRifleUuid.toUpper()), nullptr);
        QVERIFY(!manager.tags1().isEmpty());

        // Every registered uuid finds its own target; the shown list reads by displayName.
        const TargetsProxyModel *targets = manager.targets();
        // Equal counts mean that the default filter hides none of the built-in targets. They also
        // let the loop below use one index for both lists.
        QCOMPARE(targets->count(), manager.allTargets()->count());
        for (int i = 0; i < manager.allTargets()->count(); ++i) {
            auto *target = qobject_cast<TargetDescriptor *>(manager.allTargets()->get(i));
            // Would fail for the later of two targets sharing a uuid, so it also proves the uuids
            // unique.
            QCOMPARE(manager.findByUuid(target->uuid()), target);
            // Compares each shown row with the one before it, so the first has no partner. Equal
            // names are allowed.
            if (i > 0) {
                auto *previous = qobject_cast<TargetDescriptor *>(targets->get(i - 1));
                auto *current = qobject_cast<TargetDescriptor *>(targets->get(i));
                QVERIFY(QString::localeAwareCompare(previous->displayName(),
                                                    current->displayName()) <= 0);
            }
        }

        // From now on the tags follow every new target.
        QSignalSpy tags(&manager, &TargetManager::tags2Changed);
        // Nobody calls _updateTags() here: once initialized, the manager refreshes the unions
        // itself. In tagUnions() the event loop has not run, so the test has to call it.
        QVERIFY(manager.appendTarget(makeTarget(&manager, "Late", {}, {"zz-late"})));
        QCOMPARE(tags.count(), 1);
        QVERIFY(manager.tags2().contains("zz-late"));
    }

    void instanceEndsWithTheManager()
    {
        {
            // The inner block destroys the manager before instance() is read, which must then give
            // null and not the old address.
            TargetManager manager;
        }
        QCOMPARE(TargetManager::instance(), nullptr);
    }

    void appendTarget_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("accepted");

        // The first column is a keyword and not a target, because the manager and the first target
        // do not exist until the test body runs.
        QTest::newRow("another uuid") << "other" << true;
        QTest::newRow("same object again") << "same" << false;
        QTest::newRow("same uuid") << "sameUuid" << false;
        QTest::newRow("empty uuid") << "empty" << false;
        QTest::newRow("null") << "null" << false;
        // Uuids are compared as plain strings, so another case makes another uuid and both targets
        // are kept.
        QTest::newRow("uuid differing in case only") << "case" << true;
    }
    void appendTarget()
    {
        QFETCH(QString, second);
        QFETCH(bool, accepted);

        TargetManager manager;
        TargetDescriptor *first = makeTarget(&manager, "First");
        first->set_uuid(airRifleUuid);
        QVERIFY(manager.appendTarget(first));
        // Created after the first target is in, so it counts only what the second call does.
        QSignalSpy count(manager.allTargets(), &QQmlObjectListModelBase::countChanged);

        TargetDescriptor *target = nullptr;
        if (second == "same") {
            target = first;
        } else if (second != "null") {
            target = makeTarget(&manager, "Second");
            if (second == "sameUuid")
                target->set_uuid(airRifleUuid);
            else if (second == "empty")
                target->set_uuid(QString());
            else if (second == "case")
                target->set_uuid(airRifleUuid.toUpper());
        }
        // Null is refused without a warning. Announcing one for it would fail the row.
        if (!accepted && target)
            ignoreRefusal();
        QCOMPARE(manager.appendTarget(target), accepted);
        QCOMPARE(manager.allTargets()->count(), accepted ? 2 : 1);
        QCOMPARE(count.count(), accepted ? 1 : 0);
        // Whatever becomes of the second target, the first stays registered under its uuid; a
        // refused duplicate must not take its place.
        QCOMPARE(manager.findByUuid(airRifleUuid), first);
    }

    void findByUuid_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");

        QTest::newRow("exact") << airRifleUuid << true;
        QTest::newRow("upper case") << airRifleUuid.toUpper() << false;
        QTest::newRow("lower case") << airRifleUuid.toLower() << false;
        // Drops the first and last character, the braces, which leaves 36 of 38 characters.
        QTest::newRow("without braces") << airRifleUuid.mid(1, airRifleUuid.size() - 2) << false;
        QTest::newRow("trailing blank") << airRifleUuid + " " << false;
        QTest::newRow("empty") << QString() << false;
    }
    void findByUuid()
    {
        QFETCH(QString, query);
        QFETCH(bool, found);

        TargetManager manager;
        TargetDescriptor *target = makeTarget(&manager, "Air rifle");
        target->set_uuid(airRifleUuid);
        manager.appendTarget(target);
        // With a second target registered, a query that fails has something wrong it could return.
        manager.appendTarget(makeTarget(&manager, "Other"));
        QCOMPARE(manager.findByUuid(query), found ? target : nullptr);
    }

    void sharedColors()
    {
        TargetManager manager;
        TargetElementColor *black = manager.getColor(TargetElementColor::Black);
        QVERIFY(black);
        QCOMPARE(black->color(), QColor(0, 0, 0, 255));
        // Asking again gives the same object, so callers can compare colours by pointer, and a
        // change to a shared one reaches every holder.
        QCOMPARE(manager.getColor(TargetElementColor::Black), black);
        QCOMPARE(manager.getColor(int(TargetElementColor::Black)), black);
        QCOMPARE(manager.getColor(TargetElementColor::White)->color(), QColor(255, 255, 255));
        QCOMPARE(manager.getColor(TargetElementColor::Transparent)->color().alpha(), 0);
        // Custom alone does not say which colour is meant, so it has no object here; custom
        // colours are asked for by QColor. Numbers that name no shared colour also give null, so a
        // caller passing an int has to expect it.
        QCOMPARE(manager.getColor(TargetElementColor::Custom), nullptr);
        QCOMPARE(manager.getColor(3), nullptr);
        QCOMPARE(manager.getColor(7), nullptr);
        QCOMPARE(manager.getColor(-1), nullptr);

        // One object per ARGB value, whatever the colour model.
        TargetElementColor *red = manager.getColor(QColor("#ff0000"));
        QCOMPARE(red->type(), TargetElementColor::Custom);
        // HSV (0, 255, 255) converts to the same opaque red, ffff0000, and finds the same object.
        // The next line changes only the alpha to 128, giving 80ff0000 and therefore another
        // object.
        QCOMPARE(manager.getColor(QColor::fromHsv(0, 255, 255)), red);
        QVERIFY(manager.getColor(QColor(255, 0, 0, 128)) != red);
        // A custom colour ignores setColor(). If it obeyed, the object found under red would turn
        // blue for everyone who shares it.
        red->setColor(Qt::blue);
        QCOMPARE(manager.getColor(QColor(Qt::red)), red);
        QCOMPARE(red->color(), QColor("#ff0000"));
    }

    void tagUnions()
    {
        TargetManager manager;
        manager.appendTarget(makeTarget(&manager, "A", {"issf"}, {"pistol"}));
        manager.appendTarget(makeTarget(&manager, "B", {"nra", "issf"}, {"rifle", "pistol"}));
        manager.appendTarget(makeTarget(&manager, "C", {"dfs", "Police"}));
        QSignalSpy tags1(&manager, &TargetManager::tags1Changed);
        QSignalSpy tags2(&manager, &TargetManager::tags2Changed);
        manager._updateTags();
        // The order is case-sensitive, so the capital in "Police" puts it ahead of "dfs". "issf"
        // is on both A and B but appears once.
        QCOMPARE(manager.tags1(), (QStringList{"Police", "dfs", "issf", "nra"}));
        QCOMPARE(manager.tags2(), (QStringList{"pistol", "rifle"}));
        // The second pass finds the same unions, so both counts stay at 1.
        manager._updateTags();
        QCOMPARE(tags1.count(), 1);
        QCOMPARE(tags2.count(), 1);
    }

    void filtering_data()
    {
        QTest::addColumn<bool>("showInvisible");
        QTest::addColumn<QStringList>("tags1");
        QTest::addColumn<QStringList>("tags2");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("no filter")
            << false << QStringList() << QStringList() << QStringList{"Air", "Big", "Card"};
        QTest::newRow("invisible too")
            << true << QStringList() << QStringList() << QStringList{"Air", "Big", "Card", "Dfs"};
        QTest::newRow("tags1 nra")
            << false << QStringList{"nra"} << QStringList() << QStringList{"Big", "Card"};
        // The two filters must both match: "Big" also has nra but is tagged rifle, which leaves
        // "Card".
        QTest::newRow("tags1 nra, tags2 pistol")
            << false << QStringList{"nra"} << QStringList{"pistol"} << QStringList{"Card"};
        // Within one filter a single matching tag is enough: "Air" and "Big" come in through issf,
        // "Dfs" through dfs. "Dfs" is invisible, so the row needs showInvisible.
        QTest::newRow("any of tags1") << true << QStringList{"issf", "dfs"} << QStringList()
                                      << QStringList{"Air", "Big", "Dfs"};
        QTest::newRow("tags2 only")
            << false << QStringList() << QStringList{"rifle"} << QStringList{"Big"};
        QTest::newRow("case-sensitive")
            << true << QStringList() << QStringList{"Rifle"} << QStringList();
    }
    void filtering()
    {
        QFETCH(bool, showInvisible);
        QFETCH(QStringList, tags1);
        QFETCH(QStringList, tags2);
        QFETCH(QStringList, shown);

        TargetManager manager;
        // Registered out of alphabetical order, so the expected lists check the sorting too.
        manager.appendTarget(makeTarget(&manager, "Card", {"nra"}, {"pistol"}));
        manager.appendTarget(makeTarget(&manager, "Air", {"issf"}, {"pistol"}));
        manager.appendTarget(makeTarget(&manager, "Dfs", {"dfs"}, {"rifle"}, false));
        manager.appendTarget(makeTarget(&manager, "Big", {"nra", "issf"}, {"rifle"}));
        TargetsProxyModel *proxy = manager.targets();
        proxy->set_showInvisible(showInvisible);
        proxy->set_tags1(tags1);
        proxy->set_tags2(tags2);
        QCOMPARE(shownNames(proxy), shown);
        // Filtering affects only the proxy; the manager still holds all four targets.
        QCOMPARE(manager.allTargets()->count(), 4);

        // Clearing the filters refilters at once.
        QSignalSpy count(proxy, &QQmlObjectListProxyModelBase::countChanged);
        proxy->reset_tags1();
        proxy->reset_tags2();
        proxy->set_showInvisible(true);
        QCOMPARE(proxy->count(), 4);
        // countChanged is due only if the number of rows changes. "invisible too" shows all four
        // from the start, so clearing its filters must stay silent.
        QCOMPARE(count.count() > 0, shown.size() != 4);
    }

    void visibilityFollowsTheTarget()
    {
        TargetManager manager;
        TargetDescriptor *hidden = makeTarget(&manager, "Hidden", {}, {}, false);
        manager.appendTarget(makeTarget(&manager, "Shown"));
        manager.appendTarget(hidden);
        TargetsProxyModel *proxy = manager.targets();
        QCOMPARE(proxy->indexOf(hidden), -1);
        // No filter is touched here, so the proxy has to react to the target's own change.
        // "Hidden" was registered last but sorts first.
        hidden->set_visible(true);
        QCOMPARE(shownNames(proxy), (QStringList{"Hidden", "Shown"}));
    }

    void sortsByDisplayName()
    {
        // The localized name further down uses the key "C", the name of this locale, so the
        // default is fixed first.
        QLocale::setDefault(QLocale::c());
        TargetManager manager;
        TargetDescriptor *beta = makeTarget(&manager, "Beta");
        TargetDescriptor *same1 = makeTarget(&manager, "Same");
        manager.appendTarget(makeTarget(&manager, "Gamma"));
        manager.appendTarget(same1);
        manager.appendTarget(beta);
        // Registered after "Beta" and the first "Same", so the two equal names are neither
        // adjacent in the source nor in one call.
        TargetDescriptor *same2 = makeTarget(&manager, "Same");
        manager.appendTarget(same2);
        manager.appendTarget(makeTarget(&manager, "Alpha"));
        TargetsProxyModel *proxy = manager.targets();
        QCOMPARE(shownNames(proxy), (QStringList{"Alpha", "Beta", "Gamma", "Same", "Same"}));
        // Equal names keep their order of registration.
        QCOMPARE(proxy->get(3), same1);
        QCOMPARE(proxy->get(4), same2);

        // A translated name moves its row.
        beta->set_localizedNames("C=Zeta");
        // The C locale matches the "C=" line, so the target now sorts as "Zeta", behind both
        // "Same" rows. shownNames() still prints its name, "Beta".
        QCOMPARE(beta->displayName(), QString("Zeta"));
        QCOMPARE(shownNames(proxy), (QStringList{"Alpha", "Gamma", "Same", "Same", "Beta"}));
    }

    void destroyedTargetDoesNotBreakTheList()
    {
        TargetManager manager;
        TargetDescriptor *doomed = makeTarget(&manager, "Doomed");
        manager.appendTarget(makeTarget(&manager, "Kept"));
        manager.appendTarget(doomed);
        manager.appendTarget(makeTarget(&manager, "Also kept"));
        // Deleted without telling the manager, which has to drop the row on its own. The calls
        // that follow go over the registered targets again and would meet a dangling pointer if
        // the row had stayed.
        delete doomed;
        TargetsProxyModel *proxy = manager.targets();
        proxy->set_showInvisible(true); // refilters
        QCOMPARE(shownNames(proxy), (QStringList{"Also kept", "Kept"}));
        manager._updateTags();
        QCOMPARE(manager.findByUuid(QString()), nullptr);
    }
};

// The guiless main creates a QCoreApplication: enough of an event loop for
// startsWithTheEventLoop(), and no display is needed.
QTEST_GUILESS_MAIN(TestTargetManager)
#include "tst_targetmanager.moc"
