// Colours that stay legible: contrast as the web accessibility guidelines measure it, text
// colours moved just far enough to be read on the background, and the rest of a picture dimmed.
#pragma once

#include <irrlicht.h>

namespace Legibility
{

// The guidelines' least contrast for normal text.
constexpr double kTextContrast = 4.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white); alpha plays no part.
double Luminance(irr::video::SColor colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double Contrast(irr::video::SColor a, irr::video::SColor b);

// The colour itself where it already reaches the contrast against background; otherwise mixed
// toward white or black (whichever contrasts more with the background) just far enough. Keeps
// the colour's alpha.
irr::video::SColor Readable(irr::video::SColor text, irr::video::SColor background,
                            double contrast = kTextContrast);

// The colour moved share (0..1) of the way toward background; alpha kept.
irr::video::SColor Toward(irr::video::SColor colour, irr::video::SColor background, float share);

} // namespace Legibility
