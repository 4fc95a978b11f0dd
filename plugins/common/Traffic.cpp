// Link loads under traffic patterns, from the routes a network draws.
#include "Traffic.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace weave
{

// Each text below is both an item shown in the "Traffic:" list and the exact value that
// traffic.pattern and the pattern arguments are compared with, so changing a text changes which
// pattern it selects.
const wxChar* const kNoTraffic = wxT("None");
const wxChar* const kUniformTraffic = wxT("Uniform random");
const wxChar* const kRandomPermutation = wxT("Random permutation");
const wxChar* const kBitComplement = wxT("Bit complement");
const wxChar* const kBitReversal = wxT("Bit reversal");
const wxChar* const kTranspose = wxT("Transpose");
const wxChar* const kShuffle = wxT("Shuffle");
const wxChar* const kTornado = wxT("Tornado");
const wxChar* const kNeighbour = wxT("Neighbour");
const wxChar* const kComplement = wxT("Complement");
const wxChar* const kWorstCase = wxT("Worst case");

// The order is fixed: "None", "Uniform random", "Random permutation", then ownPatterns in the
// order given, with duplicates kept.
std::vector<wxString> TrafficItems(const std::vector<wxString>& ownPatterns)
{
    std::vector<wxString> items{kNoTraffic, kUniformTraffic, kRandomPermutation};
    items.insert(items.end(), ownPatterns.begin(), ownPatterns.end());
    return items;
}

// For example, bits = 3 gives complement, reversal and shuffle, while bits = 4 also puts
// "Transpose" before "Shuffle", because transposing needs two equal halves.
std::vector<wxString> BitPatterns(int bits)
{
    std::vector<wxString> patterns{kBitComplement, kBitReversal};
    if (bits % 2 == 0)
        patterns.push_back(kTranspose);
    patterns.push_back(kShuffle);
    return patterns;
}

namespace
{

// The first two coordinates of equal size (above one: swapping ones changes nothing), or -1s.
std::pair<int, int> EqualPair(const std::vector<int>& sizes)
{
    // For example, sizes {4, 2, 4} give (0, 2), and sizes {1, 1} give (-1, -1), because
    // coordinates of size one are skipped.
    for (size_t a = 0; a < sizes.size(); ++a)
        for (size_t b = a + 1; b < sizes.size(); ++b)
            if (sizes[a] == sizes[b] && sizes[a] > 1)
                return {static_cast<int>(a), static_cast<int>(b)};
    return {-1, -1};
}

} // namespace

// "Transpose" is offered only when EqualPair finds a pair, which is also the only case where
// DigitDestination accepts it.
std::vector<wxString> DigitPatterns(const std::vector<int>& sizes)
{
    std::vector<wxString> patterns{kTornado, kNeighbour, kComplement};
    if (EqualPair(sizes).first >= 0)
        patterns.push_back(kTranspose);
    return patterns;
}

int BitDestination(const wxString& pattern, int address, int bits)
{
    // The mask keeps the low `bits` bits and is capped at 31 bits, because shifting 1u by 32 is
    // undefined. For example, with bits = 3 the mask is 7, and address 5 (101) complements to 2
    // (010).
    const unsigned mask = bits >= 31 ? 0x7fffffffu : (1u << bits) - 1u;
    const unsigned a = static_cast<unsigned>(address) & mask;
    if (pattern == kBitComplement)
        return static_cast<int>(~a & mask);
    if (pattern == kBitReversal)
    {
        // Bit i moves to bit bits-1-i. For example, with bits = 3, address 6 (110) becomes 3
        // (011).
        unsigned reversed = 0;
        for (int bit = 0; bit < bits; ++bit)
            reversed |= ((a >> bit) & 1u) << (bits - 1 - bit);
        return static_cast<int>(reversed);
    }
    if (pattern == kTranspose && bits % 2 == 0)
    {
        // The low half moves up and the high half moves down. For example, with bits = 4, address
        // 13 (1101) has low = 01 and high = 11, which gives 0111 = 7.
        const int half = bits / 2;
        const unsigned low = a & ((1u << half) - 1u);
        return static_cast<int>((low << half) | (a >> half));
    }
    if (pattern == kShuffle)
        return bits == 0 ? 0 : static_cast<int>(((a << 1) | (a >> (bits - 1))) & mask);
    // An unknown name gives -1, and SpreadTraffic's range check then sends nothing for that
    // source.
    return -1;
}

bool DigitDestination(const wxString& pattern, std::vector<int>& coordinates, const std::vector<int>& sizes)
{
    // A length mismatch returns false and leaves the coordinates untouched.
    if (coordinates.size() != sizes.size())
        return false;
    if (pattern == kTranspose)
    {
        const std::pair<int, int> pair = EqualPair(sizes);
        if (pair.first < 0)
            return false;
        // Only the first equal pair EqualPair finds is swapped, even when more sizes are equal.
        std::swap(coordinates[static_cast<size_t>(pair.first)], coordinates[static_cast<size_t>(pair.second)]);
        return true;
    }
    // An unknown name returns false on the first axis, before anything changes. With no axes at
    // all, the loop does nothing and the result is true.
    for (size_t axis = 0; axis < sizes.size(); ++axis)
    {
        const int k = sizes[axis];
        int& c = coordinates[axis];
        if (pattern == kTornado)
            c = (c + (k + 1) / 2 - 1) % k;
        else if (pattern == kNeighbour)
            c = (c + 1) % k;
        else if (pattern == kComplement)
            c = k - 1 - c;
        else
            return false;
    }
    return true;
}

// This is a mixed radix conversion with the last size as the least significant digit. For example,
// with sizes {2, 3}, value 5 gives {1, 2}, and ValueOf maps that back to 1*3 + 2 = 5. Any part of
// the value beyond the product of the sizes is dropped.
std::vector<int> DigitsOf(int value, const std::vector<int>& sizes)
{
    std::vector<int> digits(sizes.size(), 0);
    for (size_t at = sizes.size(); at-- > 0;)
    {
        digits[at] = value % sizes[at];
        value /= sizes[at];
    }
    return digits;
}

int ValueOf(const std::vector<int>& digits, const std::vector<int>& sizes)
{
    int value = 0;
    for (size_t at = 0; at < sizes.size(); ++at)
        value = value * sizes[at] + digits[at];
    return value;
}

namespace
{

// This state is shared by SetTrafficProgress, GoOn and CarryCancelled. Once cancelled, it stays
// cancelled until SetTrafficProgress is called again.
std::function<bool(double)> s_progress;
bool s_cancelled = false;

// False once the one waiting has asked to stop.
bool GoOn(double done)
{
    // After a cancel, the report is not called again.
    if (s_cancelled)
        return false;
    if (s_progress && !s_progress(done))
        s_cancelled = true;
    return !s_cancelled;
}

} // namespace

// Clearing the flag here lets a new request start afresh. An empty report means GoOn never
// cancels.
void SetTrafficProgress(std::function<bool(double done)> report)
{
    s_progress = std::move(report);
    s_cancelled = false;
}

bool CarryCancelled() { return s_cancelled; }

void SpreadTraffic(const TrafficChoice& traffic, int sources, int destinations,
                   const std::function<int(int source)>& permute,
                   const std::function<void(int source, int destination, double amount)>& send)
{
    // Nothing is sent when either count is not positive or no pattern is shown.
    if (sources <= 0 || destinations <= 0 || !traffic.Shown())
        return;
    if (traffic.pattern == kUniformTraffic)
    {
        // Each source spreads its unit evenly over every destination, for example 0.25 each over 4
        // destinations. Before each source, the fraction s/sources is reported, and a refusal
        // skips the remaining sources.
        const double share = 1.0 / destinations;
        for (int s = 0; s < sources && GoOn(static_cast<double>(s) / sources); ++s)
            for (int d = 0; d < destinations; ++d)
                send(s, d, share);
        return;
    }
    if (traffic.pattern == kRandomPermutation)
    {
        // Drawn by hand from the engine's numbers, which the language fixes: a seed shown today
        // gives the same permutation on every machine and in every later version.
        std::mt19937 engine(traffic.seed);
        // This is a Fisher–Yates shuffle of 0..destinations-1, with the swap partner taken from
        // the engine modulo i+1. It reports no progress.
        std::vector<int> order(static_cast<size_t>(destinations));
        for (int d = 0; d < destinations; ++d)
            order[static_cast<size_t>(d)] = d;
        for (int i = destinations - 1; i > 0; --i)
            std::swap(order[static_cast<size_t>(i)], order[engine() % static_cast<unsigned>(i + 1)]);
        // More sources than destinations: the rest wait for a destination of their own.
        for (int s = 0; s < std::min(sources, destinations); ++s)
            send(s, order[static_cast<size_t>(s)], 1.0);
        return;
    }
    // Without a permute function, no other pattern sends anything.
    if (!permute)
        return;
    for (int s = 0; s < sources; ++s)
    {
        const int d = permute(s);
        // Destinations outside [0, destinations) are skipped, including the -1 returned for a
        // pattern that does not apply.
        if (d >= 0 && d < destinations)
            send(s, d, 1.0);
    }
}

// Nodes are numbered in point-list order. A point whose key was already seen gets no new number
// and shares the first one.
LoadSheet::LoadSheet(const PointList& points, const LineList& lines)
{
    for (PointList::compatibility_iterator it = points.GetFirst(); it; it = it->GetNext())
    {
        const Point* p = it->GetData();
        const LineIndex::Key key{p->id, p->id2, p->id3};
        if (m_numbers.emplace(key, static_cast<int>(m_keys.size())).second)
            m_keys.push_back(key);
    }
    m_out.resize(m_keys.size());
    // The key packs the smaller node number into the high 32 bits and the larger into the low
    // bits, for example 3 and 7 give (3 << 32) | 7. A line drawn either way therefore finds the
    // same link.
    std::unordered_map<std::uint64_t, int> links;
    for (LineList::compatibility_iterator it = lines.GetFirst(); it; it = it->GetNext())
    {
        const Line* l = it->GetData();
        const int a = NumberOf({l->from->id, l->from->id2, l->from->id3});
        const int b = NumberOf({l->to->id, l->to->id2, l->to->id3});
        // Lines whose ends match no point, or that join a node to itself, are skipped.
        if (a < 0 || b < 0 || a == b)
            continue;
        const std::uint64_t pair = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<unsigned>(std::max(a, b));
        if (!links.emplace(pair, static_cast<int>(m_channels.size())).second)
            continue;   // the next piece of an arc, or a second line drawn for the same link
        // Each new link k gets channel 2k running a to b (the way its first line runs) and channel
        // 2k+1 running b to a. m_out records at each end the channel that leaves it.
        m_out[static_cast<size_t>(a)].push_back({b, static_cast<int>(m_channels.size())});
        m_channels.push_back({a, b});
        m_out[static_cast<size_t>(b)].push_back({a, static_cast<int>(m_channels.size())});
        m_channels.push_back({b, a});
    }
    m_loads.assign(m_channels.size(), 0.0);
}

int LoadSheet::NumberOf(const LineIndex::Key& key) const
{
    const auto found = m_numbers.find(key);
    return found == m_numbers.end() ? -1 : found->second;
}

// This scans node a's neighbours, each listed once thanks to the link deduplication. A b that is
// out of range simply finds nothing.
int LoadSheet::Channel(int a, int b) const
{
    if (a < 0 || a >= NodeCount())
        return -1;
    for (const auto& [neighbour, channel] : m_out[static_cast<size_t>(a)])
        if (neighbour == b)
            return channel;
    return -1;
}

// The amount is counted as injected before it is carried. CarryLeg alone does not count it.
void LoadSheet::Carry(int from, const std::vector<int>& route, double amount)
{
    m_injected += amount;
    CarryLeg(from, route, amount);
}

void LoadSheet::CarryLeg(int from, const std::vector<int>& route, double amount)
{
    // Every hop counts toward the mean, even a hop that is not a link. For example, 0.5 over a
    // 3-hop route adds 1.5.
    m_hopWeight += amount * static_cast<double>(route.size());
    int at = from;
    for (int next : route)
    {
        // A missing link marks the sheet wrong, but the walk still continues from `next`.
        const int channel = Channel(at, next);
        if (channel < 0)
            m_wrong = true;
        else
            m_loads[static_cast<size_t>(channel)] += amount;
        at = next;
    }
}

void LoadSheet::AddLoad(int channel, double amount)
{
    if (channel < 0 || static_cast<size_t>(channel) >= m_loads.size())
        m_wrong = true;
    else
        m_loads[static_cast<size_t>(channel)] += amount;
}

void LoadSheet::CarryOverShortestPaths(int destination, const std::vector<double>& amountFrom)
{
    // A bad destination or an amounts vector of the wrong size marks the sheet wrong and carries
    // nothing.
    const size_t count = m_keys.size();
    if (destination < 0 || destination >= NodeCount() || amountFrom.size() != count)
    {
        m_wrong = true;
        return;
    }
    // One search per destination: the searches' share of the work done so far.
    if (!GoOn(static_cast<double>(destination) / static_cast<double>(count)))
        return;
    // Links run both ways, so the distances from the destination are those to it.
    std::vector<int> distance(count, -1);
    // This is a breadth-first search from the destination, so `order` lists nodes by nondecreasing
    // distance. For example, on the chain 0-1-2 with destination 0, the distances are {0, 1, 2}.
    std::vector<int> order{destination};
    distance[static_cast<size_t>(destination)] = 0;
    for (size_t at = 0; at < order.size(); ++at)
        for (const auto& [next, channel] : m_out[static_cast<size_t>(order[at])])
            if (distance[static_cast<size_t>(next)] < 0)
            {
                distance[static_cast<size_t>(next)] = distance[static_cast<size_t>(order[at])] + 1;
                order.push_back(next);
            }
    std::vector<double> flow = amountFrom;
    for (size_t node = 0; node < count; ++node)
        if (amountFrom[node] > 0)
        {
            // A sender the destination cannot reach marks the sheet wrong. Its amount is never
            // forwarded, because it is absent from `order`.
            if (distance[node] < 0)
            {
                m_wrong = true;
                continue;
            }
            // The amount is counted once here, with its breadth-first distance as its hops. For
            // example, 2 units at distance 3 add 6 to the hop weight.
            m_injected += amountFrom[node];
            m_hopWeight += amountFrom[node] * distance[node];
        }
    // Farthest first: all traffic through a node has arrived before it is passed on.
    for (size_t at = order.size(); at-- > 1;)
    {
        // Index 0 is the destination itself, which absorbs its traffic, so the loop stops before
        // it.
        const int node = order[at];
        const double arriving = flow[static_cast<size_t>(node)];
        if (arriving == 0.0)
            continue;
        // Every node at a positive distance was reached from a neighbour one step closer, so
        // nextHops is at least 1.
        int nextHops = 0;
        for (const auto& [next, channel] : m_out[static_cast<size_t>(node)])
            if (distance[static_cast<size_t>(next)] == distance[static_cast<size_t>(node)] - 1)
                ++nextHops;
        // For example, 1.0 arriving at a node with two closer neighbours puts 0.5 on each of the
        // two channels.
        const double share = arriving / nextHops;
        for (const auto& [next, channel] : m_out[static_cast<size_t>(node)])
            if (distance[static_cast<size_t>(next)] == distance[static_cast<size_t>(node)] - 1)
            {
                m_loads[static_cast<size_t>(channel)] += share;
                // That neighbour appears earlier in `order`, so it passes this share on later in
                // the loop.
                flow[static_cast<size_t>(next)] += share;
            }
    }
}

void LoadSheet::Fill(LinkLoads* loads) const
{
    // A null target is ignored. Otherwise the channels are appended after anything it already
    // holds.
    if (!loads)
        return;
    for (size_t channel = 0; channel < m_channels.size(); ++channel)
    {
        const LineIndex::Key& a = m_keys[static_cast<size_t>(m_channels[channel].first)];
        const LineIndex::Key& b = m_keys[static_cast<size_t>(m_channels[channel].second)];
        loads->Add(ChannelLoad{a.id, a.id2, a.id3, b.id, b.id2, b.id3, m_loads[channel]});
    }
    // For example, 4 units injected with a hop weight of 10 give a mean of 2.5 hops.
    loads->meanHops = MeanHops();
}

} // namespace weave
