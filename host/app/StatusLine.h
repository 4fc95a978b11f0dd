// The status line's text: the network and its size, the route as its nodes' labels or the
// embedding's name, and the step the clock is at, all read from the records.
#pragma once

#include <wx/string.h>

#include "weavekit/LinkLoads.h"
#include "weavekit/Records.h"

namespace StatusLine
{

// What the strip says beside the records: the network's name, the guest topology and the
// routing where one is shown (empty where there is none).
struct StripTexts
{
    wxString network;
    wxString topology;
    wxString routing;
};

// The whole line at clock time now, e.g.
//   "Hypercube · 16 nodes, 32 links · route 0000 → 1000 → 1100 · 2 hops · step 1 of 2"
// and with loads, in place of the route,
//   "Hypercube · 16 nodes, 32 links · Uniform random · γmax 0.5 on 64 channels ·
//    ideal throughput 2 × injection · mean 2 hops"
wxString Describe(const StripTexts& strip, const PointList& points, const LineList& lines, float now,
                  const LinkLoads* loads = nullptr);

// The step the clock has reached of steps: how many of them it has passed.
int StepAt(float now, int steps);

} // namespace StatusLine
