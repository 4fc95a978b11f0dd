// Shared by the tests that drive the real toolkit: event pumping, folders, the run folder.
#include "TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include <wx/app.h>
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace testsupport
{

void Pump(int milliseconds)
{
    // The deadline is fixed before the first pass, so the whole call lasts at least the given
    // time, plus one pass.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // A do-while so that Pump(0) still handles what is pending once, without sleeping.
    do
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxTheApp->ProcessIdle();
        // Short sleeps between passes keep a timed pump from spinning the processor while it
        // waits.
        if (milliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < until);
    // One last yield lets events raised by the final idle pass be handled before returning.
    wxYield();
}

bool PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done())
    {
        // On timeout done() is asked once more, so a condition met during the last pump still
        // counts as success.
        if (std::chrono::steady_clock::now() >= until)
            return done();
        Pump(5);
    }
    return true;
}

wxString RunDir() { return NODEWEAVE_RUN_DIR; }

TempDir::TempDir(const wxString& prefix)
{
    wxString pattern = wxFileName::GetTempDir() + "/" + prefix + "-XXXXXX";
    wxCharBuffer buffer = pattern.utf8_str();
    // mkdtemp fills in the XXXXXX of the buffer in place; on failure the path stays empty and the
    // destructor removes nothing.
    char* made = mkdtemp(buffer.data());
    m_path = made ? wxString::FromUTF8(made) : wxString();
}

TempDir::~TempDir()
{
    if (!m_path.empty())
    {
        // Tests make folders read-only on purpose; give the owner back its rights first. No
        // child process for it: headless tests have no toolkit event loop to wait for one.
        namespace fs = std::filesystem;
        const fs::path root(m_path.utf8_str().data());
        std::error_code ignored;
        // The root gets its rights back first so the iterator can enter it at all.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
        // The iterator gives a folder before descending into it, so each folder is opened up
        // before its contents are visited; symlinked folders are left alone.
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }
}

void CopyFile(const wxString& from, const wxString& to)
{
    EXPECT_TRUE(wxCopyFile(from, to)) << from.utf8_str().data() << " to " << to.utf8_str().data();
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    EXPECT_TRUE(file.IsOpened()) << path.utf8_str().data();
    if (file.IsOpened())
        file.Write(bytes.data(), bytes.size());
}

std::string FileHead(const wxString& path, size_t count)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return std::string();
    std::string head(count, '\0');
    // Shrinks to the bytes actually read, so a file shorter than count gives a shorter string.
    head.resize(file.Read(&head[0], head.size()));
    return head;
}

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text);
    return text.ToStdString();
}

// The previous folder is taken before the change, so the destructor can restore it.
ScopedCwd::ScopedCwd(const wxString& dir) : m_previous(wxGetCwd()) { wxSetWorkingDirectory(dir); }

ScopedCwd::~ScopedCwd() { wxSetWorkingDirectory(m_previous); }

} // namespace testsupport
