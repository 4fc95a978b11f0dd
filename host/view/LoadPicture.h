// How link loads become a picture: the colour ramp, each link cut into the halves of its two
// channels, line widths, the headline figures and the legend's texts. Needs no display.
#pragma once

#include <map>
#include <tuple>

#include <irrlicht.h>

#include <wx/string.h>

#include "weavekit/LinkLoads.h"

namespace LoadPicture
{

// A perceptual ramp that colour-blind eyes read in the same order (viridis): dark violet at 0
// through teal to yellow at 1; outside [0, 1] it holds its ends.
irr::video::SColor Ramp(double share);

// Half the width in pixels of a channel carrying share of the largest load: the busiest drawn
// thickest, an idle one still seen.
float HalfWidth(double share, float pixelScale);

// Where the segment from p to q crosses the plane halfway between the link's end nodes a and b,
// as a fraction of the way from p; below 0 or above 1 where it does not (the whole segment lies
// on one side), which side then told by NearerToA.
float SplitAt(const irr::core::vector3df& p, const irr::core::vector3df& q, const irr::core::vector3df& a,
              const irr::core::vector3df& b);
bool NearerToA(const irr::core::vector3df& point, const irr::core::vector3df& a, const irr::core::vector3df& b);

// The figures the status line and the legend give.
struct Figures
{
    double largest = 0.0;   // the largest channel load, gamma max
    int atLargest = 0;      // how many channels carry it
    size_t channels = 0;
    double meanHops = 0.0;
};
Figures Summarise(const LinkLoads& loads);

// A load as the legend and the status line write it: a few significant digits, no trailing zeros.
wxString Number(double value);

// The loads by channel, from the keys of its two ends.
class Channels
{
public:
    using Key = std::tuple<wxInt32, wxInt32, wxInt32>;
    explicit Channels(const LinkLoads& loads);
    // The load from the node with keys from to the one with keys to; false where no channel joins them.
    bool Find(const Key& from, const Key& to, double* load) const;

private:
    std::map<std::pair<Key, Key>, double> m_loads;
};

} // namespace LoadPicture
