// Pictures encoded as PNG in memory on worker threads while the GUI thread goes on capturing, so
// that a long animation holds only compressed pictures.
#include "PictureEncoder.h"

#include <algorithm>
#include <cstring>

#include <wx/mstream.h>

namespace
{
const std::vector<char> kNothing;
}

PictureEncoder::PictureEncoder(unsigned workers)
{
    // The handler list is shared by all threads: fill it here, on the GUI thread, once.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (workers == 0)
        workers = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { Work(); });
}

PictureEncoder::~PictureEncoder()
{
    {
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
    Job job{index, 0, 0, {}};
    if (picture.IsOk())
    {
        job.width = picture.GetWidth();
        job.height = picture.GetHeight();
        // A copy of the bytes: the image's own data is shared by reference counts that only
        // the GUI thread may touch.
        job.rgb.assign(picture.GetData(), picture.GetData() + size_t(job.width) * job.height * 3);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_encoded.size() <= index)
            m_encoded.resize(index + 1);
        m_waitingBytes += job.rgb.size();
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void PictureEncoder::Finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
}

const std::vector<char>& PictureEncoder::Encoded(size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index < m_encoded.size() ? m_encoded[index] : kNothing;
}

size_t PictureEncoder::HeldBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waitingBytes + m_encodedBytes;
}

void PictureEncoder::Work()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            ++m_busy;
        }
        std::vector<char> bytes;
        if (!job.rgb.empty())
        {
            // The image borrows the bytes (static data): no copy, and nothing shared with others.
            wxImage image(job.width, job.height, job.rgb.data(), true);
            wxMemoryOutputStream stream;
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
            m_encoded[job.index] = std::move(bytes);
            --m_busy;
        }
        m_done.notify_all();
    }
}
