// The plug-in libraries of a folder and the plug-in objects they made, in load order.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynlib.h>
#include <wx/list.h>
#include <wx/string.h>

#include "weavekit/LinkLoads.h"
#include "weavekit/Plugin.h"

#include <vector>

WX_DECLARE_LIST(IPlugin, PluginList);
WX_DECLARE_LIST(wxDynamicLibrary, LibraryList);

// Loads every library of a folder that makes a plug-in, keeps which one is active, and tears
// down in the order the plug-ins' code requires: their objects are released without running
// any of their code, and the libraries unloaded only after everything they made is gone.
class PluginRegistry
{
public:
    PluginRegistry();
    // Releases what is left, in the teardown order.
    ~PluginRegistry();

    PluginRegistry(const PluginRegistry&) = delete;
    PluginRegistry& operator=(const PluginRegistry&) = delete;

    // Tries every regular, non-hidden file directly in folder (sorted by name, so the menu is
    // the same from run to run) as a library exporting the factory, with manager as the
    // plug-ins' host. Files that are no complete library, lack the factory or make no plug-in
    // are skipped without a word. A missing folder loads nothing.
    void Load(const wxString& folder, IPluginManager* manager);

    size_t GetCount() const { return m_plugins.GetCount(); }
    // The index-th plug-in (0-based, in load order); null outside the range.
    IPlugin* Get(size_t index) const;
    // The names for the menu, in load order.
    wxArrayString GetNames() const;

    IPlugin* GetActive() const { return m_active; }
    // The active plug-in's library's GetLinkLoads; null where it computes no loads (a plug-in
    // built before there were any).
    GetLinkLoadsFunction GetActiveLoads() const;
    // Makes the index-th plug-in the active one and returns it; null (and nothing changes)
    // outside the range.
    IPlugin* Activate(size_t index);

    // Teardown, in this order, with whatever the plug-ins made freed between the two steps
    // (records, controls): the objects first, without running plug-in code; then the libraries.
    void ReleasePlugins();
    void UnloadLibraries();

private:
    PluginList m_plugins;
    LibraryList m_libraries;
    std::vector<GetLinkLoadsFunction> m_loads;   // by plug-in, as loaded
    IPlugin* m_active = nullptr;
};
