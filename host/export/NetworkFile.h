// The network shown, as a file other tools read: GraphML (NetworkX, SST, yEd) or Graphviz DOT.
#pragma once

#include <string>

#include <wx/string.h>

#include "weavekit/Records.h"

namespace NetworkFile
{

enum class Format { kGraphML, kDot };

// The format a chosen name and file-type filter ask for: the name's extension first
// (".graphml"; ".dot", ".gv"), else the filter (0 GraphML, 1 DOT).
Format ChooseFormat(const wxString& fileName, int filterIndex);
// The save dialog's filters, in that order.
extern const char* const kWildcard;

// Every node once (by its keys, in list order) with its label, its position and its role in
// the picture at clock time now ("normal", "selected", "nested" or "visited"), and every link
// once (however many pieces it is drawn in) with its role ("normal", "routed" or "nested"),
// as UTF-8 text. name names the graph.
std::string Write(Format format, const PointList& points, const LineList& lines, float now, const wxString& name);

} // namespace NetworkFile
