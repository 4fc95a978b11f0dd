// The host's calls into plug-in code. A plug-in is a stranger's code: whatever it throws stops
// here, and the host goes on as if the call had delivered nothing more.
#pragma once

#include <wx/string.h>

#include "weavekit/LinkLoads.h"
#include "weavekit/Plugin.h"

namespace plugincalls
{

// Null when the factory fails or throws.
IPlugin* Create(CreatePluginFunction create, IPluginManager* manager);
// False when the plug-in threw; whatever controls it added before stay.
bool Activate(IPlugin* plugin, IPluginManager* manager);
// The records appended before a throw stay: each is whole, so the picture stays drawable.
bool GetNetwork(IPlugin* plugin, PointList* points, LineList* lines);
// Leaves the three values as they were when the plug-in throws.
bool GetCameraDefaults(IPlugin* plugin, double* polarAngle, double* azimuth, int* distance);
// Empty when the plug-in throws.
wxString GetName(IPlugin* plugin);
// The loads of the network the last GetNetwork built; loads left empty where the plug-in has
// none, computes none or throws.
bool GetLinkLoads(GetLinkLoadsFunction getLoads, LinkLoads* loads);

} // namespace plugincalls
