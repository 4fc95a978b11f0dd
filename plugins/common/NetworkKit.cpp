// Record helpers shared by the network builders: digits, fresh end copies and a line index.
#include "NetworkKit.h"

#include <algorithm>
#include <cmath>

namespace weave
{

// Writes bit k for each k from n - 1 down to 0; positions 32 and above print as '0' without
// shifting. For example, value 5 with n 4 gives "0101", and n of 0 or less gives an empty string.
wxString BinaryDigits(unsigned value, int n)
{
    wxString digits;
    for (int k = n - 1; k >= 0; --k)
        digits += (k < 32 && ((value >> k) & 1u)) ? wxT('1') : wxT('0');
    return digits;
}

bool MarkNode(Point* node, int state, int time)
{
    // A null node, or one already selected or nested, keeps its role.
    if (!node || (node->state != kNormalNode && node->state != kVisitedNode))
        return false;
    node->state = state;
    node->time = time;
    return true;
}

bool MarkLink(const LineIndex& index, const LineIndex::Key& a, const LineIndex::Key& b, int state, int time)
{
    bool marked = false;
    // Between gives the link's lines in both directions, and only still normal lines change, so an
    // earlier mark is never overwritten.
    for (Line* line : index.Between(a, b))
        if (line->state == kNormalLine)
        {
            line->state = state;
            line->time = time;
            marked = true;
        }
    return marked;
}

Point* NewEnd(wxInt32 id, wxInt32 id2, wxInt32 id3, wxInt32 x, wxInt32 y, wxInt32 z)
{
    return new Point(id, id2, id3, x, y, z);
}

Point* NewEnd(const Point& node)
{
    return NewEnd(node.id, node.id2, node.id3, node.x, node.y, node.z);
}

// k runs from 0 to segments, so the angle goes from 0 to 3.14.
double ArcAngle(int k, int segments) { return k * 3.14 / segments; }

wxInt32 ArcAlong(int half, int low, double theta)
{
    // With half 10 and low 0, angle 0 gives 20 and angle pi/2 gives 10; the float casts cut the
    // fraction toward zero.
    return static_cast<wxInt32>(static_cast<float>(static_cast<float>(half * std::cos(theta) + half) + low));
}

wxInt32 ArcOut(double radius, double theta, int base)
{
    return static_cast<wxInt32>(static_cast<float>(radius * std::sin(theta) + base));
}

void AppendLiftedArc(LineList* lines, const Point& a, const Point& b, double lift, int segments, int drawOrder,
                     LineIndex* index, const PlannedMarks* marks)
{
    auto at = [&](int k, const Point& keys) {
        // The first and last boundaries copy the node positions exactly, so rounding never moves
        // an arc end off its node.
        if (k == 0 || k == segments)
        {
            const Point& end = k == 0 ? a : b;
            return NewEnd(keys.id, keys.id2, keys.id3, end.x, end.y, end.z);
        }
        const double theta = ArcAngle(k, segments);
        // The blend from a to b follows (1 - cos) / 2, which runs from 0 to 1, so segments bunch
        // near the ends; z adds lift times sin, which is largest midway.
        const double along = (1 - std::cos(theta)) / 2;
        auto mix = [along](int from, int to) { return static_cast<wxInt32>(std::lround(from + (to - from) * along)); };
        return NewEnd(keys.id, keys.id2, keys.id3, mix(a.x, b.x), mix(a.y, b.y),
                      static_cast<wxInt32>(std::lround(a.z + (b.z - a.z) * along + lift * std::sin(theta))));
    };
    for (int k = 0; k < segments; ++k)
    {
        // Each from end carries a's keys and each to end carries b's keys, so Between(a, b) finds
        // every piece of the arc.
        Line* line = new Line(at(k, a), at(k + 1, b));
        line->drawOrder = drawOrder;
        lines->Append(line);
        if (index)
            index->Add(line);
        if (marks)
            marks->Apply(line);
    }
}

int MirrorX(const std::vector<Point*>& nodes)
{
    // Starts at -1, so no nodes returns -1; for x 0, 3 and 7 the nodes move to 7, 4 and 0.
    int largest = -1;
    for (const Point* node : nodes)
        largest = std::max(largest, static_cast<int>(node->x));
    for (Point* node : nodes)
        node->x = largest - node->x;
    return largest;
}

Line* AppendLine(LineList* lines, const Point& a, const Point& b)
{
    Line* line = new Line(NewEnd(a), NewEnd(b));
    lines->Append(line);
    return line;
}

namespace
{
size_t HashKey(const LineIndex::Key& k)
{
    // Going through unsigned makes negative ids hash without sign extension; each step multiplies
    // by a prime and xors in the next key.
    size_t h = static_cast<size_t>(static_cast<unsigned>(k.id));
    h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(k.id2));
    h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(k.id3));
    return h;
}

LineIndex::Key KeyOf(const Point& p) { return LineIndex::Key{p.id, p.id2, p.id3}; }
}

size_t LineIndex::PairHash::operator()(const std::pair<Key, Key>& p) const
{
    // The hash depends on order, so (a, b) and (b, a) fall in different entries; Add fills both.
    return HashKey(p.first) * 31u + HashKey(p.second);
}

void LineIndex::Build(const LineList& lines)
{
    m_lines.clear();
    // Most links are one line: as many buckets as lines spares the rehashing on the way.
    m_lines.reserve(lines.GetCount());
    for (LineList::compatibility_iterator node = lines.GetFirst(); node; node = node->GetNext())
        Add(node->GetData());
}

void LineIndex::Add(Line* line)
{
    const Key a = KeyOf(*line->from);
    const Key b = KeyOf(*line->to);
    m_lines[std::make_pair(a, b)].push_back(line);
    // A line whose two ends share keys is stored once, so Between never lists it twice.
    if (!(a == b))
        m_lines[std::make_pair(b, a)].push_back(line);
}

const std::vector<Line*>& LineIndex::Between(const Key& a, const Key& b) const
{
    auto found = m_lines.find(std::make_pair(a, b));
    // On a miss, returns the always empty m_none rather than adding an entry.
    return found == m_lines.end() ? m_none : found->second;
}

namespace
{
// Either way round, one entry.
std::pair<LineIndex::Key, LineIndex::Key> Unordered(const LineIndex::Key& a, const LineIndex::Key& b)
{
    // Orders the keys by id, then id2, then id3, so both directions of a link build the same map
    // key.
    const bool aFirst = a.id != b.id ? a.id < b.id : a.id2 != b.id2 ? a.id2 < b.id2 : a.id3 <= b.id3;
    return aFirst ? std::make_pair(a, b) : std::make_pair(b, a);
}
}

void PlannedMarks::Plan(const LineIndex::Key& a, const LineIndex::Key& b, int state, int time)
{
    // emplace leaves an existing entry alone, which is why the first plan for a link wins.
    m_marks.emplace(Unordered(a, b), std::make_pair(state, time));
}

void PlannedMarks::Apply(Line* line) const
{
    // A line that already has a role keeps it, as in MarkLink.
    if (m_marks.empty() || line->state != kNormalLine)
        return;
    const auto found = m_marks.find(Unordered(KeyOf(*line->from), KeyOf(*line->to)));
    if (found == m_marks.end())
        return;
    line->state = found->second.first;
    line->time = found->second.second;
}

size_t LineIndex::KeyHash::operator()(const LineIndex::Key& k) const { return HashKey(k); }

void NodeIndex::Build(const PointList& points)
{
    m_nodes.clear();
    for (PointList::compatibility_iterator node = points.GetFirst(); node; node = node->GetNext())
        m_nodes.emplace(KeyOf(*node->GetData()), node->GetData());   // keeps the first
}

Point* NodeIndex::Find(wxInt32 id, wxInt32 id2, wxInt32 id3) const
{
    auto found = m_nodes.find(LineIndex::Key{id, id2, id3});
    // Unknown keys give null.
    return found == m_nodes.end() ? nullptr : found->second;
}

} // namespace weave
