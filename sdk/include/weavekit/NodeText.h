// How a typed or drawn node name is matched against a list's items: "(0101)", "0101",
// "{1,2,0}" and "1, 2, 0" name the same node. Shared by the host (a node clicked in the view)
// and the plug-in kit (a node typed into a list), so the two can never disagree.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace weave
{

// The text without blanks and without the brackets or braces round the whole of it.
inline wxString BareNodeText(const wxString& text)
{
    wxString bare;
    for (wxUniChar c : text)
        if (c != ' ' && c != '\t')
            bare += c;
    if (bare.length() >= 2 && ((bare[0] == '(' && bare.Last() == ')') || (bare[0] == '{' && bare.Last() == '}') ||
                               (bare[0] == '[' && bare.Last() == ']')))
        bare = bare.Mid(1, bare.length() - 2);
    return bare;
}

inline bool SameNodeText(const wxString& a, const wxString& b)
{
    const wxString bareA = BareNodeText(a);
    return !bareA.empty() && bareA == BareNodeText(b);
}

// How many nodes a route list's drop-down holds at most: the first ones of the network. The
// toolkit's drop-down takes seconds per ten thousand rows and no one scrolls them; a node past
// them is typed (or clicked in the picture, which types it).
constexpr size_t kListedNodes = 2000;

// The index of the first item that names the same node as text, or -1.
inline int NodeItemIndex(const wxArrayString& items, const wxString& text)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (SameNodeText(items[i], text))
            return static_cast<int>(i);
    return -1;
}

} // namespace weave
