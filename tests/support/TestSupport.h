// Shared by the tests that drive the real toolkit: event pumping, folders, the run folder.
#pragma once

#include <functional>
#include <string>

#include <wx/string.h>

namespace testsupport
{

// Lets the toolkit handle everything pending (paints, idle, timers) for at least ms.
void Pump(int milliseconds = 0);

// Lets the toolkit handle events until done() holds or ms have passed; done()'s last answer.
// What the X server sends back (a window mapped or resized, a key typed) arrives when it
// arrives: a wait for a fixed time is a race against a loaded machine.
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 5000);

// The staged run folder (program, plugins/, bitmaps/, webs/).
wxString RunDir();

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempDir
{
public:
    explicit TempDir(const wxString& prefix = "nodeweave");
    ~TempDir();
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

// Changes the working directory for its lifetime, since the host finds its folders there.
class ScopedCwd
{
public:
    explicit ScopedCwd(const wxString& dir);
    ~ScopedCwd();

private:
    wxString m_previous;
};

// Files as the tests lay them out; the writers fail the running test when they cannot.
void CopyFile(const wxString& from, const wxString& to);
void WriteFile(const wxString& path, const std::string& bytes);
// The file's bytes ("" when it cannot be read), or only its first count bytes.
std::string ReadFile(const wxString& path);
std::string FileHead(const wxString& path, size_t count);

// Toolkit assertions raised since the last call (each message); tests fail on any.
wxString TakeAssertions();

} // namespace testsupport
