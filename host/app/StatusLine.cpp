// The status line's text: the network and its size, the route as its nodes' labels or the
// embedding's name, and the step the clock is at, all read from the records.
#include "StatusLine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "LoadPicture.h"

namespace StatusLine
{

namespace
{

using Key = std::tuple<wxInt32, wxInt32, wxInt32>;
// A point is identified by all three ids together; tuples compare element by element, which gives
// the ordering used below to put a link's two ends in a fixed order.
Key KeyOf(const Point& p) { return Key{p.id, p.id2, p.id3}; }

// Inserts commas from the right every three digits: "1234567" gets one at 4, then at 1, giving
// "1,234,567"; the loop stops before position 0, so there is never a leading comma.
wxString Thousands(size_t n)
{
    wxString digits = wxString::Format(wxT("%zu"), n);
    for (int at = static_cast<int>(digits.length()) - 3; at > 0; at -= 3)
        digits.insert(at, wxT(","));
    return digits;
}

wxString Count(size_t n, const wxString& one, const wxString& many)
{
    return Thousands(n) + wxT(" ") + (n == 1 ? one : many);
}

const wxString kDot = wxString::FromUTF8(" \xC2\xB7 ");
const wxString kArrow = wxString::FromUTF8(" \xE2\x86\x92 ");

} // namespace

// Examples: now 1.0 gives ceil 1 minus 1, so 0; now 1.2 gives 1; now 3.5 with 2 steps gives 3,
// clamped to 2. A negative steps is treated as 0.
int StepAt(float now, int steps)
{
    // A record shows once the clock has passed its step.
    const int passed = static_cast<int>(std::ceil(now)) - 1;
    return std::clamp(passed, 0, std::max(steps, 0));
}

wxString Describe(const StripTexts& strip, const PointList& points, const LineList& lines, float now,
                  const LinkLoads* loads)
{
    // A later point with the same ids does not replace the first, because emplace keeps the
    // existing entry.
    std::map<Key, const Point*> nodes;
    for (PointList::compatibility_iterator n = points.GetFirst(); n; n = n->GetNext())
        nodes.emplace(KeyOf(*n->GetData()), n->GetData());
    // Links are told apart by their ends' keys; an arc of many pieces is one link.
    std::set<std::pair<Key, Key>> links;
    std::map<int, std::set<std::pair<Key, Key>>> routed;  // by step
    int nestedSteps = 0;
    bool nested = false;
    for (LineList::compatibility_iterator n = lines.GetFirst(); n; n = n->GetNext())
    {
        const Line* l = n->GetData();
        Key a = KeyOf(*l->from), b = KeyOf(*l->to);
        // Ordering the ends makes a link drawn in either direction give the same pair; a line
        // whose ends have the same key is skipped and is not counted as a link.
        if (b < a)
            std::swap(a, b);
        if (a == b)
            continue;
        links.emplace(a, b);
        // Lines in state 1 are the route, grouped by their step; lines in state 2 mark an
        // embedding, whose step count is the largest time among them.
        if (l->state == 1)
            routed[l->time].emplace(a, b);
        else if (l->state == 2)
        {
            nested = true;
            nestedSteps = std::max(nestedSteps, static_cast<int>(l->time));
        }
    }
    // Nodes in state 2 or 3 can also raise the embedding's step count beyond the lines' times.
    for (const auto& entry : nodes)
        if (entry.second->state == 2 || entry.second->state == 3)
            nestedSteps = std::max(nestedSteps, static_cast<int>(entry.second->time));

    wxString line = strip.network.empty() ? wxString(wxT("No network")) : strip.network;
    // With no nodes, the line is only the network's name, with no counts.
    if (nodes.empty())
        return line;
    line += kDot + Count(nodes.size(), wxT("node"), wxT("nodes")) + wxT(", ") + Count(links.size(), wxT("link"), wxT("links"));

    // Loads take priority: when they are given and not empty, no route or embedding text is added.
    if (loads && !loads->IsEmpty())
    {
        const LoadPicture::Figures figures = LoadPicture::Summarise(*loads);
        line += kDot + loads->pattern;
        if (!loads->note.empty())
            line += wxT(" (") + loads->note + wxT(")");
        if (!loads->routing.empty())
            line += wxT(", ") + loads->routing;
        line += kDot + wxString::FromUTF8("\xCE\xB3max ") + LoadPicture::Number(figures.largest) + wxT(" on ") +
                Count(static_cast<size_t>(figures.atLargest), wxT("channel"), wxT("channels"));
        // Ideal throughput is the reciprocal of the largest load, e.g. γmax 0.5 gives 2; it is
        // left out when the largest load is zero.
        if (figures.largest > 0.0)
            line += kDot + wxString::FromUTF8("ideal throughput ") + LoadPicture::Number(1.0 / figures.largest) +
                    wxString::FromUTF8(" \xC3\x97 injection");
        line += kDot + wxT("mean ") + LoadPicture::Number(figures.meanHops) + wxT(" hops");
    }
    else if (!routed.empty())
    {
        // The map is ordered by step, so its last key is the route's last step, which is taken as
        // its hop count.
        const int hops = routed.rbegin()->first;
        // The start is the chosen end that the first hop leaves.
        std::vector<Key> ends;
        for (const auto& entry : nodes)
            if (entry.second->state == 1)
                ends.push_back(entry.first);
        const auto& first = routed.begin()->second;
        // Defaults to the first chosen end, or to the lower end of the first step's first link if
        // no end is chosen; a chosen end that touches a first-step link replaces it, and if
        // several do, the last one wins.
        Key start = ends.empty() ? first.begin()->first : ends.front();
        for (const Key& end : ends)
            for (const auto& link : first)
                if (link.first == end || link.second == end)
                    start = end;
        // Each step's nodes: those reached at that step, the final one at the last.
        std::map<int, std::vector<Key>> reached;
        // Keyed by step so the route reads in step order, with the start at step 0.
        reached[0].push_back(start);
        for (const auto& entry : nodes)
            if (entry.second->state == 3 && entry.second->time >= 1)
                reached[entry.second->time].push_back(entry.first);
        // Chosen ends other than the start are placed at the last step, next to any node that
        // state 3 already puts at that step.
        for (const Key& end : ends)
            if (end != start)
                reached[hops].push_back(end);
        wxString route;
        for (const auto& step : reached)
        {
            if (!route.empty())
                route += kArrow;
            // A step with one node shows that node's label; a step with several shows a count,
            // e.g. "(2 nodes)".
            if (step.second.size() == 1)
                route += nodes[step.second.front()]->label;
            else
                route += wxT("(") + Count(step.second.size(), wxT("node"), wxT("nodes")) + wxT(")");
        }
        line += kDot;
        if (!strip.routing.empty())
            line += strip.routing + wxT(" ");
        line += wxT("route ") + route + kDot + Count(static_cast<size_t>(hops), wxT("hop"), wxT("hops"));
        line += kDot + wxString::Format(wxT("step %d of %d"), StepAt(now, hops), hops);
    }
    else if (nested)
    {
        line += kDot + (strip.topology.empty() ? wxString(wxT("embedding")) : strip.topology);
        line += kDot + wxString::Format(wxT("step %d of %d"), StepAt(now, nestedSteps), nestedSteps);
    }
    return line;
}

} // namespace StatusLine
