// Where save dialogs open: the folder of the last save, kept between runs; at first the working
// folder where it can be written, else the person's Pictures folder, else home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>


#include <wx/filefn.h>

#include "SaveFolders.h"

namespace
{

// A home, a configuration folder and a working folder of the test's own.
class SaveFoldersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        char base[] = "/tmp/nodeweave-savefolders-XXXXXX";
        ASSERT_NE(mkdtemp(base), nullptr);
        m_base = base;
        for (const char* sub : {"/home", "/config", "/work", "/home/Pictures", "/elsewhere"})
            std::filesystem::create_directories(m_base + sub);
        m_oldHome = getenv("HOME") ? getenv("HOME") : "";
        setenv("HOME", (m_base + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_base + "/config").c_str(), 1);
        unsetenv("XDG_PICTURES_DIR");
        m_oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(m_base + "/work");
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_oldCwd);
        setenv("HOME", m_oldHome.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(m_base);
    }

    std::string m_base, m_oldHome;
    std::filesystem::path m_oldCwd;
};

} // namespace

TEST_F(SaveFoldersTest, TheLastFolderThenTheWorkingFolderThenPicturesThenHome)
{
    // A first save: the working folder, which can be written.
    EXPECT_EQ(SaveFolders::Initial(), m_base + "/work");
    // Saved elsewhere: the next dialog opens there, in this run and the next.
    SaveFolders::Remember(wxString(m_base + "/elsewhere/snap.png"));
    EXPECT_EQ(SaveFolders::Initial(), m_base + "/elsewhere");
    // A remembered folder that is gone is passed over.
    std::filesystem::remove_all(m_base + "/elsewhere");
    EXPECT_EQ(SaveFolders::Initial(), m_base + "/work");
    // A working folder the person may not write (an installed program's): the Pictures folder.
    const wxString work = m_base + "/work";
    EXPECT_EQ(SaveFolders::InitialFor(work, false), m_base + "/home/Pictures");
    // The desktop may call it otherwise.
    std::filesystem::create_directories(m_base + "/home/Bilder");
    std::ofstream(m_base + "/config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(SaveFolders::InitialFor(work, false), m_base + "/home/Bilder");
    // None at all: home.
    std::filesystem::remove_all(m_base + "/home/Bilder");
    std::filesystem::remove_all(m_base + "/home/Pictures");
    EXPECT_EQ(SaveFolders::InitialFor(work, false), m_base + "/home");
    // Once saved somewhere, there again, writable working folder or not.
    SaveFolders::Remember(wxString(m_base + "/home/shot.png"));
    EXPECT_EQ(SaveFolders::InitialFor(work, true), m_base + "/home");
}

TEST_F(SaveFoldersTest, ThePicturesFolderAsTheDesktopNamesIt)
{
    EXPECT_EQ(SaveFolders::PicturesFolder(), m_base + "/home/Pictures");
    std::filesystem::create_directories(m_base + "/home/Bilder");
    std::ofstream(m_base + "/config/user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(SaveFolders::PicturesFolder(), m_base + "/home/Bilder");
    setenv("XDG_PICTURES_DIR", (m_base + "/home/Pictures").c_str(), 1);
    EXPECT_EQ(SaveFolders::PicturesFolder(), m_base + "/home/Pictures") << "the environment first";
    unsetenv("XDG_PICTURES_DIR");
    std::filesystem::remove_all(m_base + "/home/Bilder");
    EXPECT_EQ(SaveFolders::PicturesFolder(), "") << "a named folder that does not exist is none";
}
