// The loads a plug-in hands the host: kept in the shared library so that both sides agree on them.
#include "weavekit/LinkLoads.h"

void LinkLoads::Clear()
{
    m_channels.clear();
    pattern.clear();
    routing.clear();
    note.clear();
    meanHops = 0.0;
}

void LinkLoads::Add(const ChannelLoad& channel) { m_channels.push_back(channel); }
