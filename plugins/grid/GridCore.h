// Torus and mesh networks without any controls: nodes, edges, wrap-around arcs, routes, nestings.
#pragma once

#include <vector>

#include <wx/string.h>

#include "NetworkKit.h"
#include "Traffic.h"
#include "weavekit/Records.h"

namespace grid
{

// Topology items, as the topology box shows them.
extern const wchar_t* const kHamiltonianPath;
extern const wchar_t* const kHamiltonianCycle;
extern const wchar_t* const kMesh;

// Size ranges of the controls.
constexpr int kMaxLength = 32;
constexpr int kMaxWidth = 32;
constexpr int kMaxHigh = 32;

// Everything a network build reads, plus the route ends it carries from one build to the next.
// The texts are those of the two point lists and the topology list.
struct GridParams : weave::ListTexts
{
    bool torus = false;
    int dimension = 2;                  // 1..3
    int length = 3;                     // 1..10
    int width = 3;                      // 1..10
    int high = 1;                       // 1..6
    int start[3] = {-1, -1, -1};        // in: previous route ends (-1 = none); out: after the walk
    int final[3] = {-1, -1, -1};

    // Written by the build.
    float spacing = 0.0f;
    int largestX = -1;
};

// Sizes as the network uses them: clamped to the slider ranges, and width and high forced to 1
// where the dimension has no such axis.
void NormaliseSizes(GridParams& params);

// "{i}", "{i,j}" or "{i,j,k}" by dimension: a node's item in the point boxes.
wxString KeyText(int dimension, int i, int j, int k);
// "i", "i,j" or "i,j,k" by dimension.
wxString NodeLabel(int dimension, int i, int j, int k);
// Every node's key text in list order (k innermost).
std::vector<wxString> PointItems(int dimension, int length, int width, int high);

// Node spacing: the smallest of 400 / length, 400 / width and 200 / high.
int Spacing(int length, int width, int high);

// The topology items the box offers for these sizes, in the order they are appended.
std::vector<wxString> OfferedTopologies(bool torus, int length, int width, int high);
bool IsOffered(bool torus, int length, int width, int high, const wxString& topology);

// A node's coordinates (i, j, k); unused axes 0.
struct Coord
{
    int c[3];
    bool operator==(const Coord& o) const { return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2]; }
};

// The nodes after start, up to final, in dimension order; on the torus an axis goes round only
// where that is strictly shorter, so a tie (half way round on an even ring) goes the direct way.
// sizes are the normalised length, width and high.
std::vector<Coord> Route(bool torus, const int sizes[3], const Coord& start, const Coord& final);
// The same into route (emptied first), for callers that route many pairs.
void Route(bool torus, const int sizes[3], const Coord& start, const Coord& final, std::vector<Coord>& route);

// The patterns of the traffic list for these sizes: those of coordinates.
std::vector<wxString> TrafficPatterns(const GridParams& params);

// Appends the whole network to the two (empty) lists: nodes, grid lines, arcs on the torus,
// then marks the route between the chosen ends or the chosen nesting (neither while traffic
// is shown), labels and draw orders.
void BuildNetwork(GridParams& params, PointList* points, LineList* lines);

// The traffic the texts ask for, every node a source and a destination, over the routes above.
void CarryTraffic(const GridParams& params, weave::LoadSheet& sheet);

} // namespace grid
