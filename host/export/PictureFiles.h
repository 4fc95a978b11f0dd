// Pictures and pages written to files: encoded in memory first, and every failure reported.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include "ExportPage.h"

namespace PictureFiles
{

// The image handlers for PNG and JPEG, added once.
void EnsureImageHandlers();
wxBitmapType ToBitmapType(ExportPage::PictureFormat format);
// True only if every byte was written and the file closed: a full disk shows up in either.
bool WriteBytes(const wxString& path, const void* data, size_t length);
// UTF-8 without a byte-order mark.
bool WriteUtf8File(const wxString& path, const wxString& text);
// The picture encoded in the type, then written; false for an invalid picture.
bool SavePicture(const wxImage& picture, const wxString& path, wxBitmapType type);

} // namespace PictureFiles
