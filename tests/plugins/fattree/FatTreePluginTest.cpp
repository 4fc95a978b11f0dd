// The weave_theta library driven through its real controls, as the host drives it.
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

TEST(FatTreePlugin, ShowsItsSizesAndRoutingsAndRoutesThroughThem)
{
    FakeHost host;
    // The plugin is loaded from its shared library file, as the host would load it.
    ASSERT_NE(host.Load("weave_theta.so"), nullptr);
    host.Choose();
    EXPECT_EQ(host.Plugin()->GetName(), "Fat Tree");
    std::vector<wxString> boxes;
    // Only the frame's direct children are searched, so the two boxes must sit side by side and
    // not one inside the other.
    for (wxWindow* child : host.Frame()->GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child))
            boxes.push_back(box->GetLabel());
    EXPECT_EQ(boxes, (std::vector<wxString>{" Parameters ", " Routing "})) << "no nesting";
    for (const char* caption : {"Arity: ", "Levels: ", "Start point: ", "Final point: ", "Routing: "})
        EXPECT_NE(host.TextShowing(caption), nullptr) << caption;
    ASSERT_EQ(host.Sliders().size(), 2u);
    const std::vector<wxComboBox*> lists = host.Lists();
    ASSERT_EQ(lists.size(), 4u);
    // The default size, 2^3 = 8 nodes and 3 levels of 4 switches, is shown as text.
    EXPECT_NE(host.TextShowing("8 nodes, 12 switches"), nullptr);
    EXPECT_EQ(lists[0]->GetCount(), 8u) << "processing nodes only";
    EXPECT_EQ(lists[2]->GetValue(), "Destination-mod-k");

    host.PickItem(lists[0], "(000)");
    // The calls are cleared after the start is picked, so only the calls made once both ends are
    // set are compared.
    host.calls.clear();
    host.PickItem(lists[1], "(111)");
    EXPECT_EQ(host.calls, kAnimated);
    int routed = 0;
    for (const Line* line : host.lines)
        routed += line->state == 1;
    // 000 and 111 differ in their first digit, so m = 0 and the route climbs to level 0: 2 * 3
    // hops.
    EXPECT_EQ(routed, 6) << "up to the top and down: 2 n hops";

    host.PickItem(lists[2], "All shortest paths");
    routed = 0;
    for (const Line* line : host.lines)
        routed += line->state == 1;
    // Each step up doubles the ways, 1, 2, 4, up to the top; the ways then halve on the way down,
    // which gives 14 routed lines.
    EXPECT_EQ(routed, 1 + 2 + 4 + 4 + 2 + 1) << "two ways up at each level, and down again";

    // Moving the arity slider is expected to end with the same call that ends a structural
    // rebuild.
    host.MoveSlider(host.Sliders()[0], 4);
    EXPECT_EQ(host.calls.back(), kStructural.back());
    host.MoveSlider(host.Sliders()[1], 4);
    // With k = 4 and n = 4 there are 4^4 = 256 processing nodes and 4 levels of 4^3 = 64 switches,
    // also 256.
    EXPECT_NE(host.TextShowing("256 nodes, 256 switches"), nullptr);
    EXPECT_EQ(host.Lists()[0]->GetCount(), 256u);
}

} // namespace
