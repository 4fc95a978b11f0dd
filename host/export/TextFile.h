// Text files the exports write whole or not at all.
#pragma once

#include <string>

#include <wx/string.h>

// Writes text to path; false (and the file left as it was, or absent) where it cannot.
bool WriteTextFile(const wxString& path, const std::string& text);
