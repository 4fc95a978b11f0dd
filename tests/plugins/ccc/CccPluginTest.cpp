// The weave_zeta library driven through its real controls, as the host drives it.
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

// Fixture that loads the library, chooses it as the host does, and keeps its one slider and four
// lists. The tests rely on the order in which host.Lists() returns the lists: start, final,
// traffic, topology.
class CccPlugin : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs against a library
        // that did not load.
        ASSERT_NE(host.Load("weave_zeta.so"), nullptr);
        host.Choose();
        const std::vector<wxSlider*> sliders = host.Sliders();
        const std::vector<wxComboBox*> lists = host.Lists();
        // These two counts pin the control layout, so the list indexes used below point at the
        // right combo boxes.
        ASSERT_EQ(sliders.size(), 1u);
        ASSERT_EQ(lists.size(), 4u);
        slider = sliders[0];
        startList = lists[0];
        finalList = lists[1];
        trafficList = lists[2];
        topologyList = lists[3];
    }

    // Counts the lines (lines true) or the points (lines false) whose state equals the one given.
    // In these tests, state 1 marks the chosen route ends and the routed lines, and state 2 marks
    // the cycle's links.
    int Count(int state, bool lines) const
    {
        int count = 0;
        if (lines)
            for (const Line* line : host.lines)
                count += line->state == state;
        else
            for (const Point* node : host.points)
                count += node->state == state;
        return count;
    }

    FakeHost host;
    wxSlider* slider = nullptr;
    wxComboBox* startList = nullptr;
    wxComboBox* finalList = nullptr;
    wxComboBox* trafficList = nullptr;
    wxComboBox* topologyList = nullptr;
};

// The hypercube's strip: the same groups, captions and controls, in the same order.
TEST_F(CccPlugin, ShowsTheHypercubesGroupsWithItsOwnSizes)
{
    EXPECT_EQ(host.Plugin()->GetName(), "Cube-Connected Cycles");
    std::vector<wxString> boxes;
    for (wxWindow* child : host.Frame()->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child))
            boxes.push_back(box->GetLabel());
    // The group captions are matched with their surrounding spaces, in window-child order.
    EXPECT_EQ(boxes, (std::vector<wxString>{" Parameters ", " Routing ", " Nesting "}));
    for (const char* caption : {"Dimensions: ", "Start point: ", "Final point: ", "Topology: "})
        EXPECT_NE(host.TextShowing(caption), nullptr) << caption;
    EXPECT_EQ(slider->GetMin(), 3);
    EXPECT_EQ(slider->GetMax(), 10);
    EXPECT_EQ(slider->GetValue(), 3);
    // 24 is n << n for n = 3, that is, 3 · 8 nodes.
    EXPECT_NE(host.TextShowing("CCC(3): 24 nodes"), nullptr);
    EXPECT_EQ(startList->GetCount(), 24u);
    // Entry 23 is the last of the 24. It is the node of word 111 at position 2.
    EXPECT_EQ(finalList->GetString(23), "(111,2)");
    ASSERT_EQ(topologyList->GetCount(), 1u);
    EXPECT_EQ(topologyList->GetString(0), "Hamiltonian Cycle");
    EXPECT_EQ(host.points.GetCount(), 24u);

    double polar = 0, azimuth = 0;
    int distance = 0;
    // All three values are filled in, but only the distance is checked.
    host.Plugin()->GetCameraDefaults(&polar, &azimuth, &distance);
    EXPECT_GT(distance, 0);
}

TEST_F(CccPlugin, TheSliderRebuildsTheNetworkAndItsLists)
{
    // At n = 5 the network has 5 << 5 = 160 nodes, and both route lists are rebuilt to match.
    host.MoveSlider(slider, 5);
    // kStructural is the exact call sequence that a rebuild makes, so any extra or missing call
    // fails the test.
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_NE(host.TextShowing("CCC(5): 160 nodes"), nullptr);
    EXPECT_EQ(startList->GetCount(), 160u);
    EXPECT_EQ(finalList->GetCount(), 160u);
    EXPECT_EQ(host.points.GetCount(), 160u);
}

// A route and the cycle exclude each other, as on the hypercube.
TEST_F(CccPlugin, ARouteAndTheCycleClearEachOther)
{
    host.PickItem(startList, "(000,0)");
    // The calls are cleared so that only the final pick's calls are compared with kAnimated.
    host.calls.clear();
    host.PickItem(finalList, "(111,2)");
    EXPECT_EQ(host.calls, kAnimated);
    // The start and the final node are the only two points in state 1.
    EXPECT_EQ(Count(1, false), 2);
    EXPECT_GT(Count(1, true), 0);

    host.calls.clear();
    host.PickItem(topologyList, "Hamiltonian Cycle");
    EXPECT_EQ(host.calls, kAnimated);
    // Picking the topology empties both route lists and drops their selection.
    EXPECT_EQ(startList->GetValue(), "");
    EXPECT_EQ(finalList->GetValue(), "");
    EXPECT_EQ(Count(1, false), 0);
    // At n = 3 the cycle has 24 nodes and so 24 links.
    EXPECT_EQ(Count(2, true), 24) << "one link per node of the cycle, all straight at n = 3";

    // Picking a route end in turn empties the topology list and clears the cycle. With no final
    // node chosen, only the start is selected.
    host.PickItem(startList, "(010,1)");
    EXPECT_EQ(topologyList->GetValue(), "");
    EXPECT_EQ(Count(2, true), 0);
    EXPECT_EQ(Count(1, false), 1);
}

// The host never runs a plug-in's destructor; a host that does finds every handler gone.
TEST_F(CccPlugin, ItsDestructorLeavesNoHandlerBehind)
{
    // Once the destructor has run, neither moving the slider nor picking a list item may reach the
    // host.
    host.DestroyPluginWithItsDestructor();
    host.calls.clear();
    host.MoveSlider(slider, 4);
    host.PickItem(startList, "(000,0)");
    EXPECT_TRUE(host.calls.empty());
}

} // namespace
