// Pictures encoded as PNG in memory on worker threads while the GUI thread goes on capturing, so
// that a long animation holds only compressed pictures.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

// The smallest box around every pixel where two RGB pictures of width × height differ; empty if
// they are the same.
wxRect ChangedBox(const unsigned char* before, const unsigned char* after, int width, int height);

class PictureEncoder
{
public:
    // Full: every picture encoded whole. Changes: each picture only where it differs from the
    // one added before it (the first one whole); an animation's steps differ in a few nodes and
    // links, so this holds a small part of the bytes. PictureReplay gives the whole pictures back.
    enum class Mode
    {
        Full,
        Changes
    };

    // workers 0: as many as the machine has cores.
    explicit PictureEncoder(Mode mode = Mode::Full, unsigned workers = 0);
    // Stops the workers; pictures not yet encoded are dropped.
    ~PictureEncoder();

    PictureEncoder(const PictureEncoder&) = delete;
    PictureEncoder& operator=(const PictureEncoder&) = delete;

    // Queues the picture of step index (added in order, from 0) for encoding; its pixels are
    // copied, the image is not kept.
    void Add(size_t index, const wxImage& picture);
    // Waits until every picture added so far is encoded; or only the one of step index.
    void Finish();
    void WaitFor(size_t index);
    // Step index's PNG bytes (in Changes mode: of the part that changed); empty if it could not
    // be encoded, nothing changed, or it was never added or already released.
    const std::vector<char>& Encoded(size_t index) const;
    // Where step index's PNG goes in its whole picture (Changes mode; the whole picture in Full);
    // empty where nothing changed.
    wxRect Placed(size_t index) const;
    // Whether step index came as a valid picture.
    bool Captured(size_t index) const;
    // The whole picture's size, the same for every step; invalid before a picture came.
    wxSize PictureSize() const { return m_size; }
    // Forgets step index's bytes once they are written.
    void Release(size_t index);
    size_t Count() const;
    // Bytes held now for the pictures: encoded ones, raw ones waiting for a worker, and in
    // Changes mode the last picture, which the next one is compared with.
    size_t HeldBytes() const;

private:
    struct Job
    {
        size_t index;
        int width, height;
        std::vector<unsigned char> rgb;
    };
    struct Result
    {
        std::vector<char> png;
        wxRect placed;
        bool captured = false;
        bool done = false;
    };
    void Work();

    Mode m_mode;
    wxSize m_size;
    std::vector<unsigned char> m_last;   // Changes mode: the picture added last
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Job> m_jobs;
    std::vector<Result> m_results;
    size_t m_busy = 0;
    size_t m_waitingBytes = 0;
    size_t m_encodedBytes = 0;
    bool m_stop = false;
    std::vector<std::thread> m_workers;
};

// The whole pictures of a Changes-mode encoder, rebuilt in order, one at a time.
class PictureReplay
{
public:
    explicit PictureReplay(const PictureEncoder& changes) : m_changes(changes) {}
    // The whole picture of the next step; invalid if its part could not be decoded.
    wxImage Next();

private:
    const PictureEncoder& m_changes;
    size_t m_next = 0;
    wxImage m_canvas;
};
