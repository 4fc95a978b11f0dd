// The "Colours" menu: editing one drawing role's colour, or all back to their defaults.
#include "MainFrame.h"

#include "HostState.h"
#include "Dialogs.h"

// The colour is changed in place through the reference, so each handler below passes the role's
// global colour itself.
void MainFrame::EditColour(wxColour& colour)
{
    Dialogs::AskColour(this, &colour);
    // The rebuild makes the new colour show at once; changing the stored value alone redraws
    // nothing.
    RebuildScene();
}

// There is one handler per menu item, and each hands over a different role's colour.
void MainFrame::OnBackgroundColour(wxCommandEvent&) { EditColour(BackgroundColour); }
void MainFrame::OnNormalPointsColour(wxCommandEvent&) { EditColour(NormalPointColour); }
void MainFrame::OnNormalLinesColour(wxCommandEvent&) { EditColour(NormalLineColour); }
void MainFrame::OnSelectedPointsColour(wxCommandEvent&) { EditColour(SelectedPointColour); }
void MainFrame::OnRoutedLinesColour(wxCommandEvent&) { EditColour(RoutedLineColour); }
void MainFrame::OnNestedPointsColour(wxCommandEvent&) { EditColour(NestedPointColour); }
void MainFrame::OnNestedLinesColour(wxCommandEvent&) { EditColour(NestedLineColour); }
void MainFrame::OnNormalLabelsColour(wxCommandEvent&) { EditColour(NormalLabelColour); }
void MainFrame::OnVisitedLabelsColour(wxCommandEvent&) { EditColour(VisitedLabelColour); }

void MainFrame::OnDefaultColours(wxCommandEvent&)
{
    // Every role is reset together, so a single rebuild afterwards shows them all.
    SetDefaultColours();
    RebuildScene();
}
