// The host's calls into plug-in code, each stopping whatever the plug-in throws.
#include "PluginCalls.h"

#include "weavekit/Guarded.h"

namespace plugincalls
{

// A null factory is never called, and a throw leaves plugin null.
IPlugin* Create(CreatePluginFunction create, IPluginManager* manager)
{
    IPlugin* plugin = nullptr;
    if (create)
        weave::Guarded([&] { plugin = create(manager); });
    return plugin;
}

bool Activate(IPlugin* plugin, IPluginManager* manager)
{
    // Short-circuits, so a null plug-in gives false without running any plug-in code.
    return plugin && weave::Guarded([&] { plugin->Activate(manager); });
}

bool GetNetwork(IPlugin* plugin, PointList* points, LineList* lines)
{
    return plugin && weave::Guarded([&] { plugin->GetNetwork(points, lines); });
}

bool GetCameraDefaults(IPlugin* plugin, double* polarAngle, double* azimuth, int* distance)
{
    // The plug-in writes into copies, which reach the caller only when the call returns normally.
    // A throw halfway through therefore leaves all three values as they were.
    double polar = *polarAngle, turn = *azimuth;
    int away = *distance;
    if (!plugin || !weave::Guarded([&] { plugin->GetCameraDefaults(&polar, &turn, &away); }))
        return false;
    *polarAngle = polar;
    *azimuth = turn;
    *distance = away;
    return true;
}

wxString GetName(IPlugin* plugin)
{
    wxString name;
    if (plugin)
        weave::Guarded([&] { name = plugin->GetName(); });
    return name;
}

// Success needs all of these: the function exists, nothing is thrown, it reports true, and it
// delivered at least one load. Clearing both before and after means a caller never sees earlier or
// partial loads.
bool GetLinkLoads(GetLinkLoadsFunction getLoads, LinkLoads* loads)
{
    if (!loads)
        return false;
    loads->Clear();
    bool got = false;
    if (getLoads && weave::Guarded([&] { got = getLoads(loads); }) && got && !loads->IsEmpty())
        return true;
    loads->Clear();   // half filled before a throw is no picture to draw
    return false;
}

} // namespace plugincalls
