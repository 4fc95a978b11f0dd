// The link loads as CSV.
#include "LoadTable.h"

#include <charconv>
#include <map>
#include <tuple>


namespace LoadTable
{

// A field is quoted for a comma, a double quote, CR or LF anywhere in it, or a space at its start
// or end; an empty string is returned bare. For example, a"b becomes "a""b", and " x" becomes " x"
// wrapped in quotes.
std::string Field(const std::string& text)
{
    const bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return text;
    std::string quoted = "\"";
    for (char c : text)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Number(double value)
{
    char text[64];
    // Not printf: a locale with a decimal comma would write "0,5" and split the row.
    const std::to_chars_result done = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 10);
    // General format with precision 10 keeps fields short: 0.5 is written "0.5". The field reads
    // "nan" only if to_chars reports an error.
    return done.ec == std::errc() ? std::string(text, done.ptr) : std::string("nan");
}

std::string Csv(const LinkLoads& loads, const PointList& points)
{
    using Key = std::tuple<wxInt32, wxInt32, wxInt32>;
    // The map is keyed by the three ids. emplace keeps the first point's label when several points
    // share the same keys.
    std::map<Key, std::string> labels;
    for (PointList::compatibility_iterator it = points.GetFirst(); it; it = it->GetNext())
    {
        const Point* p = it->GetData();
        const std::string label = p->label.empty()
                                      ? wxString::Format("%d.%d.%d", p->id, p->id2, p->id3).ToStdString()
                                      : std::string(p->label.utf8_str().data());
        labels.emplace(Key{p->id, p->id2, p->id3}, label);
    }
    // An end with no matching point is named by its keys, such as "1.0.2". Every name goes through
    // Field, so labels with commas stay in one column.
    auto name = [&labels](wxInt32 a, wxInt32 b, wxInt32 c) {
        const auto found = labels.find(Key{a, b, c});
        return Field(found != labels.end() ? found->second : wxString::Format("%d.%d.%d", a, b, c).ToStdString());
    };
    std::string text = "from,to,load\r\n";
    for (size_t i = 0; i < loads.GetCount(); ++i)
    {
        const ChannelLoad& c = loads.Get(i);
        text += name(c.fromId, c.fromId2, c.fromId3) + "," + name(c.toId, c.toId2, c.toId3) + "," + Number(c.load) +
                "\r\n";
    }
    return text;
}

} // namespace LoadTable
