// What the exports write, worked out without a display: the animation page, its names, the picture format.
#include "ExportPage.h"

#include <algorithm>

namespace ExportPage
{

const char* const kSnapshotWildcard =
    "BMP files (*.bmp)|*.bmp|JPEG files (*.jpeg)|*.jpeg|PNG files (*.png)|*.png";
const char* const kAnimationWildcard = "Htm files (*.htm)|*.htm";

// The file name's ending is checked first, case-sensitively; the filter index decides only when no
// known ending matches. Indices follow kSnapshotWildcard (0 BMP, 1 JPEG, 2 PNG), and any other
// index gives BMP. For example, "view.png" with index 1 gives Png.
PictureFormat ChooseSnapshotFormat(const wxString& fileName, int filterIndex)
{
    if (fileName.EndsWith("bmp"))
        return PictureFormat::Bmp;
    if (fileName.EndsWith("png"))
        return PictureFormat::Png;
    if (fileName.EndsWith("jpeg"))
        return PictureFormat::Jpeg;
    switch (filterIndex)
    {
    case 1:
        return PictureFormat::Jpeg;
    case 2:
        return PictureFormat::Png;
    default:
        return PictureFormat::Bmp;
    }
}

// The largest time among all points and lines, starting from 0, so the result is never negative.
int LastStep(const PointList& points, const LineList& lines)
{
    int last = 0;
    for (PointList::compatibility_iterator node = points.GetFirst(); node; node = node->GetNext())
        last = std::max<int>(last, node->GetData()->time);
    for (LineList::compatibility_iterator node = lines.GetFirst(); node; node = node->GetNext())
        last = std::max<int>(last, node->GetData()->time);
    return last;
}

wxString TooManyStepsMessage(int lastStep)
{
    // Digits in threes, as the status line writes counts, whatever the locale says.
    auto grouped = [](long n) {
        // Puts a comma before each digit that has a multiple of three digits after it: for
        // "12345", i = 2 leaves 3 digits after it, giving "12,345".
        wxString digits = wxString::Format("%ld", n), out;
        for (size_t i = 0; i < digits.length(); ++i)
        {
            if (i > 0 && (digits.length() - i) % 3 == 0)
                out += ',';
            out += digits[i];
        }
        return out;
    };
    // Steps are numbered from 0, so the count shown is lastStep + 1; it is computed as a long.
    return wxString::Format("This animation has %s steps; animations of at most %s steps can be saved, a picture "
                            "each.\nChoose a shorter route or a smaller network, or save a picture of the view.",
                            grouped(lastStep + 1L), grouped(kMostSteps));
}

// Drops the last four characters, the ".htm" of kAnimationWildcard, e.g. "route.htm" gives
// "route"; a name of four characters or fewer gives an empty base.
wxString PageBase(const wxString& pageName)
{
    return pageName.length() > 4 ? pageName.Left(pageName.length() - 4) : wxString();
}

wxString PictureFolderName(const wxString& base) { return base + "_files"; }

wxString PictureFileName(int step) { return wxString::Format("%d.png", step); }

// For example, base "route" and step 3 give "route_files/3.png".
wxString PicturePath(const wxString& base, int step)
{
    return PictureFolderName(base) + "/" + PictureFileName(step);
}

wxString ShortenDescription(const wxString& plainText, const wxString& pageTitle)
{
    // A page may open with links to versions in other languages ("česky", "english") before it
    // repeats its title; those words are no part of the description.
    static const wxString czech = wxString::FromUTF8("\xC4\x8D" "esky");
    wxString text = plainText;
    // Each check looks only at the first 10 characters; a match drops a fixed 8 or 10 characters
    // from the front.
    if (text.Left(10).Find(czech) != wxNOT_FOUND)
        text = text.Mid(8);
    if (text.Left(10).Find("english") != wxNOT_FOUND)
        text = text.Mid(10);
    // An empty title would be "found" everywhere and cost two letters of every description.
    if (!pageTitle.empty() && text.Left(40).Find(pageTitle) != wxNOT_FOUND)
        text = text.Mid(pageTitle.length() + 2);
    return text;
}

// Escapes the five characters that are special in HTML, quotes included, so the result can go both
// in text and in quoted attribute values such as src.
wxString EscapeHtml(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar c = *it;
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else if (c == '\'')
            escaped += "&#39;";
        else
            escaped += c;
    }
    return escaped;
}

// The page has one table row for each step from 0 to lastStep, numbered from 1. For example,
// lastStep 2 gives rows "1/3", "2/3" and "3/3" showing 0.png, 1.png and 2.png from the base's
// _files folder, each at the given width and height.
wxString AnimationPage(const PageContent& content)
{
    // The description is shortened first and escaped afterwards, so the shortening matches against
    // plain text rather than escaped entities.
    const wxString description =
        EscapeHtml(ShortenDescription(content.plainDescription, content.pageTitle));

    wxString page;
    auto line = [&page](const wxString& text) { page += text + "\n"; };
    line("<html>");
    line("\t<head>");
    line("\t\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
    line("\t\t<title>" + EscapeHtml(content.networkName) + "</title>");
    line("\t</head>");
    line("\t<body bgcolor=\"#ffffcc\" text=\"#aa0000\" link=\"red\" vlink=\"red\" alink=\"#ffffaa\">"
         "<div align=\"justify\">");
    line("");
    line("\t\t<font face=\"tahoma, arial\" style=\"line-height:13pt\">");
    line("");
    line("\t\t<h2>" + EscapeHtml(content.pageTitle) + "</h2>");
    line("");
    line("\t\t<p>");
    line("");
    line(description);
    line("");
    line("\t\t\t<br><br><br><table border=\"2\" cellpadding=\"5\" cellspacing=\"4\">");
    const int count = content.lastStep + 1;
    for (int i = 0; i < count; ++i)
    {
        // Names go in by concatenation, never through a format string: they may hold '%'.
        line(wxString::Format("\t\t\t<tr><td><div align=\"right\">%d/%d</div><img src=\"", i + 1, count) +
             EscapeHtml(PicturePath(content.base, i)) +
             wxString::Format("\" width=\"%d\" height=\"%d\"></td></tr>", content.width, content.height));
    }
    line("\t\t\t</table>");
    line("");
    line("\t\t</p>");
    line("");
    line("\t\t</div></body>");
    line("\t</font>");
    line("</html>");
    return page;
}

} // namespace ExportPage
