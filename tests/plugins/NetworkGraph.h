// A network's graph read back from its records, for the plug-in tests: links by their end
// nodes' keys, the marks their segments carry, and hop counts by breadth-first search.
#pragma once

#include <map>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "weavekit/Records.h"

namespace networkgraph
{

using Key = std::pair<int, int>;   // (id, id2)
using Link = std::pair<Key, Key>;  // smaller end first

inline Link MakeLink(Key a, Key b) { return a < b ? Link{a, b} : Link{b, a}; }

inline Link LinkOf(const Line& line) { return MakeLink({line.from->id, line.from->id2}, {line.to->id, line.to->id2}); }

// Each link with the (state, time) its segments carry; fails on segments that disagree.
inline std::map<Link, std::pair<int, int>> LinkMarks(const LineList& lines)
{
    std::map<Link, std::pair<int, int>> links;
    for (const Line* line : lines)
    {
        const auto mark = std::make_pair(static_cast<int>(line->state), static_cast<int>(line->time));
        const auto placed = links.emplace(LinkOf(*line), mark);
        EXPECT_EQ(placed.first->second, mark) << "segments of one link marked differently";
    }
    return links;
}

inline std::map<Key, const Point*> NodesByKey(const PointList& points)
{
    std::map<Key, const Point*> nodes;
    for (const Point* p : points)
        nodes[{p->id, p->id2}] = p;
    return nodes;
}

// Hops from start to every node reachable over links.
inline std::map<Key, int> Distances(const std::set<Link>& links, Key start)
{
    std::map<Key, std::vector<Key>> next;
    for (const Link& link : links)
    {
        next[link.first].push_back(link.second);
        next[link.second].push_back(link.first);
    }
    std::map<Key, int> distance{{start, 0}};
    std::queue<Key> frontier;
    frontier.push(start);
    while (!frontier.empty())
    {
        const Key at = frontier.front();
        frontier.pop();
        for (const Key& to : next[at])
            if (distance.emplace(to, distance[at] + 1).second)
                frontier.push(to);
    }
    return distance;
}

// The links marked with state, by the time they carry; fails when two share a time.
inline std::map<int, Link> StepsOf(const LineList& lines, int state)
{
    std::map<int, Link> steps;
    for (const auto& [link, mark] : LinkMarks(lines))
        if (mark.first == state)
            EXPECT_TRUE(steps.emplace(mark.second, link).second) << "two links at step " << mark.second;
    return steps;
}

// Follows the steps 1, 2, ... from start; the nodes reached in order (empty and a failure when a
// step is missing or not joined to the one before).
inline std::vector<Key> Walk(const std::map<int, Link>& steps, Key start)
{
    std::vector<Key> reached;
    Key at = start;
    for (int t = 1; t <= static_cast<int>(steps.size()); ++t)
    {
        const auto found = steps.find(t);
        if (found == steps.end() || (found->second.first != at && found->second.second != at))
        {
            ADD_FAILURE() << "step " << t << " missing or not joined to the step before";
            return {};
        }
        at = found->second.first == at ? found->second.second : found->second.first;
        reached.push_back(at);
    }
    return reached;
}

} // namespace networkgraph
