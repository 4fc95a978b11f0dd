// The node label font: the glyphs of a free typeface, rendered at build time into the
// marker-framed sheet that the 3D engine's GUI environment reads as a bitmap font.
#include "LabelFont.h"

#include <algorithm>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <wx/image.h>

namespace assetgen
{

namespace
{

// Blank pixels between neighbouring frames. The software renderer samples a little beyond a
// glyph's frame, so frames packed closer let bits of the next glyph show under a label.
constexpr int kFrameGap = 4;
// Blank pixels inside a frame left and right of the glyph's advance, so letters never touch.
constexpr int kSidePad = 2;

// Marker colours. Only their being different from each other and from the ink matters.
constexpr unsigned char kUpperLeft[3] = {255, 0, 0};
constexpr unsigned char kLowerRight[3] = {255, 255, 0};

void PutPixel(wxImage& sheet, int x, int y, const unsigned char rgb[3], unsigned char alpha)
{
    sheet.SetRGB(x, y, rgb[0], rgb[1], rgb[2]);
    sheet.SetAlpha(x, y, alpha);
}

// Owns the library and the face for the length of one sheet.
struct Typeface
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Typeface()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

} // namespace

bool MakeLabelFont(const std::string& typefaceFile, wxImage& sheet, std::string& error)
{
    Typeface type;
    if (FT_Init_FreeType(&type.library) != 0)
    {
        error = "FreeType cannot start";
        return false;
    }
    if (FT_New_Face(type.library, typefaceFile.c_str(), 0, &type.face) != 0)
    {
        error = "cannot read the typeface " + typefaceFile;
        return false;
    }
    FT_Face face = type.face;
    // The size whose ascender-to-descender height fills the cell, less a pixel above and below.
    const double unitsHigh = double(face->ascender - face->descender);
    const int pixelSize = int((kFontCellHeight - 2) * face->units_per_EM / unitsHigh);
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0)
    {
        error = "the typeface has no size of " + std::to_string(pixelSize) + " pixels";
        return false;
    }
    const int baseline = 1 + int((face->size->metrics.ascender + 63) >> 6);

    sheet = wxImage(kFontSheetWidth, kFontSheetHeight, true); // black …
    sheet.SetAlpha();
    std::memset(sheet.GetAlpha(), 0, size_t(kFontSheetWidth) * kFontSheetHeight); // … and transparent

    const unsigned char white[3] = {255, 255, 255};
    int x = 0, y = 0;
    for (int code = kFontFirstChar; code <= kFontLastChar; ++code)
    {
        if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        {
            error = "the typeface cannot draw character " + std::to_string(code);
            return false;
        }
        const FT_GlyphSlot glyph = face->glyph;
        // The advance, not the ink, decides the frame: the typeface gives every digit the same
        // advance, so addresses keep their columns.
        const int advance = int((glyph->advance.x + 32) >> 6);
        const int width = kSidePad + std::max(advance, glyph->bitmap_left + int(glyph->bitmap.width)) + kSidePad;
        // The lower-right marker sits just outside the frame, in the gap to the next one.
        if (x + width >= kFontSheetWidth)
        {
            x = 0;
            y += kFontCellHeight + kFrameGap;
        }
        if (y + kFontCellHeight >= kFontSheetHeight)
        {
            error = "the glyphs do not fit on the sheet";
            return false;
        }
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (int row = 0; row < int(bitmap.rows); ++row)
            for (int col = 0; col < int(bitmap.width); ++col)
            {
                const unsigned char coverage = bitmap.buffer[row * bitmap.pitch + col];
                const int px = x + kSidePad + std::max(0, glyph->bitmap_left) + col;
                const int py = y + baseline - glyph->bitmap_top + row;
                // Inside the frame only, clear of its two marker corners.
                if (coverage == 0 || px <= x || px >= x + width || py <= y || py >= y + kFontCellHeight)
                    continue;
                PutPixel(sheet, px, py, white, coverage);
            }
        PutPixel(sheet, x, y, kUpperLeft, 255);
        PutPixel(sheet, x + width, y + kFontCellHeight, kLowerRight, 255);
        x += width + kFrameGap;
    }

    // The reader takes its lower-right marker colour from pixel (1, 0) and its background colour
    // from pixel (2, 0); both lie inside the blank frame of the space character.
    PutPixel(sheet, 1, 0, kLowerRight, 255);
    const unsigned char black[3] = {0, 0, 0};
    PutPixel(sheet, 2, 0, black, 0);
    return true;
}

} // namespace assetgen
