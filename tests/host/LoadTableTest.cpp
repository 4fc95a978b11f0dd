// The link loads as CSV: the table a spreadsheet or a notebook reads back to the same numbers.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/init.h>

#include "LoadTable.h"
#include "TextFile.h"
#include "TestSupport.h"

namespace
{

// A comma-separated row split as RFC 4180 reads it: quotes around a field, doubled inside.
std::vector<std::string> SplitRow(const std::string& row)
{
    // The list starts with one empty field, so an empty row still yields one field and each
    // unquoted comma opens the next.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < row.size(); ++i)
    {
        const char c = row[i];
        // Inside quotes a doubled quote stands for one quote character, and the index skips the
        // second one. For example "say ""hi""" reads back as say "hi".
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"')
            fields.back() += row[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Four points whose labels each stress the CSV quoting: an embedded comma, embedded quotes and a
// non-ASCII UTF-8 letter. The destructor frees them through ClearOwned.
struct Records
{
    Records()
    {
        const char* labels[] = {"0,0", "plain", "say \"hi\"", "n\xC3\xA4he"};
        for (int i = 0; i < 4; ++i)
        {
            Point* p = new Point(i, 0, 0, 0, 0, 0);
            p->label = wxString::FromUTF8(labels[i]);
            points.Append(p);
        }
    }
    ~Records() { ClearOwned(points); }
    PointList points;
};

TEST(LoadTable, OneRowPerChannelLabelsAsDrawnNumbersRoundTrip)
{
    Records records;
    LinkLoads loads;
    // The values need full precision (a third, 12345.678901234) or span extreme magnitudes
    // (2.5e-7, 1e-300). Zero is included because a zero load must still get its row.
    const double values[] = {1.0 / 3.0, 0.0, 12345.678901234, 2.5e-7, 2.0, 1e-300};
    loads.Add({0, 0, 0, 1, 0, 0, values[0]});
    loads.Add({1, 0, 0, 0, 0, 0, values[1]});
    loads.Add({2, 0, 0, 3, 0, 0, values[2]});
    loads.Add({3, 0, 0, 2, 0, 0, values[3]});
    loads.Add({1, 0, 0, 2, 0, 0, values[4]});
    loads.Add({2, 0, 0, 1, 0, 0, values[5]});
    // Rows come back in the order the channels were added, which is why row i is compared with
    // values[i-1]. Row 3 is therefore channel 2→3, labelled say "hi" and the UTF-8 label.
    std::istringstream text(LoadTable::Csv(loads, records.points));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(text, line);)
    {
        // getline strips only the LF, so a CRLF table leaves a trailing CR on every line. That CR
        // is checked and then removed.
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r') << "CRLF line ends";
        line.pop_back();
        rows.push_back(SplitRow(line));
    }
    ASSERT_EQ(rows.size(), 7u) << "the header and one row per channel, zero loads too";
    EXPECT_EQ(rows[0], (std::vector<std::string>{"from", "to", "load"}));
    EXPECT_EQ(rows[1][0], "0,0") << "a label with a comma is quoted and read back whole";
    EXPECT_EQ(rows[1][1], "plain");
    EXPECT_EQ(rows[3][0], "say \"hi\"");
    EXPECT_EQ(rows[3][1], "n\xC3\xA4he") << "UTF-8";
    for (size_t i = 1; i < rows.size(); ++i)
    {
        ASSERT_EQ(rows[i].size(), 3u);
        const double read = std::strtod(rows[i][2].c_str(), nullptr);
        // The tolerance is relative, 1e-9 of the value. For the zero load it is exactly 0, so zero
        // must be written as a number that reads back as exactly zero.
        EXPECT_NEAR(read, values[i - 1], std::abs(values[i - 1]) * 1e-9) << rows[i][2];
    }
}

// The previous numeric locale is saved and restored, so the test does not leave a decimal-comma
// locale behind for later tests. If neither German locale is installed, only the C locale is
// checked.
TEST(LoadTable, DecimalPointWhateverTheLocale)
{
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    // Where the machine has a locale with a decimal comma, the table must still use points.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE"))
        EXPECT_EQ(LoadTable::Number(0.5), "0.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(LoadTable::Number(0.5), "0.5");
    // A field with a leading space is quoted so that a reader does not trim the space away.
    EXPECT_EQ(LoadTable::Field(" padded"), "\" padded\"");
}

// A path inside a missing folder and a path under /proc, where files cannot be created, must both
// report failure. A successful write must leave the exact text and no ".partial" file.
TEST(TextFile, AnUnwritablePathIsToldAndLeavesNothing)
{
    wxInitializer toolkit;
    testsupport::TempDir dir;
    EXPECT_FALSE(WriteTextFile(dir.Path() + "/no/such/folder/loads.csv", "from,to,load\r\n"));
    EXPECT_FALSE(WriteTextFile("/proc/loads.csv", "from,to,load\r\n"));
    const wxString path = dir.Path() + "/loads.csv";
    ASSERT_TRUE(WriteTextFile(path, "from,to,load\r\n"));
    EXPECT_EQ(testsupport::ReadFile(path), "from,to,load\r\n");
    EXPECT_FALSE(wxFileExists(path + ".partial"));
}

} // namespace
