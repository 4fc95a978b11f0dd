// The command line: which network a start shows, and what is said about arguments that name none.
#include <gtest/gtest.h>

#include "StartOptions.h"

TEST(StartOptions, TheNetworkOptionAndWhatIsSaidOfTheRest)
{
    struct Case
    {
        std::vector<wxString> arguments;
        const char* network;
        size_t problems;
    };
    // When --network is given twice, the last one wins. A bare --network with no value leaves the
    // network empty and gives one problem. Two arguments that name no known option give two
    // problems.
    const Case cases[] = {
        {{}, "", 0},
        {{"--network", "Fat Tree"}, "Fat Tree", 0},
        {{"--network=Cube-Connected Cycles"}, "Cube-Connected Cycles", 0},
        {{"--network", "Torus", "--network", "Mesh"}, "Mesh", 0},
        {{"--network"}, "", 1},
        {{"--netwerk", "Torus"}, "", 2},
        {{"-n", "Torus", "--network", "Hypercube"}, "Hypercube", 2},
    };
    for (const Case& c : cases)
    {
        // A case with no arguments is labelled "(none)", so the empty vector is never indexed.
        SCOPED_TRACE(c.arguments.empty() ? wxString("(none)") : c.arguments[0]);
        const StartOptions options = StartOptions::Parse(c.arguments);
        EXPECT_EQ(options.network, c.network);
        EXPECT_EQ(options.problems.size(), c.problems);
        // Every problem message must start with the program's prefix.
        for (const wxString& problem : options.problems)
            EXPECT_TRUE(problem.StartsWith("nodeweave: ")) << problem;
    }
}
