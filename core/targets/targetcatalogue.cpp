/*
 * Builds the built-in target faces in code and hands them to the TargetManager.
 * registerBuiltInTargets() at the end runs one builder function per face. A builder gets its
 * descriptor from createRoundTarget(), or puts it together by hand for the silhouette, then adds
 * what the general layout lacks and fills in identity, calibres, distances, tags and tracking
 * defaults. Small helpers make the values, links, translations and ring lists that the builders
 * share. Lengths are millimetres about an origin at the face centre, and a ring list has ten
 * entries with ring n at index n - 1, which the scoring relies on.
 */
#include "targets/targetcatalogue.h"

#include "targets/complexscorecalculator.h"
#include "targets/geometry.h"
#include "targets/targetmanager.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

// The built-in target faces. Sessions store a face's uuid and find the face again by it, so the
// uuids below are stored data: never change them, not even their letter case.

namespace {

// Stands for something a face does not have, such as a ring missing from the list of ten or an
// inner circle inside ring 10. NaN compares unequal even to itself, so test for it with
// std::isnan, as ringScore() does.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Directions of ring numbers from the face centre, as painted (y grows downwards).
constexpr double Right = 0.0;
// Angles are in radians and run counter-clockwise on the painted face. bandPoint() also uses Up as
// its plain quarter turn, so changing this number would move the numbers of the other directions
// too.
constexpr double Up = 1.5707963267948966;
constexpr double Left = 3.141592653589793;
constexpr double Down = 4.71238898038469;
// Five eighths of a turn, halfway between Left and Down. bandPoint() turns it into a negative x
// and a positive y of equal size.
constexpr double LowerLeft = 3.9269908169872414;

// These strings are initialised when the program is loaded, in no fixed order relative to the
// globals of other source files. The builders use them, so registerBuiltInTargets() must not be
// called from another file's static initialiser.
const QString issfRulesUrl = QStringLiteral("https://www.issf-sports.org/theissf/rules.ashx");
const QString nraAirRifleRulesUrl =
    QStringLiteral("https://competitions.nra.org/documents/pdf/compete/RuleBooks/AR/ar5-book.pdf");
const QString nraSmallboreRifleRulesUrl =
    QStringLiteral("https://competitions.nra.org/documents/pdf/compete/RuleBooks/SBR/sbr-book.pdf");
const QString nraPistolRulesUrl = QStringLiteral(
    "https://competitions.nra.org/documents/pdf/compete/RuleBooks/Pistol/pistol-book.pdf");
const QString nsraRulesUrl = QStringLiteral("https://www.nsra.co.uk/rules-and-regulations");
const QString nsraRulesName =
    QStringLiteral("UK National Small-bore Rifle Association Rules and Regulations");

// A calibre has no sensor distance, hence the 0. Its own unit keeps it apart from a length:
// isEqual() compares units first, so a 9 mm calibre does not equal a 9 mm distance.
RealValue caliberMM(double value)
{
    return RealValue(value, RealValue::CALIBER_MMS, 0);
}

// The number stays in inches. 0.22 in is 5.588 mm, but the value equals neither caliberMM(5.588)
// nor caliberMM(5.6), because the units differ.
RealValue caliberInches(double value)
{
    return RealValue(value, RealValue::CALIBER_INCHES, 0);
}

// Distances carry the exact distance in whole millimetres that the sensor is told.
RealValue meters(double value, unsigned int deviceMM)
{
    // The two arguments are not checked against each other: 10 m needs 10000, and a slip in either
    // one goes through unnoticed.
    return RealValue(value, RealValue::METERS, deviceMM);
}

// One foot is 304.8 mm, so 50 ft goes with 15240.
RealValue feet(double value, unsigned int deviceMM)
{
    return RealValue(value, RealValue::FOOTS, deviceMM);
}

// One yard is 914.4 mm, so 25 yd goes with 22860, 50 yd with 45720 and 100 yd with 91440.
RealValue yards(double value, unsigned int deviceMM)
{
    return RealValue(value, RealValue::YARDS, deviceMM);
}

// Wraps the values for the descriptor's list properties, keeping their order. The builders pass
// the default calibre or distance separately; to be equal to an entry here it must repeat the
// unit, the number and the sensor distance, since isEqual() compares all three.
QVariantList valueList(std::initializer_list<RealValue> values)
{
    QVariantList list;
    for (const RealValue &value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

// One translation a line: code, "=", the name, each line ended by "\n".
QString translations(std::initializer_list<std::pair<const char *, const char *>> names)
{
    QString text;
    for (const auto &name : names) {
        // The codes are plain ASCII, so Latin-1 reads them correctly. The names are UTF-8 literals
        // with Arabic, Cyrillic and Asian letters and must go through fromUtf8() below, or they
        // would come out garbled.
        text += QString::fromLatin1(name.first);
        text += QLatin1Char('=');
        // Nothing is escaped: a name with a line break in it would split into two entries. An
        // empty name still gives its line, for example "zh_TW=".
        text += QString::fromUtf8(name.second);
        text += QLatin1Char('\n');
    }
    return text;
}

QString link(const QString &url, const QString &text)
{
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the address would
    // not be taken for a placeholder. Neither argument is HTML-escaped.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url, text);
}

QString issfComments(const QString &rule)
{
    // The rule is appended as it is and may hold markup of its own. The air rifle face uses that
    // to start a second line with another link.
    return QStringLiteral("See ") + link(issfRulesUrl, QStringLiteral("ISSF")) + QLatin1Char(' ') +
           rule;
}

QString nsraComments(const QString &scoring)
{
    // arg() works on the literal alone, and the scoring text is joined afterwards, so a percent
    // sign in that text would stay untouched.
    return QStringLiteral("See <a href=\"%1\">%2</a>.<br>Scoring: ")
               .arg(nsraRulesUrl, nsraRulesName) +
           scoring;
}

// A square face of the given side centred on the origin.
QRectF square(double side)
{
    // A side of 101.6 gives a rectangle from -50.8 to 50.8 on both axes. The origin must be the
    // centre, because bandPoint() and the silhouette's rings are laid out around (0, 0).
    return QRectF(-side * 0.5, -side * 0.5, side, side);
}

// Ring diameters given in inches; absent rings (NaN) stay absent.
QVector<double> inchRings(std::initializer_list<double> inches)
{
    // The order is kept, so the caller must give ten entries from ring 1 to ring 10. For example,
    // 1.817 in becomes 46.1518 mm, and NaN passes through the conversion as NaN.
    QVector<double> rings;
    for (const double diameter : inches)
        rings.append(inches2mm(diameter));
    return rings;
}

// For each direction in turn, one number per ring in ascending order.
QVector<TargetManager::Label> ringNumbers(std::initializer_list<unsigned char> rings,
                                          std::initializer_list<double> directions)
{
    // The result has rings times directions entries: rings 1 to 8 in four directions make 32
    // labels. Builders leave out a ring here when its number is missing from the card or needs a
    // special place, and add the latter with appendNumber().
    QVector<TargetManager::Label> labels;
    for (const double direction : directions) {
        for (const unsigned char ring : rings)
            labels.append(TargetManager::Label(ring, direction, NaN));
    }
    return labels;
}

// Where a number sits in the band between two circles about the origin, by the rule that places
// the ring numbers: the middle of the band, moved inward by half a ring line.
QPointF bandPoint(double outer, double inner, double ringPenWidth, double direction)
{
    // Half the outer diameter less a quarter of the difference of the diameters is the middle of
    // the band. For 122.4 and 112.4 with a 0.25 line: 61.2 - 2.5 - 0.125 = 58.575. The arguments
    // are diameters, not radii.
    const double r = outer * 0.5 - (outer - inner) * 0.25 - ringPenWidth * 0.5;
    // The quarter turn, together with sine for x and cosine for y, fits the downward y axis. Up
    // gives a = pi and the point (0, -r), above the centre; Right gives (r, 0).
    const double a = direction + Up;
    return QPointF(r * std::sin(a), r * std::cos(a));
}

// Adds one number that the regular labels cannot express. The caller picks the colour to contrast
// with what lies under the point: black on the white card, white on the black. Only the
// silhouette's 5 passes optional = false.
void appendNumber(TargetManager *manager, TargetDescriptor *target, const QString &text,
                  const QPointF &at, double fontHeight, TargetElementColor::Type color,
                  bool optional = true)
{
    auto *number = new TargetElement;
    number->set_type(TargetElement::Text);
    // Same category as the numbers that target_n4() builds from its labels. No result is set on
    // the element, since it is a caption and not a scoring area.
    number->set_category(TargetElement::ScoreMark);
    number->set_optional(optional);
    number->set_fontFamily(QStringLiteral("Arial"));
    number->set_fontHeight(fontHeight);
    number->set_x(at.x());
    number->set_y(at.y());
    number->set_penColor(manager->getColor(color));
    number->set_text(text);
    target->elementList()->append(number);
}

// Ring 10 shows as a white dot inside the black.
void fillRingTenWhite(TargetManager *manager, TargetDescriptor *target)
{
    // Looks for the ring by its result and stops at the first match, so it must run after
    // createRoundTarget() has added the elements. Without a match the face is left as it was.
    for (TargetElement *element : target->elementList()->items()) {
        if (element && equal<double>(element->result(), 10.0)) {
            element->set_brushColor(manager->getColor(TargetElementColor::White));
            return;
        }
    }
}

// An invisible scoring zone over the black, tried only where no ring is reached.
void appendBlackZone(TargetDescriptor *target, double result, bool inward)
{
    // Reads the black's diameter and the world from the descriptor, so both must be set before the
    // call. It does not suit a face whose black diameter is NaN, as on the silhouette.
    const double d = target->blackDiameter();
    const QPointF centre = target->world().center();
    auto *zone = new TargetElement;
    zone->set_type(TargetElement::Ellipse);
    // A black of 51.39 mm around the origin gives a rectangle from -25.695 to 25.695 on both axes.
    zone->set_rect(centre.x() - d * 0.5, centre.y() - d * 0.5, d, d);
    zone->set_visible(false);
    // The zone takes part in scoring although it is hidden. Marking it for after the rings matters
    // because it also covers them: tried earlier, it would give its low result to a hole in ring
    // 10.
    zone->set_resultEnabled(true);
    zone->set_calcAfterRings(true);
    zone->set_result(result);
    // The zone has its own touch rule, apart from the calculator's inward setting for the rings.
    // That lets one face use both a touching and a wholly-inside zone over the same black.
    zone->set_inward(inward);
    target->elementList()->append(zone);
}

// ISSF

void issf_10m_air_pistol_target(TargetManager *manager)
{
    // The arguments go by position: the world, two empty lists, the black's diameter (59.5), the
    // inner circle's diameter (5), then further on the ring line width (0.2), the height of the
    // numbers (3), the ten ring diameters and the labels. The black is ring 7's circle here, so
    // the numbers 7 and 8 fall on black and 1 to 6 on white.
    TargetDescriptor *target = manager->createRoundTarget(
        QRectF(-85, -85, 170, 170), {}, {}, 59.5, 5, false, 0.2, 0.2, 3,
        {155.5, 139.5, 123.5, 107.5, 91.5, 75.5, 59.5, 43.5, 27.5, 11.5},
        ringNumbers({1, 2, 3, 4, 5, 6, 7, 8}, {Right, Up, Left, Down}), false);

    target->set_uuid(QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}"));
    target->set_comments(issfComments(QStringLiteral("Rule 6.3.4.6")));
    target->set_name(QStringLiteral("10m Air Pistol Target"));
    // The zh_TW line is empty: that locale shows the untranslated name.
    target->set_localizedNames(translations({
        {"ar", "مـسدس ضـغـط هواء"},
        {"de", "10m Luftpistole"},
        {"es", "10m Pistola de aire"},
        {"fr", "10m Pistolet à air"},
        {"it", "10m Bersaglio per pistola ad aria"},
        {"ja", "エアピストル"},
        {"ko", "공기권총"},
        {"pl", "10m Pistolet pneumatyczny"},
        {"ru", "10м Мишень для пневматического пистолета"},
        {"tr", "10m Havalı Tabanca"},
        {"vi", "10m Air Pistol (Sung Ngan Hoi)"},
        {"zh_CN", "气手枪"},
        {"zh_TW", ""},
    }));
    // The default repeats the single entry of the list. Keep the two in step when a calibre is
    // added or replaced, and likewise for the distances below.
    target->set_calibers(valueList({caliberMM(4.5)}));
    target->set_defaultCaliber(caliberMM(4.5));
    target->set_distances(valueList({meters(10, 10000)}));
    target->set_defaultDistance(meters(10, 10000));
    target->set_tags1({QStringLiteral("issf")});
    target->set_tags2({QStringLiteral("pistol")});
    target->set_compatibleEvents({QStringLiteral("AP10")});
    // Ring 1's diameter, 155.5 mm, written in metres. As a radius it reaches twice as far from the
    // centre as the ring itself. Several other faces derive the value in the same way.
    target->set_defaultTrackingRadiusInMeters(0.1555);
    target->set_defaultTraceThickness(0.3);
}

void issf_10m_air_rifle_target(TargetManager *manager)
{
    // NaN as the inner circle: nothing lies inside the 0.5 mm ring 10. With a 4.5 mm pellet that
    // ring still counts up to 2.5 mm from the centre, since (0.5 + 4.5) / 2 = 2.5, and each
    // further ring adds another 2.5 mm.
    TargetDescriptor *target = manager->createRoundTarget(
        QRectF(-40, -40, 80, 80), {}, {}, 30.5, NaN, false, 0.1, 0, 1.4,
        {45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5},
        ringNumbers({1, 2, 3, 4, 5, 6, 7, 8}, {Right, Up, Left, Down}), false);
    // Must follow createRoundTarget(), which makes the elements searched here.
    fillRingTenWhite(manager, target);

    target->set_uuid(QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"));
    // Gives two lines: the ISSF link with its rule, then the NRA link followed by the NRA name of
    // the same face.
    target->set_comments(
        issfComments(QStringLiteral("Rule 6.3.4.3<br>See ")) +
        link(nraAirRifleRulesUrl, QStringLiteral("NRA Sporter Air Rifle Position Rules")) +
        QStringLiteral(" (NRA AR-5/1)"));
    target->set_name(QStringLiteral("10m Air Rifle Target"));
    target->set_localizedNames(translations({
        {"ar", "بـندقية ضـغـط هواء"},
        {"de", "10m Luftgewehr"},
        {"es", "10m Fusil de aire"},
        {"fr", "10m Carabine à air"},
        {"it", "10m Bersaglio per carabina ad aria"},
        {"ja", "エアライフル"},
        {"ko", "공기엽총"},
        {"pl", "10m Karabin pneumatyczny"},
        {"ru", "10м Мишень для пневматической винтовки"},
        {"tr", "10m Havalı Tüfek"},
        {"vi", "10m Air Rifle (Sung Truong Hoi)"},
        {"zh_CN", "气步枪"},
    }));
    target->set_calibers(valueList({caliberMM(4.5)}));
    target->set_defaultCaliber(caliberMM(4.5));
    target->set_distances(valueList({meters(10, 10000)}));
    target->set_defaultDistance(meters(10, 10000));
    target->set_tags1({QStringLiteral("issf"), QStringLiteral("nra")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({QStringLiteral("AR10")});
    target->set_defaultTrackingRadiusInMeters(0.0455);
    target->set_defaultTraceThickness(0.15);
}

void issf_25m_precision_and_50m_pistol_target(TargetManager *manager)
{
    // The black of 200 mm is ring 7's circle, so the numbers 7 to 9 stand on black. Rings are 50
    // mm apart in diameter, which makes a full point 25 mm of distance from the centre.
    TargetDescriptor *target = manager->createRoundTarget(
        QRectF(-275, -275, 550, 550), {}, {}, 200, 25, false, 0.5, 0.5, 13,
        {500, 450, 400, 350, 300, 250, 200, 150, 100, 50},
        ringNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9}, {Right, Up, Left, Down}), false);

    target->set_uuid(QStringLiteral("{BF0CCDC6-E68C-4cdb-8095-1DB0B4B168BF}"));
    target->set_comments(issfComments(QStringLiteral("Rule 6.3.4.5")));
    target->set_name(QStringLiteral("25m Precision and 50m Pistol Target"));
    target->set_localizedNames(translations({
        {"ru", "25/50м Мишень для малокалиберного пистолета"},
        {"it", "25/50m Bersaglio per tiro di precisione con pistola"},
    }));
    // The calibre changes the score of the same point. At 28 mm from the centre a 9 mm hole
    // reaches ring 10, whose limit is (50 + 9) / 2 = 29.5, while a 5.6 mm hole has a limit of 27.8
    // and scores 9.9.
    target->set_calibers(valueList({caliberMM(5.6), caliberMM(7.62), caliberMM(9)}));
    target->set_defaultCaliber(caliberMM(5.6));
    target->set_distances(valueList({meters(25, 25000), meters(50, 50000)}));
    target->set_defaultDistance(meters(25, 25000));
    target->set_tags1({QStringLiteral("issf")});
    target->set_tags2({QStringLiteral("pistol")});
    target->set_compatibleEvents({QStringLiteral("SBP50"), QStringLiteral("SP1")});
    target->set_defaultTrackingRadiusInMeters(0.5);
    target->set_defaultTraceThickness(1);
}

void issf_25m_rapid_fire_pistol_target(TargetManager *manager)
{
    // Rings 1 to 4 are absent but keep their places as NaN, so that ring 5 stays at index 4.
    // ringScore() goes outwards from ring 10 and gives up at ring 4, so with a 5.6 mm bullet a
    // hole more than 252.8 mm from the centre reaches no ring. The numbers run up and down only,
    // which leaves the horizontal axis to the bars below.
    TargetDescriptor *target =
        manager->createRoundTarget(QRectF(-275, -275, 550, 550), {}, {}, 500, 50, false, 1, 1, 7,
                                   {NaN, NaN, NaN, NaN, 500, 420, 340, 260, 180, 100},
                                   ringNumbers({5, 6, 7, 8, 9}, {Up, Down}), false);

    // Two white bars on the horizontal axis, from the edge of the black inward.
    for (const QRectF &bar : {QRectF(-250, -2.5, 125, 5), QRectF(125, -2.5, 125, 5)}) {
        // The bars are 5 mm high and centred on the axis. Their inner ends, 125 mm from the
        // centre, lie just inside ring 8, whose radius is 130.
        auto *element = new TargetElement;
        element->set_category(TargetElement::Black);
        element->set_brushColor(manager->getColor(TargetElementColor::White));
        element->set_rect(bar);
        target->elementList()->append(element);
    }

    target->set_uuid(QStringLiteral("{DB8FCB00-8FE1-11E2-A7F0-D6DBC2B29098}"));
    target->set_comments(issfComments(QStringLiteral("Rule 6.3.4.4")));
    target->set_name(QStringLiteral("25m Rapid Fire Pistol Target"));
    target->set_localizedNames(translations({
        {"ru", "25м Мишень для скоростного пистолета"},
        {"it", "25m Bersaglio per tiro celere con pistola"},
    }));
    target->set_calibers(valueList({caliberMM(5.6)}));
    target->set_defaultCaliber(caliberMM(5.6));
    target->set_distances(valueList({meters(25, 25000)}));
    target->set_defaultDistance(meters(25, 25000));
    target->set_tags1({QStringLiteral("issf")});
    target->set_tags2({QStringLiteral("pistol")});
    target->set_compatibleEvents({QStringLiteral("SP2"), QStringLiteral("SPF")});
    target->set_defaultTrackingRadiusInMeters(0.5);
    target->set_defaultTraceThickness(1);
    // The black fills almost the whole face: the recognition looks closer in and less far out.
    target->templateInnerFactor = 0.385;
    target->templateOuterFactor = 1.18;
}

void issf_50m_rifle_target(TargetManager *manager)
{
    // The edge of the black, 112.4, falls between ring 3 (122.4) and ring 4 (106.4). That is why 3
    // is left out of the regular labels: it is added by hand below, and listing it here as well
    // would paint it twice.
    TargetDescriptor *target = manager->createRoundTarget(
        QRectF(-125, -125, 250, 250), {}, {}, 112.4, 5, false, 0.25, 0.125, 4,
        {154.4, 138.4, 122.4, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4},
        ringNumbers({1, 2, 4, 5, 6, 7, 8}, {Right, Up, Left, Down}), false);

    // Ring 3's band crosses the edge of the black: its numbers sit in the white part only.
    for (const double direction : {Up, Right, Down, Left})
        appendNumber(manager, target, QStringLiteral("3"), bandPoint(122.4, 112.4, 0.25, direction),
                     4, TargetElementColor::Black);

    target->set_uuid(QStringLiteral("{4225AED6-4494-4c42-970C-0733074F462A}"));
    target->set_comments(issfComments(QStringLiteral("Rule 6.3.4.2")));
    target->set_name(QStringLiteral("50m Rifle Target"));
    target->set_localizedNames(translations({
        {"ar", "بـندقية صـغيرة الـعـيار"},
        {"de", "50m Freies Gewehr"},
        {"es", "50m Fusil de pequeno calibre"},
        {"fr", "50m Carabine petit calibre"},
        {"it", "50m Bersaglio per carabina"},
        {"ja", "スモールボアライフル"},
        {"ko", "소구경엽총"},
        {"pl", "50m Karabin"},
        {"ru", "50м Мишень для малокалиберной винтовки"},
        {"tr", "50m Serbest Tüfek"},
        {"vi", "50m Rifle (Sung Truong)"},
        {"zh_CN", "小口径的步枪"},
    }));
    target->set_calibers(valueList({caliberMM(5.6)}));
    target->set_defaultCaliber(caliberMM(5.6));
    target->set_distances(valueList({meters(50, 50000)}));
    target->set_defaultDistance(meters(50, 50000));
    target->set_tags1({QStringLiteral("issf")});
    target->set_tags2({QStringLiteral("rifle")});
    // The face serves more than one event. The codes are matched as text elsewhere, so keep their
    // spelling.
    target->set_compatibleEvents({QStringLiteral("SBR25"), QStringLiteral("SBR50")});
    target->set_defaultTrackingRadiusInMeters(0.1544);
    target->set_defaultTraceThickness(0.5);
}

// Law enforcement: a black silhouette, rings 6 to 10 on it, 5 anywhere else on the silhouette.

void target_n4(TargetManager *manager)
{
    // This face is put together by hand, because its black is a figure and not a circle. Indexes 0
    // to 4 are NaN for the absent rings 1 to 5; index 5 holds ring 6.
    const QVector<double> rings{NaN, NaN, NaN, NaN, NaN, 500, 400, 300, 200, 100};
    // A head 230 wide from the top edge down to the shoulders, which fill the rest of the face.
    const QPolygonF silhouette(QVector<QPointF>{{-115, -255},
                                                {115, -255},
                                                {115, -70},
                                                {255, -70},
                                                {255, 255},
                                                {-255, 255},
                                                {-255, -70},
                                                {-115, -70}});
    // The numbers run down one diagonal. Ring 10 has no number, and adding it here would break the
    // loop below, which also reads the diameter of the next ring in.
    const QVector<TargetManager::Label> labels = ringNumbers({6, 7, 8, 9}, {LowerLeft});
    const double ringPenWidth = 3;
    const double fontHeight = 20;

    // The manager becomes the descriptor's parent. The steps that createRoundTarget() does for the
    // other faces, such as making the rings, choosing the calculator and adding the target to the
    // manager, are all written out below.
    auto *target = new TargetDescriptor(manager);
    TargetElementColor *black = manager->getColor(TargetElementColor::Black);
    TargetElementColor *white = manager->getColor(TargetElementColor::White);
    QQmlObjectListModel<TargetElement> *elements = target->elementList();

    // Ring 6 has a radius of 250, while the head is only 115 wide on each side of the axis, so the
    // ring's upper arc leaves the silhouette beside the head. The clip has the same outline as the
    // figure; change both through the shared polygon.
    auto *clip = new TargetElement;
    clip->set_type(TargetElement::Polyline);
    clip->set_closePath(true);
    clip->set_clip(true);
    clip->set_polygon(silhouette);
    elements->append(clip);

    // The figure is both the painted black and the scoring area for 5. It lies under the rings
    // too, so it must be tried after them: a hole in ring 8 is also on the figure and would
    // otherwise score 5.
    auto *figure = new TargetElement;
    figure->set_type(TargetElement::Polyline);
    figure->set_closePath(true);
    figure->set_brushColor(black);
    figure->set_polygon(silhouette);
    figure->set_resultEnabled(true);
    figure->set_result(5);
    figure->set_calcAfterRings(true);
    elements->append(figure);

    // Starts at 5 to skip the absent rings, whose NaN diameters would give useless rectangles. The
    // ring's number is the index plus one, as in ringScore().
    for (int index = 5; index < rings.size(); ++index) {
        const double diameter = rings.at(index);
        auto *ring = new TargetElement;
        ring->set_type(TargetElement::Ellipse);
        ring->set_category(TargetElement::ScoreRing);
        ring->set_optional(true);
        ring->set_penColor(white);
        ring->set_penWidth(ringPenWidth);
        ring->set_result(index + 1);
        // The pen is centred on the ellipse, so the ellipse is made smaller by one pen width to
        // put the line's outer edge on the ring. Ring 6: 500 - 3 = 497, a radius of 248.5, and
        // half the pen brings it to 250.
        const double d = diameter - ringPenWidth;
        ring->set_rect(-d * 0.5, -d * 0.5, d, d);
        elements->append(ring);
    }

    for (const TargetManager::Label &label : labels) {
        auto *number = new TargetElement;
        number->set_type(TargetElement::Text);
        number->set_category(TargetElement::ScoreMark);
        number->set_optional(true);
        number->set_fontFamily(label.fontFamily);
        number->set_fontHeight(fontHeight);
        // The band of ring n runs from rings[n - 1] inwards to rings[n]. For ring 6 the distance
        // from the centre is 250 - 25 - 1.5 = 223.5. The fixed point of the 5 below lies on the
        // same diagonal at 273.5, one more step of 50 mm outwards.
        const QPointF at = bandPoint(rings.at(label.ring - 1), rings.at(label.ring), ringPenWidth,
                                     label.direction);
        number->set_x(at.x());
        number->set_y(at.y());
        number->set_angle(label.angle);
        number->set_penColor(white);
        number->set_text(label.text);
        elements->append(number);
    }

    // The zone's own number, on the shoulders outside ring 6.
    appendNumber(manager, target, QStringLiteral("5"),
                 QPointF(-193.3937046545208, 193.3937046545207), fontHeight,
                 TargetElementColor::White, false);

    // SimpleScoreCalculator works from the ring diameters alone and would give 0 for a hole on the
    // shoulders beyond ring 6. This face needs its figure element scored as well.
    target->set_scoreCalculator(new ComplexScoreCalculator(target));
    manager->appendTarget(target);

    // Exactly the bounding box of the silhouette. The white corners beside the head belong to the
    // world but not to the figure.
    target->set_world(QRectF(-255, -255, 510, 510));
    target->set_uuid(QStringLiteral("{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}"));
    target->set_name(QStringLiteral("25/50m Law Enforcement Target"));
    target->set_localizedNames(QStringLiteral("ru=25/50м Грудная мишень №4"));
    target->set_compatibleEvents(
        {QStringLiteral("N450M"), QStringLiteral("N450"), QStringLiteral("N4G50")});
    target->set_calibers(valueList({caliberMM(7.62), caliberMM(9)}));
    target->set_defaultCaliber(caliberMM(9));
    target->set_distances(valueList({meters(25, 25000), meters(50, 50000)}));
    target->set_defaultDistance(meters(25, 25000));
    target->set_tags1({QStringLiteral("police")});
    target->set_tags2({QStringLiteral("pistol"), QStringLiteral("rifle")});
    // The full list with its NaN entries goes in, not just the five present rings: the ring
    // scoring refuses a list that does not have ten entries.
    target->set_rings(rings);
    // About 0.424 m, the diagonal of a square with sides of 0.3 m. Unlike on most round faces it
    // does not follow from a ring diameter.
    target->set_defaultTrackingRadiusInMeters(0.3 * std::sqrt(2.0));
    target->set_defaultTraceThickness(3);
    // The figure has no round black, hence NaN. The point list below describes the face instead:
    // entries starting with true lie on the figure, those with false on the white around it,
    // including the corners beside the head.
    target->set_blackDiameter(NaN);
    // Points on the figure and on the white around it, each nudged a pixel into its own region.
    target->set_scalableTemplate({
        {true, true, 0, 0, 0, 0},
        {true, true, 0, -127.5, 0, 1},
        {true, true, 0, -220, 0, 1},
        {true, true, 80, -127.5, -1, 1},
        {true, true, 150, -35, -1, 1},
        {true, true, 220, 92.5, -1, 0},
        {true, true, 150, 220, -1, -1},
        {true, true, 0, 220, 0, -1},
        {true, true, -150, 220, 1, -1},
        {true, true, -220, 92.5, 1, 0},
        {true, true, -150, -35, 1, 1},
        {true, true, -80, -127.5, 1, 1},
        {true, true, 150, 92.5, -1, 0},
        {true, true, 0, 92.5, 0, 0},
        {true, true, -150, 92.5, 1, 0},
        {false, false, -153, -293, -1, -1},
        {false, false, 0, -293, 0, -1},
        {false, false, 153, -293, 1, -1},
        {false, false, 185, -162.5, 1, -1},
        {false, false, 293, -108, 1, -1},
        {false, false, 293, 100, 1, 0},
        {false, false, 293, 293, 1, 1},
        {false, false, 0, 293, 0, 1},
        {false, false, -293, 293, -1, 1},
        {false, false, -293, 100, -1, 0},
        {false, false, -293, -108, -1, -1},
        {false, false, -185, -162.5, -1, -1},
    });
}

// NRA

void setNraRifleIdentity(TargetDescriptor *target, const QString &uuid, const QString &name)
{
    // Sets the parts that the NRA rifle faces have in common, with a link to the smallbore
    // rulebook. Events, calibres and distances stay with the builder.
    target->set_uuid(uuid);
    target->set_comments(
        QStringLiteral("See ") +
        link(nraSmallboreRifleRulesUrl, QStringLiteral("NRA Smallbore Rifle Rules")));
    target->set_name(name);
}

// The same for the pistol faces, with the pistol rulebook. Choosing the wrong one of the two
// changes just the link shown to the user.
void setNraPistolIdentity(TargetDescriptor *target, const QString &uuid, const QString &name)
{
    target->set_uuid(uuid);
    target->set_comments(QStringLiteral("See ") +
                         link(nraPistolRulesUrl, QStringLiteral("NRA Pistol Rules")));
    target->set_name(name);
}

void nra_50ft_usa50_rifle_target(TargetManager *manager)
{
    // Rings 1 and 2 are absent, and the black of 33.38 mm is ring 3's circle, so the whole scoring
    // area is black. Ring 10 is 0.76 mm wide; with a bullet of 0.22 in (5.588 mm) it counts up to
    // 3.174 mm from the centre.
    TargetDescriptor *target =
        manager->createRoundTarget(QRectF(-30, -30, 60, 60), {}, {}, 33.38, NaN, false, 0.05, 0, 1,
                                   {NaN, NaN, 33.38, 28.5, 23.63, 18.75, 13.87, 9, 4.12, 0.76},
                                   ringNumbers({3, 4, 5, 6, 7, 8}, {Right, Up, Left, Down}), false);

    setNraRifleIdentity(target, QStringLiteral("{2CA89284-E1C2-11E6-A305-E894F615F5BA}"),
                        QStringLiteral("50ft Smallbore Rifle Target (NRA/USAS-50)"));
    target->set_calibers(valueList({caliberInches(0.22)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({feet(50, 15240)}));
    target->set_defaultDistance(feet(50, 15240));
    target->set_tags1({QStringLiteral("nra")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({QStringLiteral("NRAUSA50")});
    target->set_defaultTrackingRadiusInMeters(0.03338);
    target->set_defaultTraceThickness(0.025);
}

void nra_50ft_A_17_rifle_target(TargetManager *manager)
{
    // The card is specified in inches and converted here, except for the line width, which is
    // already in millimetres (0.127 mm is 0.005 in). The black is ring 6's circle, so the 5 stands
    // on white and 6 to 9 on black.
    TargetDescriptor *target = manager->createRoundTarget(
        square(inches2mm(4)), {}, {}, inches2mm(1.483), NaN, false, 0.127, 0, inches2mm(0.1),
        inchRings({NaN, NaN, NaN, NaN, 1.817, 1.483, 1.15, 0.818, 0.483, 0.15}),
        ringNumbers({5, 6, 7, 8, 9}, {Left}), false);

    setNraRifleIdentity(target, QStringLiteral("{8C8A44DC-E1C6-11E6-A305-E894F615F5BA}"),
                        QStringLiteral("50ft Smallbore Rifle Target 4-position (NRA A-17)"));
    target->set_calibers(valueList({caliberInches(0.22)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({feet(50, 15240)}));
    target->set_defaultDistance(feet(50, 15240));
    target->set_tags1({QStringLiteral("nra")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({QStringLiteral("NRA-A-17")});
    // Two conversions: 1.817 in is 46.1518 mm, and the division by 1000 gives 0.0461518 m. Without
    // it the radius would be a thousand times too large.
    target->set_defaultTrackingRadiusInMeters(inches2mm(1.817) / 1000);
    target->set_defaultTraceThickness(inches2mm(0.005));
}

void nra_50yds_A_27_rifle_target(TargetManager *manager)
{
    // Kept in a variable because bandPoint() needs the same width as createRoundTarget(). If the
    // two differed, the numbers added by hand would stand slightly out of line with the regular
    // ones.
    const double ringPenWidth = 0.254;
    TargetDescriptor *target = manager->createRoundTarget(
        square(inches2mm(7)), {}, {}, inches2mm(3.89), inches2mm(0.359), false, ringPenWidth, 0.254,
        inches2mm(0.1), inchRings({NaN, NaN, NaN, 5.038, 4.319, 3.599, 2.879, 2.159, 1.439, 0.719}),
        ringNumbers({4, 6, 7, 8, 9}, {Left}), false);

    // Ring 5's band crosses the edge of the black; ring 10's number sits outside the X ring.
    const double fontHeight = inches2mm(0.1);
    // The black's edge, 3.89 in, takes the place of ring 6 as the inner circle, so the 5 stays on
    // the white part. Its distance from the centre is 54.85 - 2.72 - 0.127, about 52 mm.
    appendNumber(manager, target, QStringLiteral("5"),
                 bandPoint(inches2mm(4.319), inches2mm(3.89), ringPenWidth, Left), fontHeight,
                 TargetElementColor::Black);
    // The band runs from ring 10 to the X ring, which puts the number about 6.72 mm left of the
    // centre and leaves the middle free for the X.
    appendNumber(manager, target, QStringLiteral("10"),
                 bandPoint(inches2mm(0.719), inches2mm(0.359), ringPenWidth, Left), fontHeight,
                 TargetElementColor::White);
    appendNumber(manager, target, QStringLiteral("X"), QPointF(0, 0), fontHeight,
                 TargetElementColor::White);

    setNraRifleIdentity(target, QStringLiteral("{442E1A84-E1CA-11E6-A305-E894F615F5BA}"),
                        QStringLiteral("50yds Smallbore Rifle Target (NRA A-27)"));
    target->set_calibers(valueList({caliberInches(0.22)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({yards(50, 45720)}));
    target->set_defaultDistance(yards(50, 45720));
    target->set_tags1({QStringLiteral("nra")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({QStringLiteral("NRA-A-27")});
    target->set_defaultTrackingRadiusInMeters(inches2mm(5.038) / 1000);
    target->set_defaultTraceThickness(inches2mm(0.005));
}

void nra_50yds_A_23_5_rifle_target(TargetManager *manager)
{
    // The black's 3.89 in is ring 7's circle here, so no band is part white and part black, and
    // the labels can include every number from 5 to 9.
    const double ringPenWidth = 0.254;
    TargetDescriptor *target = manager->createRoundTarget(
        square(inches2mm(6)), {}, {}, inches2mm(3.89), inches2mm(0.39), false, ringPenWidth, 0.254,
        inches2mm(0.08), inchRings({NaN, NaN, NaN, NaN, 5.89, 4.89, 3.89, 2.89, 1.89, 0.89}),
        ringNumbers({5, 6, 7, 8, 9}, {Left}), false);

    // Ring 10 has no further ring inside it in the list, so its number is placed by hand, between
    // 0.89 in and the inner circle of 0.39 in: about 8 mm left of the centre.
    appendNumber(manager, target, QStringLiteral("10"),
                 bandPoint(inches2mm(0.89), inches2mm(0.39), ringPenWidth, Left), inches2mm(0.08),
                 TargetElementColor::White);

    setNraRifleIdentity(target, QStringLiteral("{D9A2365A-E23C-11E6-A305-E894F615F5BA}"),
                        QStringLiteral("50yds Smallbore Rifle Target (NRA A-23/5)"));
    target->set_calibers(valueList({caliberInches(0.22)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({yards(50, 45720)}));
    target->set_defaultDistance(yards(50, 45720));
    target->set_tags1({QStringLiteral("nra")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({QStringLiteral("NRAA23")});
    target->set_defaultTrackingRadiusInMeters(inches2mm(5.89) / 1000);
    target->set_defaultTraceThickness(inches2mm(0.01));
}

void nra_50ft_B_2_pistol_target(TargetManager *manager)
{
    // NaN as the inner circle leaves the middle of ring 10 free for its number. The black is ring
    // 7's circle, so the 10 has to be white.
    TargetDescriptor *target = manager->createRoundTarget(
        square(inches2mm(9)), {}, {}, inches2mm(3.07), NaN, false, 0.254, 0, inches2mm(0.15),
        inchRings({NaN, NaN, NaN, 7.33, 5.56, 4.16, 3.07, 2.23, 1.54, 0.9}),
        ringNumbers({4, 5, 6, 7, 8, 9}, {Left}), false);

    // No X ring: the 10 sits in the centre.
    appendNumber(manager, target, QStringLiteral("10"), QPointF(0, 0), inches2mm(0.15),
                 TargetElementColor::White);

    setNraPistolIdentity(target, QStringLiteral("{A21502E8-E23D-11E6-A305-E894F615F5BA}"),
                         QStringLiteral("50ft Slow Fire Pistol Target (NRA B-2)"));
    // The larger bullet reaches rings from further out: ring 10, 22.86 mm wide, counts up to
    // 14.224 mm from the centre for 0.22 in and up to 17.145 mm for 0.45 in.
    target->set_calibers(valueList({caliberInches(0.22), caliberInches(0.45)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({feet(50, 15240)}));
    target->set_defaultDistance(feet(50, 15240));
    target->set_tags1({QStringLiteral("nra")});
    target->set_tags2({QStringLiteral("pistol")});
    target->set_compatibleEvents({QStringLiteral("NRA-B-2")});
    target->set_defaultTrackingRadiusInMeters(inches2mm(7.33) / 1000);
    target->set_defaultTraceThickness(inches2mm(0.01));
}

void nra_50yds_B_6_pistol_target(TargetManager *manager)
{
    // 1.016 mm is 0.04 in, four times the line of the smaller NRA pistol faces. The same value
    // goes into bandPoint() for the numbers added below.
    const double ringPenWidth = 1.016;
    const double fontHeight = inches2mm(0.4);
    TargetDescriptor *target = manager->createRoundTarget(
        square(inches2mm(23.5)), {}, {}, inches2mm(8), inches2mm(1.695), false, ringPenWidth, 1.016,
        fontHeight, inchRings({NaN, NaN, NaN, NaN, 19.68, 14.8, 11, 8, 5.54, 3.36}),
        ringNumbers({5, 6, 7, 8, 9}, {Right, Left}), false);

    // One 10 on each side, to match the regular labels, which also stand right and left. The
    // distance from the centre is 42.672 - 10.573 - 0.508, about 31.59 mm.
    for (const double direction : {Right, Left})
        appendNumber(manager, target, QStringLiteral("10"),
                     bandPoint(inches2mm(3.36), inches2mm(1.695), ringPenWidth, direction),
                     fontHeight, TargetElementColor::White);
    appendNumber(manager, target, QStringLiteral("X"), QPointF(0, 0), fontHeight,
                 TargetElementColor::White);

    setNraPistolIdentity(target, QStringLiteral("{ED974E94-E240-11E6-A305-E894F615F5BA}"),
                         QStringLiteral("50yds Slow Fire Pistol Target (NRA B-6)"));
    target->set_calibers(valueList({caliberInches(0.22), caliberInches(0.45)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({yards(50, 45720)}));
    target->set_defaultDistance(yards(50, 45720));
    target->set_tags1({QStringLiteral("nra")});
    target->set_tags2({QStringLiteral("pistol")});
    target->set_compatibleEvents({QStringLiteral("NRAB6")});
    target->set_defaultTrackingRadiusInMeters(inches2mm(19.68) / 1000);
    target->set_defaultTraceThickness(inches2mm(0.03));
}

void nra_25yds_B_16_pistol_target(TargetManager *manager)
{
    const double ringPenWidth = 0.254;
    // The black is ring 7's circle (5.32 in), so 5 and 6 stand on white and 7 to 9 on black.
    TargetDescriptor *target = manager->createRoundTarget(
        square(inches2mm(10)), {}, {}, inches2mm(5.32), inches2mm(0.67), false, ringPenWidth, 0.254,
        inches2mm(0.25), inchRings({NaN, NaN, NaN, NaN, 9.66, 7.22, 5.32, 3.82, 2.6, 1.51}),
        ringNumbers({5, 6, 7, 8, 9}, {Left}), false);

    // Between ring 10 (1.51 in) and the inner circle (0.67 in), about 13.7 mm left of the centre.
    appendNumber(manager, target, QStringLiteral("10"),
                 bandPoint(inches2mm(1.51), inches2mm(0.67), ringPenWidth, Left), inches2mm(0.25),
                 TargetElementColor::White);

    setNraPistolIdentity(target, QStringLiteral("{5C3C98A0-E245-11E6-A305-E894F615F5BA}"),
                         QStringLiteral("25yds Slow Fire Pistol Target (NRA B-16)"));
    target->set_calibers(valueList({caliberInches(0.22), caliberInches(0.45)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({yards(25, 22860)}));
    target->set_defaultDistance(yards(25, 22860));
    target->set_tags1({QStringLiteral("nra")});
    target->set_tags2({QStringLiteral("pistol")});
    target->set_compatibleEvents({QStringLiteral("NRA-B-16")});
    target->set_defaultTrackingRadiusInMeters(inches2mm(9.66) / 1000);
    target->set_defaultTraceThickness(inches2mm(0.01));
}

// DFS

void no_15m_dfs_rifle_target(TargetManager *manager)
{
    // Rings are 9 mm apart in diameter, from 2 to 83. The black is ring 6's circle. With a 5.6 mm
    // bullet ring 10 counts up to 3.8 mm from the centre, and each further ring adds 4.5 mm.
    TargetDescriptor *target = manager->createRoundTarget(
        QRectF(-50, -50, 100, 100), {}, {}, 38, NaN, false, 0.1, 0, 1.75,
        {83, 74, 65, 56, 47, 38, 29, 20, 11, 2},
        ringNumbers({1, 2, 3, 4, 5, 6, 7, 8}, {Right, Up, Left, Down}), false);
    // Ring 10 is just a 2 mm dot here and has no number, as on the air rifle face.
    fillRingTenWhite(manager, target);

    target->set_uuid(QStringLiteral("{2D354B0A-135A-11E8-9544-9801A7B6DB3F}"));
    target->set_comments(QStringLiteral("Norway DFS Target"));
    target->set_name(QStringLiteral("15m DFS Rifle Target"));
    target->set_calibers(valueList({caliberMM(5.6)}));
    target->set_defaultCaliber(caliberMM(5.6));
    target->set_distances(valueList({meters(15, 15000)}));
    target->set_defaultDistance(meters(15, 15000));
    target->set_tags1({QStringLiteral("dfs")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({QStringLiteral("DFS15SB"), QStringLiteral("DFS15")});
    target->set_defaultTrackingRadiusInMeters(0.083);
    target->set_defaultTraceThickness(0.15);
}

// NSRA: rings where the card has them, and invisible zones over the black for the rest.

void nsra_25yds_rifle_target(TargetManager *manager)
{
    // The black, 51.39 mm, is wider than the outermost ring, 42.18 mm. The strip between them has
    // no ring of its own, so the two zones below score it.
    TargetDescriptor *target =
        manager->createRoundTarget(QRectF(-50, -50, 100, 100), {}, {}, 51.39, 1, true, 0.1, 0, 2.5,
                                   {NaN, NaN, NaN, NaN, NaN, 42.18, 34.86, 27.55, 20.23, 12.92},
                                   ringNumbers({6, 8}, {Right, Up, Left, Down}), true);

    // Zones are tried last first: a hole wholly inside the black scores 5, one touching it 4.
    appendBlackZone(target, 4, true);
    // Must be added after the zone for 4. A hole wholly inside the black also touches it, so with
    // the order reversed the 4 would win and no hole would score 5. With 0.22 in, a hole 20 mm
    // from the centre misses ring 6 (limit 18.296) and scores 5 (limit 22.901); at 25 mm it scores
    // 4.
    appendBlackZone(target, 5, false);
    // Both settings default to true, so both must be switched off for outward scoring in whole
    // points. They go on the calculator that createRoundTarget() has already given the target.
    target->scoreCalculator()->set_inward(false);
    target->scoreCalculator()->set_decimals(false);

    target->set_uuid(QStringLiteral("{8D8951C6-1C98-11E8-9E02-9801A7B6DB3F}"));
    target->set_comments(nsraComments(QStringLiteral("outward, integer")));
    target->set_name(QStringLiteral("25yds NSRA 1989 Rifle Target (Prone) 2510BM/89"));
    target->set_localizedNames(QString());
    target->set_calibers(valueList({caliberInches(0.22)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({yards(25, 22860)}));
    target->set_defaultDistance(yards(25, 22860));
    target->set_tags1({QStringLiteral("uk")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({});
    target->set_defaultTrackingRadiusInMeters(0.07875);
    target->set_defaultTraceThickness(0.1);
}

void nsra_50m_rifle_target(TargetManager *manager)
{
    // The sizes are those of the ISSF 50 m rifle face, but with rings 1 to 3 absent. Keep in mind
    // that the two lists are separate: a change to one does not reach the other.
    TargetDescriptor *target = manager->createRoundTarget(
        QRectF(-125, -125, 250, 250), {}, {}, 112.4, 5, false, 0.25, 0.125, 4,
        {NaN, NaN, NaN, 106.4, 90.4, 74.4, 58.4, 42.4, 26.4, 10.4},
        ringNumbers({4, 6, 8}, {Right, Up, Left, Down}), true);

    // Gives 3 to a hole that touches the black without reaching ring 4. With 0.22 in, ring 4
    // counts up to 55.994 mm and the black up to 58.994 mm, so a hole 57 mm from the centre scores
    // 3. The calculator keeps its defaults, inward and with decimals.
    appendBlackZone(target, 3, true);

    target->set_uuid(QStringLiteral("{9175B506-1CCD-11E8-A847-9801A7B6DB3F}"));
    target->set_comments(nsraComments(QStringLiteral("inward")));
    target->set_name(QStringLiteral("50m NSRA Rifle Target MM12C"));
    target->set_localizedNames(QString());
    target->set_calibers(valueList({caliberInches(0.22)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({meters(50, 50000)}));
    target->set_defaultDistance(meters(50, 50000));
    target->set_tags1({QStringLiteral("uk")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({});
    // Equal to ring 1's diameter on the ISSF face, although that ring is absent here.
    target->set_defaultTrackingRadiusInMeters(0.1544);
    target->set_defaultTraceThickness(0.5);
}

// Kept out of the catalogue: the lists do not offer this face.
[[maybe_unused]] void nsra_100yds_rifle_target(TargetManager *manager)
{
    // Nothing calls this builder, and the maybe_unused attribute keeps the compiler from warning
    // about that. To offer the face, add a call in registerBuiltInTargets().
    const double ringPenWidth = 0.3;
    const double fontHeight = 6;
    // The black, 205.55 mm, ends inside ring 4's band, between 211.52 and 180.68. The 4 is
    // therefore missing from the labels and is placed below with the black's edge as the outer
    // circle, about 96.4 mm from the centre.
    TargetDescriptor *target = manager->createRoundTarget(
        QRectF(-150, -150, 300, 300), {}, {}, 205.55, 12.4, false, ringPenWidth, 0.3, fontHeight,
        {NaN, NaN, NaN, 211.52, 180.68, 149.84, 119.0, 88.16, 57.32, 26.48},
        ringNumbers({6, 8}, {Right, Up, Left, Down}), true);

    // Ring 4's band crosses the edge of the black: its numbers sit inside the black only.
    for (const double direction : {Up, Right, Down, Left})
        appendNumber(manager, target, QStringLiteral("4"),
                     bandPoint(205.55, 180.68, ringPenWidth, direction), fontHeight,
                     TargetElementColor::White);
    // Inward is the default already; the call states the rule of this face next to the setting
    // that does differ from the default.
    target->scoreCalculator()->set_inward(true);
    // Whole points, as the face's own comment says.
    target->scoreCalculator()->set_decimals(false);

    target->set_uuid(QStringLiteral("{8F3F9F7E-1CC1-11E8-A847-9801A7B6DB3F}"));
    target->set_comments(nsraComments(QStringLiteral("inward, integer")));
    target->set_name(QStringLiteral("100yds NSRA 1989 Rifle Target 1001C"));
    target->set_localizedNames(QString());
    target->set_calibers(valueList({caliberInches(0.22)}));
    target->set_defaultCaliber(caliberInches(0.22));
    target->set_distances(valueList({yards(100, 91440)}));
    target->set_defaultDistance(yards(100, 91440));
    target->set_tags1({QStringLiteral("uk")});
    target->set_tags2({QStringLiteral("rifle")});
    target->set_compatibleEvents({});
    target->set_defaultTrackingRadiusInMeters(0.2732);
    target->set_defaultTraceThickness(0.3);
}

} // namespace

// The one function of this file that other code can call; the builders are local to the file. It
// makes no check for an earlier call, so a second call would build a second set of descriptors
// with the same uuids. Call it once per manager.
void registerBuiltInTargets(TargetManager *manager)
{
    issf_10m_air_pistol_target(manager);
    issf_10m_air_rifle_target(manager);
    issf_25m_precision_and_50m_pistol_target(manager);
    issf_25m_rapid_fire_pistol_target(manager);
    issf_50m_rifle_target(manager);
    // Calls the one builder that adds its target to the manager itself, through appendTarget().
    target_n4(manager);
    nra_50ft_usa50_rifle_target(manager);
    nra_50ft_A_17_rifle_target(manager);
    nra_50yds_A_27_rifle_target(manager);
    nra_50yds_A_23_5_rifle_target(manager);
    nra_50ft_B_2_pistol_target(manager);
    nra_50yds_B_6_pistol_target(manager);
    nra_25yds_B_16_pistol_target(manager);
    no_15m_dfs_rifle_target(manager);
    nsra_25yds_rifle_target(manager);
    // A new face needs its builder above, a uuid of its own and a call in this list; without the
    // call it is not built.
    nsra_50m_rifle_target(manager);
}
