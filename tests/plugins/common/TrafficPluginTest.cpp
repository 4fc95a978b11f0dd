// The "Traffic:" list of every plug-in library driven through its real controls, as the host
// drives it: loads handed over through the library's GetLinkLoads, in place of the route.
#include <gtest/gtest.h>

#include <wx/combobox.h>

#include "FakeHost.h"
#include "TestSupport.h"

namespace
{

using testsupport::FakeHost;

// The parameter is the library file. PrintTo makes gtest show the file name in failure messages in
// place of raw bytes.
struct Library
{
    const char* file;
};
void PrintTo(const Library& library, std::ostream* os) { *os << library.file; }

class TrafficList : public testing::TestWithParam<Library>
{
protected:
    // Each list is sorted by its contents. A list whose first entry is "None" is taken as traffic,
    // even if it also holds a routing name. A list offering any of the three routing names is
    // taken as routing. Any other list beyond the first two is taken as topology. The first two
    // lists are always taken as start and final.
    void SetUp() override
    {
        ASSERT_NE(host.Load(GetParam().file), nullptr);
        host.Choose();
        for (wxComboBox* list : host.Lists())
        {
            if (list->GetCount() > 0 && list->GetString(0) == "None")
                traffic = list;
            else if (list->FindString("Minimal") != wxNOT_FOUND || list->FindString("Destination-mod-k") != wxNOT_FOUND ||
                     list->FindString("Shortest path") != wxNOT_FOUND)
                routing = list;
            else if (list != host.Lists()[0] && list != host.Lists()[1])
                topology = list;
        }
        // Only the traffic list is required. The routing and topology pointers stay null when no
        // list matches, and the third test checks for that.
        ASSERT_NE(traffic, nullptr);
        start = host.Lists()[0];
        final = host.Lists()[1];
    }

    // Counts the lines in any nonzero state, so route marks and cycle marks both count.
    int Marked() const
    {
        int count = 0;
        for (const Line* line : host.lines)
            count += line->state != 0;
        return count;
    }

    // Picks the first start entry and the last final entry. Both lists must be non-empty.
    void ChooseRoute()
    {
        host.PickItem(start, start->GetString(0));
        host.PickItem(final, final->GetString(final->GetCount() - 1));
    }

    FakeHost host;
    wxComboBox* traffic = nullptr;
    wxComboBox* routing = nullptr;
    wxComboBox* topology = nullptr;
    wxComboBox* start = nullptr;
    wxComboBox* final = nullptr;
};

TEST_P(TrafficList, APatternShowsLoadsInPlaceOfTheRouteAndARouteEndShowsTheRouteAgain)
{
    // At least three entries are needed: "None", then the two patterns every library must offer,
    // in that order.
    ASSERT_GE(traffic->GetCount(), 3u);
    EXPECT_EQ(traffic->GetString(1), "Uniform random");
    EXPECT_EQ(traffic->GetString(2), "Random permutation");
    EXPECT_EQ(traffic->GetValue(), "None");
    EXPECT_TRUE(host.loads.IsEmpty());

    ChooseRoute();
    ASSERT_GT(Marked(), 0);
    // Only the traffic pick's calls are compared, so the route picks' calls are dropped first.
    host.calls.clear();
    host.PickItem(traffic, "Uniform random");
    EXPECT_EQ(host.calls, testsupport::kAnimated);
    EXPECT_EQ(Marked(), 0) << "the loads replace the route";
    ASSERT_FALSE(host.loads.IsEmpty());
    EXPECT_EQ(host.loads.pattern, "Uniform random");
    EXPECT_GT(host.loads.meanHops, 0.0);
    double total = 0.0;
    for (size_t i = 0; i < host.loads.GetCount(); ++i)
        total += host.loads.Get(i).load;
    EXPECT_GT(total, 0.0);
    // An odd count would mean some link was given only one of its two channels.
    EXPECT_EQ(host.loads.GetCount() % 2, 0u) << "every link both ways";

    // Every pattern the list offers gives loads (a pattern no network defines would give none).
    for (unsigned i = 1; i < traffic->GetCount(); ++i)
    {
        const wxString pattern = traffic->GetString(i);
        host.PickItem(traffic, pattern);
        EXPECT_FALSE(host.loads.IsEmpty()) << pattern;
    }

    // Picking a route end sets the traffic list back to "None" and empties the loads, so the
    // route's marks show again.
    host.PickItem(start, start->GetString(0));
    EXPECT_EQ(traffic->GetValue(), "None") << "a route end shows the route again";
    EXPECT_TRUE(host.loads.IsEmpty());
    EXPECT_GT(Marked(), 0);
}

TEST_P(TrafficList, ARandomPermutationIsDrawnAfreshEachTimeItIsPicked)
{
    // The note starts with "seed ", and a second pick must give a different note, so each pick
    // draws a new seed.
    host.PickItem(traffic, "Random permutation");
    const wxString first = host.loads.note;
    EXPECT_TRUE(first.StartsWith("seed ")) << first;
    host.PickItem(traffic, "Random permutation");
    EXPECT_NE(host.loads.note, first);
}

TEST_P(TrafficList, TheRoutingListKeepsThePatternAndATopologyEndsIt)
{
    host.PickItem(traffic, "Uniform random");
    // This runs only where the library has a routing list. Its last entry is picked, the pattern
    // must stay, and the loads must carry the routing's name.
    if (routing)
    {
        const wxString other = routing->GetString(routing->GetCount() - 1);
        host.PickItem(routing, other);
        EXPECT_EQ(traffic->GetValue(), "Uniform random");
        EXPECT_EQ(host.loads.routing, other);
    }
    // Where a topology is offered, picking it ends the pattern just as a route end does.
    if (topology && topology->GetCount() > 0)
    {
        host.PickItem(topology, topology->GetString(0));
        EXPECT_EQ(traffic->GetValue(), "None");
        EXPECT_TRUE(host.loads.IsEmpty());
    }
}

// Each of the nine libraries runs all three TEST_P bodies.
INSTANTIATE_TEST_SUITE_P(AllLibraries, TrafficList,
                         testing::Values(Library{"weave_alpha.so"}, Library{"weave_beta.so"},
                                         Library{"weave_gamma.so"}, Library{"weave_delta.so"},
                                         Library{"weave_epsilon.so"}, Library{"weave_zeta.so"},
                                         Library{"weave_eta.so"}, Library{"weave_theta.so"},
                                         Library{"weave_zoo.so"}));

} // namespace
