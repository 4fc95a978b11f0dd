// Saving the view as a picture and the whole animation as a page with one picture per step.
#include "MainFrame.h"

#include <memory>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/panel.h>

#include "Clock.h"
#include "Dialogs.h"
#include "AnimatedGif.h"
#include "ExportPage.h"
#include "HostState.h"
#include "LoadTable.h"
#include "NetworkFile.h"
#include "TextFile.h"
#include "PictureEncoder.h"
#include "PictureFiles.h"
#include "PluginCalls.h"

using namespace PictureFiles;

namespace
{

// Set for the length of an export.
struct ExportGuard
{
    bool& flag;
    explicit ExportGuard(bool& f) : flag(f) { flag = true; }
    ~ExportGuard() { flag = false; }
};

// Up to this many pictures an export runs without a progress dialog.
constexpr int kQuietExportPictures = 8;

// A long export shows its progress and can be cancelled; a short one is over before a dialog
// could be read, and gets none (null).
std::unique_ptr<Dialogs::Progress> ExportProgress(wxWindow* parent, int count)
{
    if (count <= kQuietExportPictures)
        return nullptr;
    return Dialogs::ShowProgress(parent, "Save Animation As...", count);
}

void ShowAnimationFailure()
{
    Dialogs::ShowMessage("Unable to save animation.", wxOK | wxICON_ERROR);
}

// Where the file went, so the person finds it.
void ShowSaved(const wxString& path)
{
    Dialogs::ShowMessage("File was saved.\n" + path, wxOK | wxICON_INFORMATION);
}

} // namespace

void MainFrame::OnSaveBitmap(wxCommandEvent&)
{
    // Taken from the rendered frame before the dialog opens: neither the dialog nor any other
    // window over the view can get into the picture.
    wxImage picture = CaptureView();

    wxString path;
    int filterIndex = 0;
    if (!Dialogs::AskSavePath(this, "Save Bitmap As...", ExportPage::kSnapshotWildcard, &path, &filterIndex, "snapshot"))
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
        ShowSaved(path);
    else
        Dialogs::ShowMessage("Unable to save file.", wxOK | wxICON_ERROR);
}

void MainFrame::OnSaveLinkLoads(wxCommandEvent&)
{
    if (g_loads.IsEmpty())
    {
        Dialogs::ShowMessage("There are no link loads to save: choose a pattern in the \"Traffic:\" list first.",
                             wxOK | wxICON_INFORMATION);
        return;
    }
    // The table of what is shown now: the dialog gives the clock time to move on.
    const std::string table = LoadTable::Csv(g_loads, g_points);
    wxString path;
    int filterIndex = 0;
    if (!Dialogs::AskSavePath(this, "Save Link Loads As...", "CSV table (*.csv)|*.csv", &path, &filterIndex, "loads"))
        return;
    if (wxFileName(path).GetExt().empty())
        path += ".csv";
    if (WriteTextFile(path, table))
        ShowSaved(path);
    else
        Dialogs::ShowMessage("Unable to save file.\n" + path, wxOK | wxICON_ERROR);
}

void MainFrame::OnExportNetwork(wxCommandEvent&)
{
    if (g_points.IsEmpty())
    {
        Dialogs::ShowMessage("There is no network to export: choose one in the Plugins menu first.",
                             wxOK | wxICON_INFORMATION);
        return;
    }
    // The network and the roles shown now: the dialog gives the clock time to move on.
    const float now = timer::GetCurrentTime();
    IPlugin* active = m_registry.GetActive();
    const wxString name = active ? plugincalls::GetName(active) : wxString("network");
    const std::string graphml = NetworkFile::Write(NetworkFile::Format::kGraphML, g_points, g_lines, now, name);
    const std::string dot = NetworkFile::Write(NetworkFile::Format::kDot, g_points, g_lines, now, name);
    wxString path;
    int filterIndex = 0;
    if (!Dialogs::AskSavePath(this, "Export Network As...", NetworkFile::kWildcard, &path, &filterIndex, "network"))
        return;
    const NetworkFile::Format format = NetworkFile::ChooseFormat(wxFileName(path).GetFullName(), filterIndex);
    if (wxFileName(path).GetExt().empty())
        path += format == NetworkFile::Format::kDot ? ".dot" : ".graphml";
    if (WriteTextFile(path, format == NetworkFile::Format::kDot ? dot : graphml))
        ShowSaved(path);
    else
        Dialogs::ShowMessage("Unable to save file.\n" + path, wxOK | wxICON_ERROR);
}

void MainFrame::OnSaveAnimation(wxCommandEvent&)
{
    // While it captures and writes, the window takes no keys or clicks: a key would move the
    // camera behind the pictures being taken.
    const ExportGuard guard(m_exporting);
    const int lastStep = ExportPage::LastStep(g_points, g_lines);
    if (lastStep <= 0)
    {
        ShowAnimationFailure();
        return;
    }
    if (lastStep + 1 > ExportPage::kMostSteps)
    {
        Dialogs::ShowMessage(ExportPage::TooManyStepsMessage(lastStep), wxOK | wxICON_INFORMATION);
        return;
    }

    // Every picture shows the complete state of its step, whatever the effect had revealed.
    const bool drawingEffect = timer::IsDrawingEffect();
    timer::SetDrawingEffect(false);

    const wxSize viewSize = m_viewPanel->GetSize();
    const int count = lastStep + 1;
    std::unique_ptr<Dialogs::Progress> progress = ExportProgress(this, count);

    // Each picture is encoded as soon as it is captured, beside the GUI thread, and only where it
    // differs from the step before: what is held until the name is known is small.
    PictureEncoder encoder(PictureEncoder::Mode::Changes);
    bool cancelled = false;
    for (int i = 0; i <= lastStep && !cancelled; ++i)
    {
        // Half a step on, so that every record of step i has taken its state.
        timer::SetCurrentTime(i + 0.5f);
        RebuildScene();
        encoder.Add(static_cast<size_t>(i), CaptureView());
        if (progress)
            cancelled = !progress->Update(i + 1, wxString::Format("Capturing step %d of %d", i + 1, count));
    }
    progress.reset();
    if (cancelled)
        timer::SetCurrentTime(lastStep + 0.5f);   // where a finished capture leaves the clock

    wxString path;
    int filterIndex = 0;
    // Cancelled while capturing: as if the file dialog had been cancelled.
    const wxString wildcard = wxString(ExportPage::kAnimationWildcard) + "|" + AnimatedGif::kWildcardType;
    const bool named =
        !cancelled && Dialogs::AskSavePath(this, "Save Animation As...", wildcard, &path, &filterIndex, "animation");
    if (named && AnimatedGif::IsChosen(&path, filterIndex))
    {
        encoder.Finish();
        WriteAnimatedGif(path, encoder, count);
    }
    else if (named)
    {
        const wxFileName page(path);
        ExportPage::PageContent content;
        content.networkName = plugincalls::GetName(GetActivePlugin());
        content.pageTitle = m_htmlWindow->GetOpenedPageTitle();
        content.plainDescription = m_htmlWindow->ToText();
        content.lastStep = lastStep;
        content.base = ExportPage::PageBase(page.GetFullName());
        // The page shows the pictures at the size the view had on the screen; on a screen at
        // scale 2 they hold twice the pixels, and stay sharp.
        content.width = viewSize.GetWidth();
        content.height = viewSize.GetHeight();
        const wxString folder = page.GetPathWithSep() + ExportPage::PictureFolderName(content.base);

        encoder.Finish();
        progress = ExportProgress(this, count);
        bool saved = false;
        int written = 0;
        bool stopped = false;
        {
            wxLogNull quiet;
            const bool pageWritten = WriteUtf8File(path, ExportPage::AnimationPage(content));
            const bool folderReady = wxDirExists(folder) || wxMkdir(folder, wxS_DIR_DEFAULT);
            saved = pageWritten && folderReady;
            if (saved)
            {
                // A page whose pictures are missing is no saved animation; still, every picture
                // that can be written is, so one bad step costs only its own picture.
                // The whole pictures come back one by one and are encoded on the workers a few
                // steps ahead of the writing.
                PictureReplay replay(encoder);
                PictureEncoder whole(PictureEncoder::Mode::Full);
                const size_t ahead = 8;
                size_t queued = 0;
                for (int i = 0; i <= lastStep && !stopped; ++i)
                {
                    for (; queued <= static_cast<size_t>(lastStep) && queued < static_cast<size_t>(i) + ahead; ++queued)
                    {
                        whole.Add(queued, replay.Next());
                        encoder.Release(queued);
                    }
                    whole.WaitFor(static_cast<size_t>(i));
                    const std::vector<char>& png = whole.Encoded(static_cast<size_t>(i));
                    const bool ok = !png.empty() &&
                                    WriteBytes(folder + "/" + ExportPage::PictureFileName(i), png.data(), png.size());
                    whole.Release(static_cast<size_t>(i));
                    written += ok;
                    saved = ok && saved;
                    if (progress)
                        stopped = !progress->Update(i + 1, wxString::Format("Writing step %d of %d", i + 1, count));
                }
            }
        }
        progress.reset();
        if (stopped)
            Dialogs::ShowMessage(wxString::Format("Saving cancelled: the page and %d of %d pictures were written.",
                                                  written, count),
                                 wxOK | wxICON_INFORMATION);
        else if (!saved)
            ShowAnimationFailure();
        else
            ShowSaved(path);
    }

    timer::SetDrawingEffect(drawingEffect);
    RebuildScene();
}

void MainFrame::WriteAnimatedGif(const wxString& path, const PictureEncoder& pictures, int count)
{
    std::unique_ptr<Dialogs::Progress> progress = ExportProgress(this, count);
    // Each frame stays as long as the clock takes for a step; the last twice, so the end is seen.
    const int delay = AnimatedGif::StepDelay(timer::GetSpeed());
    PictureReplay replay(pictures);
    AnimatedGif::Writer gif(path);
    bool ok = true, stopped = false;
    {
        wxLogNull quiet;
        for (int i = 0; i < count && ok && !stopped; ++i)
        {
            ok = gif.AddFrame(replay.Next(), i + 1 == count ? 2 * delay : delay);
            if (progress)
                stopped = !progress->Update(i + 1, wxString::Format("Writing step %d of %d", i + 1, count));
        }
        ok = ok && !stopped && gif.Close();
    }
    progress.reset();
    if (stopped)
        Dialogs::ShowMessage("Saving cancelled: nothing was written.", wxOK | wxICON_INFORMATION);
    else if (!ok)
        ShowAnimationFailure();
    else
        ShowSaved(path);
}
