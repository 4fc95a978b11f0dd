// The dragonfly network (groups of routers, every group linked to every other), its minimal and
// Valiant routes and its Hamiltonian cycle, without any display.
#pragma once

#include <utility>
#include <vector>

#include <wx/string.h>

#include "NetworkKit.h"
#include "Traffic.h"
#include "weavekit/Records.h"

namespace dragonfly
{

// What the sliders allow: a routers per group, h global links per router.
constexpr int kMinRouters = 2;
constexpr int kMaxRouters = 16;
constexpr int kMinGlobal = 1;
constexpr int kMaxGlobal = 8;

// The routing list's items, the default first, and the one guest topology.
extern const wxChar* const kMinimal;
extern const wxChar* const kValiant;
extern const wxChar* const kHamiltonianCycle;

// Router index of group; as a record id = group, id2 = index.
struct Router
{
    int group;
    int index;
    bool operator==(const Router& o) const { return group == o.group && index == o.index; }
    bool operator!=(const Router& o) const { return !(*this == o); }
};

// A balanced dragonfly of a routers per group and h global links per router; anything outside
// the sliders' ranges builds nothing.
struct Shape
{
    int a;
    int h;
    bool Accepted() const;
    int Groups() const { return a * h + 1; }
    int Routers() const { return a * Groups(); }
    bool Holds(Router r) const;
};

wxString RouterLabel(Router r);      // "12.3"
wxString RouterListText(Router r);   // "(12.3)"
// Every router's list text, group by group.
std::vector<wxString> RouterListTexts(const Shape& shape);
// The text beside the sliders, e.g. "9 groups, 36 routers".
wxString SizeText(const Shape& shape);

// Group G's global port j (0 ... a h - 1) belongs to router j / h and leads to group
// (G + j + 1) mod g, where it arrives at port a h - 1 - j.
int PortTo(const Shape& shape, int group, int otherGroup);
Router PortOwner(const Shape& shape, int group, int port);
Router PortPeer(const Shape& shape, int group, int port);

// Every link once: each group's complete graph, then one global link per pair of groups.
std::vector<std::pair<Router, Router>> Links(const Shape& shape);

// The routers after the start, up to the final one. Minimal: the direct link inside a group;
// otherwise local hop, the global link between the two groups, local hop (each when needed).
std::vector<Router> MinimalRoute(const Shape& shape, Router start, Router final);
// Valiant: as Minimal inside a group; otherwise minimal to the router where the start group's
// global link to the intermediate group arrives, then minimal to the final router.
std::vector<Router> ValiantRoute(const Shape& shape, Router start, Router final, int intermediateGroup);
// Where a Valiant route from start through the intermediate group turns toward its final router:
// the router at which the start group's global link to that group arrives.
Router ValiantTurn(const Shape& shape, Router start, int intermediateGroup);
// The intermediate group a draw picks: among the groups other than the two, in order.
int IntermediateGroup(const Shape& shape, int startGroup, int finalGroup, unsigned draw);

// Group 0's routers a - 1 down to 0, then through port 0 into group 1 at router a - 1, and so
// on round all groups back to the start.
std::vector<Router> HamiltonianCycle(const Shape& shape);

struct NetworkParams : weave::ListTexts
{
    int routersPerGroup = 4;
    int globalPerRouter = 2;
    unsigned draw = 0;   // picks the Valiant route's intermediate group
};

// The group a Valiant route of these parameters goes through, or -1 where none does (another
// routing, an end not chosen, or both ends in one group).
int ThroughGroup(const NetworkParams& params);

// Appends routers and links to the (empty) lists, marks the route when both texts name routers
// and the routing text names a routing, then the nesting; while traffic is shown, neither.
void BuildNetwork(const NetworkParams& params, PointList* points, LineList* lines);

// The patterns of the traffic list: "Worst case", router r of group G to router r of group G + 1.
std::vector<wxString> TrafficPatterns();
// The traffic the texts ask for, every router a source and a destination, over the routes of the
// routing text. Valiant counts every intermediate group it may draw, each as likely.
void CarryTraffic(const NetworkParams& params, weave::LoadSheet& sheet);

} // namespace dragonfly
