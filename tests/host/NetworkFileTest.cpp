// The network as GraphML or DOT: every node once with its label, place and role, every link once.
#include <gtest/gtest.h>

#include <string>

#include "NetworkFile.h"

namespace
{

// The search resumes one past the previous match's start, so overlapping occurrences are counted
// too.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Three nodes; a plain link drawn in two pieces, a link routed from step 1, a label to escape.
struct Records
{
    // Judging by the expected output, the fourth to sixth Point arguments are x, y and z: node n1
    // sits at 10,-5,7. The last node is given state 3 at time 1, which shows as "visited" once
    // that step is reached.
    Records()
    {
        const char* labels[] = {"a&b", "say \"hi\"", "c"};
        for (int i = 0; i < 3; ++i)
        {
            Point* p = new Point(i, 0, 0, 10 * i, -5, 7);
            p->label = wxString::FromUTF8(labels[i]);
            points.Append(p);
        }
        points.GetLast()->GetData()->state = 3;
        points.GetLast()->GetData()->time = 1;
        // Both pieces run between ids 0 and 1 through (5,3,0), so the writer must merge them into
        // a single edge.
        lines.Append(new Line(new Point(0, 0, 0, 0, 0, 0), new Point(1, 0, 0, 5, 3, 0)));
        lines.Append(new Line(new Point(0, 0, 0, 5, 3, 0), new Point(1, 0, 0, 10, -5, 7)));
        // This link has state 1 from time 1, so it is written as "routed" at any time after step
        // 1.
        Line* routed = new Line(new Point(1, 0, 0, 0, 0, 0), new Point(2, 0, 0, 0, 0, 0));
        routed->state = 1;
        routed->time = 1;
        lines.Append(routed);
    }
    ~Records()
    {
        ClearOwned(points);
        ClearOwned(lines);
    }
    PointList points;
    LineList lines;
};

TEST(NetworkFile, GraphMLHasEveryNodeAndLinkOnceWithLabelPlaceAndRole)
{
    Records r;
    // At time 2.0 the roles set at step 1 apply. The & in the graph name must be escaped as &amp;.
    const std::string text = NetworkFile::Write(NetworkFile::Format::kGraphML, r.points, r.lines, 2.0f, "Test & net");
    EXPECT_EQ(Count(text, "<node "), 3u);
    EXPECT_EQ(Count(text, "<edge "), 2u) << "a link of two pieces is one edge";
    EXPECT_NE(text.find("<graph id=\"Test &amp; net\" edgedefault=\"undirected\">"), std::string::npos);
    EXPECT_NE(text.find("<node id=\"n0\"><data key=\"label\">a&amp;b</data><data key=\"x\">0</data>"
                        "<data key=\"y\">-5</data><data key=\"z\">7</data><data key=\"role\">normal</data></node>"),
              std::string::npos);
    EXPECT_NE(text.find("say &quot;hi&quot;"), std::string::npos);
    EXPECT_NE(text.find("<data key=\"role\">visited</data>"), std::string::npos);
    EXPECT_NE(text.find("<edge source=\"n1\" target=\"n2\"><data key=\"linkrole\">routed</data></edge>"),
              std::string::npos);
    // Before the route's step the picture shows no roles, and neither does the file.
    const std::string early = NetworkFile::Write(NetworkFile::Format::kGraphML, r.points, r.lines, 0.5f, "net");
    // At 0.5, before step 1, all three nodes and both edges read normal: 3 + 2 = 5.
    EXPECT_EQ(Count(early, ">normal<"), 5u);
}

TEST(NetworkFile, DotQuotesLabelsAndGivesPositionsInThreeDimensions)
{
    Records r;
    const std::string text = NetworkFile::Write(NetworkFile::Format::kDot, r.points, r.lines, 2.0f, "net");
    // rfind at position 0 matches only at the very start, so this checks that the text begins with
    // the header.
    EXPECT_EQ(text.rfind("graph \"net\" {\n", 0), 0u);
    // DOT escapes quotes with a backslash and writes all three coordinates into pos.
    EXPECT_NE(text.find("  n1 [label=\"say \\\"hi\\\"\", pos=\"10,-5,7\", role=normal];\n"), std::string::npos);
    EXPECT_NE(text.find("  n0 -- n1 [role=normal];\n"), std::string::npos);
    EXPECT_NE(text.find("  n1 -- n2 [role=routed];\n"), std::string::npos);
    EXPECT_EQ(Count(text, " -- "), 2u);
}

// A known extension decides the format regardless of filter and of case (.DOT, .gv, .graphml).
// Otherwise filter 1 means DOT and filter 0 means GraphML, as "net.txt" shows.
TEST(NetworkFile, TheNameOrElseTheFilterChoosesTheFormat)
{
    struct Case
    {
        const char* name;
        int filter;
        NetworkFile::Format format;
    } cases[] = {
        {"net.graphml", 1, NetworkFile::Format::kGraphML}, {"net.DOT", 0, NetworkFile::Format::kDot},
        {"net.gv", 0, NetworkFile::Format::kDot},          {"net", 1, NetworkFile::Format::kDot},
        {"net", 0, NetworkFile::Format::kGraphML},         {"net.txt", 0, NetworkFile::Format::kGraphML},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetworkFile::ChooseFormat(c.name, c.filter), c.format) << c.name;
}

} // namespace
