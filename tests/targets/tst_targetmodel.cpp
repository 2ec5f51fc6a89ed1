/*
 * Checks the value rules of TargetElement, TargetDescriptor and TargetElementColor: what counts as
 * a change, which signals follow and in which order, and how point texts and localized names are
 * read. A test typically sets a starting state, attaches its spies, calls one setter and compares
 * the signals and the values. Elements take their default colours from the TargetManager instance,
 * so the tests that need colours build a manager before the elements. Localized names depend on
 * the process-wide default locale, which is put back after every test.
 */
#include "targets/targetdescriptor.h"
#include "targets/targetelement.h"
#include "targets/targetelementcolor.h"
#include "targets/targetmanager.h"

#include <QLocale>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Unequal to everything, itself included, so a setter that skips equal values can never skip this
// one.
const double NaN = std::numeric_limits<double>::quiet_NaN();

QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Records the element's polyline signals in the order they come.
QStringList *recordPolylineSignals(TargetElement *element, QObject *context)
{
    // The log lives on the heap because the lambdas outlast this call. The context owns it: it is
    // freed when the context is destroyed, and the returned pointer must not be used after that.
    auto *log = new QStringList;
    QObject::connect(context, &QObject::destroyed, [log] { delete log; });
    // Logs the value the signal carries, so a list shows which way the flag went and not only that
    // it changed.
    QObject::connect(element, &TargetElement::polylineTextValidChanged, context,
                     [log](bool valid) { log->append(valid ? "valid" : "invalid"); });
    QObject::connect(element, &TargetElement::polylineTextChanged, context,
                     [log] { log->append("text"); });
    QObject::connect(element, &TargetElement::polylineChanged, context,
                     [log] { log->append("points"); });
    return log;
}
} // namespace

class TestTargetModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Registration lets a QSignalSpy store the enum as a signal argument; once, before the first
    // spy, is enough.
    void initTestCase() { qRegisterMetaType<TargetElement::Type>(); }
    // Runs after each data row as well, also after a failed one, so a locale set by
    // localizedName() cannot leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void polylineText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QPolygonF>("points");
        QTest::addColumn<QStringList>("signalOrder");

        // These are also the points the element starts with. A text that cannot be read has to
        // leave them alone, so the invalid rows expect them back.
        const QPolygonF before = poly({QPointF(1, 1), QPointF(2, 2)});
        // The flag is announced before the text, and "points" is missing because the polyline
        // stays as it was.
        const QStringList invalid{"invalid", "text"};
        QTest::newRow("three points")
            << "0,0 10,0 10,10" << true << poly({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)})
            << QStringList{"points", "text"};
        QTest::newRow("extra blanks")
            << "  0,0   10,0 " << true << poly({QPointF(0, 0), QPointF(10, 0)})
            << QStringList{"points", "text"};
        QTest::newRow("exponent") << "1e1,-2.5" << true << poly({QPointF(10, -2.5)})
                                  << QStringList{"points", "text"};
        // An empty text is well formed and stands for no points at all.
        QTest::newRow("empty") << "" << true << QPolygonF() << QStringList{"points", "text"};
        // "2.0" reads as 2, so the points equal the old ones and only the text is announced.
        QTest::newRow("same points, other text")
            << "1,1 2.0,2" << true << before << QStringList{"text"};
        QTest::newRow("lone number") << "0,0 10" << false << before << invalid;
        // A blank separates points and a comma separates the two numbers of one point, so exactly
        // one comma is allowed in each part.
        QTest::newRow("three numbers") << "0,0,1" << false << before << invalid;
        // The blank splits this into "0," and "1,1", and the first part lacks its second number.
        QTest::newRow("empty number") << "0, 1,1" << false << before << invalid;
        QTest::newRow("not a number") << "0,0 a,1" << false << before << invalid;
        // Numbers are read with a point whatever the locale; a semicolon is not accepted as the
        // separator for languages that write a decimal comma.
        QTest::newRow("locale decimal comma") << "0;5" << false << before << invalid;
    }
    void polylineText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QPolygonF, points);
        QFETCH(QStringList, signalOrder);

        TargetElement element;
        element.set_polygon(poly({QPointF(1, 1), QPointF(2, 2)}));
        QCOMPARE(element.polylineText(), QString("1,1 2,2"));
        // Attached after the starting points are set, so the log holds only what the text causes.
        // The element is its own context, so the log lives as long as it does.
        QStringList *log = recordPolylineSignals(&element, &element);

        element.set_polylineText(text);
        QCOMPARE(*log, signalOrder);
        // The text is kept exactly as given, with extra blanks and even when it is invalid, and is
        // not rewritten from the points.
        QCOMPARE(element.polylineText(), text);
        QCOMPARE(element.polylineTextValid(), valid);
        QCOMPARE(element.polyline(), points);

        // The same text again changes nothing.
        log->clear();
        element.set_polylineText(text);
        QVERIFY(log->isEmpty());
    }

    void polylineValidAgain()
    {
        TargetElement element;
        QStringList *log = recordPolylineSignals(&element, &element);
        element.set_polylineText("0,0 10");
        element.set_polylineText("0,0 10,0");
        // The first text gives "invalid", "text" and the second the other three. "valid" comes
        // only on the return from an invalid text, which is why the rows of polylineText() never
        // list it.
        QCOMPARE(*log, (QStringList{"invalid", "text", "valid", "points", "text"}));

        // Points set directly make the text well formed again.
        element.set_polylineText("x");
        log->clear();
        element.set_polygon(poly({QPointF(5, 5)}));
        // From set_polygon() the text is announced before the points; from set_polylineText() it
        // is the other way round. Code listening to both signals cannot rely on one order.
        QCOMPARE(*log, (QStringList{"valid", "text", "points"}));
        QCOMPARE(element.polylineText(), QString("5,5"));
        QVERIFY(element.polylineTextValid());
    }

    void polygonText_data()
    {
        QTest::addColumn<QPolygonF>("points");
        QTest::addColumn<QString>("text");

        QTest::newRow("decimals and sign")
            << poly({QPointF(1.5, -2), QPointF(3, 4)}) << "1.5,-2 3,4";
        QTest::newRow("three decimals") << poly({QPointF(0.1234, 2)}) << "0.123,2";
        // Trailing zeros are dropped only behind the decimal point; dropping them everywhere would
        // turn 10 and 100 into 1.
        QTest::newRow("whole tens keep their zeros") << poly({QPointF(10, 100)}) << "10,100";
        // -0.0001 rounds to zero at three decimals but keeps its sign in the text.
        QTest::newRow("negative zero") << poly({QPointF(-0.0001, 0)}) << "-0,0";
        // 2.9996 rounds to 3.000 and is written "3"; 0.0005 rounds up to 0.001.
        QTest::newRow("rounded up") << poly({QPointF(2.9996, 0.0005)}) << "3,0.001";
    }
    void polygonText()
    {
        QFETCH(QPolygonF, points);
        QFETCH(QString, text);

        TargetElement element;
        element.set_polygon(points);
        QCOMPARE(element.polylineText(), text);
        // Only the text is rounded: 0.1234 is written as 0.123, but the polyline still holds
        // 0.1234.
        QCOMPARE(element.polyline(), points);

        // Read back, the text gives the points to three decimals; the same points change nothing.
        TargetElement copy;
        copy.set_polylineText(element.polylineText());
        QVERIFY(copy.polylineTextValid());
        QCOMPARE(copy.polyline().size(), points.size());
        for (int i = 0; i < points.size(); ++i) {
            // Half of the third decimal place is the most that rounding can move a coordinate;
            // 0.0005, written as 0.001, uses all of it.
            QVERIFY(std::fabs(copy.polyline().at(i).x() - points.at(i).x()) <= 0.0005);
            QVERIFY(std::fabs(copy.polyline().at(i).y() - points.at(i).y()) <= 0.0005);
        }
        QSignalSpy changed(&element, &TargetElement::polylineChanged);
        // Compared with the stored points, not the rounded text, so even 0.1234 counts as
        // unchanged.
        element.set_polygon(points);
        QCOMPARE(changed.count(), 0);
    }

    void enumerations()
    {
        TargetElement element;
        QCOMPARE(element.typeName(), QString("Rectangle"));
        QCOMPARE(element.categoryName(), QString("None"));
        QSignalSpy typeChanged(&element, &TargetElement::typeChanged);
        // The setters report a number outside the enumeration by returning false and keep the old
        // value.
        QVERIFY(!element.set_type(TargetElement::Type(7)));
        QVERIFY(!element.set_category(TargetElement::Category(-1)));
        // As a page writes them: numbers that are no key.
        element.setProperty("type", 7);
        // setProperty() goes through the meta-object and not through a direct call, so the check
        // has to hold on that path too.
        element.setProperty("category", -1);
        QCOMPARE(element.type(), TargetElement::Rectangle);
        QCOMPARE(element.category(), TargetElement::None);
        QCOMPARE(typeChanged.count(), 0);
        element.set_type(TargetElement::Ellipse);
        element.set_category(TargetElement::ScoreRing);
        QCOMPARE(element.typeName(), QString("Ellipse"));
        QCOMPARE(element.categoryName(), QString("ScoreRing"));
        // The spy has watched since before the refused writes, so this one signal belongs to
        // Ellipse alone.
        QCOMPARE(typeChanged.count(), 1);
    }

    void doubleComparison_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<bool>("secondNotifies");

        // A purely relative comparison would call any step away from zero a change. These two rows
        // ask for an absolute tolerance there, which 1e-13 stays within and 2e-12 exceeds.
        QTest::newRow("zero, then below 1e-12") << 0.0 << 1e-13 << false;
        QTest::newRow("zero, then 2e-12") << 0.0 << 2e-12 << true;
        // Away from zero the size of the value counts: 1e-12 on 5 is a relative difference of
        // 2e-13 and is ignored, while 1e-10 is 2e-11 and is a change.
        QTest::newRow("5, then 5 + 1e-12") << 5.0 << 5 + 1e-12 << false;
        QTest::newRow("5, then 5 + 1e-10") << 5.0 << 5 + 1e-10 << true;
        QTest::newRow("NaN always notifies") << NaN << NaN << true;
    }
    void doubleComparison()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(bool, secondNotifies);

        TargetElement element;
        element.set_fontHeight(first);
        // The first value is set before the spy exists, so only the step from first to second is
        // counted.
        QSignalSpy changed(&element, &TargetElement::fontHeightChanged);
        element.set_fontHeight(second);
        QCOMPARE(changed.count(), secondNotifies ? 1 : 0);
    }

    void setRectNotifiesEachChange()
    {
        TargetElement element;
        element.set_rect(1, 2, 3, 4);
        QSignalSpy x(&element, &TargetElement::xChanged);
        QSignalSpy y(&element, &TargetElement::yChanged);
        QSignalSpy width(&element, &TargetElement::widthChanged);
        QSignalSpy height(&element, &TargetElement::heightChanged);
        // QRectF takes x, y, width and height, so against 1, 2, 3, 4 only y (2 to 5) and height (4
        // to 6) change. Each field has its own signal, and the unchanged ones stay silent.
        element.set_rect(QRectF(1, 5, 3, 6));
        // Counts are never negative, so a sum of zero means that neither signal came.
        QCOMPARE(x.count() + width.count(), 0);
        QCOMPARE(y.count(), 1);
        QCOMPARE(height.count(), 1);
        QCOMPARE(element.y(), 5.0);
        QCOMPARE(element.height(), 6.0);
    }

    void descriptorComparisons()
    {
        TargetDescriptor target;
        target.set_world(QRectF(-85, -85, 170, 170));
        QSignalSpy world(&target, &TargetDescriptor::worldChanged);
        // The width does differ as a double, by about 1e-13, but that is far below the tolerance
        // for 170.
        target.set_world(QRectF(-85, -85, 170 + 1e-13, 170));
        QCOMPARE(world.count(), 0);
        target.set_world(QRectF(-85, -85, 171, 170));
        QCOMPARE(world.count(), 1);

        // A value without a number is never equal, not even to itself.
        QSignalSpy caliber(&target, &TargetDescriptor::defaultCaliberChanged);
        target.reset_defaultCaliber();
        target.reset_defaultCaliber();
        // Resetting leaves a caliber without a number, so both resets notify. After that 4.5 adds
        // one signal and its repetition none, which makes three.
        QCOMPARE(caliber.count(), 2);
        target.set_defaultCaliber(RealValue(4.5, RealValue::CALIBER_MMS));
        target.set_defaultCaliber(RealValue(4.5, RealValue::CALIBER_MMS));
        QCOMPARE(caliber.count(), 3);

        QSignalSpy tags(&target, &TargetDescriptor::tags1Changed);
        target.set_tags1({"issf"});
        target.set_tags1({"issf"});
        target.set_tags1({"ISSF"});
        // The repeated list is skipped, but "ISSF" differs from "issf", because tags are compared
        // with their case.
        QCOMPARE(tags.count(), 2);
    }

    void uuids()
    {
        TargetDescriptor a;
        TargetDescriptor b;
        // Braces and upper-case hex digits are part of the form. Uuids are looked up as exact
        // strings, so the spelling matters as much as the value.
        const QRegularExpression form(
            "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
        QVERIFY(form.match(a.uuid()).hasMatch());
        QVERIFY(a.uuid() != b.uuid());
        const QString old = a.uuid();
        QSignalSpy changed(&a, &TargetDescriptor::uuidChanged);
        // A reset does not empty the uuid but generates a new one in the same form.
        a.reset_uuid();
        QCOMPARE(changed.count(), 1);
        QVERIFY(a.uuid() != old);
        QVERIFY(form.match(a.uuid()).hasMatch());
    }

    void elementColors()
    {
        // Without a manager an element has no colours rather than crashing.
        QVERIFY(!TargetManager::instance());
        {
            // Has a block of its own so that it is gone before the manager below is created.
            TargetElement orphan;
            QCOMPARE(orphan.penColor(), nullptr);
            QCOMPARE(orphan.brushColor(), nullptr);
        }
        TargetManager manager;
        TargetElement element;
        TargetElementColor *transparent = manager.getColor(TargetElementColor::Transparent);
        // New elements share the manager's transparent object and do not each own one.
        QCOMPARE(element.penColor(), transparent);
        QCOMPARE(element.brushColor(), transparent);

        // A destroyed colour is forgotten.
        TargetElementColor *own = manager.getColor(QColor(1, 2, 3));
        element.set_brushColor(own);
        // Attached after the brush is set, so the only signal it can count is the one caused by
        // the deletion.
        QSignalSpy brush(&element, &TargetElement::brushColorChanged);
        // The element has to notice this by itself: it sets its pointer to null and announces the
        // change, so that users fetch the brush again and do not keep a dangling pointer.
        delete own;
        QCOMPARE(brush.count(), 1);
        QCOMPARE(element.brushColor(), nullptr);
    }

    void colorChanges_data()
    {
        QTest::addColumn<TargetElementColor::Type>("type");
        QTest::addColumn<bool>("changes");

        // Only black and white accept another colour. Transparent and custom keep the one they
        // were constructed with, here (10, 10, 10), and send no signal.
        QTest::newRow("transparent") << TargetElementColor::Transparent << false;
        QTest::newRow("black") << TargetElementColor::Black << true;
        QTest::newRow("white") << TargetElementColor::White << true;
        QTest::newRow("custom") << TargetElementColor::Custom << false;
    }
    void colorChanges()
    {
        QFETCH(TargetElementColor::Type, type);
        QFETCH(bool, changes);

        TargetElementColor color(type, QColor(10, 10, 10));
        QSignalSpy changed(&color, &TargetElementColor::colorChanged);
        QSignalSpy typeChanged(&color, &TargetElementColor::typeChanged);
        color.setColor(QColor(20, 20, 20));
        // The repetition must not notify, so even the types that can change count one signal and
        // not two.
        color.setColor(QColor(20, 20, 20));
        QCOMPARE(changed.count(), changes ? 1 : 0);
        QCOMPARE(color.color(), changes ? QColor(20, 20, 20) : QColor(10, 10, 10));
        QCOMPARE(color.type(), type);
        // The type has its change signal for the pages' bindings; it never fires.
        const QMetaObject *meta = color.metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty("type"));
        // QML warns about bindings to a property that has no notify signal and is not constant, so
        // the signal is declared although setColor() leaves the type alone.
        QCOMPARE(property.notifySignal().name(), QByteArray("typeChanged"));
        QCOMPARE(typeChanged.count(), 0);
    }

    void shapeChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("emitted");

        QTest::newRow("append") << "append" << true;
        QTest::newRow("remove") << "remove" << true;
        QTest::newRow("move") << "move" << true;
        QTest::newRow("element x") << "x" << true;
        QTest::newRow("element colour") << "colour" << true;
        QTest::newRow("element points") << "points" << true;
        QTest::newRow("element points by text") << "text" << true;
        // World and rings belong to the descriptor and not to its elements, so neither counts as a
        // change of shape.
        QTest::newRow("world") << "world" << false;
        QTest::newRow("rings") << "rings" << false;
    }
    void shapeChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, emitted);

        // Created before the target, so it exists when the elements look up their default colours
        // and is destroyed after the target.
        TargetManager manager;
        TargetDescriptor target;
        auto *first = new TargetElement;
        first->set_type(TargetElement::Polyline);
        target.elementList()->append(first);
        // Two elements give "remove" a row 1 and "move" a row to swap with.
        target.elementList()->append(new TargetElement);
        // Appending emits the signal too, so the spy starts only after both elements are in.
        QSignalSpy shape(&target, &TargetDescriptor::shapeChanged);

        if (change == "append")
            target.elementList()->append(new TargetElement);
        else if (change == "remove")
            target.elementList()->remove(1);
        else if (change == "move")
            target.elementList()->move(0, 1);
        else if (change == "x")
            first->set_x(3);
        else if (change == "colour")
            first->set_penColor(manager.getColor(TargetElementColor::Black));
        else if (change == "points")
            first->set_polygon(poly({QPointF(1, 2)}));
        else if (change == "text")
            first->set_polylineText("1,2 3,4");
        else if (change == "world")
            target.set_world(QRectF(0, 0, 10, 10));
        else if (change == "rings")
            target.set_rings({1, 2});
        // Checks only whether the signal came: how often one change emits it is left open.
        QCOMPARE(shape.count() > 0, emitted);
    }

    void localizedName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("localized");
        QTest::addColumn<QString>("display");

        const QString both = "de=A\nde_AT=B\nfr_CA=C";
        // Both "de=A" and "de_AT=B" fit this locale, and the more exact line wins.
        QTest::newRow("exact line") << "de_AT" << both << "B"
                                    << "B";
        QTest::newRow("language line") << "de_DE" << both << "A"
                                       << "A";
        // A line for another country is never borrowed: fr_CA does not serve fr_FR. Without a
        // plain "fr=" line the localized name is empty and displayName falls back to the name.
        QTest::newRow("only another country") << "fr_FR" << both << ""
                                              << "Name";
        QTest::newRow("no line") << "it_IT" << both << ""
                                 << "Name";
        // The empty line falls back to the plain language, "zh=Z", and not to the other country's
        // "zh_CN=S".
        QTest::newRow("empty exact line falls back") << "zh_TW"
                                                     << "zh_TW=\nzh=Z\nzh_CN=S"
                                                     << "Z"
                                                     << "Z";
        // Blanks around a value are trimmed, so a value of two blanks counts as empty, and with no
        // "zh=" line nothing is left but the name.
        QTest::newRow("empty exact line, no language") << "zh_TW"
                                                       << "zh_TW=  \nzh_CN=S"
                                                       << ""
                                                       << "Name";
        QTest::newRow("first language line wins") << "de_CH"
                                                  << "de=A\nde=C"
                                                  << "A"
                                                  << "A";
        // The exact line wins wherever it stands. Empty lines are skipped, and blanks at the start
        // of a line and around the value are dropped, so "  de_AT= B " gives "B".
        QTest::newRow("exact after language") << "de_AT"
                                              << "de=A\n\n  de_AT= B \n"
                                              << "B"
                                              << "B";
        QTest::newRow("keys are case-sensitive") << "de_DE"
                                                 << "DE=A\nde_de=B"
                                                 << ""
                                                 << "Name";
        // Unlike blanks at the ends of a line, one before the equals sign stays in the key, and
        // "de " is not "de".
        QTest::newRow("blank around the key is no key") << "de_DE"
                                                        << "de =A"
                                                        << ""
                                                        << "Name";
        QTest::newRow("language without country") << "nb_NO"
                                                  << "nb=N\nnb_NO=O"
                                                  << "O"
                                                  << "O";
    }
    void localizedName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, lines);
        QFETCH(QString, localized);
        QFETCH(QString, display);

        QLocale::setDefault(QLocale(locale));
        // Makes sure QLocale took the requested name and did not settle on another country, or the
        // row would test the wrong lines.
        QCOMPARE(QLocale().name(), locale);
        TargetDescriptor target;
        // With neither a name nor localized lines the display name is empty.
        QCOMPARE(target.displayName(), QString());
        target.set_name("Name");
        QCOMPARE(target.displayName(), QString("Name"));
        QSignalSpy displayChanged(&target, &TargetDescriptor::displayNameChanged);
        target.set_localizedNames(lines);
        QCOMPARE(target.localizedName(), localized);
        QCOMPARE(target.displayName(), display);
        // The signal follows the displayed text and not the setter: when no line fits, the display
        // stays "Name" and nothing is announced.
        QCOMPARE(displayChanged.count(), display == "Name" ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestTargetModel)
#include "tst_targetmodel.moc"
