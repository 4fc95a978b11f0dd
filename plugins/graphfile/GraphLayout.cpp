// Where a topology read from a file puts its nodes: the file's own places, or Boost.Graph's
// force-directed layout in three dimensions.
#include "GraphLayout.h"

#include <algorithm>
#include <cmath>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/fruchterman_reingold.hpp>
#include <boost/graph/random_layout.hpp>
#include <boost/graph/topology.hpp>
#include <boost/random/linear_congruential.hpp>

namespace graphfile
{

namespace
{

// Centred on the origin, the largest extent made size (none of a single point).
void Fit(std::vector<std::array<double, 3>>& places, double size)
{
    if (places.empty())
        return;
    std::array<double, 3> low = places[0], high = places[0];
    for (const auto& at : places)
        for (size_t axis = 0; axis < 3; ++axis)
        {
            low[axis] = std::min(low[axis], at[axis]);
            high[axis] = std::max(high[axis], at[axis]);
        }
    double extent = 0;
    for (size_t axis = 0; axis < 3; ++axis)
        extent = std::max(extent, high[axis] - low[axis]);
    const double scale = extent > 0 ? size / extent : 1.0;
    for (auto& at : places)
        for (size_t axis = 0; axis < 3; ++axis)
            at[axis] = (at[axis] - (low[axis] + high[axis]) / 2) * scale;
}

double Extent(const std::vector<std::array<double, 3>>& places)
{
    double extent = 0;
    for (size_t axis = 0; axis < 3; ++axis)
    {
        const auto [low, high] = std::minmax_element(places.begin(), places.end(),
                                                     [axis](const auto& a, const auto& b) { return a[axis] < b[axis]; });
        extent = std::max(extent, (*high)[axis] - (*low)[axis]);
    }
    return extent;
}

} // namespace

std::vector<std::array<double, 3>> LayOut(const Graph& graph)
{
    if (graph.Positioned())
    {
        std::vector<std::array<double, 3>> places = graph.positions;
        const double extent = Extent(places);
        if (extent < 50.0 || extent > 2000.0)
            Fit(places, kLayoutSize);
        return places;
    }
    const size_t n = graph.names.size();
    using Layout = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
    Layout g(n);
    for (const auto& [a, b] : graph.links)
        boost::add_edge(static_cast<size_t>(a), static_cast<size_t>(b), g);
    // A fixed seed: the same file, the same picture, on every machine and in every run.
    boost::minstd_rand generator(20261213u);
    using Topology = boost::cube_topology<boost::minstd_rand>;
    Topology topology(generator, kLayoutSize / 2);
    std::vector<Topology::point_type> place(n);
    auto position = boost::make_iterator_property_map(place.begin(), boost::get(boost::vertex_index, g));
    boost::random_graph_layout(g, position, topology);
    // Every pair repels (the grid the library offers to spare that work is two-dimensional), so
    // a round costs n squared: fewer rounds for larger networks keep a thousand nodes within
    // about a second.
    const double pairs = static_cast<double>(n) * static_cast<double>(n);
    const int rounds = static_cast<int>(std::clamp(15e6 / std::max(pairs, 1.0), 8.0, 100.0));
    std::vector<Topology::point_difference_type> moves(n);
    boost::fruchterman_reingold_force_directed_layout(
        g, position, topology, boost::square_distance_attractive_force(), boost::square_distance_repulsive_force(),
        boost::all_force_pairs(), boost::linear_cooling<double>(rounds),
        boost::make_iterator_property_map(moves.begin(), boost::get(boost::vertex_index, g)));
    std::vector<std::array<double, 3>> places(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t axis = 0; axis < 3; ++axis)
            places[i][axis] = std::isfinite(place[i][static_cast<int>(axis)]) ? place[i][static_cast<int>(axis)] : 0.0;
    Fit(places, kLayoutSize);
    return places;
}

} // namespace graphfile
