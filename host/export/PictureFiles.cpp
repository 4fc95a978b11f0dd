// Pictures and pages written to files: encoded in memory first, and every failure reported.
#include "PictureFiles.h"

#include <vector>

#include <wx/file.h>
#include <wx/mstream.h>

namespace PictureFiles
{

void EnsureImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG) || !wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
}

wxBitmapType ToBitmapType(ExportPage::PictureFormat format)
{
    switch (format)
    {
    case ExportPage::PictureFormat::Jpeg:
        return wxBITMAP_TYPE_JPEG;
    case ExportPage::PictureFormat::Png:
        return wxBITMAP_TYPE_PNG;
    case ExportPage::PictureFormat::Bmp:
        break;
    }
    return wxBITMAP_TYPE_BMP;
}

// A full disk shows up in the write or in the close, so both count.
bool WriteBytes(const wxString& path, const void* data, size_t length)
{
    wxFile file;
    if (!file.Create(path, true))
        return false;
    const bool written = file.Write(data, length) == length;
    const bool closed = file.Close();
    return written && closed;
}

// UTF-8 without a byte-order mark.
bool WriteUtf8File(const wxString& path, const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return WriteBytes(path, bytes.data(), bytes.length());
}

// Encoded in memory first: the toolkit's own file saving drops errors of its last buffered write.
bool SavePicture(const wxImage& picture, const wxString& path, wxBitmapType type)
{
    if (!picture.IsOk())
        return false;
    wxMemoryOutputStream encoded;
    if (!picture.SaveFile(encoded, type))
        return false;
    std::vector<char> bytes(encoded.GetSize());
    encoded.CopyTo(bytes.data(), bytes.size());
    return WriteBytes(path, bytes.data(), bytes.size());
}

} // namespace PictureFiles
