// The weave_eta library driven through its real controls, as the host drives it.
#include <gtest/gtest.h>

#include <vector>

#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "FakeHost.h"
#include "TestSupport.h"

namespace
{

using testsupport::FakeHost;
using testsupport::kAnimated;
using testsupport::kStructural;

class DragonflyPlugin : public testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp loads and chooses the library, then checks that the two sliders and five lists the
        // tests index into exist.
        ASSERT_NE(host.Load("weave_eta.so"), nullptr);
        host.Choose();
        ASSERT_EQ(host.Sliders().size(), 2u);
        ASSERT_EQ(host.Lists().size(), 5u);
    }

    // Counts the lines in state 1, the routed lines these tests look at.
    int Routed() const
    {
        int count = 0;
        for (const Line* line : host.lines)
            count += line->state == 1;
        return count;
    }

    FakeHost host;
};

TEST_F(DragonflyPlugin, ShowsItsSizesRoutingsAndCycle)
{
    EXPECT_EQ(host.Plugin()->GetName(), "Dragonfly");
    for (const char* caption : {"Routers per group: ", "Global links per router: ", "Start point: ", "Final point: ",
                                "Routing: ", "Topology: "})
        EXPECT_NE(host.TextShowing(caption), nullptr) << caption;
    const std::vector<wxSlider*> sliders = host.Sliders();
    EXPECT_EQ(sliders[0]->GetValue(), 4);
    EXPECT_EQ(sliders[0]->GetMin(), 2);
    EXPECT_EQ(sliders[0]->GetMax(), 16);
    EXPECT_EQ(sliders[1]->GetValue(), 2);
    EXPECT_EQ(sliders[1]->GetMax(), 8);
    // The defaults of 4 routers per group and 2 global links give 4 · 2 + 1 = 9 groups of 4
    // routers.
    EXPECT_NE(host.TextShowing("9 groups, 36 routers"), nullptr);
    const std::vector<wxComboBox*> lists = host.Lists();
    // The start list has one entry per router.
    EXPECT_EQ(lists[0]->GetCount(), 36u);
    EXPECT_EQ(lists[2]->GetValue(), "Minimal");
    EXPECT_EQ(lists[2]->GetCount(), 2u);
    EXPECT_EQ(lists[4]->GetString(0), "Hamiltonian Cycle");
    EXPECT_EQ(host.points.GetCount(), 36u);
}

TEST_F(DragonflyPlugin, SlidersRebuildAndRoutesAndCycleClearEachOther)
{
    host.MoveSlider(host.Sliders()[0], 8);
    EXPECT_EQ(host.calls, kStructural);
    host.MoveSlider(host.Sliders()[1], 4);
    // 8 · 4 + 1 = 33 groups, and 33 · 8 = 264 routers.
    EXPECT_NE(host.TextShowing("33 groups, 264 routers"), nullptr);
    EXPECT_EQ(host.points.GetCount(), 264u);
    std::vector<wxComboBox*> lists = host.Lists();
    EXPECT_EQ(lists[1]->GetCount(), 264u);

    host.PickItem(lists[0], "(0.0)");
    // Calls are cleared so that only the final pick's calls are compared.
    host.calls.clear();
    // This is the last router of the last group.
    host.PickItem(lists[1], "(32.7)");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_GT(Routed(), 0);
    host.PickItem(lists[2], "Valiant");
    EXPECT_GT(Routed(), 0);

    // Choosing the cycle empties start and final and leaves no routed line.
    host.PickItem(lists[4], "Hamiltonian Cycle");
    EXPECT_EQ(lists[0]->GetValue(), "");
    EXPECT_EQ(lists[1]->GetValue(), "");
    EXPECT_EQ(Routed(), 0);
    // Picking a start again clears the topology choice.
    host.PickItem(lists[0], "(1.1)");
    EXPECT_EQ(lists[4]->GetValue(), "");
}

} // namespace
