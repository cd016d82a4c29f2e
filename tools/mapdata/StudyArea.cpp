/*
 * Makes a synthetic map of three towns, with roads, areas, plazas and demo GPS trips, from a
 * catalogue of places. buildStudyArea first sets the major roads, whose names townStreets then
 * leaves out as cross streets, next lays each town's streets through its places, and last joins
 * all street and road lines into a RoadGraph. drive turns the graph's shortest paths into timed
 * records. Points are longitude and latitude in degrees. buildDenseStreets stands apart and fills
 * a rectangle with a regular grid.
 */
#include "StudyArea.h"

#include "database/Sqlite.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <stdexcept>

namespace vanto::mapdata {

namespace {

// East-west degrees are shorter than north-south ones at this latitude.
constexpr double LonScale = 0.782;
constexpr double MetresPerDegree = 111320.0;

struct Town
{
    const char *name;
    QRectF box; // x longitude, y latitude (y grows north)
};

// South is passed as the rectangle's top, so in every box made here top() is the south edge and
// bottom() the north edge, and the height is positive. The loops in townStreets that run from
// top() to bottom() rely on this.
QRectF box(double west, double south, double east, double north)
{
    return QRectF(QPointF(west, south), QPointF(east, north));
}

const Town Towns[] = {
    {"Halden", box(-121.7660, 38.5340, -121.7290, 38.5640)},
    {"Marisport", box(-121.6780, 38.5250, -121.6555, 38.5400)},
    {"Elmridge", box(-121.7350, 38.5910, -121.7100, 38.6110)},
};

// Streets with a single catalogue place run east-west when named here,
// north-south otherwise.
const QSet<QString> EastWestStreets = {
    QStringLiteral("College Road"),     QStringLiteral("Depot Road"),
    QStringLiteral("Bay Avenue"),       QStringLiteral("Front Street"),
    QStringLiteral("Center Street"),    QStringLiteral("Elm Street"),
    QStringLiteral("Oak Lane"),         QStringLiteral("Greenway Drive"),
    QStringLiteral("Fairway Drive"),    QStringLiteral("Commerce Drive"),
    QStringLiteral("Pine Street"),      QStringLiteral("Covell Road"),
    QStringLiteral("Harbor Way"),       QStringLiteral("Hill Street"),
    QStringLiteral("University Circle")};

const char *const NorthSouthNames[] = {
    "Adams Street",    "Baker Street",   "Carson Street",  "Dover Street",  "Easton Street",
    "Franklin Street", "Grant Street",   "Hayes Street",   "Irving Street", "Jackson Street",
    "Kent Street",     "Lincoln Street", "Madison Street", "Newton Street", "Olive Street",
    "Porter Street",   "Quincy Street",  "Rowan Street",   "Sutter Street", "Taylor Street",
    "Union Street",    "Vernon Street",  "Walnut Street",  "York Street",   "Alder Street",
    "Bishop Street",   "Clay Street",    "Dana Street",    "Ellis Street",  "Fulton Street"};
const char *const EastWestNames[] = {
    "Acacia Avenue",  "Beacon Avenue",   "Chestnut Avenue", "Dogwood Avenue",  "Evergreen Avenue",
    "Fir Avenue",     "Garden Avenue",   "Hazel Avenue",    "Ivy Avenue",      "Juniper Avenue",
    "Laurel Avenue",  "Magnolia Avenue", "Orchard Avenue",  "Poplar Avenue",   "Redwood Avenue",
    "Sequoia Avenue", "Spruce Avenue",   "Tamarack Avenue", "Sycamore Avenue", "Willow Avenue",
    "Aspen Avenue",   "Cypress Avenue",  "Holly Avenue",    "Larch Avenue",    "Myrtle Avenue"};

enum class Axis
{
    EastWest,
    NorthSouth
};

// A street while it is being laid out: the points it has to pass and the way it runs. axisSet lets
// a cross street keep the direction it got from the first place that names it.
struct StreetPlan
{
    QString name;
    QString city;
    QList<QPointF> points;
    Axis axis = Axis::NorthSouth;
    bool axisSet = false;
};

QPolygonF polyline(std::initializer_list<QPointF> pts)
{
    return QPolygonF(QList<QPointF>(pts));
}

QPolygonF rect(const QRectF &r)
{
    // The first corner is repeated at the end to close the ring.
    return QPolygonF({QPointF(r.left(), r.top()), QPointF(r.right(), r.top()),
                      QPointF(r.right(), r.bottom()), QPointF(r.left(), r.bottom()),
                      QPointF(r.left(), r.top())});
}

// A town outline: its frame with the corners cut, so it does not read as a
// plain box.
QPolygonF chamfered(const QRectF &r, double cut)
{
    // For towns, background() grows the box by 0.002 and cuts 0.003. The box's own corner then
    // lies 0.002 in on both axes, and 0.002 + 0.002 is more than 0.003, so it stays inside the
    // outline and streets that end on the box's edge do too.
    return QPolygonF({QPointF(r.left() + cut, r.top()), QPointF(r.right() - cut, r.top()),
                      QPointF(r.right(), r.top() + cut), QPointF(r.right(), r.bottom() - cut),
                      QPointF(r.right() - cut, r.bottom()), QPointF(r.left() + cut, r.bottom()),
                      QPointF(r.left(), r.bottom() - cut), QPointF(r.left(), r.top() + cut),
                      QPointF(r.left() + cut, r.top())});
}

// The 0.8 makes up for the shorter east-west degrees, so the shape is nearly square on the ground:
// a half of 0.00018 gives about 31 m by 32 m.
QPolygonF square(const QPointF &c, double half)
{
    return rect(QRectF(QPointF(c.x() - half, c.y() - half * 0.8),
                       QPointF(c.x() + half, c.y() + half * 0.8)));
}

// Runs a street from one edge of the frame to the other through all its points. They are sorted
// along the street's axis so the line does not double back, and each end goes straight to the edge
// from the outermost point. The plan needs at least one point, as first() and last() are used
// unchecked.
QPolygonF streetLine(const StreetPlan &plan, const QRectF &frame)
{
    QList<QPointF> pts = plan.points;
    const bool ew = plan.axis == Axis::EastWest;
    std::sort(pts.begin(), pts.end(), [ew](const QPointF &a, const QPointF &b) {
        return ew ? a.x() < b.x() : a.y() < b.y();
    });
    QPolygonF line;
    if (ew)
        line << QPointF(frame.left(), pts.first().y());
    else
        line << QPointF(pts.first().x(), frame.top());
    for (const QPointF &p : pts)
        line << p;
    if (ew)
        line << QPointF(frame.right(), pts.last().y());
    else
        line << QPointF(pts.last().x(), frame.bottom());
    return line;
}

QList<StreetFeature> townStreets(const Town &town, const QList<Place> &places,
                                 const QSet<QString> &majorNames)
{
    // The work goes in three passes: streets that have places, then cross streets that only
    // places' corners mention, then filler lines for the rest of the grid. Each pass keeps clear
    // of the ones before it. Names are tracked for one town only, so the same filler names can
    // occur in several towns.
    const QString city = QLatin1String(town.name);
    std::map<QString, StreetPlan> plans;
    for (const Place &p : places) {
        if (p.city != city || p.street.isEmpty())
            continue;
        StreetPlan &plan = plans[p.street];
        plan.name = p.street;
        plan.city = city;
        plan.points << p.pos;
    }
    for (auto &[name, plan] : plans) {
        if (plan.points.size() > 1) {
            double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
            for (const QPointF &q : plan.points) {
                minX = std::min(minX, q.x());
                maxX = std::max(maxX, q.x());
                minY = std::min(minY, q.y());
                maxY = std::max(maxY, q.y());
            }
            // The wider spread on the ground sets the direction. Places 0.0040 degrees apart in
            // longitude and 0.0035 in latitude give 0.0040 * 0.782 = 0.0031, which is less than
            // 0.0035, so the street runs north-south although its longitudes differ more. A tie
            // counts as east-west.
            plan.axis =
                (maxX - minX) * LonScale >= (maxY - minY) ? Axis::EastWest : Axis::NorthSouth;
        } else {
            plan.axis = EastWestStreets.contains(name) ? Axis::EastWest : Axis::NorthSouth;
        }
        plan.axisSet = true;
    }
    // Cross streets that no place lies on pass the place's corner at right
    // angles to its street.
    std::map<QString, StreetPlan> crossPlans;
    for (const Place &p : places) {
        // The count check also passes over places without a street, and it keeps plans[p.street]
        // below from inserting a plan without points, which streetLine could not draw.
        if (p.city != city || !plans.count(p.street))
            continue;
        const Axis mainAxis = plans[p.street].axis;
        const QString crosses[] = {p.cross1, p.cross2};
        for (int k = 0; k < 2; ++k) {
            const QString &cross = crosses[k];
            // A street with places of its own is already planned, and a major road already has its
            // line in area.major; drawing either here would double it.
            if (cross.isEmpty() || cross == p.street || plans.count(cross) ||
                majorNames.contains(cross))
                continue;
            const double sign = k == 0 ? -1.0 : 1.0;
            // The first cross street goes to the west or south of the place and the second to the
            // east or north, some 52 m away along an east-west street and 56 m along a north-south
            // one.
            const QPointF corner = mainAxis == Axis::EastWest ? p.pos + QPointF(sign * 0.0006, 0)
                                                              : p.pos + QPointF(0, sign * 0.0005);
            // Collected in a map of its own: were it put into plans at once, the next place to
            // name the same cross street would find it there and its corner would be dropped.
            StreetPlan &plan = crossPlans[cross];
            plan.name = cross;
            plan.city = city;
            plan.points << corner;
            if (!plan.axisSet) {
                plan.axis = mainAxis == Axis::EastWest ? Axis::NorthSouth : Axis::EastWest;
                plan.axisSet = true;
            }
        }
    }
    // No name is in both maps, because cross streets already in plans were skipped, so merge moves
    // every entry. The map's order by name also makes the order of the output repeatable.
    plans.merge(crossPlans);

    QList<StreetFeature> out;
    QSet<QString> used;
    QList<double> nsAt, ewAt;
    for (const auto &[name, plan] : plans) {
        out.append({name, city, streetLine(plan, town.box)});
        used.insert(name);
        // A street through several places may bend, so its mean position across its axis stands
        // for it when the filler lines look for room.
        double sum = 0;
        for (const QPointF &q : plan.points)
            sum += plan.axis == Axis::EastWest ? q.y() : q.x();
        (plan.axis == Axis::EastWest ? ewAt : nsAt) << sum / plan.points.size();
    }
    // The rest of the town's grid, clear of the named streets.
    auto clear = [](const QList<double> &taken, double at, double gap) {
        return std::none_of(taken.begin(), taken.end(),
                            [&](double t) { return std::abs(t - at) < gap; });
    };
    int nsName = 0, ewName = 0;
    // Gives the next name from the list that the town does not use yet. i belongs to the caller
    // and only moves forward, so each direction goes through its own list once; when that runs
    // out, the remaining lines share one fallback name.
    auto nextName = [&used](const char *const *names, int count, int &i) {
        while (i < count && used.contains(QLatin1String(names[i])))
            ++i;
        const QString n = i < count ? QLatin1String(names[i]) : QStringLiteral("Unnamed Street");
        used.insert(n);
        ++i;
        return n;
    };
    // Filler lines are 0.0021 degrees, about 183 m, apart. One that comes within 0.0009 degrees,
    // about 78 m, of a named north-south street is left out, which leaves a gap and does not shift
    // the following lines. Filler lines need no check against each other, since the step is larger
    // than the gap.
    for (double x = town.box.left() + 0.0012; x < town.box.right() - 0.0008; x += 0.0021) {
        if (!clear(nsAt, x, 0.0009))
            continue;
        out.append({nextName(NorthSouthNames, int(std::size(NorthSouthNames)), nsName), city,
                    polyline({QPointF(x, town.box.top()), QPointF(x, town.box.bottom())})});
    }
    for (double y = town.box.top() + 0.0010; y < town.box.bottom() - 0.0006; y += 0.0017) {
        if (!clear(ewAt, y, 0.0008))
            continue;
        out.append({nextName(EastWestNames, int(std::size(EastWestNames)), ewName), city,
                    polyline({QPointF(town.box.left(), y), QPointF(town.box.right(), y)})});
    }
    return out;
}

// Both ends of Marisport Road and Valley Road, and the east end of County Road 31, lie inside town
// boxes. Keep them there when moving points: RoadGraph joins only lines that meet, and a road that
// stops short of a town's streets gives routes no way in. The names matter too, as townStreets
// compares cross streets with them.
QList<RoadFeature> majorRoads()
{
    return {
        {QStringLiteral("Interstate 80"), 1, 1, 1,
         polyline({{-121.800, 38.5262},
                   {-121.770, 38.5285},
                   {-121.740, 38.5290},
                   {-121.712, 38.5275},
                   {-121.690, 38.5215},
                   {-121.660, 38.5185},
                   {-121.620, 38.5160}})},
        // North from the interstate through Halden, past Elmridge Mall's
        // corner, and on out of the area.
        {QStringLiteral("Highway 16"), 2, 1, 1,
         polyline({{-121.7444, 38.5000},
                   {-121.7440, 38.5290},
                   {-121.7430, 38.5400},
                   {-121.7425, 38.5500},
                   {-121.7420, 38.5612},
                   {-121.7400, 38.5700},
                   {-121.7350, 38.5850},
                   {-121.7306, 38.6004},
                   {-121.7290, 38.6200},
                   {-121.7280, 38.6400}})},
        {QStringLiteral("Marisport Road"), 2, 2, 2,
         polyline({{-121.7350, 38.5440},
                   {-121.7200, 38.5430},
                   {-121.7050, 38.5410},
                   {-121.6900, 38.5375},
                   {-121.6760, 38.5330}})},
        {QStringLiteral("Valley Road"), 2, 2, 2,
         polyline({{-121.7281, 38.5993},
                   {-121.7200, 38.5915},
                   {-121.7050, 38.5800},
                   {-121.6900, 38.5620},
                   {-121.6780, 38.5450},
                   {-121.6720, 38.5330}})},
        {QStringLiteral("County Road 31"), 2, 3, 2,
         polyline({{-121.8000, 38.5520}, {-121.7800, 38.5515}, {-121.7620, 38.5510}})},
        {QStringLiteral("Levee Road"), 2, 4, 2,
         polyline({{-121.6600, 38.5400},
                   {-121.6620, 38.5700},
                   {-121.6700, 38.6000},
                   {-121.6900, 38.6300},
                   {-121.7050, 38.6400}})},
    };
}

// Goes from large to small: farmland over the whole bounds, the towns, then the areas within them,
// and the river last. The river's ring runs north along its east bank and back south along the
// west bank to its first point; bounds.top() is the south edge here.
QList<AreaFeature> background(const QRectF &bounds)
{
    QList<AreaFeature> out;
    out.append({QStringLiteral("Valley Farmland"), 1, 3, rect(bounds)});
    for (const Town &t : Towns)
        out.append({QLatin1String(t.name), 4, 1,
                    chamfered(t.box.adjusted(-0.002, -0.002, 0.002, 0.002), 0.003)});
    out.append({QStringLiteral("Halden State College"), 2, 3,
                rect(box(-121.7655, 38.5358, -121.7585, 38.5402))});
    out.append({QStringLiteral("Riverside Park"), 1, 2,
                rect(box(-121.7345, 38.5352, -121.7305, 38.5378))});
    out.append(
        {QStringLiteral("Central Park"), 1, 3, rect(box(-121.7450, 38.5462, -121.7432, 38.5474))});
    out.append({QStringLiteral("Elmridge Golf Course"), 1, 2,
                rect(box(-121.7160, 38.6065, -121.7105, 38.6105))});
    out.append({QStringLiteral("Elmridge Business Park"), 2, 3,
                rect(box(-121.7275, 38.6026, -121.7240, 38.6050))});
    out.append({QStringLiteral("Port of Marisport"), 2, 3,
                rect(box(-121.6585, 38.5255, -121.6560, 38.5275))});
    // The river along Marisport's waterfront, widening into the bay.
    out.append({QStringLiteral("Mari River"), 3, 2,
                QPolygonF({QPointF(-121.6530, bounds.top()), QPointF(-121.6470, bounds.top()),
                           QPointF(-121.6440, 38.5200), QPointF(-121.6380, 38.5300),
                           QPointF(-121.6420, 38.5450), QPointF(-121.6480, 38.5800),
                           QPointF(-121.6520, 38.6100), QPointF(-121.6500, bounds.bottom()),
                           QPointF(-121.6560, bounds.bottom()), QPointF(-121.6580, 38.6100),
                           QPointF(-121.6545, 38.5800), QPointF(-121.6530, 38.5450),
                           QPointF(-121.6540, 38.5300), QPointF(-121.6535, 38.5200),
                           QPointF(-121.6530, bounds.top())})});
    return out;
}

QList<PlazaFeature> plazas()
{
    return {
        {QStringLiteral("City Hall Plaza"), square({-121.7409, 38.5455}, 0.00018)},
        {QStringLiteral("Depot Square"), square({-121.7372, 38.5425}, 0.00015)},
        {QStringLiteral("Northgate Plaza"), square({-121.7412, 38.5618}, 0.00015)},
        {QStringLiteral("Campus Quad"), square({-121.7610, 38.5375}, 0.00018)},
        {QStringLiteral("Harbor Plaza"), square({-121.6605, 38.5290}, 0.00015)},
        {QStringLiteral("Lighthouse Point"), square({-121.6595, 38.5278}, 0.00010)},
        {QStringLiteral("Elmridge Town Square"), square({-121.7190, 38.5970}, 0.00018)},
    };
}

// The road network as a graph: every vertex and every crossing of two lines
// is a node, so a route can turn from one road onto another.
class RoadGraph
{
public:
    // Cuts each line at its own vertices and wherever it crosses another line, then links
    // neighbouring cuts. Every crossing becomes a junction, as there is no notion of a bridge. A
    // line is not tested against itself. Each segment is compared with those of all the other
    // lines, so the time grows with the square of their number.
    explicit RoadGraph(const QList<QPolygonF> &lines)
    {
        struct Cut
        {
            // The place along the line: segment index plus the fraction of that segment. A
            // crossing 40% into the third segment has 2.4, which sorts it between the vertices 2
            // and 3.
            double at;
            QPointF p;
        };
        QList<QList<Cut>> cuts(lines.size());
        for (int i = 0; i < lines.size(); ++i)
            for (int s = 0; s < lines[i].size(); ++s)
                cuts[i].append({double(s), lines[i][s]});
        for (int i = 0; i < lines.size(); ++i)
            for (int j = i + 1; j < lines.size(); ++j)
                for (int a = 0; a + 1 < lines[i].size(); ++a)
                    for (int b = 0; b + 1 < lines[j].size(); ++b) {
                        double u = 0, v = 0;
                        if (!crossing(lines[i][a], lines[i][a + 1], lines[j][b], lines[j][b + 1], u,
                                      v))
                            continue;
                        // Worked out from line i alone and given to both lines. Computing it again
                        // from line j could differ in the last digits and might give two nodes
                        // where the roads should join.
                        const QPointF p = lines[i][a] + (lines[i][a + 1] - lines[i][a]) * u;
                        cuts[i].append({a + u, p});
                        cuts[j].append({b + v, p});
                    }
        for (QList<Cut> &c : cuts) {
            // Crossings were added after the vertices and in no useful order; without sorting, the
            // links would jump back and forth along the line.
            std::sort(c.begin(), c.end(), [](const Cut &x, const Cut &y) { return x.at < y.at; });
            for (int k = 0; k + 1 < c.size(); ++k)
                link(node(c[k].p), node(c[k + 1].p));
        }
    }

    // The shortest way along the roads between the nodes nearest to a and b.
    QList<QPointF> route(const QPointF &a, const QPointF &b) const
    {
        // Dijkstra's search, which needs a graph with at least one node. The path starts and ends
        // at nodes and not at a and b themselves. A place on a town street is a vertex of that
        // street's line, so there the nearest node is the place itself. When both ends share a
        // node, the path is that single point.
        const int from = nearest(a), to = nearest(b);
        QList<double> dist(m_points.size(), std::numeric_limits<double>::infinity());
        QList<int> prev(m_points.size(), -1);
        using Item = std::pair<double, int>;
        // std::greater puts the shortest distance on top; the default order would give the
        // longest.
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        dist[from] = 0;
        open.push({0, from});
        while (!open.empty()) {
            auto [d, n] = open.top();
            open.pop();
            // A node is pushed again whenever a shorter way to it turns up, and its older entries
            // stay in the queue. This skips them.
            if (d > dist[n])
                continue;
            // Once the target comes off the queue its distance is final, because all edge lengths
            // are non-negative.
            if (n == to)
                break;
            for (auto [m, w] : m_edges[n])
                if (d + w < dist[m]) {
                    dist[m] = d + w;
                    prev[m] = n;
                    open.push({dist[m], m});
                }
        }
        QList<QPointF> path;
        // Walks back from the target. prev is -1 at the start node and at nodes not reached, so
        // without a connection the path holds only the target, which the check below notices.
        for (int n = to; n != -1; n = prev[n])
            path.prepend(m_points[n]);
        if (path.first() != m_points[from])
            return {a, b}; // not connected: should not happen with our network
        return path;
    }

private:
    // Solves p + r * u = q + s * v. The fractions u and v tell how far along each segment the
    // meeting point lies. 0 and 1 are included, so a line that ends on another one joins it.
    static bool crossing(QPointF p, QPointF p2, QPointF q, QPointF q2, double &u, double &v)
    {
        const QPointF r = p2 - p, s = q2 - q;
        const double den = r.x() * s.y() - r.y() * s.x();
        // Parallel segments, and those of no length, have no single meeting point, and the
        // divisions below would fail. Lines lying on top of each other therefore share nodes only
        // where their cut points coincide.
        if (std::abs(den) < 1e-15)
            return false;
        const QPointF qp = q - p;
        u = (qp.x() * s.y() - qp.y() * s.x()) / den;
        v = (qp.x() * r.y() - qp.y() * r.x()) / den;
        return u >= 0 && u <= 1 && v >= 0 && v <= 1;
    }

    // Rounds to 1e-7 degrees, about a centimetre, so that points differing only by calculation
    // noise normally get the same node. Longitude fills the upper 32 bits and latitude the lower
    // ones. -121.74 becomes -1217400000, and even 180 degrees gives 1800000000, so a signed 32-bit
    // value holds every coordinate and the mask loses nothing.
    static quint64 key(const QPointF &p)
    {
        const auto x = quint64(qint64(std::llround(p.x() * 1e7)) & 0xffffffff);
        const auto y = quint64(qint64(std::llround(p.y() * 1e7)) & 0xffffffff);
        return (x << 32) | y;
    }

    // Finds the node at a point or adds it. m_points and m_edges grow together, so one index is
    // valid in both.
    int node(const QPointF &p)
    {
        const quint64 k = key(p);
        auto it = m_index.find(k);
        if (it != m_index.end())
            return *it;
        m_points.append(p);
        m_edges.append(QList<std::pair<int, double>>());
        m_index.insert(k, int(m_points.size()) - 1);
        return int(m_points.size()) - 1;
    }

    void link(int a, int b)
    {
        // A crossing right at a vertex gives two cuts with the same node, which would otherwise be
        // linked to itself.
        if (a == b)
            return;
        const double w = distanceMetres(m_points[a], m_points[b]);
        // Roads can be driven both ways, so each link is stored at both ends.
        m_edges[a].append({b, w});
        m_edges[b].append({a, w});
    }

    // Looks at every node, which is enough for two lookups per trip. On a tie the node added first
    // wins.
    int nearest(const QPointF &p) const
    {
        int best = 0;
        double bestD = std::numeric_limits<double>::infinity();
        for (int i = 0; i < m_points.size(); ++i) {
            const double d = distanceMetres(p, m_points[i]);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        return best;
    }

public:
    // Public because drive() measures with it too, so the edge lengths and the spacing of the
    // records agree.
    static double distanceMetres(const QPointF &a, const QPointF &b)
    {
        return std::hypot((a.x() - b.x()) * LonScale, a.y() - b.y()) * MetresPerDegree;
    }

private:
    // Node i is m_points[i] with its neighbours and their distances in metres in m_edges[i];
    // m_index finds i from a point's key. All three are filled by the constructor and do not
    // change afterwards.
    QList<QPointF> m_points;
    QList<QList<std::pair<int, double>>> m_edges;
    QHash<quint64, int> m_index;
};

// Drives a route at a steady pace, one GPS record every ten seconds.
QList<TripPoint> drive(const QList<QPointF> &path, const QDateTime &start, double kmh)
{
    // Metres covered between two records: 45 km/h gives 125 m. The speed has to be above 0, or the
    // inner loop would never advance, and the path needs at least one point.
    const double step = kmh / 3.6 * 10.0;
    QList<TripPoint> out;
    QDateTime t = start;
    out.append({t, path.first(), 0});
    // How far into the coming stretch the next record lies. It carries the spacing across bends:
    // on a stretch of 300 m records fall at 125 and 250 m, the next would be at 375 m, and so it
    // lies 75 m into the following stretch. A stretch shorter than the carry gets no record.
    double carry = step;
    for (int i = 0; i + 1 < path.size(); ++i) {
        const double len = RoadGraph::distanceMetres(path[i], path[i + 1]);
        double along = carry;
        while (along < len) {
            t = t.addSecs(10);
            // Varies the shown speed by -5 to +5 km/h in a fixed pattern, so each run gives the
            // same data. The positions still follow the steady pace.
            const double speed = kmh + ((out.size() * 7) % 11 - 5);
            out.append({t, path[i] + (path[i + 1] - path[i]) * (along / len), speed});
            along += step;
        }
        carry = along - len;
    }
    // The closing record comes ten seconds after the one before it, even when less than a full
    // step is left.
    out.append({t.addSecs(10), path.last(), 0});
    return out;
}

// Throws for an unknown id, so a changed catalogue stops the build instead of giving a trip from a
// wrong place.
QPointF placePos(const QList<Place> &places, int id)
{
    for (const Place &p : places)
        if (p.id == id)
            return p.pos;
    throw std::runtime_error("catalogue place " + std::to_string(id) + " is missing");
}

} // namespace

// Takes the part after the last comma and drops a leading house number: "Mall, 120 Pine Street"
// gives "Pine Street". The number must be followed by a space, so "5th Street" stays whole. An
// address that ends in a comma gives an empty name, which townStreets skips.
QString streetOfAddress(const QString &address)
{
    QString s = address;
    const qsizetype comma = s.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        s = s.mid(comma + 1);
    s = s.trimmed();
    static const QRegularExpression number(QStringLiteral("^\\d+\\s+"));
    s.remove(number);
    return s.trimmed();
}

// The major roads that leave the area end on these edges, so a change here calls for a look at
// their end points.
QRectF studyAreaBounds()
{
    return box(-121.8000, 38.5000, -121.6200, 38.6400);
}

QList<Place> readCataloguePlaces(const QString &schemaFile, const QString &catalogueFile)
{
    auto read = [](const QString &path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        return QString::fromUtf8(f.readAll());
    };
    Connection db;
    db.open(QStringLiteral(":memory:"), Connection::Mode::Create);
    // The schema has to run first, since the catalogue's statements and the query below need its
    // tables. The database lives in memory and leaves no file behind.
    db.exec(read(schemaFile));
    db.exec(read(catalogueFile));
    // Places without coordinates are left out, as nothing could be drawn for them. The column
    // order has to match the raw(n) calls below. The sorting matters as well: the first place to
    // name a cross street decides which way it runs.
    Statement st(
        db,
        QStringLiteral("SELECT Location_ID, Location_Description, Location_Street, Location_City, "
                       "Location_Cross_Street_1, Location_Cross_Street_2, Longitude, Latitude "
                       "FROM Locations WHERE Longitude IS NOT NULL AND Latitude IS NOT NULL "
                       "ORDER BY Location_ID"));
    QList<Place> out;
    while (st.step()) {
        Place p;
        p.id = st.raw(0).toInt();
        p.name = st.raw(1).toString();
        p.street = streetOfAddress(st.raw(2).toString());
        p.city = st.raw(3).toString();
        p.cross1 = st.raw(4).toString();
        p.cross2 = st.raw(5).toString();
        p.pos = QPointF(st.raw(6).toDouble(), st.raw(7).toDouble());
        out.append(p);
    }
    return out;
}

StudyArea buildStudyArea(const QList<Place> &catalogue)
{
    // The demo households' own places lie on the catalogue's streets too.
    QList<Place> places = catalogue;
    // Added only to the local copy, so that the street passes this point. The trips look their ids
    // up in the catalogue itself and cannot use this one. Without cross streets it brings no
    // further streets into the plan.
    Place grandma;
    grandma.id = 100001;
    grandma.name = QStringLiteral("Grandma Ingrid's house");
    grandma.street = QStringLiteral("Birch Street");
    grandma.city = QStringLiteral("Elmridge");
    grandma.pos = QPointF(-121.7224, 38.5931);
    places.append(grandma);

    StudyArea area;
    area.background = background(studyAreaBounds());
    area.major = majorRoads();
    area.plazas = plazas();
    // Has to be complete before townStreets runs, or major roads named as cross streets would be
    // drawn a second time as town streets.
    QSet<QString> majorNames;
    for (const RoadFeature &r : area.major)
        majorNames.insert(r.name);
    for (const Town &t : Towns)
        area.streets += townStreets(t, places, majorNames);

    QList<QPolygonF> lines;
    for (const StreetFeature &s : area.streets)
        lines.append(s.line);
    for (const RoadFeature &r : area.major)
        lines.append(r.line);
    // Built only after all streets and major roads are collected, since the graph takes no lines
    // later. The trips need both kinds to get from one town to another.
    const RoadGraph roads(lines);
    const QDate day(2026, 12, 14);
    // The trips below form a chain, each starting at the place where the one before ended. Their
    // start times are fixed and not checked against the length of the drive before, so a slower
    // speed or a longer way has to leave enough time between them.
    auto trip = [&](int unit, int trace, int from, int to, QTime at) {
        DemoTrip t;
        t.unit = unit;
        t.traceId = trace;
        t.from = QString::number(from);
        t.to = QString::number(to);
        t.points = drive(roads.route(placePos(catalogue, from), placePos(catalogue, to)),
                         QDateTime(day, at, QTimeZone::utc()), 45);
        area.trips.append(t);
    };
    // Unit 51003: the port to the clinic in Halden, on to the riverside park,
    // then to the business park in Elmridge.
    trip(51003, 9001, 222, 213, QTime(15, 45));
    trip(51003, 9002, 213, 211, QTime(17, 10));
    trip(51003, 9003, 211, 240, QTime(18, 5));
    return area;
}

QList<StreetFeature> buildDenseStreets(const QRectF &bounds, int segments)
{
    // Half the blocks run north-south, half east-west, on a square grid.
    const int lines = std::max(2, int(std::sqrt(segments / 2.0)));
    const double dx = bounds.width() / lines, dy = bounds.height() / lines;
    QList<StreetFeature> out;
    out.reserve(2 * lines * lines);
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < lines; ++j) {
            // Every block is a feature of its own with two points, and the blocks of one line
            // share its name. The half step puts each line in the middle of its row or column, so
            // lines cross at the middle of blocks and none lies on the edge of the bounds.
            const double x = bounds.left() + (i + 0.5) * dx;
            const double y = bounds.top() + j * dy;
            out.append({QStringLiteral("Street %1").arg(i), QString(),
                        polyline({QPointF(x, y), QPointF(x, y + dy)})});
            const double y2 = bounds.top() + (i + 0.5) * dy;
            const double x2 = bounds.left() + j * dx;
            out.append({QStringLiteral("Avenue %1").arg(i), QString(),
                        polyline({QPointF(x2, y2), QPointF(x2 + dx, y2)})});
        }
    return out;
}

} // namespace vanto::mapdata
