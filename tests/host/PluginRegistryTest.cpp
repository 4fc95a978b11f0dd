// The plug-in registry alone, without a window: what it loads from a folder, which plug-in is
// active, and the teardown order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/init.h>

#include "PluginCalls.h"
#include "PluginRegistry.h"
#include "RegistryFolder.h"
#include "TestSupport.h"

namespace
{

// A host that answers nothing: the registry only hands it to the factories.
class SilentHost : public IPluginManager
{
public:
    wxSizer* GetParameterSizer() override { return nullptr; }
    wxWindow* GetMainWindow() override { return nullptr; }
    void RebuildScene() override {}
    void ReloadNetwork() override {}
    void ResetAnimation() override {}
    void ResetAnimationParts(bool, bool) override {}
};

class PluginRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_plugins = m_dir.Path() + "/plugins";
        ASSERT_TRUE(wxMkdir(m_plugins));
    }

    wxInitializer m_toolkit;   // the toolkit's non-GUI part: lists, files, libraries
    testsupport::TempDir m_dir;
    wxString m_plugins;
    SilentHost m_host;
};

// Good libraries become plug-ins in name order; broken ones, junk, hidden files and libraries in
// subfolders are passed over without a word.
TEST_F(PluginRegistryTest, LoadsOnlyGoodLibrariesDirectlyInTheFolderInNameOrder)
{
    LayOutMixedPluginFolder(m_plugins);

    PluginRegistry registry;
    registry.Load(m_plugins, &m_host);
    const wxArrayString names = registry.GetNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "First Test");
    EXPECT_EQ(names[1], "Second Test");
    EXPECT_EQ(registry.GetActive(), nullptr) << "nothing is active until chosen";
    EXPECT_EQ(registry.Get(2), nullptr);
}

TEST_F(PluginRegistryTest, ActivatesOnlyPluginsThatExist)
{
    testsupport::CopyFile(FIXTURE_FIRST, m_plugins + "/a.so");
    testsupport::CopyFile(FIXTURE_SECOND, m_plugins + "/b.so");
    PluginRegistry registry;
    registry.Load(m_plugins, &m_host);
    IPlugin* second = registry.Activate(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetName(), "Second Test");
    EXPECT_EQ(registry.GetActive(), second);
    EXPECT_EQ(registry.Activate(2), nullptr);
    EXPECT_EQ(registry.GetActive(), second) << "a choice out of range changes nothing";
}

TEST_F(PluginRegistryTest, AMissingFolderLoadsNothing)
{
    PluginRegistry registry;
    registry.Load(m_dir.Path() + "/nothing-here", &m_host);
    EXPECT_EQ(registry.GetCount(), 0u);
    EXPECT_TRUE(registry.GetNames().empty());
}

// A file without an extension is loaded as itself, never as the ".so" beside it: the loader
// would add the extension, mapping another file than the one checked (a truncated namesake
// crashed the program) or listing one library twice.
TEST_F(PluginRegistryTest, AFileWithoutAnExtensionIsLoadedAsItself)
{
    testsupport::CopyFile(FIXTURE_FIRST, m_plugins + "/alpha");
    testsupport::WriteFile(m_plugins + "/alpha.so", testsupport::FileHead(FIXTURE_FIRST, 1500));
    testsupport::CopyFile(FIXTURE_SECOND, m_plugins + "/beta");
    testsupport::CopyFile(FIXTURE_FIRST, m_plugins + "/beta.so");
    PluginRegistry registry;
    registry.Load(m_plugins, &m_host);
    // alpha, beta and beta.so, each its own library; the truncated alpha.so is skipped.
    const wxArrayString names = registry.GetNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "First Test");
    EXPECT_EQ(names[1], "Second Test");
    EXPECT_EQ(names[2], "First Test");
}

// A factory that throws is a library that makes no plug-in; a network that throws is half a
// network, and the calls after it still work.
TEST_F(PluginRegistryTest, ThrowingPluginsNeitherStopTheLoadNorEscapeTheHostsCalls)
{
    testsupport::CopyFile(FIXTURE_THROWING_FACTORY, m_plugins + "/a_factory.so");
    testsupport::CopyFile(FIXTURE_THROWING_NETWORK, m_plugins + "/b_network.so");
    testsupport::CopyFile(FIXTURE_FIRST, m_plugins + "/c_first.so");
    PluginRegistry registry;
    registry.Load(m_plugins, &m_host);
    const wxArrayString names = registry.GetNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Throwing Network Test");
    EXPECT_EQ(names[1], "First Test");

    const long pointsBefore = Point::LiveCount();
    const long linesBefore = Line::LiveCount();
    {
        PointList points;
        LineList lines;
        EXPECT_FALSE(plugincalls::GetNetwork(registry.Activate(0), &points, &lines));
        EXPECT_EQ(points.GetCount(), 4u) << "what came before the throw stays";
        EXPECT_EQ(lines.GetCount(), 3u);
        ClearOwned(points);
        ClearOwned(lines);
        EXPECT_TRUE(plugincalls::GetNetwork(registry.Activate(1), &points, &lines));
        EXPECT_EQ(points.GetCount(), 3u);
        ClearOwned(points);
        ClearOwned(lines);
    }
    EXPECT_EQ(Point::LiveCount(), pointsBefore);
    EXPECT_EQ(Line::LiveCount(), linesBefore);
}

// Records a plug-in made are freed between the two teardown steps, while its code is loaded;
// each library reports at unload how many of its records were still alive.
TEST_F(PluginRegistryTest, TeardownReleasesObjectsThenUnloadsLibraries)
{
    testsupport::CopyFile(FIXTURE_FIRST, m_plugins + "/a.so");
    const wxString log = m_dir.Path() + "/unload.log";
    setenv("NODEWEAVE_UNLOAD_LOG", log.utf8_str().data(), 1);
    {
        PluginRegistry registry;
        registry.Load(m_plugins, &m_host);
        PointList points;
        LineList lines;
        registry.Activate(0)->GetNetwork(&points, &lines);
        ASSERT_EQ(points.GetCount(), 3u);
        registry.ReleasePlugins();
        EXPECT_EQ(registry.GetCount(), 0u);
        EXPECT_EQ(registry.GetActive(), nullptr);
        EXPECT_TRUE(testsupport::ReadFile(log).empty()) << "no library unloaded yet";
        ClearOwned(points);
        ClearOwned(lines);
        registry.UnloadLibraries();
        EXPECT_NE(testsupport::ReadFile(log).find("First Test points=0 lines=0"), std::string::npos) << testsupport::ReadFile(log);
    }
    unsetenv("NODEWEAVE_UNLOAD_LOG");
}

} // namespace

namespace
{

// Loads the one library into a fresh folder and activates its plug-in, built.
struct OnePlugin
{
    OnePlugin(const wxString& folder, const char* library, IPluginManager* host)
    {
        testsupport::CopyFile(library, folder + "/only.so");
        registry.Load(folder, host);
        plugin = registry.Activate(0);
        if (plugin)
            plugincalls::GetNetwork(plugin, &points, &lines);
    }
    ~OnePlugin()
    {
        ClearOwned(points);
        ClearOwned(lines);
        registry.ReleasePlugins();
        registry.UnloadLibraries();
    }
    PluginRegistry registry;
    IPlugin* plugin = nullptr;
    PointList points;
    LineList lines;
};

} // namespace

// A plug-in built against the headers of before there were loads knows nothing of them: it
// loads, builds its network as ever, and the host asks it for no loads.
TEST_F(PluginRegistryTest, APluginFromBeforeLoadsWorksAsBeforeAndHasNone)
{
    OnePlugin one(m_plugins, FIXTURE_OLD_HEADERS, &m_host);
    ASSERT_NE(one.plugin, nullptr);
    EXPECT_EQ(plugincalls::GetName(one.plugin), "Old Headers Test");
    EXPECT_EQ(one.points.GetCount(), 3u);
    EXPECT_EQ(one.lines.GetCount(), 2u);
    EXPECT_EQ(one.registry.GetActiveLoads(), nullptr);
    LinkLoads loads;
    loads.Add(ChannelLoad{0, 0, 0, 1, 0, 0, 9.0});   // left over from another network
    EXPECT_FALSE(plugincalls::GetLinkLoads(one.registry.GetActiveLoads(), &loads));
    EXPECT_TRUE(loads.IsEmpty());
}

// Loads handed over arrive whole; loads that end in a throw arrive not at all.
TEST_F(PluginRegistryTest, LoadsArriveWholeOrNotAtAll)
{
    struct Case
    {
        const char* library;
        bool delivered;
    };
    for (const Case& c : {Case{FIXTURE_LOADS, true}, Case{FIXTURE_THROWING_LOADS, false}})
    {
        SCOPED_TRACE(c.library);
        testsupport::TempDir dir;
        OnePlugin one(dir.Path(), c.library, &m_host);
        ASSERT_NE(one.registry.GetActiveLoads(), nullptr);
        LinkLoads loads;
        EXPECT_EQ(plugincalls::GetLinkLoads(one.registry.GetActiveLoads(), &loads), c.delivered);
        if (!c.delivered)
        {
            EXPECT_TRUE(loads.IsEmpty());
            continue;
        }
        ASSERT_EQ(loads.GetCount(), 6u) << "three links, both ways";
        EXPECT_EQ(loads.pattern, "Test pattern");
        EXPECT_DOUBLE_EQ(loads.Get(0).load, 1.0);
        EXPECT_DOUBLE_EQ(loads.Get(1).load, 0.5);
    }
}
