// A stand-in host for plug-in tests: a real frame with a parameter strip, a call log, and
// the host's reload behaviour, so a loaded plug-in library is driven as nodeweave drives it.
#include "FakeHost.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "TestSupport.h"

namespace testsupport
{

// The call logs the tests expect. A size change resets the whole animation, while a pick resets
// only its time, logged with flags 1 and 0.
const std::vector<wxString> kStructural = {"ResetAnimation", "ReloadNetwork", "RebuildScene"};
const std::vector<wxString> kAnimated = {"ResetAnimationParts(1,0)", "ReloadNetwork", "RebuildScene"};

FakeHost::FakeHost()
{
    // The frame is shown so that sizers give the controls real sizes and positions, which the
    // tests read.
    m_frame = new wxFrame(nullptr, wxID_ANY, "fake host", wxDefaultPosition, wxSize(1000, 300));
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    m_strip = new wxBoxSizer(wxHORIZONTAL);
    m_strip->SetMinSize(wxSize(-1, 110));
    outer->Add(m_strip, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);
    m_frame->SetSizer(outer);
    m_frame->Show();
}

FakeHost::~FakeHost()
{
    // Points and lines are freed first, then the frame and its children. Pump processes the
    // frame's pending deletion while the plug-in library is still loaded.
    ClearOwned(points);
    ClearOwned(lines);
    m_frame->Destroy();
    Pump();
    // As in nodeweave: the plug-in's storage goes without running its code.
    ReleasePlugin(m_plugin);
    // The library is unloaded last, after the plug-in, because the plug-in's code lives in it.
    m_library.Unload();
}

IPlugin* FakeHost::Load(const wxString& file)
{
    // Libraries are looked up in the plugins folder under RunDir(). A failed load is recorded and
    // returns null.
    const wxString path = RunDir() + "/plugins/" + file;
    EXPECT_TRUE(m_library.Load(path, wxDL_DEFAULT)) << path.utf8_str().data();
    if (!m_library.IsLoaded())
        return nullptr;
    CreatePluginFunction create =
        reinterpret_cast<CreatePluginFunction>(m_library.GetSymbol(WEAVE_CREATE_PLUGIN_SYMBOL));
    EXPECT_NE(create, nullptr);
    // The factory receives this host, so the plug-in calls back into FakeHost.
    m_plugin = create ? create(this) : nullptr;
    return m_plugin;
}

void FakeHost::DestroyPluginWithItsDestructor()
{
    // When the plug-in is not a wxFrame, only its storage is freed.
    if (wxFrame* frame = dynamic_cast<wxFrame*>(m_plugin))
        frame->~wxFrame();   // virtual: the plug-in class's destructor runs first
    ::operator delete(static_cast<void*>(m_plugin));
    m_plugin = nullptr;
}

void FakeHost::Choose()
{
    // Clear(true) deletes the previous activation's windows as well as detaching them, so controls
    // never pile up.
    m_strip->Clear(true);
    ResetAnimation();
    m_plugin->Activate(this);
    m_frame->Layout();
    // Calls made during Activate are dropped, and Reload then fetches the first network directly.
    calls.clear();
    Reload();
    Pump();
}

wxSizer* FakeHost::GetParameterSizer() { return m_strip; }

wxWindow* FakeHost::GetMainWindow() { return m_frame; }

void FakeHost::RebuildScene() { calls.push_back("RebuildScene"); }

void FakeHost::ReloadNetwork()
{
    calls.push_back("ReloadNetwork");
    // Reload fetches again through the plug-in, so a plug-in handler's reload request updates
    // points and lines right away.
    Reload();
}

void FakeHost::Reload()
{
    // Old elements are freed before GetNetwork refills the lists.
    ClearOwned(points);
    ClearOwned(lines);
    loads.Clear();
    if (!m_plugin)
        return;
    m_plugin->GetNetwork(&points, &lines);
    // Link loads are optional: they are read only when the library exports that symbol.
    if (m_library.HasSymbol(WEAVE_LINK_LOADS_SYMBOL))
        reinterpret_cast<GetLinkLoadsFunction>(m_library.GetSymbol(WEAVE_LINK_LOADS_SYMBOL))(&loads);
}

void FakeHost::ResetAnimation() { calls.push_back("ResetAnimation"); }

void FakeHost::ResetAnimationParts(bool resetTime, bool resetDrawing)
{
    calls.push_back(wxString::Format("ResetAnimationParts(%d,%d)", resetTime ? 1 : 0, resetDrawing ? 1 : 0));
}

namespace
{
template <typename T>
std::vector<T*> ChildrenOf(wxWindow* frame)
{
    std::vector<T*> found;
    // Only direct children of the frame are searched, and they keep creation order. The tests'
    // fixed indices rely on that order.
    for (wxWindow* child : frame->GetChildren())
        if (T* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    return found;
}
}

std::vector<wxSlider*> FakeHost::Sliders() const { return ChildrenOf<wxSlider>(m_frame); }

std::vector<wxComboBox*> FakeHost::Lists() const { return ChildrenOf<wxComboBox>(m_frame); }

std::vector<wxStaticText*> FakeHost::Texts() const { return ChildrenOf<wxStaticText>(m_frame); }

wxStaticText* FakeHost::TextShowing(const wxString& label) const
{
    // Returns the first text with this exact label, or null if none has it.
    for (wxStaticText* text : Texts())
        if (text->GetLabel() == label)
            return text;
    return nullptr;
}

void FakeHost::MoveSlider(wxSlider* slider, int value)
{
    // SetValue emits no event, so the scroll event is built by hand to run the plug-in's handler,
    // and Pump then processes anything it queued.
    slider->SetValue(value);
    wxScrollEvent changed(wxEVT_SCROLL_CHANGED, slider->GetId(), value, wxHORIZONTAL);
    changed.SetEventObject(slider);
    slider->GetEventHandler()->ProcessEvent(changed);
    Pump();
}

void FakeHost::PickItem(wxComboBox* list, const wxString& item)
{
    // The search is case-sensitive, and a missing item fails the test.
    const int index = list->FindString(item, true);
    EXPECT_NE(index, wxNOT_FOUND) << item.utf8_str().data();
    list->SetSelection(index);
    wxCommandEvent picked(wxEVT_COMBOBOX, list->GetId());
    picked.SetEventObject(list);
    // The event carries both the index and the text, so handlers reading either one get the picked
    // entry.
    picked.SetInt(index);
    picked.SetString(item);
    list->GetEventHandler()->ProcessEvent(picked);
    Pump();
}

// ChangeValue emits no text event, so nothing runs until a reload or an event sent later.
void FakeHost::TypeText(wxComboBox* list, const wxString& text) { list->ChangeValue(text); }

} // namespace testsupport
