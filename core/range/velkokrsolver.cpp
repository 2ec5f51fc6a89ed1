/*
 * Works out the pixel patterns and window sizes with which the sensor finds a target. solve()
 * clears the outputs, refuses unusable inputs and derives mmPerPixel, which both template builders
 * read, so it must be set before they run. A round target gets two rings of points from circle(),
 * dealt out by takeNearest(); a target with its own pattern has its points scaled. Both ways end
 * in a size limit and verifyTemplate(). Outside the preview, solve() then chooses the primary and
 * secondary among the templates that passed.
 */
#include "range/velkokrsolver.h"

#include "targets/geometry.h"

#include <QLoggingCategory>

#include <cmath>

// The recognition's category; the solver reports through its results and logs nothing.
Q_LOGGING_CATEGORY(lcKrs, "krs", QtWarningMsg)

namespace {

using Item = VelkoKrSolver::TemplateXyItem;

bool isNumber(double value)
{
    return !std::isnan(value);
}

bool inItemRange(double value)
{
    return value >= -128 && value <= 127;
}

// Nearest integer, halves upwards; sizes far beyond any sensor stop at a large int.
int roundHalfUp(double value)
{
    return int(std::min(std::floor(value + 0.5), 1e9));
}

struct Point
{
    int x = 0;
    int y = 0;
    bool operator==(const Point &other) const { return x == other.x && y == other.y; }
};

// n points on a circle of radius r, converted by `convert`; a point out of the item range
// empties the circle; the centre and repeated points are left out.
template <typename Convert>
QVector<Point> circle(double r, int n, Convert convert)
{
    QVector<Point> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double x = convert(r * std::cos(a));
        const double y = convert(r * std::sin(a));
        // One bad point gives up the whole ring: a radius of 127.6 rounds to 128 at angle 0, which
        // a qint8 cannot hold.
        if (!inItemRange(x) || !inItemRange(y))
            return {};
        const Point p{int(x), int(y)};
        if ((p.x == 0 && p.y == 0) || points.contains(p))
            continue;
        points.append(p);
    }
    return points;
}

// Takes from `points` the one whose direction lies nearest to `direction` (no wrap around 2π;
// ties to the earlier point) and appends it as an item.
void takeNearest(QVector<Point> &points, double direction, quint8 inside, VelkoKrSolver::Items &items)
{
    if (points.isEmpty())
        return;
    int best = 0;
    double bestDifference = std::numeric_limits<double>::infinity();
    for (int i = 0; i < points.size(); ++i) {
        const double difference =
            std::fabs(polar_angle(0, 0, points.at(i).x, points.at(i).y) - direction);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = i;
        }
    }
    const Point p = points.takeAt(best);
    items.append(Item{qint8(p.x), qint8(p.y), inside});
}

// max(0, largest coordinate) - min(0, smallest coordinate) + 1 over the chosen items.
int extent(const VelkoKrSolver::Items &items, bool insideOnly)
{
    int low = 0;
    int high = 0;
    for (const Item &item : items) {
        if (insideOnly && !item.inside)
            continue;
        // Both axes share one range that starts at 0, so coordinates from -3 to 4 give 8,
        // whichever axis they lie on.
        low = std::min({low, int(item.x), int(item.y)});
        high = std::max({high, int(item.x), int(item.y)});
    }
    return high - low + 1;
}

} // namespace

const VelkoKrSolver::Items &VelkoKrSolver::fixedTemplate()
{
    // The inside items form the 2 by 2 block from (0, 0) to (1, 1); the outside ones ring it with
    // a free pixel between, so the set passes verifyTemplate().
    static const Items items{
        {0, 0, 1},   {0, 4, 0},   {1, 0, 1},   {1, -3, 0},  {0, 1, 1},   {4, 0, 0},
        {1, 1, 1},   {-3, 1, 0},  {1, 4, 0},   {2, 4, 0},   {3, 3, 0},   {4, 2, 0},
        {4, 1, 0},   {4, -1, 0},  {3, -2, 0},  {2, -3, 0},  {0, -3, 0},  {-1, -3, 0},
        {-2, -2, 0}, {-3, -1, 0}, {-3, 0, 0},  {-3, 2, 0},  {-2, 3, 0},  {-1, 4, 0},
    };
    return items;
}

int VelkoKrSolver::slot(int id)
{
    switch (id) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    default:
        // templateById() and valid() index with this result unchecked, so they may be given only
        // 1, 2 or 4.
        return -1;
    }
}

bool VelkoKrSolver::verifyTemplate(const Items &items)
{
    if (items.size() > largestTemplateCount)
        return false;
    for (const Item &a : items) {
        if (!a.inside)
            continue;
        for (const Item &b : items) {
            // A free pixel must lie between the colours: inside (1, 0) with outside (2, 1) fails,
            // with (3, 0) it passes.
            if (!b.inside && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1)
                return false;
        }
    }
    return true;
}

bool VelkoKrSolver::roundTemplate(double innerRadius, double outerRadius, Items &items,
                                  int &innerSize, int &outerSize) const
{
    QVector<Point> inner = circle(innerRadius, 16, [](double v) { return std::trunc(v); });
    QVector<Point> outer = circle(outerRadius, 16, [](double v) { return std::round(v); });
    if (inner.isEmpty() || outer.isEmpty())
        return false;
    items.append(Item{0, 0, 1});
    // In steps of π/16; each round serves a direction and its opposite. The order runs from coarse
    // to fine: 0 and 8 cover the four half axes, 4 and 12 the diagonals. With at most 16 points a
    // ring and the centre, the list ends at 33 items or fewer.
    static const int rounds[] = {0, 8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15};
    for (int g : rounds) {
        const double m = g * M_PI / 16;
        const double t = m + M_PI;
        takeNearest(outer, m, 0, items);
        takeNearest(inner, t, 1, items);
        takeNearest(outer, t, 0, items);
        takeNearest(inner, m, 1, items);
    }
    innerSize = extent(items, true);
    outerSize = extent(items, false);
    return true;
}

bool VelkoKrSolver::buildRoundTemplate(unsigned char scale, Items &items, int &innerSize,
                                       int &outerSize) const
{
    innerSize = 0;
    outerSize = 0;
    items.clear();
    const double k = 1.0 / mmPerPixel / scale;
    const double ri =
        (isNumber(innerFactor) ? innerFactor : defaultInnerFactor) * blackDiameter / 2 * k;
    // The radii are compared before any conversion to an integer, which a huge value overflows.
    if (!(ri >= 1) || ri >= 128)
        return false;
    const double ro =
        (isNumber(outerFactor) ? outerFactor : defaultOuterFactor) * blackDiameter / 2 * k;
    if (!(ro < 128))
        return false;
    if (ri < fixedTemplateLimit) {
        items = fixedTemplate();
        innerSize = 2;
        outerSize = 8;
    } else if (!roundTemplate(ri, ro, items, innerSize, outerSize)) {
        items.clear();
        return false;
    }
    // At 1.2 mm a pixel a 60 mm black has an outer radius of 23.75 at scale 2; rounded to 24 on
    // both sides that makes 49 units, over the limit of 47. At scale 4 it is 11.875, so 25 units,
    // and fits.
    if (outerSize > largestTemplate || !verifyTemplate(items)) {
        items.clear();
        return false;
    }
    return true;
}

bool VelkoKrSolver::scalePointsTemplate(unsigned char scale, Items &items, int &innerSize,
                                        int &outerSize) const
{
    innerSize = 0;
    outerSize = 0;
    items.clear();
    if (scalableTemplate.size() > largestTemplateCount)
        return false;
    QVector<Point> inside;
    QVector<Point> outside;
    for (const TemplatePoint &point : scalableTemplate) {
        const double u = point.x / mmPerPixel / scale;
        const double v = point.y / mmPerPixel / scale;
        // dx and dy come after the division by scale, so they count template units: a dx of 1
        // shifts the point by 4 sensor pixels at scale 4.
        const double px = (point.truncate ? std::trunc(u) : std::round(u)) + point.dx;
        const double py = (point.truncate ? std::trunc(v) : std::round(v)) + point.dy;
        if (!inItemRange(px) || !inItemRange(py))
            return false;
        QVector<Point> &list = point.black ? inside : outside;
        const Point p{int(px), int(py)};
        // Several points may scale to one pixel; each colour keeps it once, and a pixel claimed by
        // both colours is refused by verifyTemplate() below.
        if (!list.contains(p))
            list.append(p);
    }
    if (inside.isEmpty() || outside.isEmpty())
        return false;
    // Reach is the distance from the centre rounded up, not the coordinate range of extent(): a
    // farthest point (3, 3) lies 4.24 away, so the reach is 5 and the size 11.
    int insideReach = 0;
    int reach = 0;
    for (const Point &p : qAsConst(inside)) {
        items.append(Item{qint8(p.x), qint8(p.y), 1});
        insideReach = std::max(insideReach, int(std::ceil(std::sqrt(double(p.x * p.x + p.y * p.y)))));
    }
    reach = insideReach;
    for (const Point &p : qAsConst(outside)) {
        items.append(Item{qint8(p.x), qint8(p.y), 0});
        reach = std::max(reach, int(std::ceil(std::sqrt(double(p.x * p.x + p.y * p.y)))));
    }
    innerSize = 2 * insideReach + 1;
    outerSize = 2 * reach + 1;
    if (outerSize > largestTemplate || !verifyTemplate(items)) {
        items.clear();
        return false;
    }
    return true;
}

bool VelkoKrSolver::solve()
{
    mmPerPixel = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 3; ++i) {
        templates[i] = Template();
        templateUsed[i] = false;
    }
    primaryTemplate = 0;
    secondaryTemplate = 0;
    windowSize = 0;
    targetSize = 0;
    templatesDiffer = false;
    sensitiveDiameter = 0;

    if (!(distance > 0))
        return false;
    const bool round = scalableTemplate.isEmpty();
    // A round target needs a diameter, a pattern must come without one; the negated comparison
    // also refuses NaN.
    if (round ? !(blackDiameter > 0) : isNumber(blackDiameter))
        return false;
    if (!(focus > 0))
        return false;
    // Metres to millimetres, then the image scale: 10 m with a 50 mm lens gives 10000 / 50 * 0.006
    // = 1.2 mm a pixel.
    mmPerPixel = distance * 1000 / focus * pixelSize;

    static const unsigned char scales[] = {1, 2, 4};
    if (!round && (scalableTemplate.size() < 5 || scalableTemplate.size() > largestTemplateCount))
        return false;
    for (int i = 0; i < 3; ++i) {
        Template &t = templates[i];
        t.valid = round ? buildRoundTemplate(scales[i], t.items, t.innerSize, t.outerSize)
                        : scalePointsTemplate(scales[i], t.items, t.innerSize, t.outerSize);
        templateUsed[i] = !round;
    }

    auto finest = [this]() -> int {
        for (int id : {1, 2, 4}) {
            if (valid(id))
                return id;
        }
        return 0;
    };

    // Preview goes before calibration and uses id 4 even when that template is not valid.
    if (preview) {
        primaryTemplate = 4;
        secondaryTemplate = 4;
        windowSize = largestWindow;
    } else if (calibration) {
        int primary = 0;
        int secondary = 0;
        if (round) {
            // Coarsest first, which makes the sensitive diameter below larger; the finest valid
            // template becomes the secondary.
            for (int id : {4, 2}) {
                if (valid(id) && templateById(id).innerSize >= 2) {
                    primary = id;
                    break;
                }
            }
            if (!primary && valid(1))
                primary = 1;
            if (!primary)
                return false;
            secondary = valid(1) ? 1 : valid(2) ? 2 : 4;
        } else {
            secondary = finest();
            if (!secondary)
                return false;
            const int coarser = secondary == 1 ? 2 : secondary == 2 ? 4 : 0;
            primary = coarser && valid(coarser) && templateById(coarser).outerSize >= 12
                          ? coarser
                          : secondary;
        }
        primaryTemplate = quint8(primary);
        secondaryTemplate = quint8(secondary);
        windowSize = largestWindow;
        templatesDiffer = primary != secondary;
        // Window units left beside the template, in sensor pixels: with id 4 and outer size 25,
        // (80 - 25) * 4 = 220.
        sensitiveDiameter = (largestWindow - templateById(primary).outerSize) * primary;
    } else {
        const int primary = finest();
        if (!primary)
            return false;
        const int r = templateById(primary).outerSize;
        int secondary = primary;
        if (primary == 1)
            secondary = valid(2) ? 2 : valid(4) ? 4 : 1;
        else if (primary == 2)
            secondary = valid(4) ? 4 : 2;
        primaryTemplate = quint8(primary);
        secondaryTemplate = quint8(secondary);
        // -1 stands for a size not known; a pattern without a tracking radius stays there, as its
        // diameter is NaN.
        int tracking = -1;
        if (trackingRadius > 0)
            tracking = roundHalfUp(trackingRadius * 1000 / mmPerPixel);
        else if (blackDiameter > 0)
            tracking = roundHalfUp(blackDiameter / mmPerPixel);
        if (tracking < 0) {
            targetSize = largestTargetSize;
            windowSize = largestWindow;
        } else {
            targetSize = std::min(tracking, largestTargetSize);
            // The target is in pixels, the window in template units, hence the division: outer
            // size 25, target 50 and id 4 give 25 + 100 / 4 = 50.
            windowSize = r + 2 * targetSize / primary;
            if (windowSize < smallestWindow) {
                windowSize = smallestWindow;
            } else if (windowSize > largestWindow) {
                windowSize = largestWindow;
                // Only a window cut at the limit keeps the coarser secondary; otherwise the check
                // at the end makes both ids equal.
                templatesDiffer = primary != secondary;
            }
        }
    }
    if (!templatesDiffer)
        secondaryTemplate = primaryTemplate;
    return true;
}
