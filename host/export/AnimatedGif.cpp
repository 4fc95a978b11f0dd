// The animation as one animated GIF: every step a frame, each frame only the rectangle that
// changed, a palette per frame that keeps the frequent (role) colours exact, looping.
#include "AnimatedGif.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "PictureEncoder.h"

namespace AnimatedGif
{

const char* const kWildcardType = "Animated GIF (*.gif)|*.gif";

bool IsChosen(wxString* path, int filterIndex)
{
    const wxFileName name(*path);
    if (name.GetExt().Lower() == "gif")
        return true;
    if (filterIndex == 1 && !name.HasExt())
    {
        *path += ".gif";
        return true;
    }
    return false;
}

int StepDelay(int speed)
{
    if (speed <= 0)
        return 125;   // the clock stands still: as slow as the slowest speed
    return std::max(2, (125 + speed / 2) / speed);
}

namespace
{

uint32_t Pack(const unsigned char* p) { return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]; }

int Distance(uint32_t a, uint32_t b)
{
    const int dr = int((a >> 16) & 255) - int((b >> 16) & 255);
    const int dg = int((a >> 8) & 255) - int((b >> 8) & 255);
    const int db = int(a & 255) - int(b & 255);
    return dr * dr + dg * dg + db * db;
}

} // namespace

Palette Quantise(const unsigned char* rgb, int width, int height)
{
    Palette palette;
    const size_t pixels = size_t(width) * height;
    std::unordered_map<uint32_t, size_t> counts;
    for (size_t i = 0; i < pixels; ++i)
        ++counts[Pack(rgb + i * 3)];
    std::vector<std::pair<size_t, uint32_t>> byCount;
    byCount.reserve(counts.size());
    for (const auto& entry : counts)
        byCount.push_back({entry.second, entry.first});
    // Most frequent first; equal counts by colour, so the same picture gives the same palette.
    std::sort(byCount.begin(), byCount.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });

    // The background and the flat role colours are the most frequent ones; they stay exact.
    const size_t exact = byCount.size() <= 256 ? byCount.size() : 208;
    for (size_t i = 0; i < exact; ++i)
        palette.colours.push_back(byCount[i].second);
    if (byCount.size() > 256)
        for (int r = 0; r < 4; ++r)
            for (int g = 0; g < 4; ++g)
                for (int b = 0; b < 3; ++b)
                    palette.colours.push_back((uint32_t(r * 85) << 16) | (uint32_t(g * 85) << 8) | uint32_t(b * 127));

    std::unordered_map<uint32_t, uint8_t> index;
    for (size_t i = 0; i < exact; ++i)
        index[palette.colours[i]] = uint8_t(i);
    palette.indices.resize(pixels);
    for (size_t i = 0; i < pixels; ++i)
    {
        const uint32_t colour = Pack(rgb + i * 3);
        auto found = index.find(colour);
        if (found == index.end())
        {
            size_t best = 0;
            int bestDistance = Distance(colour, palette.colours[0]);
            for (size_t k = 1; k < palette.colours.size(); ++k)
            {
                const int d = Distance(colour, palette.colours[k]);
                if (d < bestDistance)
                {
                    bestDistance = d;
                    best = k;
                }
            }
            found = index.emplace(colour, uint8_t(best)).first;
        }
        palette.indices[i] = found->second;
    }
    return palette;
}

Writer::Writer(const wxString& path) : m_path(path), m_partPath(path + ".part") {}

Writer::~Writer()
{
    if (m_gif)
    {
        int error = 0;
        EGifCloseFile(m_gif, &error);
        m_gif = nullptr;
    }
    if (!m_closed && wxFileExists(m_partPath))
        wxRemoveFile(m_partPath);
}

bool Writer::Start(int width, int height)
{
    // Opened here rather than by the library, which would make the file readable by its owner
    // only; a saved picture follows the person's umask like any other.
    const int fd = open(m_partPath.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    int error = 0;
    m_gif = EGifOpenFileHandle(fd, &error);   // closes the descriptor with the file
    if (!m_gif)
    {
        close(fd);
        return false;
    }
    EGifSetGifVersion(m_gif, true);
    m_width = width;
    m_height = height;
    if (EGifPutScreenDesc(m_gif, width, height, 8, 0, nullptr) == GIF_ERROR)
        return false;
    // Loops for ever (the application extension browsers and viewers know).
    unsigned char loop[3] = {1, 0, 0};
    return EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0") != GIF_ERROR &&
           EGifPutExtensionBlock(m_gif, 3, loop) != GIF_ERROR && EGifPutExtensionTrailer(m_gif) != GIF_ERROR;
}

bool Writer::AddFrame(const wxImage& picture, int delayCentiseconds)
{
    if (m_failed || !picture.IsOk())
    {
        m_failed = true;
        return false;
    }
    const int width = picture.GetWidth(), height = picture.GetHeight();
    const unsigned char* data = picture.GetData();
    if (!m_gif && !Start(width, height))
    {
        m_failed = true;
        return false;
    }
    if (width != m_width || height != m_height)
    {
        m_failed = true;
        return false;
    }
    wxRect box(0, 0, width, height);
    if (!m_last.empty())
    {
        box = ChangedBox(m_last.data(), data, width, height);
        if (box.IsEmpty())
            box = wxRect(0, 0, 1, 1);   // nothing changed: one pixel, as it was, for the frame's time
    }
    std::vector<unsigned char> part(size_t(box.width) * box.height * 3);
    for (int y = 0; y < box.height; ++y)
        std::memcpy(part.data() + size_t(y) * box.width * 3, data + (size_t(box.y + y) * width + box.x) * 3,
                    size_t(box.width) * 3);
    const Palette palette = Quantise(part.data(), box.width, box.height);

    // The colour table's size must be a power of two.
    int size = 2;
    while (size < int(palette.colours.size()))
        size *= 2;
    std::vector<GifColorType> colours(size_t(size), GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.colours.size(); ++i)
        colours[i] = GifColorType{GifByteType(palette.colours[i] >> 16), GifByteType(palette.colours[i] >> 8),
                                  GifByteType(palette.colours[i])};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    GraphicsControlBlock control;
    control.DisposalMode = DISPOSE_DO_NOT;   // each frame draws over the one before
    control.UserInputFlag = false;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    bool ok = map && EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_ERROR &&
              EGifPutImageDesc(m_gif, box.x, box.y, box.width, box.height, false, map) != GIF_ERROR;
    for (int y = 0; ok && y < box.height; ++y)
        ok = EGifPutLine(m_gif, const_cast<GifPixelType*>(palette.indices.data() + size_t(y) * box.width), box.width) !=
             GIF_ERROR;
    if (map)
        GifFreeMapObject(map);
    if (!ok)
    {
        m_failed = true;
        return false;
    }
    m_last.assign(data, data + size_t(width) * height * 3);
    return true;
}

bool Writer::Close()
{
    if (m_failed || !m_gif)
        return false;
    int error = 0;
    const bool closed = EGifCloseFile(m_gif, &error) != GIF_ERROR;
    m_gif = nullptr;
    if (!closed)
        return false;
    // A full disk shows up here at the latest; the finished file then takes the chosen name.
    m_closed = wxRenameFile(m_partPath, m_path, true);
    return m_closed;
}

} // namespace AnimatedGif
