// The glue every network plug-in shares: its base class, guarded handlers, the Routing group.
#include "PluginKit.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "ControlKit.h"
#include "weavekit/NodeText.h"

namespace weave
{

namespace
{

// Module state: each plug-in library links its own copy of this file, so each has its own.
Strip s_strip;

struct Binding
{
    wxWeakRef<wxWindow> control;
    wxEventType type;
    std::function<void()> handler;
};
std::vector<Binding> s_bindings;

void Dispatch(wxEvent& event, wxEventType type)
{
    // Copied: a handler may rebuild the strip and with it this list.
    std::function<void()> handler;
    for (const Binding& binding : s_bindings)
        if (binding.type == type && binding.control && binding.control.get() == event.GetEventObject())
            handler = binding.handler;
    if (handler)
        Guarded(handler);
}

void OnScroll(wxScrollEvent& event) { Dispatch(event, wxEVT_SCROLL_CHANGED); }

void OnButton(wxCommandEvent& event) { Dispatch(event, wxEVT_BUTTON); }

// The strip's route lists, the seed of the random permutation shown, and the loads of the last
// build, for the library's GetLinkLoads.
const RouteLists* s_routeLists = nullptr;
unsigned s_seed = 1;
LinkLoads s_loads;

unsigned NewSeed()
{
    static std::mt19937 engine(std::random_device{}());
    // Short enough to read off the status line and type into a notebook.
    return 1 + engine() % 99999u;
}

// A route end or a guest picked: the route or the embedding is what the person wants to see.
void TrafficBackToNone(const wxObject* picked)
{
    if (!s_routeLists || !s_routeLists->traffic)
        return;
    if (picked == s_routeLists->traffic.get() || picked == s_routeLists->routing.get())
        return;
    ShowText(s_routeLists->traffic, kNoTraffic);
}

// What each node list last applied, picked or typed: leaving the field applies a typed node
// only when it is something new.
std::vector<std::pair<wxWeakRef<wxComboBox>, wxString>> s_applied;

wxString& AppliedText(wxComboBox* list)
{
    for (auto& entry : s_applied)
        if (entry.first.get() == list)
            return entry.second;
    s_applied.emplace_back(list, wxString());
    return s_applied.back().second;
}

void OnCombo(wxCommandEvent& event)
{
    if (wxComboBox* list = dynamic_cast<wxComboBox*>(event.GetEventObject()))
        AppliedText(list) = list->GetValue();
    TrafficBackToNone(event.GetEventObject());
    Dispatch(event, wxEVT_COMBOBOX);
}

void SayInStatusLine(const wxString& text)
{
    if (!s_strip.manager)
        return;
    wxFrame* frame = dynamic_cast<wxFrame*>(s_strip.manager->GetMainWindow());
    if (frame && frame->GetStatusBar())
        frame->SetStatusText(text);
}

// Each node list's nodes past those its drop-down lists (kListedNodes): typed, they are taken
// as a listed one is.
std::map<wxComboBox*, wxArrayString> s_unlisted;

// A node typed into a list: the item that names it is picked, as a person would pick it.
void ApplyTypedNode(wxComboBox* list, bool evenIfApplied)
{
    const wxString typed = list->GetValue();
    if (BareNodeText(typed).empty() || (!evenIfApplied && typed == AppliedText(list)))
        return;
    const int i = NodeItemIndex(list->GetStrings(), typed);
    const auto unlisted = s_unlisted.find(list);
    const int beyond = i < 0 && unlisted != s_unlisted.end() ? NodeItemIndex(unlisted->second, typed) : -1;
    if (beyond >= 0)
    {
        const wxString item = unlisted->second[static_cast<size_t>(beyond)];
        list->ChangeValue(item);
        wxCommandEvent picked(wxEVT_COMBOBOX, list->GetId());
        picked.SetEventObject(list);
        picked.SetInt(wxNOT_FOUND);
        picked.SetString(item);
        OnCombo(picked);
        return;
    }
    if (i >= 0)
    {
        list->SetSelection(i);
        wxCommandEvent picked(wxEVT_COMBOBOX, list->GetId());
        picked.SetEventObject(list);
        picked.SetInt(i);
        picked.SetString(list->GetString(i));
        OnCombo(picked);
        return;
    }
    AppliedText(list) = typed;
    SayInStatusLine(wxString::Format(_("No node %s in this network"), BareNodeText(typed)));
}

void OnTypedEnter(wxCommandEvent& event)
{
    if (wxComboBox* list = dynamic_cast<wxComboBox*>(event.GetEventObject()))
        ApplyTypedNode(list, true);
}

void OnTypedLeave(wxFocusEvent& event)
{
    event.Skip();
    if (wxComboBox* list = dynamic_cast<wxComboBox*>(event.GetEventObject()))
        ApplyTypedNode(list, false);
}

// Enter and leaving the field apply a typed node; the list must have been made to report Enter.
void OnNodeTyped(wxComboBox* list)
{
    if (!list)
        return;
    list->Bind(wxEVT_TEXT_ENTER, &OnTypedEnter);
    list->Bind(wxEVT_KILL_FOCUS, &OnTypedLeave);
    s_bindings.push_back({list, wxEVT_TEXT_ENTER, {}});
}

} // namespace

const Strip& CurrentStrip() { return s_strip; }

void StructuralChange()
{
    if (!s_strip.manager)
        return;
    s_strip.manager->ResetAnimation();
    s_strip.manager->ReloadNetwork();
    s_strip.manager->RebuildScene();
}

void AnimatedChange()
{
    if (!s_strip.manager)
        return;
    s_strip.manager->ResetAnimationParts(true, false);
    s_strip.manager->ReloadNetwork();
    s_strip.manager->RebuildScene();
}

void OnSliderLetGo(wxSlider* slider, std::function<void()> handler)
{
    if (!slider)
        return;
    slider->Bind(wxEVT_SCROLL_CHANGED, &OnScroll);
    s_bindings.push_back({slider, wxEVT_SCROLL_CHANGED, std::move(handler)});
}

void OnItemPicked(wxComboBox* list, std::function<void()> handler)
{
    if (!list)
        return;
    list->Bind(wxEVT_COMBOBOX, &OnCombo);
    s_bindings.push_back({list, wxEVT_COMBOBOX, std::move(handler)});
}

void OnClicked(wxButton* button, std::function<void()> handler)
{
    if (!button)
        return;
    button->Bind(wxEVT_BUTTON, &OnButton);
    s_bindings.push_back({button, wxEVT_BUTTON, std::move(handler)});
}

void ReleaseHandlers()
{
    s_unlisted.clear();
    for (Binding& binding : s_bindings)
    {
        if (!binding.control)
            continue;
        if (binding.type == wxEVT_SCROLL_CHANGED)
            binding.control->Unbind(wxEVT_SCROLL_CHANGED, &OnScroll);
        else if (binding.type == wxEVT_BUTTON)
            binding.control->Unbind(wxEVT_BUTTON, &OnButton);
        else if (binding.type == wxEVT_TEXT_ENTER)
        {
            binding.control->Unbind(wxEVT_TEXT_ENTER, &OnTypedEnter);
            binding.control->Unbind(wxEVT_KILL_FOCUS, &OnTypedLeave);
        }
        else
            binding.control->Unbind(wxEVT_COMBOBOX, &OnCombo);
    }
    s_bindings.clear();
    s_applied.clear();
    s_routeLists = nullptr;
}

wxString TextOf(wxComboBox* list) { return list ? list->GetValue() : wxString(); }

void ShowText(wxComboBox* list, const wxString& text)
{
    if (list)
        list->ChangeValue(text);
}

void ShowLabel(wxStaticText* text, const wxString& label)
{
    if (text)
        text->SetLabel(label);
}

void ShowSliderAt(wxSlider* slider, int value)
{
    if (slider)
        slider->SetValue(value);
}

// A hidden row keeps its cells in the group's grid, so showing it again needs no new layout.
void ShowRow(std::initializer_list<wxWindow*> row, bool show)
{
    for (wxWindow* control : row)
        if (control)
            control->Show(show);
}

void AddRoutingGroup(RouteLists& lists, const wxString& widestText, std::function<void()> onPicked,
                      const std::vector<wxString>& routings, std::function<void()> onRouting,
                      const wxString& widestNote)
{
    Group routing = BeginGroup(s_strip.parent, _(" Routing "), routings.empty() ? 3 : 4, 3);
    AddCaption(routing, _("Start point: "));
    lists.start = AddList(routing, 80, widestText, ListItems::kNodes);
    AddSpacer(routing);
    AddCaption(routing, _("Final point: "));
    lists.final = AddList(routing, 80, widestText, ListItems::kNodes);
    AddSpacer(routing);
    OnItemPicked(lists.start, onPicked);
    OnItemPicked(lists.final, onPicked);
    OnNodeTyped(lists.start);
    OnNodeTyped(lists.final);
    if (!routings.empty())
    {
        AddCaption(routing, _("Routing: "));
        wxString widest;
        for (const wxString& item : routings)
            widest = item.length() > widest.length() ? item : widest;
        lists.routing = AddList(routing, 80, widest);
        for (const wxString& item : routings)
            lists.routing->Append(item);
        lists.routing->ChangeValue(routings.front());
        OnItemPicked(lists.routing, onRouting);
        if (!widestNote.empty())
        {
            // Room for the widest note from the start: the strip is laid out once, not per note.
            lists.routingNote = AddValueText(routing, widestNote);
            lists.routingNote->SetMinSize(lists.routingNote->GetBestSize());
            lists.routingNote->SetLabel(wxEmptyString);
        }
        else
            AddSpacer(routing);
    }
    AddCaption(routing, _("Traffic: "));
    lists.traffic = AddList(routing, 80, kRandomPermutation, ListItems::kInOrder);
    OnItemPicked(lists.traffic, [] {
        if (s_routeLists && TextOf(s_routeLists->traffic) == kRandomPermutation)
            s_seed = NewSeed();   // picked again: another permutation
        AnimatedChange();
    });
    s_routeLists = &lists;
    RefillTraffic(lists, {});
    EndGroup(s_strip.sizer, routing);
}

void RefillTraffic(const RouteLists& lists, const std::vector<wxString>& ownPatterns)
{
    wxComboBox* list = lists.traffic.get();
    if (!list)
        return;
    const wxString shown = list->GetValue();
    wxArrayString items;
    for (const wxString& item : TrafficItems(ownPatterns))
        items.Add(item);
    list->Clear();
    list->Append(items);
    list->ChangeValue(items.Index(shown) == wxNOT_FOUND ? wxString(kNoTraffic) : shown);
}

SliderRow AddSliderRow(const Group& group, const wxString& caption, int value, int minValue, int maxValue,
                       const wxString& valueText, std::function<void()> onLetGo)
{
    SliderRow row;
    row.caption = AddCaption(group, caption);
    row.slider = AddSlider(group, value, minValue, maxValue);
    OnSliderLetGo(row.slider, std::move(onLetGo));
    row.value = AddValueText(group, valueText);
    return row;
}

wxComboBox* AddNestingGroup(const std::vector<wxString>& topologies, int minWidth, std::function<void()> onPicked)
{
    Group nesting = BeginGroup(s_strip.parent, _(" Nesting "), 3, 3);
    AddCaption(nesting, _("Topology: "));
    wxString widest;
    for (const wxString& item : topologies)
        widest = item.length() > widest.length() ? item : widest;
    wxComboBox* list = AddList(nesting, minWidth, widest);
    for (const wxString& item : topologies)
        list->Append(item);
    OnItemPicked(list, std::move(onPicked));
    AddSpacer(nesting);
    EndGroup(s_strip.sizer, nesting);
    return list;
}

void LeaveNestingRoom()
{
    if (s_strip.sizer)
        s_strip.sizer->Add(0, 0, 1, wxEXPAND, 5);
}

void RefillRouteLists(const RouteLists& lists, const std::vector<wxString>& starts,
                      const std::vector<wxString>& finals)
{
    const std::vector<wxString>& finalItems = finals.empty() ? starts : finals;
    for (wxComboBox* list : {lists.start.get(), lists.final.get()})
    {
        if (!list)
            continue;
        wxArrayString items;
        const std::vector<wxString>& all = list == lists.start.get() ? starts : finalItems;
        for (size_t i = 0; i < all.size() && i < kListedNodes; ++i)
            items.Add(all[i]);
        s_unlisted.erase(list);
        if (all.size() > kListedNodes)
        {
            wxArrayString& rest = s_unlisted[list];
            rest.reserve(all.size() - kListedNodes);
            for (size_t i = kListedNodes; i < all.size(); ++i)
                rest.Add(all[i]);
        }
        list->Clear();
        list->Append(items);
    }
}

void ReadListTexts(const RouteLists& lists, wxComboBox* topology, ListTexts* texts)
{
    texts->startText = TextOf(lists.start);
    texts->finalText = TextOf(lists.final);
    texts->topologyText = TextOf(topology);
    texts->routingText = TextOf(lists.routing);
    texts->traffic.pattern = TextOf(lists.traffic);
    texts->traffic.seed = s_seed;
}

void ClearRouteTexts(const RouteLists& lists)
{
    ShowText(lists.start, wxEmptyString);
    ShowText(lists.final, wxEmptyString);
}

void NetworkPlugin::Activate(IPluginManager* host)
{
    manager = host;
    Guarded([&] {
        // The host destroyed the last strip's controls; forget their bindings before new ones.
        ReleaseHandlers();
        s_strip.manager = host;
        s_strip.parent = host ? host->GetMainWindow() : nullptr;
        s_strip.sizer = host ? host->GetParameterSizer() : nullptr;
        if (s_strip.parent && s_strip.sizer)
            AddControls(s_strip);
    });
}

namespace
{

// Shows how far the loads are, with Cancel, once they have taken half a second: most patterns
// are done long before, and a dialog flashing up at every pick would only distract.
class LoadsProgress
{
public:
    explicit LoadsProgress(wxWindow* parent) : m_parent(parent), m_start(std::chrono::steady_clock::now())
    {
        SetTrafficProgress([this](double done) { return Report(done); });
    }
    ~LoadsProgress() { SetTrafficProgress({}); }
    LoadsProgress(const LoadsProgress&) = delete;
    LoadsProgress& operator=(const LoadsProgress&) = delete;

private:
    bool Report(double done)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_start < std::chrono::milliseconds(500) || now - m_shown < std::chrono::milliseconds(100))
            return true;
        m_shown = now;
        const int value = std::clamp(static_cast<int>(done * 1000.0), 0, 999);
        if (!m_dialog)
            m_dialog.reset(new wxProgressDialog(_("Link loads"), _("Routing the traffic pattern over every link..."),
                                                1000, m_parent,
                                                wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_ELAPSED_TIME |
                                                    wxPD_REMAINING_TIME));
        return m_dialog->Update(value);
    }

    wxWindow* m_parent;
    std::chrono::steady_clock::time_point m_start, m_shown;
    std::unique_ptr<wxProgressDialog> m_dialog;
};

} // namespace

// A network cut short by a failure (lack of memory) is still drawable: what was appended stays.
void NetworkPlugin::GetNetwork(PointList* points, LineList* lines)
{
    s_loads.Clear();
    if (!points || !lines)
        return;
    Guarded([&] { BuildNetwork(points, lines); });
    if (!s_routeLists)
        return;
    ListTexts texts;
    ReadListTexts(*s_routeLists, nullptr, &texts);
    if (!texts.traffic.Shown())
        return;
    Guarded([&] {
        LoadSheet sheet(*points, *lines);
        {
            LoadsProgress progress(s_strip.parent);
            CarryTraffic(texts, sheet);
        }
        if (CarryCancelled())
        {
            // Stopped half way: the pattern is taken back, and the picture shows the network.
            if (s_routeLists && s_routeLists->traffic)
                ShowText(s_routeLists->traffic, kNoTraffic);
            SayInStatusLine(_("Link loads cancelled: the traffic list is back at \"None\"."));
            return;
        }
        // Half a picture would be read as the whole: none rather than a wrong one.
        if (sheet.Wrong() || sheet.Injected() <= 0.0)
            return;
        sheet.Fill(&s_loads);
        s_loads.pattern = texts.traffic.pattern;
        s_loads.routing = texts.routingText;
        if (texts.traffic.pattern == kRandomPermutation)
            s_loads.note = wxString::Format("seed %u", texts.traffic.seed);
    });
}

void NetworkPlugin::CarryTraffic(const ListTexts&, LoadSheet&) {}

bool CopyLinkLoads(LinkLoads* loads) noexcept
{
    bool copied = false;
    Guarded([&] {
        if (!loads)
            return;
        *loads = s_loads;
        copied = !s_loads.IsEmpty();
    });
    return copied;
}

void NetworkPlugin::GetCameraDefaults(double* polarAngle, double* azimuth, int* distance)
{
    if (polarAngle)
        *polarAngle = m_camera.polarAngle;
    if (azimuth)
        *azimuth = m_camera.azimuth;
    if (distance)
        *distance = m_camera.distance;
}

wxString NetworkPlugin::GetName()
{
    wxString name;
    Guarded([&] { name = m_name; });
    return name;
}

} // namespace weave
