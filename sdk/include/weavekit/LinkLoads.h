// The traffic a plug-in routed over its links, handed to the host beside the records. A plug-in
// that knows nothing of traffic never exports the call, and the host draws its records as ever.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/defs.h>
#include <wx/string.h>

#include "weavekit/Export.h"

// One direction of a link: the traffic from the node with keys from* to the node with keys to*.
struct ChannelLoad
{
    wxInt32 fromId, fromId2, fromId3;
    wxInt32 toId, toId2, toId3;
    double load;
};

class WEAVEKIT_API LinkLoads
{
public:
    // Nothing to show: the host draws the records only.
    void Clear();
    bool IsEmpty() const { return m_channels.empty(); }

    // Every channel of every link, zero loads included, in the order a table of them lists them.
    void Add(const ChannelLoad& channel);
    size_t GetCount() const { return m_channels.size(); }
    const ChannelLoad& Get(size_t index) const { return m_channels[index]; }

    wxString pattern;      // "Uniform random"
    wxString routing;      // "Minimal"; empty where a network routes one way only
    wxString note;         // what else makes these loads the ones shown, e.g. "seed 1234"
    double meanHops = 0.0; // over the traffic injected

private:
    std::vector<ChannelLoad> m_channels;
};

// Exported unmangled as "GetLinkLoads" by plug-ins that compute loads: fills loads with those of
// the network the last GetNetwork built, or leaves them empty; false when it has none.
typedef bool (*GetLinkLoadsFunction)(LinkLoads* loads);
#define WEAVE_LINK_LOADS_SYMBOL "GetLinkLoads"
