// Entry point of the tests that need the real toolkit on a (virtual) display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <gdk/gdk.h>

#include "TestSupport.h"

namespace
{
wxString s_assertions;

void RecordAssertion(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg)
{
    s_assertions += wxString::Format("%s:%d %s: %s %s\n", file, line, func, cond, msg);
}

class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Any toolkit assertion during a test fails that test.
class AssertionListener : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override
    {
        const wxString raised = testsupport::TakeAssertions();
        EXPECT_TRUE(raised.empty()) << "toolkit assertions:\n" << raised.utf8_str().data();
    }
};
}

namespace testsupport
{
wxString TakeAssertions()
{
    wxString raised = s_assertions;
    s_assertions.clear();
    return raised;
}
}

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Whatever the program remembers between runs goes into a folder of this run's own, never
    // into the settings of the person running the tests.
    char config[] = "/tmp/nodeweave-test-config-XXXXXX";
    if (mkdtemp(config))
        setenv("XDG_CONFIG_HOME", config, 1);
    // As the program does: the 3D engine draws only into X windows.
    gdk_set_allowed_backends("x11");
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 1;
    }
    wxSetAssertHandler(RecordAssertion);
    wxInitAllImageHandlers();
    testing::UnitTest::GetInstance()->listeners().Append(new AssertionListener);
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    return result;
}
