// Link loads under traffic patterns, from the routes a network draws: the patterns, who sends how
// much to whom, and a sheet of the network's channels that routes carry traffic over.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include <wx/string.h>

#include "NetworkKit.h"
#include "weavekit/LinkLoads.h"
#include "weavekit/Records.h"

namespace weave
{

// The "Traffic:" list's items after kNoTraffic.
extern const wxChar* const kUniformTraffic;
extern const wxChar* const kRandomPermutation;
extern const wxChar* const kBitComplement;
extern const wxChar* const kBitReversal;
extern const wxChar* const kTranspose;
extern const wxChar* const kShuffle;
extern const wxChar* const kTornado;
extern const wxChar* const kNeighbour;
extern const wxChar* const kComplement;
extern const wxChar* const kWorstCase;

// The list's items for a network: "None", the two random ones, then the network's own.
std::vector<wxString> TrafficItems(const std::vector<wxString>& ownPatterns = {});
// The patterns of n-bit addresses: "Bit complement", "Bit reversal", "Transpose" (n even) and
// "Shuffle".
std::vector<wxString> BitPatterns(int bits);
// The patterns of coordinates with these sizes: "Tornado", "Neighbour", "Complement", and
// "Transpose" where two sizes are equal.
std::vector<wxString> DigitPatterns(const std::vector<int>& sizes);

// Where a bit pattern sends the n-bit address, or -1 when the name is none of them.
int BitDestination(const wxString& pattern, int address, int bits);
// Where a coordinate pattern sends the coordinates (in place); false when the name is none of
// them. Transpose swaps the first two coordinates of equal size; with every size equal and
// none of the others' sense (a fat tree's digits) it swaps the halves.
bool DigitDestination(const wxString& pattern, std::vector<int>& coordinates, const std::vector<int>& sizes);
// Digits of value in these sizes, the first the most significant, and back.
std::vector<int> DigitsOf(int value, const std::vector<int>& sizes);
int ValueOf(const std::vector<int>& digits, const std::vector<int>& sizes);

// Whoever waits for the loads: told how far the work is (0 to 1), answers false to have it
// stop. While one is set, SpreadTraffic reports after every source and gives up once told to,
// and the sheet's searches do nothing more; the loads are then unfinished, so CarryCancelled
// says not to show them. Set by the one who asked for loads, reset (empty) afterwards.
void SetTrafficProgress(std::function<bool(double done)> report);
bool CarryCancelled();

// Calls send(source, destination, amount) for every pair the pattern puts traffic between, each
// of the sources injecting one unit in total. "Uniform random" spreads it evenly over all
// destinations, the source's own counterpart included; "Random permutation" sends it whole to
// one destination drawn from the seed, no two sources to the same one; any other pattern sends
// it whole to permute(source), where a negative answer sends nothing.
void SpreadTraffic(const TrafficChoice& traffic, int sources, int destinations,
                   const std::function<int(int source)>& permute,
                   const std::function<void(int source, int destination, double amount)>& send);

// The channels of a network and what crosses each. Nodes and links are read from its records:
// a node per point, a link per pair of nodes some line joins (however many pieces it is drawn
// in), each link's two directions its channels.
class LoadSheet
{
public:
    LoadSheet(const PointList& points, const LineList& lines);

    int NodeCount() const { return static_cast<int>(m_keys.size()); }
    // The node's number: its place in the point list; -1 for keys no point has.
    int NumberOf(const LineIndex::Key& key) const;
    const LineIndex::Key& KeyOf(int node) const { return m_keys[static_cast<size_t>(node)]; }

    // One unit's amount from node `from` over each hop of a route to its last node. A hop that is
    // no link is not counted and makes the sheet wrong (see Wrong).
    void Carry(int from, const std::vector<int>& route, double amount);
    // One leg of a route whose traffic was injected already (see Inject): its hops count for
    // the mean hop count, its amount not again as traffic injected.
    void CarryLeg(int from, const std::vector<int>& route, double amount);
    // amount from each node toward the one destination, split equally at every node among the
    // next hops that stay on a shortest path.
    void CarryOverShortestPaths(int destination, const std::vector<double>& amountFrom);
    // Traffic injected whose legs are carried one by one with CarryLeg.
    void Inject(double amount) { m_injected += amount; }
    // Loads worked out in bulk, where a routing's symmetry gives many routes' sum at once: amount
    // onto one channel (-1, no link, makes the sheet wrong), and the hops of traffic injected
    // (amount times hops, summed) for the mean hop count.
    void AddLoad(int channel, double amount);
    void AddHops(double amountTimesHops) { m_hopWeight += amountTimesHops; }

    // The channel leaving node a toward b, or -1.
    int Channel(int a, int b) const;
    double Load(int channel) const { return m_loads[static_cast<size_t>(channel)]; }
    size_t ChannelCount() const { return m_loads.size(); }
    double MeanHops() const { return m_injected > 0 ? m_hopWeight / m_injected : 0.0; }
    double Injected() const { return m_injected; }
    // A route asked for a hop between nodes that no link joins.
    bool Wrong() const { return m_wrong; }

    // Every channel, link by link (first the way its first line runs), into the host's form.
    void Fill(LinkLoads* loads) const;

private:
    std::vector<LineIndex::Key> m_keys;
    std::unordered_map<LineIndex::Key, int, LineIndex::KeyHash> m_numbers;
    std::vector<std::vector<std::pair<int, int>>> m_out; // per node: (neighbour, channel)
    std::vector<std::pair<int, int>> m_channels;         // (from, to) per channel
    std::vector<double> m_loads;
    double m_injected = 0.0;
    double m_hopWeight = 0.0;
    bool m_wrong = false;
};

} // namespace weave
