// Pictures encoded as PNG in memory on worker threads while the GUI thread goes on capturing, so
// that a long animation holds only compressed pictures.
#include "PictureEncoder.h"

#include <algorithm>
#include <cstring>

#include <wx/mstream.h>

namespace
{
// An empty vector with static lifetime, so Encoded can return a reference that stays valid for
// indices it has no result for.
const std::vector<char> kNothing;

} // namespace

// The rows are packed RGB, 3 bytes per pixel with no padding. Example: width 4, where only row 2's
// pixels 1 and 2 differ, gives left 1, right 2, top = bottom = 2, which is wxRect(1, 2, 2, 1).
wxRect ChangedBox(const unsigned char* before, const unsigned char* after, int width, int height)
{
    int left = width, right = -1, top = height, bottom = -1;
    const size_t row = size_t(width) * 3;
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* a = before + y * row;
        const unsigned char* b = after + y * row;
        if (std::memcmp(a, b, row) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        int x = 0;
        // The row is known to differ, so x stops before width. The right scan stops at x at the
        // latest, which keeps right at or after left.
        while (x < width && std::memcmp(a + x * 3, b + x * 3, 3) == 0)
            ++x;
        left = std::min(left, x);
        int z = width - 1;
        while (z > x && std::memcmp(a + z * 3, b + z * 3, 3) == 0)
            --z;
        right = std::max(right, z);
    }
    // bottom is still -1 only if no row differed; the result is then a rectangle of zero size.
    if (bottom < 0)
        return wxRect();
    return wxRect(left, top, right - left + 1, bottom - top + 1);
}

PictureEncoder::PictureEncoder(Mode mode, unsigned workers) : m_mode(mode)
{
    // The handler list is shared by all threads: fill it here, on the GUI thread, once.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // hardware_concurrency may report 0, hence the floor of one worker.
    if (workers == 0)
        workers = std::max(1u, std::thread::hardware_concurrency());
    // Each worker captures this, so the destructor must join them before the members go.
    for (unsigned i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { Work(); });
}

PictureEncoder::~PictureEncoder()
{
    {
        // Cleared under the lock, so the workers see m_stop with no queued work. A worker already
        // encoding finishes that picture first.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void PictureEncoder::Add(size_t index, const wxImage& picture)
{
    // An invalid picture still gets a job, with no bytes and an empty box. Its result becomes
    // done, so WaitFor and Finish return.
    Job job{index, 0, 0, {}};
    wxRect placed;
    if (picture.IsOk())
    {
        const int width = picture.GetWidth(), height = picture.GetHeight();
        const unsigned char* data = picture.GetData();
        // The first valid picture fixes m_size. A picture of another size is neither compared nor
        // kept in m_last; it goes whole.
        if (!m_size.IsFullySpecified() || m_size.x <= 0)
            m_size = wxSize(width, height);
        placed = wxRect(0, 0, width, height);
        // In Changes mode the first picture goes whole because m_last is empty. An identical
        // picture gives an empty box, so its job has no bytes and no PNG is made.
        if (m_mode == Mode::Changes && !m_last.empty() && wxSize(width, height) == m_size)
            placed = ChangedBox(m_last.data(), data, width, height);
        job.width = placed.width;
        job.height = placed.height;
        // A copy of the bytes: the image's own data is shared by reference counts that only
        // the GUI thread may touch.
        job.rgb.resize(size_t(placed.width) * placed.height * 3);
        // Copies only the box's rows. For box (1, 2, 2, 1) in a picture of width 4, the copy
        // starts at byte (2 * 4 + 1) * 3 = 27 and takes 6 bytes.
        for (int y = 0; y < placed.height; ++y)
            std::memcpy(job.rgb.data() + size_t(y) * placed.width * 3,
                        data + (size_t(placed.y + y) * width + placed.x) * 3, size_t(placed.width) * 3);
        // The whole picture is kept, so each picture is compared with the one added just before
        // it.
        if (m_mode == Mode::Changes && wxSize(width, height) == m_size)
            m_last.assign(data, data + size_t(width) * height * 3);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Results are indexed by step; adding an index again resets it to not done.
        if (m_results.size() <= index)
            m_results.resize(index + 1);
        m_results[index].placed = placed;
        m_results[index].captured = picture.IsOk();
        m_results[index].done = false;
        // Raw bytes count as held until a worker has taken the job and finished encoding it.
        m_waitingBytes += job.rgb.size();
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void PictureEncoder::Finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Both conditions are needed: a job a worker has popped is no longer in m_jobs but is not yet
    // encoded.
    m_done.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
}

void PictureEncoder::WaitFor(size_t index)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // An index beyond the results returns at once.
    m_done.wait(lock, [&] { return index >= m_results.size() || m_results[index].done; });
}

const std::vector<char>& PictureEncoder::Encoded(size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index < m_results.size() ? m_results[index].png : kNothing;
}

wxRect PictureEncoder::Placed(size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index < m_results.size() ? m_results[index].placed : wxRect();
}

bool PictureEncoder::Captured(size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index < m_results.size() && m_results[index].captured;
}

void PictureEncoder::Release(size_t index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < m_results.size())
    {
        m_encodedBytes -= m_results[index].png.size();
        // Swapping with an empty vector frees the memory, which clear would keep.
        std::vector<char>().swap(m_results[index].png);
    }
}

size_t PictureEncoder::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_results.size();
}

size_t PictureEncoder::HeldBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waitingBytes + m_encodedBytes + m_last.size();
}

void PictureEncoder::Work()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // m_stop is tested first, so a stopping encoder takes no new job.
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Counted under the same lock as the pop, so Finish never sees an empty queue and zero
            // busy while a job is in flight.
            ++m_busy;
        }
        std::vector<char> bytes;
        if (!job.rgb.empty())
        {
            // The image borrows the bytes (static data): no copy, and nothing shared with others.
            wxImage image(job.width, job.height, job.rgb.data(), true);
            wxMemoryOutputStream stream;
            // If encoding fails, bytes stays empty, but the result is still marked done.
            if (image.SaveFile(stream, wxBITMAP_TYPE_PNG))
            {
                bytes.resize(stream.GetSize());
                stream.CopyTo(bytes.data(), bytes.size());
            }
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_waitingBytes -= job.rgb.size();
            m_encodedBytes += bytes.size();
            // The slot exists: Add resized m_results before queuing the job.
            m_results[job.index].png = std::move(bytes);
            m_results[job.index].done = true;
            --m_busy;
        }
        // notify_all, because Finish and WaitFor wait on m_done with different conditions.
        m_done.notify_all();
    }
}

wxImage PictureReplay::Next()
{
    // The counter advances even when a step fails, so later steps keep their own indices.
    const size_t index = m_next++;
    if (!m_changes.Captured(index))
        return wxImage();
    // The canvas is made at the first picture's size without clearing. The first captured picture
    // is sent whole, so it covers every pixel.
    if (!m_canvas.IsOk())
    {
        const wxSize size = m_changes.PictureSize();
        if (size.x <= 0 || size.y <= 0)
            return wxImage();
        m_canvas.Create(size.x, size.y, false);
    }
    const wxRect placed = m_changes.Placed(index);
    // An empty box means nothing changed; the previous picture is returned again.
    if (!placed.IsEmpty())
    {
        const std::vector<char>& png = m_changes.Encoded(index);
        wxMemoryInputStream stream(png.data(), png.size());
        wxImage part;
        // A step not yet encoded has empty bytes and yields an invalid image. The size check keeps
        // a part that does not match its box off the canvas.
        if (png.empty() || !part.LoadFile(stream, wxBITMAP_TYPE_PNG) || part.GetSize() != placed.GetSize())
            return wxImage();
        m_canvas.Paste(part, placed.x, placed.y);
    }
    // Returns a copy, so the caller's image is not changed by the next Paste.
    return m_canvas.Copy();
}
