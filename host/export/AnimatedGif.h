// The animation as one animated GIF: every step a frame, each frame only the rectangle that
// changed, a palette per frame that keeps the frequent (role) colours exact, looping.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>

struct GifFileType;

namespace AnimatedGif
{

// The save dialog's second type after the page's.
extern const char* const kWildcardType;   // "Animated GIF (*.gif)|*.gif"
// Whether the chosen name asks for an animated GIF: it ends in ".gif" (any case), or the GIF
// type was chosen (filterIndex 1) and the name has no extension, which then gets ".gif".
bool IsChosen(wxString* path, int filterIndex);
// Hundredths of a second a frame stays: the clock's time for one step at the speed (0.04 ×
// speed per 50 ms tick, so 125 / speed), never less than 2.
int StepDelay(int speed);

// One frame's colours: at most 256, the picture's own where it has no more, otherwise its most
// frequent colours exactly and a coarse cube of colours for the shading between them.
struct Palette
{
    std::vector<uint32_t> colours;   // 0xRRGGBB
    std::vector<uint8_t> indices;    // per pixel of the picture, into colours
};
Palette Quantise(const unsigned char* rgb, int width, int height);

// Writes the frames to a file beside the chosen one and puts it in its place only when all is
// written: a failure leaves nothing half-written at the chosen path.
class Writer
{
public:
    explicit Writer(const wxString& path);
    // Removes the unfinished file if Close did not succeed.
    ~Writer();

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The next frame, whole; it is stored as the rectangle where it differs from the one before.
    bool AddFrame(const wxImage& picture, int delayCentiseconds);
    // Finishes the file and puts it at the chosen path.
    bool Close();

private:
    bool Start(int width, int height);

    wxString m_path;
    wxString m_partPath;
    GifFileType* m_gif = nullptr;
    std::vector<unsigned char> m_last;
    int m_width = 0;
    int m_height = 0;
    bool m_failed = false;
    bool m_closed = false;
};

} // namespace AnimatedGif
