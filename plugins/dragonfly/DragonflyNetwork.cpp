// The dragonfly network, its minimal and Valiant routes and its Hamiltonian cycle, without any display.
#include "DragonflyNetwork.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace dragonfly
{

const wxChar* const kMinimal = wxT("Minimal");
const wxChar* const kValiant = wxT("Valiant");
const wxChar* const kHamiltonianCycle = wxT("Hamiltonian Cycle");

bool Shape::Accepted() const { return a >= kMinRouters && a <= kMaxRouters && h >= kMinGlobal && h <= kMaxGlobal; }

bool Shape::Holds(Router r) const
{
    return Accepted() && r.group >= 0 && r.group < Groups() && r.index >= 0 && r.index < a;
}

// Plain concatenation: a reload labels up to 264 routers, and formatting each costs more.
wxString RouterLabel(Router r) { return std::to_wstring(r.group) + L"." + std::to_wstring(r.index); }

wxString RouterListText(Router r) { return "(" + RouterLabel(r) + ")"; }

std::vector<wxString> RouterListTexts(const Shape& shape)
{
    std::vector<wxString> texts;
    if (shape.Accepted())
        for (int group = 0; group < shape.Groups(); ++group)
            for (int index = 0; index < shape.a; ++index)
                texts.push_back(RouterListText({group, index}));
    return texts;
}

wxString SizeText(const Shape& shape)
{
    return shape.Accepted() ? wxString::Format("%d groups, %d routers", shape.Groups(), shape.Routers()) : wxString();
}

int PortTo(const Shape& shape, int group, int otherGroup)
{
    const int g = shape.Groups();
    return ((otherGroup - group - 1) % g + g) % g;
}

Router PortOwner(const Shape& shape, int group, int port) { return {group, port / shape.h}; }

Router PortPeer(const Shape& shape, int group, int port)
{
    const int arriving = shape.a * shape.h - 1 - port;
    return {(group + port + 1) % shape.Groups(), arriving / shape.h};
}

std::vector<std::pair<Router, Router>> Links(const Shape& shape)
{
    std::vector<std::pair<Router, Router>> links;
    if (!shape.Accepted())
        return links;
    for (int group = 0; group < shape.Groups(); ++group)
        for (int r = 0; r < shape.a; ++r)
            for (int s = r + 1; s < shape.a; ++s)
                links.push_back({{group, r}, {group, s}});
    for (int group = 0; group < shape.Groups(); ++group)
        for (int port = 0; port < shape.a * shape.h; ++port)
        {
            const Router peer = PortPeer(shape, group, port);
            if (group < peer.group)
                links.push_back({PortOwner(shape, group, port), peer});
        }
    return links;
}

std::vector<Router> MinimalRoute(const Shape& shape, Router start, Router final)
{
    std::vector<Router> route;
    if (!shape.Holds(start) || !shape.Holds(final) || start == final)
        return route;
    if (start.group == final.group)
        return {final};
    const int port = PortTo(shape, start.group, final.group);
    const Router exit = PortOwner(shape, start.group, port);
    const Router entry = PortPeer(shape, start.group, port);
    if (exit != start)
        route.push_back(exit);
    route.push_back(entry);
    if (entry != final)
        route.push_back(final);
    return route;
}

std::vector<Router> ValiantRoute(const Shape& shape, Router start, Router final, int intermediateGroup)
{
    if (!shape.Holds(start) || !shape.Holds(final) || start.group == final.group ||
        intermediateGroup == start.group || intermediateGroup == final.group || intermediateGroup < 0 ||
        intermediateGroup >= shape.Groups())
        return MinimalRoute(shape, start, final);
    const Router via = ValiantTurn(shape, start, intermediateGroup);
    std::vector<Router> route = MinimalRoute(shape, start, via);
    const std::vector<Router> rest = MinimalRoute(shape, via, final);
    route.insert(route.end(), rest.begin(), rest.end());
    return route;
}

Router ValiantTurn(const Shape& shape, Router start, int intermediateGroup)
{
    return PortPeer(shape, start.group, PortTo(shape, start.group, intermediateGroup));
}

int IntermediateGroup(const Shape& shape, int startGroup, int finalGroup, unsigned draw)
{
    std::vector<int> others;
    for (int group = 0; group < shape.Groups(); ++group)
        if (group != startGroup && group != finalGroup)
            others.push_back(group);
    return others.empty() ? -1 : others[draw % others.size()];
}

std::vector<Router> HamiltonianCycle(const Shape& shape)
{
    std::vector<Router> cycle;
    if (!shape.Accepted())
        return cycle;
    for (int group = 0; group < shape.Groups(); ++group)
        for (int index = shape.a - 1; index >= 0; --index)
            cycle.push_back({group, index});
    return cycle;
}

namespace
{

constexpr double kPi = 3.14159265358979;
// The groups round a circle of this radius, seen from above: the global links cross the circle
// inside, never over a group, and rise in proportion to their length, which shows the person
// who tilts the camera which links are long.
constexpr double kCircle = 250;
constexpr double kLargestRing = 40;
constexpr double kLift = 0.15;
// Up to 528 global links: six segments each still read as a curve, and keep a reload cheap.
constexpr int kArcSegments = 6;
// How far each global link is drawn toward the circle's centre (0: a straight chord). Straight
// chords between neighbouring groups run along the rim, and at 33 groups they cover it; bent
// toward the centre they leave every group radially, so the rim, the groups and a route along
// it stay clear, and the links meet in a bundle in the middle.
constexpr double kBundling = 0.7;

struct Net
{
    Shape shape{0, 0};
    std::vector<Point*> routers;   // group by group
    weave::PlannedMarks marks;     // the route's or the cycle's links, made before the lines

    Point* At(Router r) const
    {
        return shape.Holds(r) ? routers[static_cast<size_t>(r.group * shape.a + r.index)] : nullptr;
    }
};

void AddRouters(Net& net, const NetworkParams& params, PointList* points, Router* start, Router* final)
{
    const Shape& shape = net.shape;
    const double ring = std::min(kLargestRing, 0.3 * 2 * kPi * kCircle / shape.Groups());
    const double centre = kCircle + kLargestRing + 10;   // of the circle, on both axes
    for (int group = 0; group < shape.Groups(); ++group)
    {
        // Group 0 nearest the default camera, the others counter-clockwise seen from above.
        const double theta = 2 * kPi * group / shape.Groups() - kPi / 2;
        for (int index = 0; index < shape.a; ++index)
        {
            const double phi = theta + 2 * kPi * index / shape.a;
            Point* router = new Point(group, index, 0,
                                      static_cast<wxInt32>(std::lround(centre + kCircle * std::cos(theta) + ring * std::cos(phi))),
                                      static_cast<wxInt32>(std::lround(centre + kCircle * std::sin(theta) + ring * std::sin(phi))),
                                      0);
            router->label = RouterLabel({group, index});
            router->drawOrder = 2 * group;
            const wxString text = "(" + router->label + ")";
            if (text == params.startText)
                *start = {group, index};
            if (text == params.finalText)
                *final = {group, index};
            if (text == params.startText || text == params.finalText)
                router->state = weave::kSelectedNode;
            points->Append(router);
            net.routers.push_back(router);
        }
    }
}

// A global link from a to b as a curve bent toward the centre (a quadratic Bezier curve whose
// middle control point lies between the chord's middle and the centre), rising by lift at its
// middle; every piece carries the two routers' keys and takes its planned role.
void AppendBundledLink(const Net& net, LineList* lines, const Point& a, const Point& b, double centre, double lift,
                       int drawOrder)
{
    const double cx = (a.x + b.x) / 2.0 + kBundling * (centre - (a.x + b.x) / 2.0);
    const double cy = (a.y + b.y) / 2.0 + kBundling * (centre - (a.y + b.y) / 2.0);
    // Point k of the curve; the two ends sit exactly on the routers.
    auto at = [&](int k, const Point& keys) {
        const double t = static_cast<double>(k) / kArcSegments;
        const double u = 1.0 - t;
        const Point& end = k == 0 ? a : b;
        if (k == 0 || k == kArcSegments)
            return weave::NewEnd(keys.id, keys.id2, keys.id3, end.x, end.y, end.z);
        return weave::NewEnd(keys.id, keys.id2, keys.id3,
                             static_cast<wxInt32>(std::lround(u * u * a.x + 2 * u * t * cx + t * t * b.x)),
                             static_cast<wxInt32>(std::lround(u * u * a.y + 2 * u * t * cy + t * t * b.y)),
                             static_cast<wxInt32>(std::lround(a.z + (b.z - a.z) * t + lift * 4 * u * t)));
    };
    for (int k = 0; k < kArcSegments; ++k)
    {
        // Every piece joins the link's two routers, whichever part of the curve it is.
        Line* line = new Line(at(k, a), at(k + 1, b));
        line->drawOrder = drawOrder;
        lines->Append(line);
        net.marks.Apply(line);
    }
}

void AddLinks(Net& net, LineList* lines)
{
    const double centre = kCircle + kLargestRing + 10;
    for (const auto& [a, b] : Links(net.shape))
    {
        const Point& from = *net.At(a);
        const Point& to = *net.At(b);
        const int drawOrder = 2 * std::max(a.group, b.group) + 1;
        if (a.group == b.group)
        {
            Line* local = weave::AppendLine(lines, from, to);
            local->drawOrder = drawOrder;
            net.marks.Apply(local);
        }
        else
        {
            const double chord = std::hypot(from.x - to.x, from.y - to.y);
            AppendBundledLink(net, lines, from, to, centre, kLift * chord, drawOrder);
        }
    }
}

// Plans the links' roles (the lines come later) and marks the routers reached.
void Mark(Net& net, Router from, const std::vector<Router>& path, int linkState, int nodeState)
{
    int step = 0;
    for (Router next : path)
    {
        ++step;
        net.marks.Plan({from.group, from.index, 0}, {next.group, next.index, 0}, linkState, step);
        weave::MarkNode(net.At(next), nodeState, step);
        from = next;
    }
}

} // namespace

namespace
{
// The router a list text names, if any.
bool Named(const Shape& shape, const wxString& text, Router* router)
{
    for (int group = 0; group < shape.Groups(); ++group)
        for (int index = 0; index < shape.a; ++index)
            if (RouterListText({group, index}) == text)
            {
                *router = {group, index};
                return true;
            }
    return false;
}
} // namespace

int ThroughGroup(const NetworkParams& params)
{
    const Shape shape{params.routersPerGroup, params.globalPerRouter};
    Router start{-1, -1}, final{-1, -1};
    if (params.routingText != kValiant || !shape.Accepted() || !Named(shape, params.startText, &start) ||
        !Named(shape, params.finalText, &final) || start.group == final.group)
        return -1;
    return IntermediateGroup(shape, start.group, final.group, params.draw);
}

void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines)
{
    Net net;
    net.shape = {params.routersPerGroup, params.globalPerRouter};
    if (!net.shape.Accepted() || !points || !lines)
        return;
    Router start{-1, -1}, final{-1, -1};
    AddRouters(net, params, points, &start, &final);
    if (params.traffic.Shown())
    {
        AddLinks(net, lines);   // the loads are the picture
        return;
    }
    if (net.shape.Holds(start) && net.shape.Holds(final))
    {
        if (params.routingText == kMinimal)
            Mark(net, start, MinimalRoute(net.shape, start, final), weave::kRoutedLine, weave::kVisitedNode);
        else if (params.routingText == kValiant)
            Mark(net, start,
                 ValiantRoute(net.shape, start, final,
                              IntermediateGroup(net.shape, start.group, final.group, params.draw)),
                 weave::kRoutedLine, weave::kVisitedNode);
    }
    if (params.topologyText == kHamiltonianCycle)
    {
        std::vector<Router> cycle = HamiltonianCycle(net.shape);
        if (!cycle.empty())
        {
            // From the first router round to it again; it is where the cycle starts.
            const Router first = cycle.front();
            cycle.erase(cycle.begin());
            cycle.push_back(first);
            Mark(net, first, cycle, weave::kNestedLine, weave::kVisitedNode);
            weave::MarkNode(net.At(first), weave::kVisitedNode, 1);
        }
    }
    AddLinks(net, lines);
}

std::vector<wxString> TrafficPatterns() { return {weave::kWorstCase}; }

void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet)
{
    const Shape shape{params.routersPerGroup, params.globalPerRouter};
    if (!shape.Accepted())
        return;
    const bool valiant = params.routingText == kValiant;
    if (!valiant && params.routingText != kMinimal)
        return;
    const int count = shape.Routers();
    auto routerOf = [&shape](int r) { return Router{r / shape.a, r % shape.a}; };
    auto numberOf = [&shape](Router r) { return r.group * shape.a + r.index; };
    std::vector<int> number(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r)
        number[static_cast<size_t>(r)] = sheet.NumberOf({r / shape.a, r % shape.a, 0});

    std::vector<int> route;
    auto carryLeg = [&](int from, int to, double amount) {
        if (amount == 0.0 || from == to)
            return;
        route.clear();
        for (Router next : MinimalRoute(shape, routerOf(from), routerOf(to)))
            route.push_back(number[static_cast<size_t>(numberOf(next))]);
        sheet.CarryLeg(number[static_cast<size_t>(from)], route, amount);
    };

    // A Valiant route is two minimal legs joined where it turns. The first leg depends on the
    // source and the router it turns at, the second on that router and the destination, and the
    // turning router only on the source's group and the group gone through. So the first legs
    // are gathered source by source, the second by source group and destination, and each leg is
    // routed once for its two ends: memory in routers and groups, not in pairs of routers.
    const int groups = shape.Groups();
    const int others = groups - 2;
    std::vector<double> firstLegs(static_cast<size_t>(count), 0.0);   // of the current source, by turn
    int current = -1;
    auto flushFirstLegs = [&] {
        for (int turn = 0; current >= 0 && turn < count; ++turn)
        {
            carryLeg(current, turn, firstLegs[static_cast<size_t>(turn)]);
            firstLegs[static_cast<size_t>(turn)] = 0.0;
        }
    };
    std::vector<double> fromGroup;   // by source group and destination
    if (valiant && others > 0)
        fromGroup.assign(static_cast<size_t>(groups) * static_cast<size_t>(count), 0.0);
    weave::SpreadTraffic(
        params.traffic, count, count,
        [&](int s) {
            if (params.traffic.pattern != weave::kWorstCase)
                return -1;
            const Router r = routerOf(s);
            return numberOf({(r.group + 1) % groups, r.index});
        },
        [&](int s, int d, double amount) {
            sheet.Inject(amount);
            if (s != current)
            {
                flushFirstLegs();
                current = s;
            }
            const Router start = routerOf(s), final = routerOf(d);
            if (fromGroup.empty() || start.group == final.group)
            {
                carryLeg(s, d, amount);
                return;
            }
            fromGroup[static_cast<size_t>(start.group) * static_cast<size_t>(count) + static_cast<size_t>(d)] += amount;
            for (int through = 0; through < groups; ++through)
                if (through != start.group && through != final.group)
                    firstLegs[static_cast<size_t>(numberOf(ValiantTurn(shape, start, through)))] += amount / others;
        });
    flushFirstLegs();
    if (fromGroup.empty())
        return;
    std::vector<double> secondLegs(static_cast<size_t>(count), 0.0);   // to the current destination, by turn
    for (int d = 0; d < count; ++d)
    {
        const int finalGroup = d / shape.a;
        for (int group = 0; group < groups; ++group)
        {
            const double amount = fromGroup[static_cast<size_t>(group) * static_cast<size_t>(count) + static_cast<size_t>(d)];
            if (amount == 0.0)
                continue;
            for (int through = 0; through < groups; ++through)
                if (through != group && through != finalGroup)
                    secondLegs[static_cast<size_t>(numberOf(ValiantTurn(shape, {group, 0}, through)))] += amount / others;
        }
        for (int turn = 0; turn < count; ++turn)
        {
            carryLeg(turn, d, secondLegs[static_cast<size_t>(turn)]);
            secondLegs[static_cast<size_t>(turn)] = 0.0;
        }
    }
}

} // namespace dragonfly
