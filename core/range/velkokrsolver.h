#pragma once

#include <QMetaType>
#include <QVector>
#include <QtGlobal>

#include <limits>

// The sensor's target recognition, solved for one configuration: how many target millimetres a
// sensor pixel covers at the distance, the three templates (small pixel patterns around the
// aiming centre, marked inside or outside the target's black) at the scales 1, 2 and 4 pixels a
// template unit, which of them the sensor is to use, and the window and target sizes it works
// with. A plain value: fill the inputs, call solve(), read the outputs.
class VelkoKrSolver
{
public:
    // One template item as the sensor receives it: 3 bytes.
    struct TemplateXyItem
    {
        qint8 x = 0; // template units from the centre
        qint8 y = 0;
        quint8 inside = 0; // 1 inside the target's black, 0 outside

        bool operator==(const TemplateXyItem &other) const
        {
            return x == other.x && y == other.y && inside == other.inside;
        }
        bool operator!=(const TemplateXyItem &other) const { return !(*this == other); }
    };
    using Items = QVector<TemplateXyItem>;

    // One point of a face's recognition template, in target millimetres (origin at the face
    // centre, y growing downwards).
    struct TemplatePoint
    {
        bool black = false;    // on the black figure rather than on the white around it
        bool truncate = false; // scaled coordinates are truncated towards zero instead of rounded
        double x = 0.0;
        double y = 0.0;
        qint8 dx = 0; // whole sensor pixels added after scaling
        qint8 dy = 0;

        bool operator==(const TemplatePoint &other) const
        {
            return black == other.black && truncate == other.truncate && x == other.x &&
                   y == other.y && dx == other.dx && dy == other.dy;
        }
        bool operator!=(const TemplatePoint &other) const { return !(*this == other); }
    };

    // One of the three templates.
    struct Template
    {
        Items items;
        bool valid = false;
        int innerSize = 0; // extent (or diameter) of the inside items, template units
        int outerSize = 0; // of all items
    };

    static constexpr double pixelSize = 0.006; // mm
    static constexpr double defaultInnerFactor = 0.55;
    static constexpr double defaultOuterFactor = 1.9;
    static constexpr int largestTemplate = 47;
    static constexpr int smallestWindow = 40;
    static constexpr int largestWindow = 80;
    static constexpr int largestTargetSize = 240;
    static constexpr double fixedTemplateLimit = 1.2;
    static constexpr int largestTemplateCount = 64;

    // The 24-item template of targets too small for circles; inner size 2, outer size 8.
    static const Items &fixedTemplate();
    // The slot of a template id (1, 2, 4) in the per-template arrays; -1 for another id.
    static int slot(int id);

    // Inputs.
    bool calibration = false; // the range is calibrating (with or without preview)
    bool preview = false;     // the range shows the sensor's preview
    double focus = std::numeric_limits<double>::quiet_NaN();    // focal length, mm
    double distance = std::numeric_limits<double>::quiet_NaN(); // m
    double blackDiameter = std::numeric_limits<double>::quiet_NaN(); // mm; NaN with a pattern
    QVector<TemplatePoint> scalableTemplate; // empty for round targets
    double trackingRadius = std::numeric_limits<double>::quiet_NaN(); // m
    double innerFactor = std::numeric_limits<double>::quiet_NaN();    // NaN: the default
    double outerFactor = std::numeric_limits<double>::quiet_NaN();

    // Outputs.
    double mmPerPixel = std::numeric_limits<double>::quiet_NaN();
    Template templates[3];                        // ids 1, 2, 4
    bool templateUsed[3] = {false, false, false}; // built from the target's own pattern
    quint8 primaryTemplate = 0;
    quint8 secondaryTemplate = 0;
    int windowSize = 0;
    int targetSize = 0;
    bool templatesDiffer = false;
    int sensitiveDiameter = 0; // sensor pixels, for the calibration page

    const Template &templateById(int id) const { return templates[slot(id)]; }

    // Computes every output from the inputs. False when an input is unusable, or (outside the
    // preview) when no template can be built; the outputs are then partly filled.
    bool solve();

    bool buildRoundTemplate(unsigned char scale, Items &items, int &innerSize,
                            int &outerSize) const;
    bool scalePointsTemplate(unsigned char scale, Items &items, int &innerSize,
                             int &outerSize) const;
    // False for more than 64 items, or an inside and an outside item on the same or neighbouring
    // pixels (diagonals included).
    static bool verifyTemplate(const Items &items);

private:
    bool roundTemplate(double innerRadius, double outerRadius, Items &items, int &innerSize,
                       int &outerSize) const;
    bool valid(int id) const { return templates[slot(id)].valid; }
};

Q_DECLARE_METATYPE(VelkoKrSolver::TemplatePoint)
Q_DECLARE_METATYPE(VelkoKrSolver::TemplateXyItem)
