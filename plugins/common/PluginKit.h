// The glue every network plug-in shares: its base class, the factory, guarded handlers bound to
// the strip's controls, the Routing group and the null-safe control helpers.
#pragma once

#include <functional>
#include <initializer_list>
#include <new>
#include <vector>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include "ControlKit.h"
#include "NetworkKit.h"
#include "Traffic.h"
#include "weavekit/Guarded.h"
#include "weavekit/LinkLoads.h"
#include "weavekit/Plugin.h"

class wxButton;
class wxSizer;
class wxSlider;
class wxStaticText;
class wxWindow;

namespace weave
{

// Where the active plug-in's controls go. One per library, set on every Activate.
struct Strip
{
    IPluginManager* manager = nullptr;
    wxWindow* parent = nullptr;
    wxSizer* sizer = nullptr;
};
const Strip& CurrentStrip();

// The host's two answers to a control change, through the current strip's manager.
// The network itself changed: time and drawing restart.
void StructuralChange();
// Only the route ends or the guest changed: time restarts, the drawing keeps its progress.
void AnimatedChange();

// Handlers for the strip's controls. Each runs guarded; the binding is undone by
// ReleaseHandlers for every control that still exists. A control outside the strip must never
// get one: the host unloads the library after destroying the strip, not after other windows.
void OnSliderLetGo(wxSlider* slider, std::function<void()> handler);
void OnItemPicked(wxComboBox* list, std::function<void()> handler);
void OnClicked(wxButton* button, std::function<void()> handler);
void ReleaseHandlers();

// Null-safe: the controls die with the strip whenever the host empties it.
wxString TextOf(wxComboBox* list);
void ShowText(wxComboBox* list, const wxString& text);   // no text event
void ShowLabel(wxStaticText* text, const wxString& label);
void ShowSliderAt(wxSlider* slider, int value);
void ShowRow(std::initializer_list<wxWindow*> row, bool show);

// The " Routing " group: "Start point:" and "Final point:" lists, both running onPicked, where a
// network routes in more than one way a "Routing:" list of them under the two, and last the
// "Traffic:" list. Picking a pattern there shows the loads instead of the route and the
// embedding; picking in any other list of the strip but "Routing:" sets it back to "None".
struct RouteLists
{
    wxWeakRef<wxComboBox> start;
    wxWeakRef<wxComboBox> final;
    wxWeakRef<wxComboBox> routing;
    wxWeakRef<wxStaticText> routingNote; // beside the routing list: what the routing chose
    wxWeakRef<wxComboBox> traffic;
};
// widestText is the longest item either list will ever hold, so the lists never cut one off.
// With routings, the routing list shows the first one and runs onRouting when picked; beside
// it an empty note as wide as widestNote, for what a routing chose ("through group 3").
void AddRoutingGroup(RouteLists& lists, const wxString& widestText, std::function<void()> onPicked,
                     const std::vector<wxString>& routings = {}, std::function<void()> onRouting = {},
                     const wxString& widestNote = wxEmptyString);

// A row of caption, slider and value text, the slider running onLetGo.
struct SliderRow
{
    wxStaticText* caption;
    wxSlider* slider;
    wxStaticText* value;
};
SliderRow AddSliderRow(const Group& group, const wxString& caption, int value, int minValue, int maxValue,
                       const wxString& valueText, std::function<void()> onLetGo);

// The " Nesting " group with its "Topology:" list of the given items, running onPicked.
wxComboBox* AddNestingGroup(const std::vector<wxString>& topologies, int minWidth, std::function<void()> onPicked);
// Where a network has no nesting, the strip keeps the group's room so the others keep their width.
void LeaveNestingRoom();
// The traffic list's items: "None", the two random patterns and the network's own (for its
// current size). A pattern no longer offered falls back to "None".
void RefillTraffic(const RouteLists& lists, const std::vector<wxString>& ownPatterns);
// Replaces both lists' items (up to kListedNodes); finals empty means the same items as starts.
void RefillRouteLists(const RouteLists& lists, const std::vector<wxString>& starts,
                      const std::vector<wxString>& finals = {});
// The texts a build reads; topology may be null (no nesting group).
void ReadListTexts(const RouteLists& lists, wxComboBox* topology, ListTexts* texts);
// Both lists' texts emptied, without events.
void ClearRouteTexts(const RouteLists& lists);

// Base of every network plug-in class. IPlugin stays the first base: the host frees the
// object through its IPlugin address without running any plug-in code, so no destructor here
// runs in the program and working state belongs in the library's module state, never in the
// object. The frame base is never created as a window. Every entry point is guarded.
class NetworkPlugin : public IPlugin, public wxFrame
{
public:
    struct CameraDefaults
    {
        double polarAngle;
        double azimuth;
        int distance;
    };

    NetworkPlugin(IPluginManager* manager_, const char* name, CameraDefaults camera)
        : IPlugin(manager_), m_name(name), m_camera(camera)
    {
    }

    void Activate(IPluginManager* host) final;
    void GetNetwork(PointList* points, LineList* lines) final;
    void GetCameraDefaults(double* polarAngle, double* azimuth, int* distance) final;
    wxString GetName() final;

    // Only a host that destroys plug-ins properly (a test) gets here.
    ~NetworkPlugin() override { ReleaseHandlers(); }

protected:
    // Fills the strip; the strip was emptied by the host and CurrentStrip() is set.
    virtual void AddControls(const Strip& strip) = 0;
    // Appends the current network to the (empty) lists.
    virtual void BuildNetwork(PointList* points, LineList* lines) = 0;
    // Carries the traffic the texts ask for over the network just built, by the network's own
    // routes; only called while a pattern is chosen. A network that leaves it out shows no loads.
    virtual void CarryTraffic(const ListTexts& texts, LoadSheet& sheet);

private:
    const char* m_name;          // plain data only: nothing here needs destroying
    CameraDefaults m_camera;
};

// The factory behind CreatePlugin: null, never an exception, when the object cannot be made.
template <typename PluginClass>
IPlugin* CreateNetworkPlugin(IPluginManager* manager) noexcept
{
    IPlugin* plugin = nullptr;
    Guarded([&] { plugin = new (std::nothrow) PluginClass(manager); });
    return plugin;
}

} // namespace weave

namespace weave
{
// The loads of the network the last GetNetwork built: what the library's GetLinkLoads hands out.
bool CopyLinkLoads(LinkLoads* loads) noexcept;
} // namespace weave

// The two symbols a plug-in library exports.
#define WEAVE_EXPORT_PLUGIN(PluginClass) \
    WEAVE_PLUGIN_API IPlugin* CreatePlugin(IPluginManager* manager) \
    { \
        return weave::CreateNetworkPlugin<PluginClass>(manager); \
    } \
    WEAVE_PLUGIN_API bool GetLinkLoads(LinkLoads* loads) { return weave::CopyLinkLoads(loads); }
