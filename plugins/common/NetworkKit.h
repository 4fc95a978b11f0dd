// Record helpers shared by the network builders: digits, fresh end copies, arcs, a line index.
#pragma once

#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "weavekit/Records.h"

namespace weave
{

// The "Traffic:" list's first item: routes and embeddings are shown, no loads.
extern const wxChar* const kNoTraffic;

// What a build reads from the traffic list: the pattern, and the seed a random permutation is
// drawn from (a new one each time it is picked).
struct TrafficChoice
{
    wxString pattern;
    unsigned seed = 0;
    // While loads are shown, a build marks no route and no embedding.
    bool Shown() const { return !pattern.empty() && pattern != kNoTraffic; }
};

// What a build reads from the strip's lists: their texts as typed or picked. A network's
// parameters derive from it, so the glue reads them all in one call.
struct ListTexts
{
    wxString startText;
    wxString finalText;
    wxString topologyText;
    wxString routingText;   // the "Routing:" list, where a network offers more than one way
    TrafficChoice traffic;  // the "Traffic:" list
};

// Node roles and line roles as the host draws them.
enum NodeRole { kNormalNode = 0, kSelectedNode = 1, kNestedNode = 2, kVisitedNode = 3 };
enum LineRole { kNormalLine = 0, kRoutedLine = 1, kNestedLine = 2 };

// The node takes the role from step time on, unless it is a chosen route end or already
// nested; false when it keeps its own.
bool MarkNode(Point* node, int state, int time);

// value written with exactly n binary digits, most significant first.
wxString BinaryDigits(unsigned value, int n);

// A fresh end record for a Line: keys and position of node, state 0, time -1, no label.
Point* NewEnd(const Point& node);
Point* NewEnd(wxInt32 id, wxInt32 id2, wxInt32 id3, wxInt32 x, wxInt32 y, wxInt32 z);
// A Line between fresh copies of a and b, appended to lines.
Line* AppendLine(LineList* lines, const Point& a, const Point& b);

// Arcs are drawn as half turns cut into straight segments, with pi taken as 3.14 as every
// network's pictures always have been (a full pi would move arc ends by a unit now and then).
// Boundary k of a half turn cut into `segments` pieces.
double ArcAngle(int k, int segments);
// Along the arc's axis: the half ellipse over [low, low + 2 half], the far end at angle 0.
wxInt32 ArcAlong(int half, int low, double theta);
// Away from the axis: how far the arc bulges out of base at angle theta.
wxInt32 ArcOut(double radius, double theta, int base);

class LineIndex;
class PlannedMarks;
// A link from a to b drawn as a half turn over the straight line between them, rising in +z by
// lift at its middle, in `segments` pieces that each carry a's and b's keys; the ends sit
// exactly on the two nodes. Each piece gets drawOrder and goes into index when one is given.
void AppendLiftedArc(LineList* lines, const Point& a, const Point& b, double lift, int segments, int drawOrder,
                     LineIndex* index = nullptr, const PlannedMarks* marks = nullptr);

// Mirrors the nodes in x across their own extent, so the node at x 0 goes to the largest x.
// Returns that largest x, or -1 for no nodes.
int MirrorX(const std::vector<Point*>& nodes);

// Finds every Line whose end keys name a given pair of nodes, in either direction, without
// scanning the whole list for each question. Keys are (id, id2, id3) of the end records.
class LineIndex
{
public:
    struct Key
    {
        wxInt32 id, id2, id3;
        bool operator==(const Key& o) const { return id == o.id && id2 == o.id2 && id3 == o.id3; }
    };

    void Build(const LineList& lines);
    void Add(Line* line);
    // Lines joining a and b (either direction), in list order.
    const std::vector<Line*>& Between(const Key& a, const Key& b) const;

    struct KeyHash
    {
        size_t operator()(const Key& k) const;
    };
    struct PairHash
    {
        size_t operator()(const std::pair<Key, Key>& p) const;
    };

private:
    std::unordered_map<std::pair<Key, Key>, std::vector<Line*>, PairHash> m_lines;
    std::vector<Line*> m_none;
};

// Roles decided before the lines exist, given to each link's lines as they are made: where a
// route or a guest marks a few hundred links of thousands, this spares an index of every line.
class PlannedMarks
{
public:
    // The link between a and b, either way round, takes the role from step time on; the first
    // plan for a link wins, as MarkLink leaves marked lines alone.
    void Plan(const LineIndex::Key& a, const LineIndex::Key& b, int state, int time);
    // Gives a line just made the role planned for its link, if any.
    void Apply(Line* line) const;

private:
    std::unordered_map<std::pair<LineIndex::Key, LineIndex::Key>, std::pair<int, int>, LineIndex::PairHash> m_marks;
};

// Every still normal line of the link between a and b takes the role from step time on; false
// when none did.
bool MarkLink(const LineIndex& index, const LineIndex::Key& a, const LineIndex::Key& b, int state, int time);

// Index of node records by their keys, for O(1) lookups while marking.
class NodeIndex
{
public:
    void Build(const PointList& points);
    // First node in list order with these keys, or null.
    Point* Find(wxInt32 id, wxInt32 id2 = 0, wxInt32 id3 = 0) const;

private:
    std::unordered_map<LineIndex::Key, Point*, LineIndex::KeyHash> m_nodes;
};

} // namespace weave
