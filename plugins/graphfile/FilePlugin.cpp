// The Network from File plug-in (weave_zoo): a topology from a GraphML, DOT, edge-list or anynet
// file, its Open button and the line that says what was read, and the handlers behind them.
#include <memory>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include "ControlKit.h"
#include "FileNetwork.h"
#include "GraphLayout.h"
#include "PluginKit.h"

namespace
{

// Module state: the topology shown and where its nodes go. A file that cannot be shown leaves it.
graphfile::Graph s_graph;
std::vector<std::array<double, 3>> s_places;
wxString s_summary;

weave::RouteLists s_ends;
wxWeakRef<wxStaticText> s_summaryText;

void ShowGraph(graphfile::Graph graph, const wxString& summary)
{
    s_places = graphfile::LayOut(graph);
    s_graph = std::move(graph);
    s_summary = summary;
    weave::ShowLabel(s_summaryText, s_summary);
    weave::RefillRouteLists(s_ends, graphfile::NodeListTexts(s_graph));
    weave::ClearRouteTexts(s_ends);
}

void Tell(const wxString& problem)
{
    const weave::Strip& strip = weave::CurrentStrip();
    wxWindow* window = strip.manager ? strip.manager->GetMainWindow() : nullptr;
    if (wxFrame* frame = dynamic_cast<wxFrame*>(window))
        if (frame->GetStatusBar())
            frame->SetStatusText(problem);
    wxMessageBox(problem, wxEmptyString, wxOK | wxICON_ERROR, window);
}

void OnOpen()
{
    const weave::Strip& strip = weave::CurrentStrip();
    wxFileDialog dialog(strip.parent, _("Open Network"), wxEmptyString, wxEmptyString,
                        "GraphML (*.graphml)|*.graphml|Graphviz (*.dot; *.gv)|*.dot;*.gv|"
                        "Edge list (*.txt; *.edges)|*.txt;*.edges|anynet (*.anynet)|*.anynet|All files|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    const wxString name = wxFileName(path).GetFullName();
    const graphfile::Reading reading = graphfile::ReadFile(path);
    if (!reading.ok)
    {
        Tell(graphfile::Problem(name, reading));
        return;
    }
    ShowGraph(reading.graph, graphfile::Summary(name, reading.graph));
    weave::StructuralChange();
}

class FilePlugin final : public weave::NetworkPlugin
{
public:
    explicit FilePlugin(IPluginManager* host) : NetworkPlugin(host, "Network from File", {1.0, -1.57, 560}) {}

private:
    void AddControls(const weave::Strip& strip) override
    {
        weave::Group file = weave::BeginGroup(strip.parent, _(" Network "), 2, 1);
        weave::OnClicked(weave::AddButton(file, _("Open...")), &OnOpen);
        // Room for a long file name from the start: the strip is laid out once, not per file.
        s_summaryText = weave::AddValueText(file, wxString('n', 48));
        s_summaryText->SetMinSize(s_summaryText->GetBestSize());
        weave::EndGroup(strip.sizer, file);

        weave::AddRoutingGroup(s_ends, "(" + wxString('W', 8) + ")", &weave::AnimatedChange,
                               {graphfile::kShortestPath, graphfile::kAllShortestPaths}, &weave::AnimatedChange);
        weave::RefillTraffic(s_ends, {});
        weave::LeaveNestingRoom();
        // Each time the network is chosen it opens on the built-in graph, as the others on their
        // first sizes.
        graphfile::Graph builtIn = graphfile::BuiltInGraph();
        const wxString summary = graphfile::Summary(graphfile::kBuiltInName, builtIn);
        ShowGraph(std::move(builtIn), summary);
    }

    static graphfile::NetworkParams Params()
    {
        graphfile::NetworkParams params;
        params.graph = &s_graph;
        params.places = &s_places;
        weave::ReadListTexts(s_ends, nullptr, &params);
        return params;
    }

    void BuildNetwork(PointList* points, LineList* lines) override { graphfile::BuildNetwork(Params(), points, lines); }

    void CarryTraffic(const weave::ListTexts&, weave::LoadSheet& sheet) override
    {
        graphfile::CarryTraffic(Params(), sheet);
    }
};

} // namespace

WEAVE_EXPORT_PLUGIN(FilePlugin)
