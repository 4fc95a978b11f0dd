// How link loads become a picture: ramp, halves, widths, figures.
#include "LoadPicture.h"

#include <algorithm>
#include <cmath>

namespace LoadPicture
{

irr::video::SColor Ramp(double share)
{
    // Viridis at nine even stops; between them straight in RGB, which keeps it monotone in
    // lightness at this spacing.
    static const unsigned char stops[9][3] = {{68, 1, 84},    {71, 44, 122},  {59, 81, 139},
                                              {44, 113, 142}, {33, 144, 141}, {39, 173, 129},
                                              {92, 200, 99},  {170, 220, 50}, {253, 231, 37}};
    const double t = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0) * 8.0;
    const int low = std::min(static_cast<int>(t), 7);
    const double f = t - low;
    auto mix = [&](int c) {
        return static_cast<irr::u32>(std::lround(stops[low][c] + (stops[low + 1][c] - stops[low][c]) * f));
    };
    return irr::video::SColor(255, mix(0), mix(1), mix(2));
}

float HalfWidth(double share, float pixelScale)
{
    const double s = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0);
    // From one and a half pixels wide for an idle channel to four and a half for the busiest:
    // wider, and a network whose channels are all busy (the hypercube under bit complement)
    // would be one block of colour.
    return static_cast<float>((0.75 + 1.5 * s * s) * pixelScale);
}

namespace
{
float Side(const irr::core::vector3df& point, const irr::core::vector3df& a, const irr::core::vector3df& b)
{
    return (point - (a + b) * 0.5f).dotProduct(b - a);
}
} // namespace

float SplitAt(const irr::core::vector3df& p, const irr::core::vector3df& q, const irr::core::vector3df& a,
              const irr::core::vector3df& b)
{
    const float sp = Side(p, a, b);
    const float sq = Side(q, a, b);
    if (sp == sq)
        return -1.0f;
    return sp / (sp - sq);
}

bool NearerToA(const irr::core::vector3df& point, const irr::core::vector3df& a, const irr::core::vector3df& b)
{
    return Side(point, a, b) < 0.0f;
}

Figures Summarise(const LinkLoads& loads)
{
    Figures figures;
    figures.channels = loads.GetCount();
    figures.meanHops = loads.meanHops;
    for (size_t i = 0; i < loads.GetCount(); ++i)
        figures.largest = std::max(figures.largest, loads.Get(i).load);
    // Sums of shares differ in their last bits by the order they were added in.
    const double tolerance = figures.largest * 1e-9;
    for (size_t i = 0; i < loads.GetCount(); ++i)
        if (figures.largest > 0 && loads.Get(i).load >= figures.largest - tolerance)
            ++figures.atLargest;
    return figures;
}

wxString Number(double value)
{
    if (!std::isfinite(value))
        return wxT("?");
    wxString text = wxString::FromCDouble(value, 3);
    if (text.Contains(wxT(".")))
    {
        while (text.EndsWith(wxT("0")))
            text.RemoveLast();
        if (text.EndsWith(wxT(".")))
            text.RemoveLast();
    }
    return text;
}

Channels::Channels(const LinkLoads& loads)
{
    for (size_t i = 0; i < loads.GetCount(); ++i)
    {
        const ChannelLoad& c = loads.Get(i);
        m_loads.emplace(std::make_pair(Key{c.fromId, c.fromId2, c.fromId3}, Key{c.toId, c.toId2, c.toId3}), c.load);
    }
}

bool Channels::Find(const Key& from, const Key& to, double* load) const
{
    const auto found = m_loads.find({from, to});
    if (found == m_loads.end())
        return false;
    *load = found->second;
    return true;
}

} // namespace LoadPicture
