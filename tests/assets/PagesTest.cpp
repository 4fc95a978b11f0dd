// Loads every staged description page into an HTML view, as the description pane does, and
// checks what the pane would show.
#include <gtest/gtest.h>

#include <memory>

#include <wx/arrstr.h>
#include <wx/file.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>

#include "HtmlPages.h"
#include "TestSupport.h"

namespace
{
struct PageCase
{
    const char* name;           // the network's display name, which also names the page
    std::vector<const char*> terms; // words a student looks for on the page
};

const PageCase kPages[] = {
    {"Hypercube", {"Gray code", "Hamiltonian", "binary tree", "dimension", "bisection"}},
    {"Torus", {"wrap-around", "Hamiltonian", "shorter way", "bisection", "diameter"}},
    {"Mesh", {"dimension-ordered", "Hamiltonian", "bisection", "diameter", "even"}},
    {"Wrapped Butterfly", {"level", "row", "wrap-around", "greedy", "diameter"}},
    {"Ordinary Butterfly", {"level", "row", "unique", "bit", "diameter"}},
    {"Cube-Connected Cycles", {"cycle", "cube link", "shortest", "Hamiltonian", "butterfly"}},
    {"Dragonfly", {"group", "global link", "Valiant", "adversarial", "diameter"}},
    {"Fat Tree", {"switch", "Destination-mod-k", "shortest path", "2 (n − m)", "Clos"}},
    {"Network from File", {"GraphML", "DOT", "anynet", "force-directed", "Shortest path"}},
};

class PagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The program's way of reading its pages, whatever MIME type the system gives .htm.
        ReadHtmFilesAsHtml();
        m_frame = new wxFrame(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(400, 600));
        // The description pane's width, so the pages are laid out as a user sees them.
        m_html = new wxHtmlWindow(m_frame, wxID_ANY, wxDefaultPosition, wxSize(300, -1),
                                  wxHW_SCROLLBAR_AUTO);
        m_frame->Show();
        testsupport::Pump();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        testsupport::Pump();
    }

    wxFrame* m_frame = nullptr;
    wxHtmlWindow* m_html = nullptr;
};
}

// The exported animation page carries the description as plain text, converted by the
// toolkit; exponents and indices must survive that, a property a line, and the key to the
// picture near the top.
TEST_F(PagesTest, PagesSurviveTheConversionToPlainText)
{
    const wxString marks = wxString::FromUTF8("\xE2\x81\xB0\xC2\xB9\xC2\xB2\xC2\xB3\xE2\x81\xBF\xE2\x81\xB1"
                                              "\xE2\x81\xBB\xE1\xB5\x83\xE1\xB5\x87\xE2\x82\x81\xE2\x82\x82"
                                              "\xE2\x82\x83\xE1\xB5\xA2");   // ⁰¹²³ⁿⁱ⁻ᵃᵇ₁₂₃ᵢ
    for (const PageCase& page : kPages)
    {
        SCOPED_TRACE(page.name);
        const wxString path = wxString("webs/") + page.name + ".htm";
        wxString source;
        ASSERT_TRUE(wxFile(path).ReadAll(&source, wxConvUTF8));
        EXPECT_EQ(wxNOT_FOUND, source.Find("<sup")) << "exponents as characters, not mark-up";
        EXPECT_EQ(wxNOT_FOUND, source.Find("<sub"));
        ASSERT_TRUE(m_html->LoadPage(path));
        testsupport::Pump();
        const wxString text = m_html->ToText();
        for (wxUniChar mark : marks)
        {
            const int inSource = source.Freq(mark), inText = text.Freq(mark);
            EXPECT_EQ(inSource, inText) << "lost: " << wxString(mark).utf8_str().data();
        }
        // A line per property.
        wxString nodesLine, linksLine;
        for (const wxString& line : wxSplit(text, '\n'))
        {
            if (line.Contains("Nodes:"))
                nodesLine = line;
            if (line.Contains("Links:"))
                linksLine = line;
        }
        EXPECT_FALSE(nodesLine.empty());
        EXPECT_FALSE(linksLine.empty());
        EXPECT_NE(nodesLine, linksLine) << "properties run together";
        // The key to the colours before the long explanations.
        const int key = text.Find("How to read the picture");
        ASSERT_NE(wxNOT_FOUND, key);
        EXPECT_LT(key, int(text.length() / 3));
    }
    ASSERT_TRUE(m_html->LoadPage("webs/Hypercube.htm"));
    testsupport::Pump();
    const wxString hypercube = m_html->ToText();
    EXPECT_NE(wxNOT_FOUND, hypercube.Find(wxString::FromUTF8("2\xE2\x81\xBF nodes")));
    EXPECT_NE(wxNOT_FOUND, hypercube.Find(wxString::FromUTF8("n \xC3\x97 2\xE2\x81\xBF\xE2\x81\xBB\xC2\xB9")));
}

TEST_F(PagesTest, EachNetworkPageLoadsWithItsNameAsTitle)
{
    for (const PageCase& page : kPages)
    {
        SCOPED_TRACE(page.name);
        // The same relative path the program builds from the network's name.
        const wxString path = wxString("webs/") + page.name + ".htm";
        ASSERT_TRUE(m_html->LoadPage(path));
        testsupport::Pump();
        EXPECT_EQ(wxString(page.name), m_html->GetOpenedPageTitle());

        const wxString text = m_html->ToText();
        EXPECT_GT(text.length(), 1200u) << "the page says too little";
        for (const char* term : page.terms)
            EXPECT_NE(wxNOT_FOUND, text.Lower().Find(wxString(term).Lower())) << term;
        // The pages are UTF-8: their multiplication signs arrive as such, not as two
        // stray Latin-1 characters.
        EXPECT_NE(wxNOT_FOUND, text.Find(wxString::FromUTF8("\xC3\x97")));
        EXPECT_EQ(wxNOT_FOUND, text.Find(wxString::FromUTF8("\xC3\x83")));
    }
}
