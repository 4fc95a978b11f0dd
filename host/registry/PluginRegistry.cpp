// The plug-in libraries of a folder and the plug-in objects they made, in load order.
#include "PluginRegistry.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <wx/listimpl.cpp>

#include "LibraryCheck.h"
#include "PluginCalls.h"

WX_DEFINE_LIST(PluginList);
WX_DEFINE_LIST(LibraryList);

PluginRegistry::PluginRegistry()
{
    // Plug-in objects are released by hand (no plug-in code may run then), so only the
    // libraries' list deletes what it holds.
    m_libraries.DeleteContents(true);
}

PluginRegistry::~PluginRegistry()
{
    ReleasePlugins();
    UnloadLibraries();
}

void PluginRegistry::Load(const wxString& folder, IPluginManager* manager)
{
    if (!wxDirExists(folder))
        return;

    // Junk in the folder is skipped without telling anyone; keep the loader quiet about it.
    wxLogNull quiet;
    wxArrayString paths;
    wxDir::GetAllFiles(folder, &paths, wxEmptyString, wxDIR_FILES);
    // A stable menu from run to run, whatever order the file system lists in.
    paths.Sort();

    for (const wxString& path : paths)
    {
        wxDynamicLibrary* library = new wxDynamicLibrary();
        IPlugin* plugin = nullptr;
        // Verbatim: without it the loader adds ".so" to a name without one and maps another file
        // than the one just checked.
        if (IsCompleteLibraryFile(path) && library->Load(path, wxDL_DEFAULT | wxDL_VERBATIM) &&
            library->HasSymbol(WEAVE_CREATE_PLUGIN_SYMBOL))
        {
            CreatePluginFunction create =
                reinterpret_cast<CreatePluginFunction>(library->GetSymbol(WEAVE_CREATE_PLUGIN_SYMBOL));
            plugin = plugincalls::Create(create, manager);
        }
        if (plugin)
        {
            m_plugins.Append(plugin);
            m_libraries.Append(library);
            m_loads.push_back(library->HasSymbol(WEAVE_LINK_LOADS_SYMBOL)
                                  ? reinterpret_cast<GetLinkLoadsFunction>(library->GetSymbol(WEAVE_LINK_LOADS_SYMBOL))
                                  : nullptr);
            continue;
        }
        if (library->IsLoaded())
            library->Unload();
        delete library;
    }
}

IPlugin* PluginRegistry::Get(size_t index) const
{
    return index < m_plugins.GetCount() ? m_plugins.Item(index)->GetData() : nullptr;
}

wxArrayString PluginRegistry::GetNames() const
{
    wxArrayString names;
    for (PluginList::compatibility_iterator node = m_plugins.GetFirst(); node; node = node->GetNext())
        names.Add(plugincalls::GetName(node->GetData()));
    return names;
}

GetLinkLoadsFunction PluginRegistry::GetActiveLoads() const
{
    const int index = m_active ? m_plugins.IndexOf(m_active) : wxNOT_FOUND;
    return index == wxNOT_FOUND || static_cast<size_t>(index) >= m_loads.size() ? nullptr : m_loads[static_cast<size_t>(index)];
}

IPlugin* PluginRegistry::Activate(size_t index)
{
    IPlugin* plugin = Get(index);
    if (plugin)
        m_active = plugin;
    return plugin;
}

void PluginRegistry::ReleasePlugins()
{
    for (PluginList::compatibility_iterator node = m_plugins.GetFirst(); node; node = node->GetNext())
        ReleasePlugin(node->GetData());
    m_plugins.Clear();
    m_loads.clear();
    m_active = nullptr;
}

void PluginRegistry::UnloadLibraries()
{
    // Each node unloads its library and deletes the library object.
    for (LibraryList::compatibility_iterator node = m_libraries.GetFirst(); node; node = node->GetNext())
        node->GetData()->Unload();
    m_libraries.Clear();
}
