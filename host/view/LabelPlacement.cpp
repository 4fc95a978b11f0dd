// Which node labels are drawn this frame and where: screen boxes placed by priority beside
// their nodes, none overlapping another or the route, the ones shown last frame kept where they
// were while they still fit.
#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace LabelPlacement
{

namespace
{

struct Box
{
    float left, top, right, bottom;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Whether the segment, thickened by its half width, crosses the box: the segment is clipped
// against the box grown by that width (Liang-Barsky).
bool Crosses(const Segment& s, const Box& b)
{
    const float w = s.halfWidth;
    const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    float t0 = 0.0f, t1 = 1.0f;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {s.x0 - (b.left - w), (b.right + w) - s.x0, s.y0 - (b.top - w), (b.bottom + w) - s.y0};
    for (int i = 0; i < 4; ++i)
    {
        if (p[i] == 0.0f)
        {
            if (q[i] < 0.0f)
                return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0.0f)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Placed boxes and the segments to keep clear of, bucketed by screen cell, so that each new box
// is tested against its neighbours only: a frame asks a few thousand questions, not millions.
class Grid
{
public:
    explicit Grid(float cell) : m_cell(std::max(cell, 1.0f)) {}

    bool Free(const Box& box) const
    {
        bool free = true;
        VisitCells(box, [&](long long cell) {
            auto found = m_cells.find(cell);
            if (!free || found == m_cells.end())
                return;
            for (int i : found->second)
                if (i >= 0 ? m_boxes[i].Overlaps(box) : Crosses(m_segments[-1 - i], box))
                {
                    free = false;
                    return;
                }
        });
        return free;
    }

    void Add(const Box& box)
    {
        const int index = static_cast<int>(m_boxes.size());
        m_boxes.push_back(box);
        VisitCells(box, [&](long long cell) { m_cells[cell].push_back(index); });
    }

    void Add(const Segment& s)
    {
        const int index = -1 - static_cast<int>(m_segments.size());
        m_segments.push_back(s);
        // Every cell the thickened segment's bounding box touches; route pieces are short.
        const Box bounds{std::min(s.x0, s.x1) - s.halfWidth, std::min(s.y0, s.y1) - s.halfWidth,
                         std::max(s.x0, s.x1) + s.halfWidth, std::max(s.y0, s.y1) + s.halfWidth};
        VisitCells(bounds, [&](long long cell) {
            const float x = static_cast<float>(CellX(cell)) * m_cell, y = static_cast<float>(CellY(cell)) * m_cell;
            if (Crosses(s, Box{x, y, x + m_cell, y + m_cell}))
                m_cells[cell].push_back(index);
        });
    }

private:
    static constexpr long long kRow = 1LL << 24;
    static long long CellX(long long cell) { return cell % kRow - kRow / 2; }
    static long long CellY(long long cell) { return cell / kRow - kRow / 2; }

    template <typename F>
    void VisitCells(const Box& box, F f) const
    {
        const long long x0 = Clamp(std::floor(box.left / m_cell)), x1 = Clamp(std::floor(box.right / m_cell));
        const long long y0 = Clamp(std::floor(box.top / m_cell)), y1 = Clamp(std::floor(box.bottom / m_cell));
        for (long long y = y0; y <= y1; ++y)
            for (long long x = x0; x <= x1; ++x)
                f((y + kRow / 2) * kRow + (x + kRow / 2));
    }
    // Far-off points (a node close behind the eye) must not make the walk over cells endless.
    static long long Clamp(float cell) { return static_cast<long long>(std::clamp(cell, -4096.0f, 4096.0f)); }

    float m_cell;
    std::vector<Box> m_boxes;
    std::vector<Segment> m_segments;
    std::unordered_map<long long, std::vector<int>> m_cells;
};

} // namespace

void BoxAt(const Candidate& c, int corner, float* left, float* top)
{
    const bool right = corner == 0 || corner == 2;
    const bool above = corner == 0 || corner == 1;
    *left = right ? c.x + c.reach : c.x - c.reach - c.width;
    *top = above ? c.y - c.reach - c.height : c.y + c.reach;
}

std::vector<Placed> Placer::Place(const std::vector<Candidate>& candidates, const std::vector<Segment>& keepClear,
                                  float pictureWidth, float pictureHeight)
{
    std::vector<int> order(candidates.size());
    float tallest = 1.0f;
    for (size_t i = 0; i < candidates.size(); ++i)
    {
        order[i] = static_cast<int>(i);
        tallest = std::max(tallest, candidates[i].height);
    }
    // Within the rest, a label shown last frame goes before a new one: turning the camera then
    // never swaps two neighbours back and forth.
    auto wasShown = [this, &candidates](int i) {
        return candidates[i].rank == kRest && m_shown.count(candidates[i].key) ? 0 : 1;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Candidate& ca = candidates[a];
        const Candidate& cb = candidates[b];
        if (ca.rank != cb.rank)
            return ca.rank < cb.rank;
        const int sa = wasShown(a), sb = wasShown(b);
        if (sa != sb)
            return sa < sb;
        return ca.order < cb.order;
    });

    Grid grid(2.0f * tallest);
    for (const Segment& s : keepClear)
        grid.Add(s);
    std::vector<Placed> placed;
    std::unordered_map<int, int> shown;
    for (int i : order)
    {
        const Candidate& c = candidates[i];
        if (c.width <= 0.0f || c.height <= 0.0f)
            continue;
        // The corner it had first, then the others in their order. The route's and the ends'
        // labels always take the first free corner, so a picture of a step is the same whatever
        // came before it (an exported animation equals the steps seen one by one).
        const auto before = c.rank == kRest ? m_shown.find(c.key) : m_shown.end();
        const int first = before == m_shown.end() ? 0 : before->second;
        for (int k = 0; k < kCorners; ++k)
        {
            const int corner = k == 0 ? first : (k <= first ? k - 1 : k);
            float left = 0.0f, top = 0.0f;
            BoxAt(c, corner, &left, &top);
            if (left < 0.0f || top < 0.0f || left + c.width > pictureWidth || top + c.height > pictureHeight)
                continue;
            const Box box{left - m_gap, top - m_gap, left + c.width + m_gap, top + c.height + m_gap};
            if (!grid.Free(box))
                continue;
            grid.Add(box);
            placed.push_back(Placed{i, left, top});
            if (c.rank == kRest)
                shown[c.key] = corner;
            break;
        }
    }
    m_shown.swap(shown);
    return placed;
}

} // namespace LabelPlacement
