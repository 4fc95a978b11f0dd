// Every plug-in library driven through its real controls over all its sizes, a spread of route
// ends and every topology; each step's host calls, controls and records are compared with the
// transcript kept beside this test, so a change to shared plug-in code that alters anything a
// person or the host sees shows up as the first step that differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/statbox.h>

#include "FakeHost.h"
#include "TestSupport.h"

namespace
{

using testsupport::FakeHost;

// Route ends tried per list at each size: all of a short list, else this many spread evenly.
constexpr size_t kEndsPerList = 6;

struct Library
{
    const char* file;
    // Each slider's largest value when the transcript was recorded. The networks have grown to
    // machine sizes since; the tour keeps to the sizes it was recorded at (a tour through a
    // 32 x 32 x 32 torus would take hours), so a change in how a small network is built still
    // shows, and the larger ones are the record tests' and the benchmark's.
    std::vector<int> recordedMax = {};
};

// The recorded largest value of the tour's library's slider; the slider's own where none is kept.
std::vector<int> s_recordedMax;
int RecordedMax(const FakeHost& host, const wxSlider* slider)
{
    const std::vector<wxSlider*> sliders = host.Sliders();
    for (size_t i = 0; i < sliders.size() && i < s_recordedMax.size(); ++i)
        if (sliders[i] == slider)
            return std::min(slider->GetMax(), s_recordedMax[i]);
    return slider->GetMax();
}

void PrintTo(const Library& library, std::ostream* os) { *os << library.file; }

// FNV-1a over the text form of everything observed after one step.
class Digest
{
public:
    void Add(const std::string& text)
    {
        for (unsigned char c : text)
        {
            m_hash ^= c;
            m_hash *= 1099511628211ull;
        }
        m_hash ^= 0xff;
        m_hash *= 1099511628211ull;
    }
    void Add(long value) { Add(std::to_string(value)); }
    std::string Hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_hash));
        return text;
    }

private:
    std::uint64_t m_hash = 1469598103934665603ull;
};

std::string Utf8(const wxString& text) { return std::string(text.utf8_str().data()); }

// The random trees put their root anywhere, Valiant routes go through any group: only which
// records exist is compared for them, and the strip's note of the group drawn only as a note.
bool IsRandomChoice(const wxString& text) { return text.Contains("Binary Tree") || text == "Valiant"; }
wxString WithoutDraw(const wxString& label) { return label.StartsWith("through group ") ? "through group #" : label; }

void AddPoint(Digest& digest, const Point& p, bool keepMarks)
{
    for (long value : {long(p.id), long(p.id2), long(p.id3), long(p.x), long(p.y), long(p.z)})
        digest.Add(value);
    if (keepMarks)
        for (long value : {long(p.state), long(p.time), long(p.drawOrder)})
            digest.Add(value);
    digest.Add(Utf8(p.label));
}

std::string Observe(const FakeHost& host)
{
    Digest digest;
    for (const wxString& call : host.calls)
        digest.Add(Utf8(call));
    bool random = false;
    for (wxWindow* child : host.Frame()->GetChildren())
    {
        digest.Add(Utf8(child->GetClassInfo()->GetClassName()));
        digest.Add(child->IsShown() ? 1 : 0);
        digest.Add(Utf8(WithoutDraw(child->GetLabel())));
        if (auto* slider = dynamic_cast<wxSlider*>(child))
            for (long value : {long(slider->GetValue()), long(slider->GetMin()), long(RecordedMax(host, slider))})
                digest.Add(value);
        if (auto* list = dynamic_cast<wxComboBox*>(child))
        {
            digest.Add(Utf8(list->GetValue()));
            for (unsigned i = 0; i < list->GetCount(); ++i)
                digest.Add(Utf8(list->GetString(i)));
            random |= IsRandomChoice(list->GetValue());
        }
    }
    const bool keepMarks = !random;
    for (const Point* p : host.points)
        AddPoint(digest, *p, keepMarks);
    for (const Line* line : host.lines)
    {
        AddPoint(digest, *line->from, keepMarks);
        AddPoint(digest, *line->to, keepMarks);
        if (keepMarks)
            for (long value : {long(line->state), long(line->time), long(line->drawOrder)})
                digest.Add(value);
    }
    return digest.Hex();
}

std::vector<unsigned> Spread(unsigned count)
{
    std::vector<unsigned> picked;
    if (count <= kEndsPerList)
    {
        for (unsigned i = 0; i < count; ++i)
            picked.push_back(i);
        return picked;
    }
    for (size_t k = 0; k < kEndsPerList; ++k)
        picked.push_back(static_cast<unsigned>(k * (count - 1) / (kEndsPerList - 1)));
    return picked;
}

class Transcript
{
public:
    explicit Transcript(FakeHost& host) : m_host(host) {}

    void Step(const std::string& action)
    {
        m_lines.push_back(action + "\t" + Observe(m_host));
        m_host.calls.clear();
    }

    void Move(size_t slider, int value)
    {
        m_host.MoveSlider(m_host.Sliders()[slider], value);
        Step("slider " + std::to_string(slider) + " = " + std::to_string(value));
    }

    void Pick(size_t list, unsigned item)
    {
        wxComboBox* box = m_host.Lists()[list];
        const wxString text = box->GetString(item);
        m_host.PickItem(box, text);
        Step("list " + std::to_string(list) + " <- " + Utf8(text));
    }

    void Type(size_t list, const wxString& text)
    {
        FakeHost::TypeText(m_host.Lists()[list], text);
        m_host.Reload();
        Step("list " + std::to_string(list) + " typed " + Utf8(text) + ", reload");
    }

    // Route ends, typed texts, then every item of the other lists (routings, topologies) with
    // any row it shows swept.
    void AtThisSize()
    {
        std::vector<wxComboBox*> lists = m_host.Lists();
        for (unsigned start : Spread(lists[0]->GetCount()))
        {
            Pick(0, start);
            for (unsigned final : Spread(m_host.Lists()[1]->GetCount()))
                Pick(1, final);
        }
        Type(0, "no such node");
        Type(1, lists[1]->GetCount() ? lists[1]->GetString(0) : wxString("x"));
        for (size_t list = 2; list < lists.size(); ++list)
            for (unsigned item = 0; item < m_host.Lists()[list]->GetCount(); ++item)
            {
                const std::vector<bool> shownBefore = ShownSliders();
                Pick(list, item);
                const std::vector<bool> shownAfter = ShownSliders();
                for (size_t s = 0; s < shownAfter.size(); ++s)
                    if (shownAfter[s] && !shownBefore[s])
                        Sweep(s, false);
                Pick(0, 0);   // a route end clears the topology again
            }
    }

    // Every value of one slider; at each, either the full visit or just the step.
    void Sweep(size_t slider, bool visit)
    {
        wxSlider* s = m_host.Sliders()[slider];
        for (int value = s->GetMin(); value <= RecordedMax(m_host, s); ++value)
        {
            Move(slider, value);
            if (visit)
                AtThisSize();
        }
    }

    std::vector<bool> ShownSliders() const
    {
        std::vector<bool> shown;
        for (wxSlider* s : m_host.Sliders())
            shown.push_back(s->IsShown());
        return shown;
    }

    // The first slider end to end; at each of its values every other slider shown swept in turn.
    void Tour()
    {
        Step("chosen");
        AtThisSize();
        // A network of one size (one read from a file) has no slider to tour.
        wxSlider* first = m_host.Sliders().empty() ? nullptr : m_host.Sliders()[0];
        for (int value = first ? first->GetMin() : 1; first && value <= RecordedMax(m_host, first); ++value)
        {
            Move(0, value);
            AtThisSize();
            const std::vector<bool> shown = ShownSliders();
            for (size_t s = 1; s < shown.size(); ++s)
                if (shown[s])
                    Sweep(s, true);
        }
        m_host.Choose();
        Step("chosen again");
    }

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    FakeHost& m_host;
    std::vector<std::string> m_lines;
};

std::string TranscriptPath(const Library& library)
{
    std::string name = library.file;
    name = name.substr(0, name.find('.'));
    return std::string(NODEWEAVE_TRANSCRIPT_DIR) + "/" + name + ".txt";
}

class PluginTranscript : public testing::TestWithParam<Library>
{
};

TEST_P(PluginTranscript, ControlsCallsAndRecordsMatchTheKeptTranscript)
{
    FakeHost host;
    s_recordedMax = GetParam().recordedMax;
    ASSERT_NE(host.Load(GetParam().file), nullptr);
    host.Choose();
    Transcript transcript(host);
    transcript.Tour();

    const std::string path = TranscriptPath(GetParam());
    if (std::getenv("NODEWEAVE_WRITE_TRANSCRIPTS"))
    {
        std::ostringstream text;
        for (const std::string& line : transcript.Lines())
            text << line << "\n";
        testsupport::WriteFile(wxString::FromUTF8(path.c_str()), text.str());
        GTEST_SKIP() << "wrote " << path;
    }

    std::istringstream kept(testsupport::ReadFile(wxString::FromUTF8(path.c_str())));
    std::vector<std::string> expected;
    for (std::string line; std::getline(kept, line);)
        expected.push_back(line);
    const std::vector<std::string>& actual = transcript.Lines();
    ASSERT_FALSE(expected.empty()) << "no transcript at " << path;
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "first difference at step " << i + 1 << " of " << path;
    EXPECT_EQ(actual.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(AllLibraries, PluginTranscript,
                         testing::Values(Library{"weave_alpha.so", {6, 8}}, Library{"weave_beta.so", {3, 10, 10, 6}},
                                         Library{"weave_gamma.so", {3, 10, 10, 6}}, Library{"weave_delta.so", {5}},
                                         Library{"weave_epsilon.so", {5}}, Library{"weave_zeta.so", {5}},
                                         Library{"weave_eta.so", {8, 4}}, Library{"weave_theta.so", {4, 4}},
                                         Library{"weave_zoo.so"}));

} // namespace
