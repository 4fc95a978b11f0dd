// The link loads as a table a spreadsheet or a notebook reads: CSV, one row per channel.
#pragma once

#include <string>

#include <wx/string.h>

#include "weavekit/LinkLoads.h"
#include "weavekit/Records.h"

namespace LoadTable
{

// UTF-8 text: the header "from,to,load", then a row per channel in the loads' order, each end
// named by the label its node is drawn with (its keys where it has none), quoted where CSV
// needs it, the load with ten significant digits. Lines end in CRLF, as RFC 4180 has them.
std::string Csv(const LinkLoads& loads, const PointList& points);

// One field as CSV writes it: quoted, inner quotes doubled, where it holds a comma, a quote, a
// line break or blanks at either end.
std::string Field(const std::string& text);

// A load with ten significant digits whatever the locale's decimal sign.
std::string Number(double value);

} // namespace LoadTable
