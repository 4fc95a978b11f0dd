// The plug-in folder both registry tests load: two good libraries among broken ones, junk, a
// hidden library and a library in a subfolder. Needs the FIXTURE_* paths of the test fixtures.
#pragma once

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "TestSupport.h"

inline void LayOutMixedPluginFolder(const wxString& plugins)
{
    // Written out of name order: the registry sorts.
    testsupport::CopyFile(FIXTURE_SECOND, plugins + "/b_second.so");
    testsupport::CopyFile(FIXTURE_FIRST, plugins + "/a_first.so");
    testsupport::CopyFile(FIXTURE_NULL, plugins + "/c_null.so");
    testsupport::CopyFile(FIXTURE_NOSYMBOL, plugins + "/d_nosymbol.so");
    testsupport::WriteFile(plugins + "/e_notes.txt", "not a library\n");
    testsupport::WriteFile(plugins + "/f_empty.so", "");
    testsupport::WriteFile(plugins + "/g_truncated.so", testsupport::FileHead(FIXTURE_FIRST, 1500));
    testsupport::CopyFile(FIXTURE_FIRST, plugins + "/.hidden.so");
    EXPECT_TRUE(wxMkdir(plugins + "/sub"));
    testsupport::CopyFile(FIXTURE_SECOND, plugins + "/sub/deeper.so");
}
