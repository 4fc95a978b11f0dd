// A thousand reloads on the real main window with the real plug-ins: records and memory come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <dirent.h>

#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/slider.h>

#include "Clock.h"
#include "HostState.h"
#include "MainFrame.h"
#include "TestSupport.h"

namespace
{

using testsupport::Pump;

constexpr int kReloads = 1000;
constexpr int kSettledAfter = 100;
// The run soaks networks of the sizes it was made for: a thousand reloads of machine-sized
// networks would take hours (and passed the time limit under the address checker even at 10),
// and those are the record tests' and the benchmark's. A slider goes no higher than 5, and back
// down while the network has more nodes than this.
constexpr int kSoakLargest = 5;
constexpr size_t kSoakNodes = 1000;
// Allowed growth of the resident set from the hundredth reload to the last.
constexpr double kRssTolerance = 0.05;

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Open file descriptors, X connections among them (every repaint makes a new 3D device).
int OpenFiles()
{
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return -1;
    int count = 0;
    while (readdir(folder))
        ++count;
    closedir(folder);
    return count;
}

// Records alive that no list holds: what a reload that forgot to free something leaves behind.
struct Stray
{
    long points;
    long lines;
};

Stray StrayRecords()
{
    return {Point::LiveCount() - static_cast<long>(g_points.GetCount() + 2 * g_lines.GetCount()),
            Line::LiveCount() - static_cast<long>(g_lines.GetCount())};
}

// The real window, checking the records after every reload, whoever asked for it.
class CheckedFrame : public MainFrame
{
public:
    int reloads = 0;
    Stray baseline{0, 0};
    // Live records per network as its controls showed it when it was built.
    std::map<std::string, std::pair<long, long>> liveByNetwork;
    std::vector<std::string> faults;

    void ReloadNetwork() override
    {
        MainFrame::ReloadNetwork();
        ++reloads;
        const Stray stray = StrayRecords();
        if (stray.points != baseline.points || stray.lines != baseline.lines)
            Fault(wxString::Format("reload %d: %ld points and %ld lines alive outside the lists", reloads,
                                   stray.points - baseline.points, stray.lines - baseline.lines));

        const std::string network = NetworkShown();
        const std::pair<long, long> live(Point::LiveCount(), Line::LiveCount());
        auto known = liveByNetwork.emplace(network, live);
        if (!known.second && known.first->second != live)
            Fault(wxString::Format("reload %d of %s: %ld points and %ld lines alive, %ld and %ld before", reloads,
                                   wxString::FromUTF8(network), live.first, live.second, known.first->second.first,
                                   known.first->second.second));
    }

    // The active network and the values its controls show, as one text.
    std::string NetworkShown() const
    {
        wxString text = GetActivePlugin() ? GetActivePlugin()->GetName() : wxString("none");
        for (wxWindow* child : GetChildren())
        {
            if (!child->IsShown())
                continue;
            if (wxSlider* slider = dynamic_cast<wxSlider*>(child))
                text += wxString::Format(" %d", slider->GetValue());
            else if (wxComboBox* list = dynamic_cast<wxComboBox*>(child))
                text += " [" + list->GetValue() + "]";
        }
        return std::string(text.utf8_str());
    }

private:
    void Fault(const wxString& text)
    {
        // The first few tell the story; thousands of lines would bury it.
        if (faults.size() < 10)
            faults.push_back(std::string(text.utf8_str()));
    }
};

class LongRunTest : public testing::Test
{
protected:
    void SetUp() override
    {
        timer::ResetValues();
        m_cwd.reset(new testsupport::ScopedCwd(testsupport::RunDir()));
        m_frame = new CheckedFrame();
        m_frame->Show();
        Pump(100);
        // The test ticks the clock itself, between the reloads.
        ASSERT_NE(g_clock, nullptr);
        g_clock->Stop();
        m_frame->baseline = StrayRecords();
    }

    void TearDown() override
    {
        if (m_frame)
        {
            m_frame->Close(true);
            Pump(50);
        }
        m_cwd.reset();
        timer::ResetValues();
        SkyBoxEnabled = false;
        LabelsEnabled = true;
    }

    // Shown plug-in controls, in creation order: the strip's sliders (the speed slider sits on
    // the tool bar) and lists.
    template <typename T>
    std::vector<T*> Shown() const
    {
        std::vector<T*> found;
        for (wxWindow* child : m_frame->GetChildren())
            if (T* typed = dynamic_cast<T*>(child))
                if (typed->IsShown())
                    found.push_back(typed);
        return found;
    }

    // What happens between two reloads: the clock runs a little, frames are drawn, and now and
    // then the view is painted anew (a new device each time).
    void Between()
    {
        ++m_steps;
        for (int tick = 0; tick < 3; ++tick)
        {
            timer::Tick();
            Pump();
        }
        if (m_steps % 7 == 0)
        {
            m_frame->GetViewPanel()->Refresh();
            m_frame->GetViewPanel()->Update();
            Pump();
        }
        if (m_steps % 11 == 0)
            Toggle("&Effects", m_steps % 2 ? "Background" : "Labels");
        if (m_steps % 13 == 0)
            Toggle("&Effects", "Drawing Effect");
        if (m_frame->reloads >= kSettledAfter && m_rssSettled < 0)
        {
            m_rssSettled = ResidentKiB();
            m_filesSettled = OpenFiles();
        }
    }

    void Toggle(const wxString& menu, const wxString& label)
    {
        const int id = m_frame->GetMenuBar()->FindMenuItem(menu, label);
        ASSERT_NE(id, wxNOT_FOUND) << label;
        wxMenuItem* item = m_frame->GetMenuBar()->FindItem(id);
        item->Check(!item->IsChecked());
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
    }

    void Choose(int id)
    {
        wxCommandEvent pick(wxEVT_MENU, id);
        pick.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(pick);
        Between();
    }

    // Let go of a slider at a value, as the mouse does.
    void Move(wxSlider* slider, int value)
    {
        slider->SetValue(value);
        wxScrollEvent changed(wxEVT_SCROLL_CHANGED, slider->GetId(), value, wxHORIZONTAL);
        changed.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(changed);
        Between();
    }

    void Pick(wxComboBox* list, unsigned index)
    {
        if (list->GetCount() == 0)
            return;
        index %= list->GetCount();
        list->SetSelection(index);
        wxCommandEvent picked(wxEVT_COMBOBOX, list->GetId());
        picked.SetEventObject(list);
        picked.SetInt(index);
        picked.SetString(list->GetString(index));
        list->GetEventHandler()->ProcessEvent(picked);
        Between();
    }

    // Every shown slider not moved yet in this visit: to a size that changes from round to round
    // (all sizes over the run), then to its largest.
    void MoveSliders(int round, std::set<wxSlider*>& moved)
    {
        for (bool again = true; again;)
        {
            again = false;
            for (wxSlider* slider : Shown<wxSlider>())
            {
                if (!moved.insert(slider).second)
                    continue;
                const int largest = std::min(slider->GetMax(), kSoakLargest);
                const int span = largest - slider->GetMin() + 1;
                Move(slider, slider->GetMin() + round % span);
                for (int value = largest; value >= slider->GetMin(); --value)
                {
                    Move(slider, value);
                    if (g_points.GetCount() <= kSoakNodes)
                        break;
                }
                // A larger dimension shows more sliders: start over with the new set.
                again = true;
                break;
            }
        }
    }

    // One visit to a network: chosen, resized, routed, nested.
    void Visit(int id, int round)
    {
        Choose(id);
        std::set<wxSlider*> moved;
        MoveSliders(round, moved);
        const std::vector<wxComboBox*> lists = Shown<wxComboBox>();
        ASSERT_GE(lists.size(), 2u) << "start and final lists";
        Pick(lists[0], 7u * round);
        Pick(lists[1], lists[1]->GetCount() - 1 - 3u * round);
        if (lists.size() > 2)
            Pick(lists[2], round);
        // Some nestings show a slider of their own.
        MoveSliders(round, moved);
    }

    std::unique_ptr<testsupport::ScopedCwd> m_cwd;
    CheckedFrame* m_frame = nullptr;
    int m_steps = 0;
    long m_rssSettled = -1;
    int m_filesSettled = -1;
};

TEST_F(LongRunTest, ThousandReloadsFreeTheirRecordsAndKeepTheResidentSetLevel)
{
    const size_t networks = m_frame->GetPluginCount();
    ASSERT_EQ(networks, 9u) << "the nine network libraries in the run folder's plugins/";

    int round = 0;
    while (m_frame->reloads < kReloads)
    {
        for (size_t k = 0; k < networks && m_frame->reloads < kReloads; ++k)
        {
            Visit(static_cast<int>(k + 1), round);
            if (HasFatalFailure())
                return;
        }
        ++round;
    }
    const long rssLast = ResidentKiB();
    const int filesLast = OpenFiles();

    for (const std::string& fault : m_frame->faults)
        ADD_FAILURE() << fault;
    EXPECT_GT(m_frame->liveByNetwork.size(), 50u) << "networks told apart by their controls";
    EXPECT_TRUE(m_frame->CaptureView().IsOk()) << "frames drawn";

    ASSERT_GT(m_rssSettled, 0);
    std::printf("resident set: %ld KiB after %d reloads, %ld KiB after %d (%+.2f %%); open files %d and %d; "
                "%d rounds, %zu networks\n",
                m_rssSettled, kSettledAfter, rssLast, m_frame->reloads, 100.0 * (rssLast - m_rssSettled) / m_rssSettled,
                m_filesSettled, filesLast, round, m_frame->liveByNetwork.size());
#if defined(__SANITIZE_ADDRESS__)
    // The address checker holds freed memory back in quarantine on purpose, so the resident set
    // says nothing here; the live-record checks above and the leak checker at exit still hold.
#else
    EXPECT_LE(rssLast, m_rssSettled * (1.0 + kRssTolerance));
#endif
    EXPECT_EQ(filesLast, m_filesSettled) << "files or X connections left open by reloads and repaints";
}

} // namespace
