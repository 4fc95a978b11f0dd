// Saving the view as a picture and the whole animation as a page with one picture per step.
#include "MainFrame.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/panel.h>

#include "Clock.h"
#include "Dialogs.h"
#include "ExportPage.h"
#include "HostState.h"
#include "PictureFiles.h"

using namespace PictureFiles;

namespace
{

void ShowAnimationFailure()
{
    Dialogs::ShowMessage("Unable to save animation.", wxOK | wxICON_ERROR);
}

} // namespace

void MainFrame::OnSaveBitmap(wxCommandEvent&)
{
    // Taken from the rendered frame before the dialog opens: neither the dialog nor any other
    // window over the view can get into the picture.
    wxImage picture = CaptureView();

    wxString path;
    int filterIndex = 0;
    if (!Dialogs::AskSavePath(this, "Save Bitmap As...", ExportPage::kSnapshotWildcard, &path, &filterIndex))
        return;

    EnsureImageHandlers();
    const ExportPage::PictureFormat format =
        ExportPage::ChooseSnapshotFormat(wxFileName(path).GetFullName(), filterIndex);
    bool saved = false;
    {
        // The outcome is told by our own message; the toolkit's error log would add a second one.
        wxLogNull quiet;
        saved = SavePicture(picture, path, ToBitmapType(format));
    }
    if (saved)
        Dialogs::ShowMessage("File was saved.", wxOK | wxICON_INFORMATION);
    else
        Dialogs::ShowMessage("Unable to save file.", wxOK | wxICON_ERROR);
}

void MainFrame::OnSaveAnimation(wxCommandEvent&)
{
    const int lastStep = ExportPage::LastStep(g_points, g_lines);
    if (lastStep <= 0)
    {
        ShowAnimationFailure();
        return;
    }

    // Every picture shows the complete state of its step, whatever the effect had revealed.
    const bool drawingEffect = timer::IsDrawingEffect();
    timer::SetDrawingEffect(false);

    const wxSize viewSize = m_viewPanel->GetSize();
    std::vector<wxImage> pictures;
    pictures.reserve(lastStep + 1);
    for (int i = 0; i <= lastStep; ++i)
    {
        // Half a step on, so that every record of step i has taken its state.
        timer::SetCurrentTime(i + 0.5f);
        RebuildScene();
        pictures.push_back(CaptureView());
    }

    wxString path;
    int filterIndex = 0;
    if (Dialogs::AskSavePath(this, "Save Animation As...", ExportPage::kAnimationWildcard, &path, &filterIndex))
    {
        const wxFileName page(path);
        ExportPage::PageContent content;
        content.networkName = GetActivePlugin() ? GetActivePlugin()->GetName() : wxString();
        content.pageTitle = m_htmlWindow->GetOpenedPageTitle();
        content.plainDescription = m_htmlWindow->ToText();
        content.lastStep = lastStep;
        content.base = ExportPage::PageBase(page.GetFullName());
        content.width = viewSize.GetWidth();
        content.height = viewSize.GetHeight();
        const wxString folder = page.GetPathWithSep() + ExportPage::PictureFolderName(content.base);

        bool saved = false;
        {
            wxLogNull quiet;
            const bool pageWritten = WriteUtf8File(path, ExportPage::AnimationPage(content));
            const bool folderReady = wxDirExists(folder) || wxMkdir(folder, wxS_DIR_DEFAULT);
            saved = pageWritten && folderReady;
            if (saved)
            {
                EnsureImageHandlers();
                // A page whose pictures are missing is no saved animation; still, every picture
                // that can be written is, so one bad step costs only its own picture.
                for (int i = 0; i <= lastStep; ++i)
                    saved = SavePicture(pictures[i], folder + "/" + ExportPage::PictureFileName(i), wxBITMAP_TYPE_PNG) &&
                            saved;
            }
        }
        if (!saved)
            ShowAnimationFailure();
    }

    pictures.clear();
    timer::SetDrawingEffect(drawingEffect);
    RebuildScene();
}
