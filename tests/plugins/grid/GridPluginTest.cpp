// The Torus and Mesh plug-in libraries driven through their real controls in a stand-in host.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "FakeHost.h"

namespace
{

using testsupport::FakeHost;

using testsupport::kAnimated;
using testsupport::kStructural;

// Copies a combo box's entries in list order, so a test can compare the whole list with one
// EXPECT_EQ.
std::vector<wxString> Items(wxComboBox* list)
{
    std::vector<wxString> items;
    for (unsigned n = 0; n < list->GetCount(); ++n)
        items.push_back(list->GetString(n));
    return items;
}

// Reads the captions of every static text in the frame in creation order, which is also the order
// the plug-in lays them out in the strip.
std::vector<wxString> Labels(const FakeHost& host)
{
    std::vector<wxString> labels;
    for (wxStaticText* text : host.Texts())
        labels.push_back(text->GetLabel());
    return labels;
}

// Counts the host's points whose state equals the given value; each comparison adds 0 or 1. The
// tests expect 1 on chosen route ends, 2 on the two ends of a picked Hamiltonian Path, and 3 on
// every node of a drawn cycle.
int CountPoints(const FakeHost& host, int state)
{
    int count = 0;
    for (auto it = host.points.GetFirst(); it; it = it->GetNext())
        count += it->GetData()->state == state;
    return count;
}

// Counts lines in the given state. The tests expect 1 on route lines and 2 on lines drawn for a
// picked topology.
int CountLines(const FakeHost& host, int state)
{
    int count = 0;
    for (auto it = host.lines.GetFirst(); it; it = it->GetNext())
        count += it->GetData()->state == state;
    return count;
}

// The controls of one activation, by their place in the strip.
struct Controls
{
    // Texts come in caption and value pairs, so the odd slots hold values: with the start labels 0
    // "Dimension: ", 1 "2", 2 "Length: ", 3 the length, 4 "Width: ", 5 "3", 6 "High: ", 7 "1",
    // then four list captions. If the counts are wrong it returns early with every pointer left
    // null, and SetUp's ASSERT_NE on dimension then stops the test.
    explicit Controls(const FakeHost& host)
    {
        const auto sliders = host.Sliders();
        const auto lists = host.Lists();
        const auto texts = host.Texts();
        EXPECT_EQ(sliders.size(), 4u);
        EXPECT_EQ(lists.size(), 4u);
        EXPECT_EQ(texts.size(), 12u);
        if (sliders.size() != 4 || lists.size() != 4 || texts.size() != 12)
            return;
        dimension = sliders[0];
        length = sliders[1];
        width = sliders[2];
        high = sliders[3];
        start = lists[0];
        final = lists[1];
        traffic = lists[2];
        topology = lists[3];
        dimensionValue = texts[1];
        lengthValue = texts[3];
        widthLabel = texts[4];
        widthValue = texts[5];
        highLabel = texts[6];
        highValue = texts[7];
    }

    // Shown and Hidden are separate checks because each needs all three controls to agree. A row
    // that is only half shown fails both.
    bool WidthRowShown() const { return widthLabel->IsShown() && width->IsShown() && widthValue->IsShown(); }
    bool WidthRowHidden() const { return !widthLabel->IsShown() && !width->IsShown() && !widthValue->IsShown(); }
    bool HighRowShown() const { return highLabel->IsShown() && high->IsShown() && highValue->IsShown(); }
    bool HighRowHidden() const { return !highLabel->IsShown() && !high->IsShown() && !highValue->IsShown(); }

    wxSlider* dimension = nullptr;
    wxSlider* length = nullptr;
    wxSlider* width = nullptr;
    wxSlider* high = nullptr;
    wxComboBox* start = nullptr;
    wxComboBox* final = nullptr;
    wxComboBox* traffic = nullptr;
    wxComboBox* topology = nullptr;
    wxStaticText* dimensionValue = nullptr;
    wxStaticText* lengthValue = nullptr;
    wxStaticText* widthLabel = nullptr;
    wxStaticText* widthValue = nullptr;
    wxStaticText* highLabel = nullptr;
    wxStaticText* highValue = nullptr;
};

// One plug-in library and the state it should show after the first activation: the node texts, the
// offered topologies and the line count. The node count is length times the start width of 3, so 3
// × 3 = 9 for Torus and 4 × 3 = 12 for Mesh.
struct Flavour
{
    const char* file;
    const char* name;
    int length;
    std::vector<wxString> points;
    std::vector<wxString> topologies;
    size_t lines;
};

const Flavour kTorus = {"weave_beta.so", "Torus", 3,
                        {"{0,0}", "{0,1}", "{0,2}", "{1,0}", "{1,1}", "{1,2}", "{2,0}", "{2,1}", "{2,2}"},
                        {"Hamiltonian Cycle", "Hamiltonian Path", "Mesh"}, 12 + 36};
const Flavour kMesh = {"weave_gamma.so", "Mesh", 4,
                       {"{0,0}", "{0,1}", "{0,2}", "{1,0}", "{1,1}", "{1,2}",
                        "{2,0}", "{2,1}", "{2,2}", "{3,0}", "{3,1}", "{3,2}"},
                       {"Hamiltonian Cycle", "Hamiltonian Path"}, 17};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Flavour& flavour, std::ostream* os) { *os << flavour.name; }

class GridPluginTest : public testing::TestWithParam<Flavour>
{
protected:
    // The plug-in is loaded and chosen before the controls are looked up, because Activate is what
    // creates them. Clearing the call log last means each test sees only the calls its own actions
    // cause.
    void SetUp() override
    {
        plugin = host.Load(GetParam().file);
        ASSERT_NE(plugin, nullptr);
        host.Choose();
        controls = std::make_unique<Controls>(host);
        ASSERT_NE(controls->dimension, nullptr);
        host.calls.clear();
    }

    FakeHost host;
    IPlugin* plugin = nullptr;
    std::unique_ptr<Controls> controls;
};

TEST_P(GridPluginTest, StartState)
{
    const Flavour& flavour = GetParam();
    EXPECT_EQ(plugin->GetName(), flavour.name);
    double polar = 0, azimuth = 0;
    int distance = 0;
    plugin->GetCameraDefaults(&polar, &azimuth, &distance);
    EXPECT_DOUBLE_EQ(polar, 0.785);
    EXPECT_DOUBLE_EQ(azimuth, -1.57);
    EXPECT_EQ(distance, 400);

    // The length caption value follows the flavour, so it is "3" for Torus and "4" for Mesh.
    // Everything else in the strip is the same for both.
    const wxString length = wxString::Format("%d", flavour.length);
    EXPECT_EQ(Labels(host), (std::vector<wxString>{"Dimension: ", "2", "Length: ", length, "Width: ", "3", "High: ", "1",
                                                   "Start point: ", "Final point: ", "Traffic: ", "Topology: "}));
    struct Range { wxSlider* slider; int value, min, max; };
    const Range ranges[] = {{controls->dimension, 2, 1, 3}, {controls->length, flavour.length, 1, 32},
                            {controls->width, 3, 1, 32}, {controls->high, 1, 1, 32}};
    for (const Range& r : ranges)
    {
        EXPECT_EQ(r.slider->GetValue(), r.value);
        EXPECT_EQ(r.slider->GetMin(), r.min);
        EXPECT_EQ(r.slider->GetMax(), r.max);
    }
    EXPECT_TRUE(controls->WidthRowShown());
    EXPECT_TRUE(controls->HighRowHidden());

    EXPECT_EQ(Items(controls->start), flavour.points);
    EXPECT_EQ(Items(controls->final), flavour.points);
    EXPECT_EQ(Items(controls->topology), flavour.topologies);
    EXPECT_EQ(controls->start->GetValue(), "");
    EXPECT_EQ(controls->topology->GetValue(), "");
    EXPECT_GE(controls->start->GetMinSize().x, 80);
    EXPECT_GE(controls->final->GetMinSize().x, 80);
    EXPECT_GE(controls->topology->GetMinSize().x, 120);

    EXPECT_EQ(host.points.GetCount(), flavour.points.size());
    EXPECT_EQ(host.lines.GetCount(), flavour.lines);
    // Right after activation nothing is routed or nested, so every node is still in state 0.
    EXPECT_EQ(CountPoints(host, 0), static_cast<int>(flavour.points.size()));
}

TEST_P(GridPluginTest, DimensionOneTwoThreeTwo)
{
    // At dimension 1 the width is forced to 1 and nodes are labelled "{i}", so the lists hold
    // length entries.
    const bool torus = GetParam().name == wxString("Torus");
    const int length = GetParam().length;

    host.MoveSlider(controls->dimension, 1);
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_EQ(controls->dimensionValue->GetLabel(), "1");
    EXPECT_TRUE(controls->WidthRowHidden());
    EXPECT_TRUE(controls->HighRowHidden());
    EXPECT_EQ(controls->width->GetValue(), 1);
    EXPECT_EQ(controls->widthValue->GetLabel(), "1");
    std::vector<wxString> line;
    for (int i = 0; i < length; ++i)
        line.push_back(wxString::Format("{%d}", i));
    EXPECT_EQ(Items(controls->start), line);
    EXPECT_EQ(Items(controls->final), line);
    EXPECT_EQ(host.points.GetCount(), static_cast<size_t>(length));
    EXPECT_EQ(host.points.GetFirst()->GetData()->label, "0");

    host.calls.clear();
    host.MoveSlider(controls->dimension, 2);
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_EQ(controls->dimensionValue->GetLabel(), "2");
    EXPECT_TRUE(controls->WidthRowShown());
    EXPECT_TRUE(controls->HighRowHidden());
    // Every state change below reports kStructural, so a dimension or size move always triggers a
    // full reset and rebuild.
    EXPECT_EQ(controls->width->GetValue(), 1);   // width keeps the 1 that dimension 1 gave it
    std::vector<wxString> column;
    for (int i = 0; i < length; ++i)
        column.push_back(wxString::Format("{%d,0}", i));
    EXPECT_EQ(Items(controls->start), column);

    host.calls.clear();
    host.MoveSlider(controls->width, 2);
    EXPECT_EQ(host.calls, kStructural);
    // After a slider move the value label carries a trailing space, "2 ", unlike the "1" a reset
    // writes.
    EXPECT_EQ(controls->widthValue->GetLabel(), "2 ");

    host.calls.clear();
    host.MoveSlider(controls->dimension, 3);
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_EQ(controls->dimensionValue->GetLabel(), "3");
    EXPECT_TRUE(controls->WidthRowShown());
    EXPECT_TRUE(controls->HighRowShown());
    EXPECT_EQ(controls->width->GetValue(), 2);
    EXPECT_EQ(Items(controls->start).front(), "{0,0,0}");
    // At dimension 3 with width 2 and high 1 there are length × 2 nodes, for example 6 for Torus.
    EXPECT_EQ(Items(controls->start).size(), static_cast<size_t>(length * 2));

    host.calls.clear();
    host.MoveSlider(controls->high, 2);
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_EQ(controls->highValue->GetLabel(), "2 ");
    const std::vector<wxString> layered = Items(controls->start);
    ASSERT_GE(layered.size(), 4u);
    // The last coordinate varies fastest, so with high 2 the second entry is "{0,0,1}", not
    // "{0,1,0}".
    EXPECT_EQ(std::vector<wxString>(layered.begin(), layered.begin() + 4), (std::vector<wxString>{"{0,0,0}", "{0,0,1}", "{0,1,0}", "{0,1,1}"}));
    EXPECT_EQ(host.points.GetCount(), static_cast<size_t>(length * 2 * 2));
    // With more than one layer only Torus still offers "Mesh", and neither flavour offers
    // "Hamiltonian Cycle".
    const std::vector<wxString> layeredTopologies =
        torus ? std::vector<wxString>{"Hamiltonian Path", "Mesh"} : std::vector<wxString>{"Hamiltonian Path"};
    EXPECT_EQ(Items(controls->topology), layeredTopologies);

    host.calls.clear();
    host.MoveSlider(controls->dimension, 2);
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_TRUE(controls->WidthRowShown());
    EXPECT_TRUE(controls->HighRowHidden());
    // Going back to dimension 2 resets high to 1 but keeps width 2. The last node is then
    // "{length-1,1}", for example "{2,1}" for Torus, and the full topology list returns.
    EXPECT_EQ(controls->high->GetValue(), 1);
    EXPECT_EQ(controls->highValue->GetLabel(), "1");
    EXPECT_EQ(Items(controls->start).size(), static_cast<size_t>(length * 2));
    EXPECT_EQ(Items(controls->start).back(), wxString::Format("{%d,1}", length - 1));
    EXPECT_EQ(Items(controls->topology), GetParam().topologies);
}

// Routing and nesting exclude each other, and any size change forgets the route.
TEST_P(GridPluginTest, RouteAndNestingTakeTurns)
{
    // Picks report kAnimated, not kStructural: only the animation time is reset before the reload.
    host.PickItem(controls->topology, "Hamiltonian Path");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_EQ(CountPoints(host, 2), 2);
    EXPECT_GT(CountLines(host, 2), 0);

    host.calls.clear();
    // Picking a start point empties the topology box and drops its lines. The start node is the
    // first in the list, so it is the one in state 1.
    host.PickItem(controls->start, "{0,0}");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_EQ(controls->topology->GetValue(), "");
    EXPECT_EQ(CountLines(host, 2), 0);
    EXPECT_EQ(CountPoints(host, 1), 1);
    EXPECT_EQ(host.points.GetFirst()->GetData()->state, 1);

    host.calls.clear();
    host.PickItem(controls->final, "{2,2}");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_EQ(CountPoints(host, 1), 2);
    const bool torus = GetParam().name == wxString("Torus");
    EXPECT_EQ(CountLines(host, 1), torus ? 12 : 4);   // two arcs round, or four straight hops

    host.calls.clear();
    host.PickItem(controls->topology, "Hamiltonian Cycle");
    EXPECT_EQ(host.calls, kAnimated);
    EXPECT_EQ(controls->start->GetValue(), "");
    EXPECT_EQ(controls->final->GetValue(), "");
    EXPECT_EQ(CountLines(host, 1), 0);
    EXPECT_EQ(CountPoints(host, 1), 0);
    // A cycle marks every node with state 3, so the count equals the point total.
    EXPECT_EQ(CountPoints(host, 3), static_cast<int>(host.points.GetCount()));

    host.PickItem(controls->start, "{1,1}");
    host.PickItem(controls->final, "{0,0}");
    EXPECT_GT(CountLines(host, 1), 0);
    host.calls.clear();
    // Any size change drops both route ends. 15 is the new length 5 times the width 3.
    host.MoveSlider(controls->length, 5);
    EXPECT_EQ(host.calls, kStructural);
    EXPECT_EQ(controls->lengthValue->GetLabel(), "5 ");
    EXPECT_EQ(controls->start->GetValue(), "");
    EXPECT_EQ(controls->final->GetValue(), "");
    EXPECT_EQ(CountLines(host, 1), 0);
    EXPECT_EQ(CountPoints(host, 1), 0);
    EXPECT_EQ(host.points.GetCount(), 15u);
}

TEST_P(GridPluginTest, TypedPointTextsChooseNodesAtTheNextBuild)
{
    // TypeText sets the text without emitting an event, so no plug-in handler runs and the call
    // log stays empty. The texts only take effect when Reload asks the plug-in for its network
    // again.
    FakeHost::TypeText(controls->start, "{1,1}");
    FakeHost::TypeText(controls->final, "{1,2}");
    EXPECT_TRUE(host.calls.empty());
    host.Reload();
    EXPECT_EQ(CountPoints(host, 1), 2);
    // "{1,1}" and "{1,2}" are neighbours, so the route is a single line.
    EXPECT_EQ(CountLines(host, 1), 1);

    // The text must match a node label exactly. Here a space inside the braces is enough to miss.
    FakeHost::TypeText(controls->final, "{1,2 }");
    host.Reload();
    // No node has that text, so the final end stays where the last build left it.
    EXPECT_EQ(CountPoints(host, 1), 1);
    EXPECT_EQ(CountLines(host, 1), 1);
}

// The box is editable: a guest typed in where the list does not offer it draws nothing.
TEST_P(GridPluginTest, TypedTopologyThatIsNotOffered)
{
    const bool torus = GetParam().name == wxString("Torus");
    if (torus)
    {
        // Dimension 3 with high 2 stops offering "Hamiltonian Cycle". The typed text is still
        // read, but nothing is nested and every node stays in state 0.
        host.MoveSlider(controls->dimension, 3);
        host.MoveSlider(controls->high, 2);
        FakeHost::TypeText(controls->topology, "Hamiltonian Cycle");
        host.Reload();
        EXPECT_EQ(CountLines(host, 2), 0);
        EXPECT_EQ(CountPoints(host, 0), static_cast<int>(host.points.GetCount()));

        // Back to one layer the cycle is offered again and the kept text draws it.
        host.MoveSlider(controls->dimension, 2);
        EXPECT_EQ(controls->topology->GetValue(), "Hamiltonian Cycle");
        // 9 is 3 × 3: length 3 and width 3 are kept, and high goes back to 1.
        EXPECT_EQ(CountPoints(host, 3), 9);
    }
    else
    {
        // Mesh never offers "Mesh", so the typed name nests nothing and all 12 nodes stay in state
        // 0.
        FakeHost::TypeText(controls->topology, "Mesh");
        host.Reload();
        EXPECT_EQ(CountLines(host, 2), 0);
        EXPECT_EQ(CountPoints(host, 0), 12);

        // A size change puts any text but an unoffered cycle back; it still draws nothing.
        host.MoveSlider(controls->length, 3);
        EXPECT_EQ(controls->topology->GetValue(), "Mesh");
        EXPECT_EQ(CountLines(host, 2), 0);

        FakeHost::TypeText(controls->topology, "Hamiltonian Cycle");   // 3 x 3 has no cycle
        host.Reload();
        EXPECT_EQ(CountLines(host, 2), 0);
        EXPECT_EQ(CountPoints(host, 0), 9);
    }
}

TEST_P(GridPluginTest, CycleNoLongerOfferedEmptiesTheBox)
{
    // Here the cycle was picked from the list, not typed. Once the layers stop offering it, the
    // box is emptied rather than keeping the text.
    host.PickItem(controls->topology, "Hamiltonian Cycle");
    host.MoveSlider(controls->dimension, 3);
    host.MoveSlider(controls->high, 2);
    EXPECT_EQ(controls->topology->GetValue(), "");
    EXPECT_EQ(CountLines(host, 2), 0);

    host.PickItem(controls->topology, "Hamiltonian Path");
    // A path is still offered at high 3, so the choice survives the resize and marks its two ends
    // again.
    host.MoveSlider(controls->high, 3);
    EXPECT_EQ(controls->topology->GetValue(), "Hamiltonian Path");
    EXPECT_EQ(CountPoints(host, 2), 2);
}

TEST_P(GridPluginTest, ChoosingAgainRestoresTheStartValues)
{
    // Dimension, length and a route end are all changed so that Choose has something to reset.
    host.MoveSlider(controls->dimension, 3);
    host.MoveSlider(controls->length, 7);
    host.PickItem(controls->start, "{0,0,0}");
    host.Choose();
    // The old controls were deleted by Choose, so a fresh Controls is built from the new children.
    Controls fresh(host);
    ASSERT_NE(fresh.dimension, nullptr);
    EXPECT_EQ(fresh.dimension->GetValue(), 2);
    EXPECT_EQ(fresh.length->GetValue(), GetParam().length);
    EXPECT_TRUE(fresh.HighRowHidden());
    EXPECT_EQ(Items(fresh.start), GetParam().points);
    EXPECT_EQ(fresh.start->GetValue(), "");
    EXPECT_EQ(host.points.GetCount(), GetParam().points.size());
    EXPECT_EQ(CountPoints(host, 1), 0);
}

// Names each instance after its flavour, so results appear as ".../Torus" and ".../Mesh".
INSTANTIATE_TEST_SUITE_P(Grid, GridPluginTest, testing::Values(kTorus, kMesh),
                         [](const testing::TestParamInfo<Flavour>& info) { return std::string(info.param.name); });

// Each library keeps its own state: the two plug-ins do not share sizes.
TEST(GridPlugins, BothLibrariesKeepTheirOwnState)
{
    // Each host loads its own library, so a change in one must not reach the other's network.
    FakeHost torusHost;
    FakeHost meshHost;
    ASSERT_NE(torusHost.Load("weave_beta.so"), nullptr);
    ASSERT_NE(meshHost.Load("weave_gamma.so"), nullptr);
    torusHost.Choose();
    meshHost.Choose();
    // Sliders()[1] is the length slider. 24 is 8 × the width 3, while the Mesh keeps its 4 × 3 =
    // 12.
    torusHost.MoveSlider(torusHost.Sliders()[1], 8);
    meshHost.Reload();
    EXPECT_EQ(torusHost.points.GetCount(), 24u);
    EXPECT_EQ(meshHost.points.GetCount(), 12u);
    EXPECT_EQ(meshHost.Lists()[0]->GetCount(), 12u);
}

} // namespace
