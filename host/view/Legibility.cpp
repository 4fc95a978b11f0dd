// Colours that stay legible: contrast as the web accessibility guidelines measure it, text
// colours moved just far enough to be read on the background, and the rest of a picture dimmed.
#include "Legibility.h"

#include <algorithm>
#include <cmath>

using irr::video::SColor;

namespace Legibility
{

namespace
{
double Linear(irr::u32 channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

double Luminance(SColor colour)
{
    return 0.2126 * Linear(colour.getRed()) + 0.7152 * Linear(colour.getGreen()) + 0.0722 * Linear(colour.getBlue());
}

double Contrast(SColor a, SColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

SColor Toward(SColor colour, SColor background, float share)
{
    share = std::clamp(share, 0.0f, 1.0f);
    auto mix = [share](irr::u32 from, irr::u32 to) {
        return static_cast<irr::u32>(std::lround(from + (static_cast<double>(to) - from) * share));
    };
    return SColor(colour.getAlpha(), mix(colour.getRed(), background.getRed()),
                  mix(colour.getGreen(), background.getGreen()), mix(colour.getBlue(), background.getBlue()));
}

SColor Readable(SColor text, SColor background, double contrast)
{
    if (Contrast(text, background) >= contrast)
        return text;
    const SColor white(text.getAlpha(), 255, 255, 255);
    const SColor black(text.getAlpha(), 0, 0, 0);
    const SColor end = Contrast(white, background) >= Contrast(black, background) ? white : black;
    // The least mix that reaches the contrast: contrast grows with the share, so halve the gap.
    float low = 0.0f, high = 1.0f;
    for (int i = 0; i < 16; ++i)
    {
        const float mid = (low + high) / 2.0f;
        if (Contrast(Toward(text, end, mid), background) >= contrast)
            high = mid;
        else
            low = mid;
    }
    return Toward(text, end, high);
}

} // namespace Legibility
