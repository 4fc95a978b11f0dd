// Where a topology read from a file puts its nodes in the view. Needs no display.
#pragma once

#include <array>
#include <vector>

#include "GraphFile.h"

namespace graphfile
{

// The box a laid-out network fills, in the view's units, as the built-in networks do.
constexpr double kLayoutSize = 500.0;

// The file's coordinates where it gives them for every node: kept as they are where they
// already suit the view (the largest extent 50 to 2,000 units, as a file this program wrote),
// otherwise scaled to kLayoutSize. Else a 3D force-directed layout (Fruchterman-Reingold) from a
// fixed seed, so that the same file always gives the same picture, fitted to kLayoutSize.
std::vector<std::array<double, 3>> LayOut(const Graph& graph);

} // namespace graphfile
