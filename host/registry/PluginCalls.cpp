// The host's calls into plug-in code, each stopping whatever the plug-in throws.
#include "PluginCalls.h"

namespace plugincalls
{

namespace
{

template <typename Call>
bool Stopping(Call&& call) noexcept
{
    try
    {
        call();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace

IPlugin* Create(CreatePluginFunction create, IPluginManager* manager)
{
    IPlugin* plugin = nullptr;
    if (create)
        Stopping([&] { plugin = create(manager); });
    return plugin;
}

bool Activate(IPlugin* plugin, IPluginManager* manager)
{
    return plugin && Stopping([&] { plugin->Activate(manager); });
}

bool GetNetwork(IPlugin* plugin, PointList* points, LineList* lines)
{
    return plugin && Stopping([&] { plugin->GetNetwork(points, lines); });
}

bool GetCameraDefaults(IPlugin* plugin, double* polarAngle, double* azimuth, int* distance)
{
    double polar = *polarAngle, turn = *azimuth;
    int away = *distance;
    if (!plugin || !Stopping([&] { plugin->GetCameraDefaults(&polar, &turn, &away); }))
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
        Stopping([&] { name = plugin->GetName(); });
    return name;
}

} // namespace plugincalls
