// The node label font: the glyphs of a free typeface, rendered at build time into the
// marker-framed sheet that the 3D engine's GUI environment reads as a bitmap font.
#pragma once

#include <string>

class wxImage;

namespace assetgen
{

constexpr int kFontFirstChar = 32;
constexpr int kFontLastChar = 126;
// Pixels from the top of a glyph's frame to its bottom: large enough that a label seen from
// close by, stretched over its billboard, still has more pixels than the screen shows.
constexpr int kFontCellHeight = 40;
// Power-of-two sides, so no renderer needs to resample the sheet.
constexpr int kFontSheetWidth = 512;
constexpr int kFontSheetHeight = 512;

// Draws the sheet from the typeface file: white glyphs whose anti-aliased coverage is their
// alpha, on a transparent background, each framed by an upper-left marker pixel (colour of
// pixel (0, 0)) and a lower-right marker pixel (colour of pixel (1, 0)), with pixel (2, 0)
// giving the background colour. Digits share one width, so addresses line up. Returns false,
// with the reason, if the typeface cannot be read or the glyphs do not fit.
bool MakeLabelFont(const std::string& typefaceFile, wxImage& sheet, std::string& error);

} // namespace assetgen
