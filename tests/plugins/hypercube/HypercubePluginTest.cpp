// The weave_alpha library driven through its real controls, as the host drives it.
#include <gtest/gtest.h>

#include <vector>

#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "FakeHost.h"
#include "TestSupport.h"
#include "weavekit/NodeText.h"

namespace
{

using testsupport::FakeHost;

using testsupport::kAnimated;
using testsupport::kStructural;

class HypercubePlugin : public testing::Test
{
protected:
    // Find is called here and again after a later Choose, because choosing deletes and recreates
    // the controls.
    void SetUp() override
    {
        ASSERT_NE(host.Load("weave_alpha.so"), nullptr);
        host.Choose();
        Find();
    }

    // The ASSERTs return only from Find. When it fails inside SetUp, gtest skips the test body
    // because a fatal failure was recorded. Texts hold captions and values: slot 1 is the cube's
    // name, 6 the "High:" caption and 7 the height value.
    void Find()
    {
        const std::vector<wxSlider*> sliders = host.Sliders();
        const std::vector<wxComboBox*> lists = host.Lists();
        ASSERT_EQ(sliders.size(), 2u);
        ASSERT_EQ(lists.size(), 4u);
        dimensionSlider = sliders[0];
        heightSlider = sliders[1];
        startList = lists[0];
        finalList = lists[1];
        trafficList = lists[2];
        topologyList = lists[3];
        const std::vector<wxStaticText*> texts = host.Texts();
        ASSERT_EQ(texts.size(), 8u);
        dimensionName = texts[1];
        highCaption = texts[6];
        heightText = texts[7];
    }

    // Nodes come back in the host's list order, which the tests use as the node index. For
    // example, index 7 is "(0111)" in a tesseract.
    std::vector<Point*> Nodes() const
    {
        std::vector<Point*> all;
        for (auto it = host.points.GetFirst(); it; it = it->GetNext())
            all.push_back(it->GetData());
        return all;
    }

    int CountNodes(int state) const
    {
        int count = 0;
        for (const Point* node : Nodes())
            count += node->state == state;
        return count;
    }

    int CountLines(int state) const
    {
        int count = 0;
        for (auto it = host.lines.GetFirst(); it; it = it->GetNext())
            count += it->GetData()->state == state;
        return count;
    }

    void ExpectHeightRow(bool shown)
    {
        EXPECT_EQ(highCaption->IsShown(), shown);
        EXPECT_EQ(heightText->IsShown(), shown);
        EXPECT_EQ(heightSlider->IsShown(), shown);
    }

    // Clears the log first, so host.calls afterwards holds only what this pick caused.
    void Pick(wxComboBox* list, const wxString& item)
    {
        host.calls.clear();
        host.PickItem(list, item);
    }

    void Move(wxSlider* slider, int value)
    {
        host.calls.clear();
        host.MoveSlider(slider, value);
    }

    FakeHost host;
    wxSlider* dimensionSlider = nullptr;
    wxSlider* heightSlider = nullptr;
    wxComboBox* startList = nullptr;
    wxComboBox* finalList = nullptr;
    wxComboBox* trafficList = nullptr;
    wxComboBox* topologyList = nullptr;
    wxStaticText* dimensionName = nullptr;
    wxStaticText* highCaption = nullptr;
    wxStaticText* heightText = nullptr;
};

TEST_F(HypercubePlugin, ActivateBuildsTheThreeGroups)
{
    EXPECT_EQ(host.Plugin()->GetName(), "Hypercube");
    double polar = 0, azimuth = 0;
    int distance = 0;
    host.Plugin()->GetCameraDefaults(&polar, &azimuth, &distance);
    EXPECT_DOUBLE_EQ(polar, 0.985);
    EXPECT_DOUBLE_EQ(azimuth, -1.57);
    EXPECT_EQ(distance, 340);

    std::vector<wxString> boxes;
    for (wxWindow* child : host.Frame()->GetChildren())
        if (wxStaticBox* box = dynamic_cast<wxStaticBox*>(child))
            boxes.push_back(box->GetLabel());
    // The three group boxes are direct children of the frame, in creation order.
    EXPECT_EQ(boxes, (std::vector<wxString>{" Parameters ", " Routing ", " Nesting "}));

    const std::vector<wxString> labels = {"Dimensions: ", "Tesseract", "Start point: ", "Final point: ", "Traffic: ",
                                          "Topology: ", "High:", "3"};
    const std::vector<wxStaticText*> texts = host.Texts();
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i]->GetLabel(), labels[i]);
        // Every caption and value must be white; the streamed label names the failing one.
        EXPECT_EQ(texts[i]->GetForegroundColour(), wxColour(255, 255, 255, 255)) << labels[i];
    }

    EXPECT_EQ(dimensionSlider->GetValue(), 4);
    EXPECT_EQ(dimensionSlider->GetMin(), 2);
    EXPECT_EQ(dimensionSlider->GetMax(), 12);
    EXPECT_EQ(heightSlider->GetValue(), 3);
    EXPECT_EQ(heightSlider->GetMin(), 1);
    EXPECT_EQ(heightSlider->GetMax(), 8);
    // The height row starts hidden and only appears for the coin-flipping tree.
    ExpectHeightRow(false);

    for (wxComboBox* list : {startList, finalList})
    {
        // A dimension of 4 gives 2^4 = 16 nodes, written as four binary digits in brackets.
        ASSERT_EQ(list->GetCount(), 16u);
        EXPECT_EQ(list->GetString(0), "(0000)");
        EXPECT_EQ(list->GetString(15), "(1111)");
        EXPECT_TRUE(list->GetValue().empty());
        EXPECT_GE(list->GetMinSize().GetWidth(), 80);
        // Wide enough to read a six-digit node, not just the 80-pixel floor.
        EXPECT_GT(list->GetSize().GetWidth(), list->GetTextExtent("(000000)").GetWidth() + 20);
    }
    // The topology list is wider than the node lists, at least 160 pixels against 80.
    EXPECT_GE(topologyList->GetMinSize().GetWidth(), 160);
    // Sorted, so the user sees them alphabetically.
    const std::vector<wxString> topologies = {"Binary Tree", "Binary Tree (Flipping-a-coin)", "Hamiltonian Cycle",
                                              "Hamiltonian Path", "Mesh (1,2,*)"};
    ASSERT_EQ(topologyList->GetCount(), topologies.size());
    for (unsigned i = 0; i < topologies.size(); ++i)
        EXPECT_EQ(topologyList->GetString(i), topologies[i]);

    EXPECT_EQ(host.points.GetCount(), 16u);
    EXPECT_EQ(host.lines.GetCount(), 88u);
    EXPECT_EQ(CountNodes(0), 16);
}

// Past the named cubes (the enneract, n = 9) the size is told by its dimension, up to the
// largest, whose lists hold the first of its 4,096 nodes and take the others typed.
TEST_F(HypercubePlugin, LargeCubesAreNamedByTheirDimension)
{
    // Dimension 9 still has a name, while 10 and 12 are written as "10-cube" and "12-cube".
    for (int n : {9, 10, 12})
    {
        Move(dimensionSlider, n);
        EXPECT_EQ(dimensionName->GetLabel(), n == 9 ? wxString("Enneract") : wxString::Format("%d-cube", n));
    }
    // Even at 4,096 nodes the list holds only kListedNodes entries.
    EXPECT_EQ(startList->GetCount(), static_cast<unsigned>(weave::kListedNodes));
}

TEST_F(HypercubePlugin, DimensionSliderRebuildsTheCubeAndForgetsTheRoute)
{
    // Route ends are set first so the test can check that a dimension change clears them.
    Pick(startList, "(0001)");
    Pick(finalList, "(0010)");
    ASSERT_EQ(CountNodes(1), 2);

    Move(dimensionSlider, 6);
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_EQ(dimensionName->GetLabel(), "Hexeract");
    for (wxComboBox* list : {startList, finalList})
    {
        ASSERT_EQ(list->GetCount(), 64u);
        for (unsigned i = 0; i < list->GetCount(); ++i)
        {
            const wxString text = list->GetString(i);
            // Each entry is 8 characters: six digits plus the two brackets.
            EXPECT_EQ(text.length(), 8u);
            EXPECT_TRUE(text.StartsWith("(") && text.EndsWith(")")) << text.utf8_str().data();
        }
        EXPECT_EQ(list->GetString(0), "(000000)");
        EXPECT_EQ(list->GetString(63), "(111111)");
        EXPECT_TRUE(list->GetValue().empty());
    }
    EXPECT_EQ(host.points.GetCount(), 64u);
    EXPECT_EQ(host.lines.GetCount(), 864u);
    EXPECT_EQ(CountNodes(1), 0);
    EXPECT_EQ(CountLines(1), 0);

    const char* names[] = {"Square", "Cube", "Tesseract", "Penteract"};
    for (int n = 2; n <= 5; ++n)
    {
        Move(dimensionSlider, n);
        EXPECT_EQ(dimensionName->GetLabel(), names[n - 2]);
        // The list and the point count double with each dimension, for example 1 << 5 = 32 at n =
        // 5.
        EXPECT_EQ(startList->GetCount(), 1u << n);
        EXPECT_EQ(host.points.GetCount(), 1u << n);
    }
}

TEST_F(HypercubePlugin, ChosenEndsDrawTheRoute)
{
    // In the 6-cube, index i is node i in binary, so "(000111)" is index 7.
    Move(dimensionSlider, 6);
    Pick(startList, "(000000)");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_EQ(Nodes()[0]->state, 1);
    EXPECT_EQ(CountLines(1), 0);

    Pick(finalList, "(000111)");
    EXPECT_EQ(host.calls, kAnimated);
    const std::vector<Point*> nodes = Nodes();
    EXPECT_EQ(nodes[0]->state, 1);
    EXPECT_EQ(nodes[7]->state, 1);
    // The route 0 → 4 → 6 → 7 flips one bit per hop. Nodes 4 and 6 carry state 3 and times 1 and
    // 2, and the route has three lines.
    EXPECT_EQ(nodes[4]->state, 3);
    EXPECT_EQ(nodes[4]->time, 1);
    EXPECT_EQ(nodes[6]->state, 3);
    EXPECT_EQ(nodes[6]->time, 2);
    EXPECT_EQ(CountLines(1), 3);

    // A text typed into a list that names no node selects nothing new and breaks nothing.
    FakeHost::TypeText(startList, "(nothing)");
    host.Reload();
    EXPECT_EQ(host.points.GetCount(), 64u);
    // The unmatched text clears the start end back to state 0 while the final end stays chosen.
    EXPECT_EQ(Nodes()[0]->state, 0);
    EXPECT_EQ(Nodes()[7]->state, 1);

    // A typed text that equals a node's text selects it at the next reload.
    FakeHost::TypeText(startList, "(100111)");
    host.Reload();
    // "(100111)" is 32 + 7 = 39.
    EXPECT_EQ(Nodes()[39]->state, 1);
    EXPECT_EQ(CountLines(1), 8);   // one arc across bit 5
}

// A node typed into a list takes as a pick would, on Enter or on leaving the field, with or
// without the list's brackets; a text that names no node changes nothing.
TEST_F(HypercubePlugin, TypedNodesTakeOnEnterAndOnLeavingTheField)
{
    // These send the events straight to the combo box, as a keypress or a focus change would,
    // instead of going through FakeHost's pick helper.
    auto enter = [&](wxComboBox* list) {
        host.calls.clear();
        wxCommandEvent event(wxEVT_TEXT_ENTER, list->GetId());
        event.SetEventObject(list);
        list->ProcessWindowEvent(event);
    };
    auto leave = [&](wxComboBox* list) {
        host.calls.clear();
        wxFocusEvent event(wxEVT_KILL_FOCUS, list->GetId());
        event.SetEventObject(list);
        list->ProcessWindowEvent(event);
    };
    struct Case { const char* typed; bool byEnter; bool intoFinal; const char* shown; };
    // Each case covers one accepted spelling: bare digits, the bracketed form, digits with spaces,
    // and other brackets. Each one should be shown back in the list's own "(....)" form.
    const Case cases[] = {
        {"0101", true, false, "(0101)"},
        {"(0110)", false, true, "(0110)"},
        {" 0 0 1 1 ", true, false, "(0011)"},
        {"{1111}", false, true, "(1111)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        wxComboBox* list = c.intoFinal ? finalList : startList;
        FakeHost::TypeText(list, c.typed);
        c.byEnter ? enter(list) : leave(list);
        EXPECT_EQ(list->GetValue(), c.shown);
        EXPECT_EQ(host.calls, kAnimated) << "the plug-in's handler ran once";
    }
    // Start "(0011)" is index 3 and final "(1111)" is index 15.
    EXPECT_EQ(Nodes()[3]->state, 1);
    EXPECT_EQ(Nodes()[15]->state, 1);
    EXPECT_EQ(CountNodes(3), 1) << "the route 0011 -> 1111 passes one node";

    // Leaving the field again, with nothing new typed, runs nothing.
    leave(finalList);
    EXPECT_TRUE(host.calls.empty());
    // Enter on the same node again replays it, as picking it again does.
    enter(finalList);
    EXPECT_EQ(host.calls, kAnimated);
    // A text that names no node changes nothing, on Enter or on leaving.
    for (const char* nothing : {"0201", "(01)", "10101", ""})
    {
        SCOPED_TRACE(nothing);
        FakeHost::TypeText(startList, nothing);
        enter(startList);
        EXPECT_TRUE(host.calls.empty());
        leave(startList);
        EXPECT_TRUE(host.calls.empty());
    }
}

// Nodes are listed in the network's order, never sorted as text.
TEST_F(HypercubePlugin, ListsHoldTheNodesInTheNetworksOrder)
{
    // Four digits per node. Bit 3 of the index is written first, so index 5 is shown as "(0101)".
    Move(dimensionSlider, 4);
    ASSERT_EQ(startList->GetCount(), 16u);
    for (unsigned i = 0; i < 16; ++i)
    {
        wxString digits;
        for (int bit = 3; bit >= 0; --bit)
            digits += (i >> bit) & 1 ? "1" : "0";
        EXPECT_EQ(startList->GetString(i), "(" + digits + ")");
    }
}

TEST_F(HypercubePlugin, RoutingAndNestingExcludeEachOther)
{
    Pick(startList, "(0000)");
    Pick(finalList, "(1111)");
    ASSERT_EQ(CountLines(1), 8 + 3);   // 0-8 is an arc, then three straight hops

    // Picking a topology empties both route lists and removes the route's lines. A cycle then
    // marks all 16 nodes with state 3.
    Pick(topologyList, "Hamiltonian Cycle");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_TRUE(startList->GetValue().empty());
    EXPECT_TRUE(finalList->GetValue().empty());
    EXPECT_EQ(CountNodes(1), 0);
    EXPECT_EQ(CountLines(1), 0);
    EXPECT_EQ(CountNodes(3), 16);
    ExpectHeightRow(false);

    // Picking a route end in turn clears the topology box and its nesting.
    Pick(finalList, "(0101)");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_TRUE(topologyList->GetValue().empty());
    EXPECT_EQ(CountLines(2), 0);
    EXPECT_EQ(CountNodes(3), 0);
    EXPECT_EQ(CountNodes(1), 1);
}

TEST_F(HypercubePlugin, HeightRowBelongsToTheCoinTree)
{
    // The height starts at 3 each time the coin tree is picked, and its row is shown.
    Pick(topologyList, "Binary Tree (Flipping-a-coin)");
    EXPECT_EQ(host.calls, kAnimated);
    ExpectHeightRow(true);
    EXPECT_EQ(heightSlider->GetValue(), 3);
    EXPECT_EQ(heightText->GetLabel(), "3");
    // Height 3 in a tesseract covers four nodes.
    EXPECT_EQ(CountNodes(2), 4);
    // The row is placed inside the " Nesting " group, not left where it was created.
    wxStaticBox* nestingBox = nullptr;
    // The loop keeps the last static box found, which is " Nesting ", the third created.
    for (wxWindow* child : host.Frame()->GetChildren())
        if (wxStaticBox* box = dynamic_cast<wxStaticBox*>(child))
            nestingBox = box;
    ASSERT_NE(nestingBox, nullptr);
    EXPECT_TRUE(nestingBox->GetRect().Contains(highCaption->GetRect().GetTopLeft()))
        << highCaption->GetRect().x << "," << highCaption->GetRect().y;

    Move(heightSlider, 1);
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_EQ(heightText->GetLabel(), "1");
    EXPECT_EQ(CountNodes(2), 1);
    EXPECT_EQ(CountLines(2), 0);

    Move(heightSlider, 8);
    EXPECT_EQ(heightText->GetLabel(), "8");
    // At height 8 the whole tesseract, all 16 nodes, is covered.
    EXPECT_EQ(CountNodes(2), 16);

    // Choosing again starts the height from 3.
    Pick(topologyList, "Binary Tree (Flipping-a-coin)");
    EXPECT_EQ(heightSlider->GetValue(), 3);
    EXPECT_EQ(heightText->GetLabel(), "3");
    EXPECT_EQ(CountNodes(2), 4);

    // "Mesh (1,2,*)" hides the row again and nests all 16 nodes.
    Pick(topologyList, "Mesh (1,2,*)");
    ExpectHeightRow(false);
    EXPECT_EQ(CountNodes(2), 16);

    Pick(topologyList, "Binary Tree (Flipping-a-coin)");
    ExpectHeightRow(true);
    // A route pick empties the topology box and hides the height row with it.
    Pick(startList, "(0011)");
    ExpectHeightRow(false);
    EXPECT_TRUE(topologyList->GetValue().empty());
    EXPECT_EQ(CountNodes(2), 0);
}

TEST_F(HypercubePlugin, TypedTopologiesOutsideTheListNestNothing)
{
    // Each text differs from a listed name only by a prefix, by case or by a trailing space, so
    // only an exact match is honoured.
    for (const wxString& typed : {wxString("Binary"), wxString("mesh (1,2,*)"), wxString("Hamiltonian Path ")})
    {
        FakeHost::TypeText(topologyList, typed);
        host.Reload();
        EXPECT_EQ(CountNodes(0), 16) << typed.utf8_str().data();
        EXPECT_EQ(CountLines(0), 88) << typed.utf8_str().data();
    }
    FakeHost::TypeText(topologyList, "Hamiltonian Path");
    host.Reload();
    EXPECT_EQ(CountNodes(2), 2);
}

TEST_F(HypercubePlugin, ChoosingAgainLeavesOneFreshSetOfControls)
{
    Move(dimensionSlider, 5);
    Pick(topologyList, "Binary Tree (Flipping-a-coin)");
    Move(heightSlider, 6);

    // After a new Choose, Find must run again because the pointers kept before the call refer to
    // deleted controls.
    host.Choose();
    Find();
    EXPECT_EQ(host.Sliders().size(), 2u);
    EXPECT_EQ(host.Lists().size(), 4u);
    EXPECT_EQ(host.Texts().size(), 8u);
    // Exactly three boxes shows that the old strip's groups were removed and not stacked under the
    // new ones.
    int boxes = 0;
    for (wxWindow* child : host.Frame()->GetChildren())
        boxes += dynamic_cast<wxStaticBox*>(child) != nullptr;
    EXPECT_EQ(boxes, 3);

    EXPECT_EQ(dimensionSlider->GetValue(), 4);
    EXPECT_EQ(dimensionName->GetLabel(), "Tesseract");
    EXPECT_EQ(startList->GetCount(), 16u);
    EXPECT_TRUE(topologyList->GetValue().empty());
    ExpectHeightRow(false);
    EXPECT_EQ(host.points.GetCount(), 16u);
    EXPECT_EQ(CountNodes(0), 16);
    EXPECT_EQ(CountLines(0), 88);

    // The new controls work; the old ones are gone without leaving handlers behind.
    Pick(startList, "(0000)");
    Pick(finalList, "(0001)");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_EQ(CountLines(1), 1);
}

} // namespace
