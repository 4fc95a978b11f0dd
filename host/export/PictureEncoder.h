// Pictures encoded as PNG in memory on worker threads while the GUI thread goes on capturing, so
// that a long animation holds only compressed pictures.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/image.h>

class PictureEncoder
{
public:
    // workers 0: as many as the machine has cores.
    explicit PictureEncoder(unsigned workers = 0);
    // Stops the workers; pictures not yet encoded are dropped.
    ~PictureEncoder();

    PictureEncoder(const PictureEncoder&) = delete;
    PictureEncoder& operator=(const PictureEncoder&) = delete;

    // Queues the picture of step index for encoding; its pixels are copied, the image is not kept.
    void Add(size_t index, const wxImage& picture);
    // Waits until every picture added so far is encoded.
    void Finish();
    // Step index's PNG bytes; empty if it could not be encoded (or was never added). Valid after Finish.
    const std::vector<char>& Encoded(size_t index) const;
    size_t Count() const { return m_encoded.size(); }
    // Bytes held now: encoded pictures and raw ones waiting for a worker.
    size_t HeldBytes() const;

private:
    struct Job
    {
        size_t index;
        int width, height;
        std::vector<unsigned char> rgb;
    };
    void Work();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Job> m_jobs;
    std::vector<std::vector<char>> m_encoded;
    size_t m_busy = 0;
    size_t m_waitingBytes = 0;
    size_t m_encodedBytes = 0;
    bool m_stop = false;
    std::vector<std::thread> m_workers;
};
