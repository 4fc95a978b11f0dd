// Turns the network records, the clock, the camera and the view switches into one drawn frame.
#include "SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_set>

#include "Clock.h"
#include "HostState.h"
#include "Irr3DLine.h"
#include "LabelBillboard.h"
#include "LabelPlates.h"
#include "Legibility.h"
#include "LineBatch.h"
#include "LoadPicture.h"
#include "NodeDiscs.h"
#include "ThickLines.h"

using namespace irr;

const char* const LabelFontFile = "bitmaps/bigfont.png";
const char* const SkyBoxFiles[6] = {
    "bitmaps/irrlicht2_bk.jpg", "bitmaps/irrlicht2_ft.jpg", "bitmaps/irrlicht2_rt.jpg",
    "bitmaps/irrlicht2_lf.jpg", "bitmaps/irrlicht2_dn.jpg", "bitmaps/irrlicht2_up.jpg"};

namespace SceneRoles
{

video::SColor ToSColor(const wxColour& colour)
{
    return video::SColor(colour.Alpha(), colour.Red(), colour.Green(), colour.Blue());
}

int VisibleState(int state, int time, float currentTime)
{
    return currentTime > static_cast<float>(time) ? state : 0;
}

video::SColor SphereColour(int visibleState)
{
    switch (visibleState)
    {
    case 1: return ToSColor(SelectedPointColour);
    case 2: return ToSColor(NestedPointColour);
    default: return ToSColor(NormalPointColour);
    }
}

video::SColor LabelLowerColour(int visibleState)
{
    switch (visibleState)
    {
    case 1: return ToSColor(SelectedPointColour);
    case 2: return ToSColor(NestedPointColour);
    case 3: return ToSColor(VisitedLabelColour);
    default: return ToSColor(NormalLabelColour);
    }
}

video::SColor LineColour(int visibleState)
{
    switch (visibleState)
    {
    case 0: return ToSColor(NormalLineColour);
    case 1: return ToSColor(RoutedLineColour);
    case 2: return ToSColor(NestedLineColour);
    // No plug-in marks a line otherwise; such a line gets all components zero.
    default: return video::SColor(0, 0, 0, 0);
    }
}

video::SColor LabelColour(int visibleState)
{
    video::SColor colour;
    switch (visibleState)
    {
    case 1: colour = ToSColor(SelectedPointColour); break;
    case 2: colour = ToSColor(NestedPointColour); break;
    case 3: colour = ToSColor(VisitedLabelColour); break;
    default: colour = ToSColor(NormalLabelColour); break;
    }
    return Legibility::Readable(colour, ToSColor(BackgroundColour));
}

} // namespace SceneRoles

namespace
{

// The labels shown last frame, whichever device drew it: a repaint makes a new builder, and
// the labels must not jump because of it.
long s_framesDrawn = 0;

LabelPlacement::Placer& LabelPlacer()
{
    static LabelPlacement::Placer placer;
    return placer;
}

// A segment's two ends, either way round, as whole record coordinates.
using Segment = std::tuple<int, int, int, int, int, int>;
Segment SegmentOf(const Line& l)
{
    Segment a{l.from->x, l.from->y, l.from->z, l.to->x, l.to->y, l.to->z};
    Segment b{l.to->x, l.to->y, l.to->z, l.from->x, l.from->y, l.from->z};
    return std::min(a, b);
}
struct SegmentHash
{
    size_t operator()(const Segment& s) const
    {
        size_t h = 0;
        for (int v : {std::get<0>(s), std::get<1>(s), std::get<2>(s), std::get<3>(s), std::get<4>(s), std::get<5>(s)})
            h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
        return h;
    }
};

// The records as a frame reads them, side by side in memory: walking a list of tens of thousands
// of records scattered over the heap four times a frame cost more than what was done with them.
// A large network's are kept from frame to frame (its records change only with a reload); a small
// one's are read afresh every frame, so whatever changes its records is seen at once.
struct NodeRecord
{
    int x, y, z, state, time, drawOrder;
    const Point* point;
};
struct LineRecord
{
    core::vector3df a, b;
    int state, time, drawOrder;
    size_t segment; // the hash of its two ends, either way round
    const Line* line;
};
// A straight run of lines, each starting where the one before it ends: a row of a torus or a
// mesh. Drawn as one line where its pieces look alike, it costs the renderer one line, not one
// per link.
struct Run
{
    size_t first, count; // in FrameRecords::runLines
};
struct FrameRecords
{
    size_t fingerprint = 0;
    std::vector<NodeRecord> nodes;
    std::vector<LineRecord> lines;
    // Every line once, in runs; a line that continues none stands in a run of its own. The flag
    // says the line is walked from its end to its start.
    std::vector<std::pair<size_t, bool>> runLines;
    std::vector<Run> runs;
};

// Lines in straight runs: each line followed by the one that starts where it ends and goes on
// in the same direction, where exactly one does.
void FindRuns(FrameRecords& records)
{
    const std::vector<LineRecord>& lines = records.lines;
    struct PointHash
    {
        size_t operator()(const core::vector3df& v) const
        {
            return std::hash<float>()(v.X) * 1000003u ^ std::hash<float>()(v.Y) * 31u ^ std::hash<float>()(v.Z);
        }
    };
    std::unordered_map<core::vector3df, std::vector<size_t>, PointHash> at;
    at.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        at[lines[i].a].push_back(i);
        at[lines[i].b].push_back(i);
    }
    auto direction = [&](size_t i, bool reversed) {
        core::vector3df d = reversed ? lines[i].a - lines[i].b : lines[i].b - lines[i].a;
        return d.normalize();
    };
    // The line that goes on straight from line i walked one way, and which way it is walked.
    auto next = [&](size_t i, bool reversed, size_t* found, bool* foundReversed) {
        const core::vector3df end = reversed ? lines[i].a : lines[i].b;
        const core::vector3df along = direction(i, reversed);
        int candidates = 0;
        for (size_t j : at[end])
        {
            if (j == i)
                continue;
            const bool jReversed = !(lines[j].a == end);
            if (direction(j, jReversed).dotProduct(along) > 0.99999f)
            {
                *found = j;
                *foundReversed = jReversed;
                ++candidates;
            }
        }
        return candidates == 1;
    };
    std::vector<bool> placed(lines.size(), false);
    records.runLines.clear();
    records.runs.clear();
    records.runLines.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (placed[i] || lines[i].a == lines[i].b)
            continue;
        // Back to where the run begins, then forward to where it ends.
        size_t start = i;
        bool startReversed = false;
        for (size_t steps = 0; steps < lines.size(); ++steps)
        {
            size_t before = 0;
            bool beforeReversed = false;
            // The line before is the one that goes on from this one walked backward.
            if (!next(start, !startReversed, &before, &beforeReversed) || placed[before] || before == i)
                break;
            start = before;
            startReversed = !beforeReversed;
        }
        Run run{records.runLines.size(), 0};
        size_t line = start;
        bool reversed = startReversed;
        while (!placed[line])
        {
            placed[line] = true;
            records.runLines.emplace_back(line, reversed);
            ++run.count;
            size_t after = 0;
            bool afterReversed = false;
            if (!next(line, reversed, &after, &afterReversed))
                break;
            line = after;
            reversed = afterReversed;
        }
        records.runs.push_back(run);
    }
    // Lines of no length stand alone.
    for (size_t i = 0; i < lines.size(); ++i)
        if (!placed[i])
        {
            records.runs.push_back(Run{records.runLines.size(), 1});
            records.runLines.emplace_back(i, false);
        }
}

long s_networkGeneration = 0;

const FrameRecords& RecordsOf(const PointList& points, const LineList& lines, bool keep)
{
    static FrameRecords records;
    size_t fingerprint = 0;
    if (keep)
    {
        fingerprint = static_cast<size_t>(s_networkGeneration) * 1000003u ^ points.GetCount() * 31u ^ lines.GetCount();
        if (!points.IsEmpty())
            fingerprint = fingerprint * 31u ^ reinterpret_cast<size_t>(points.GetFirst()->GetData()) ^
                          reinterpret_cast<size_t>(points.GetLast()->GetData()) * 7u;
        if (!lines.IsEmpty())
            fingerprint = fingerprint * 31u ^ reinterpret_cast<size_t>(lines.GetFirst()->GetData()) ^
                          reinterpret_cast<size_t>(lines.GetLast()->GetData()) * 7u;
        fingerprint |= 1u; // never the mark of records read afresh
        if (fingerprint == records.fingerprint && records.nodes.size() == points.GetCount() &&
            records.lines.size() == lines.GetCount())
            return records;
    }
    records.fingerprint = fingerprint;
    records.nodes.clear();
    records.lines.clear();
    records.nodes.reserve(points.GetCount());
    records.lines.reserve(lines.GetCount());
    for (PointList::compatibility_iterator node = points.GetFirst(); node; node = node->GetNext())
    {
        const Point* p = node->GetData();
        records.nodes.push_back(NodeRecord{p->x, p->y, p->z, p->state, p->time, p->drawOrder, p});
    }
    const SegmentHash hash;
    for (LineList::compatibility_iterator node = lines.GetFirst(); node; node = node->GetNext())
    {
        const Line* l = node->GetData();
        records.lines.push_back(LineRecord{SceneRoles::ToEngine(l->from->x, l->from->y, l->from->z),
                                           SceneRoles::ToEngine(l->to->x, l->to->y, l->to->z), l->state, l->time,
                                           l->drawOrder, hash(SegmentOf(*l)), l});
    }
    if (keep)
        FindRuns(records);
    else
        records.runs.clear();
    return records;
}

// What the load picture makes of each line, kept from frame to frame: finding a line's two
// channels among a large network's hundreds of thousands took longer than drawing them.
struct LineLoads
{
    bool known = false;
    float split = 0.0f;     // where the line crosses between its link's nodes, as SplitAt says
    bool startNearA = true; // whether the line's start lies on the side of the link's first node
    double forward = 0.0, backward = 0.0;
};
struct LoadCache
{
    size_t fingerprint = 0;
    LoadPicture::Figures figures;
    std::vector<LineLoads> lines; // in the order of the line list
};

size_t FingerprintOf(const LineList& lines, const LinkLoads& loads)
{
    // The host refills both lists and the loads at every reload; what they hold says whether
    // they are still those the cache was made from.
    std::hash<double> hash;
    size_t h = lines.GetCount() * 1000003u ^ loads.GetCount();
    if (!lines.IsEmpty())
        h = h * 31u ^ reinterpret_cast<size_t>(lines.GetFirst()->GetData()) ^
            reinterpret_cast<size_t>(lines.GetLast()->GetData()) * 7u;
    for (size_t i = 0; i < loads.GetCount(); ++i)
    {
        const ChannelLoad& c = loads.Get(i);
        h = h * 1000003u ^ hash(c.load) ^ static_cast<size_t>(static_cast<unsigned>(c.fromId) * 131u + c.toId);
    }
    return h;
}

const LoadCache& LoadsOf(const PointList& points, const LineList& lines, const LinkLoads& loads)
{
    static LoadCache cache;
    const size_t fingerprint = FingerprintOf(lines, loads);
    if (fingerprint == cache.fingerprint && cache.lines.size() == lines.GetCount())
        return cache;
    cache.fingerprint = fingerprint;
    cache.figures = LoadPicture::Summarise(loads);
    cache.lines.assign(lines.GetCount(), LineLoads());
    using ChannelKey = LoadPicture::Channels::Key;
    const LoadPicture::Channels channels(loads);
    std::map<ChannelKey, core::vector3df> nodeAt;
    for (PointList::compatibility_iterator node = points.GetFirst(); node; node = node->GetNext())
    {
        const Point* p = node->GetData();
        nodeAt.emplace(ChannelKey{p->id, p->id2, p->id3}, SceneRoles::ToEngine(p->x, p->y, p->z));
    }
    size_t index = 0;
    for (LineList::compatibility_iterator node = lines.GetFirst(); node; node = node->GetNext(), ++index)
    {
        const Line* l = node->GetData();
        const ChannelKey from{l->from->id, l->from->id2, l->from->id3};
        const ChannelKey to{l->to->id, l->to->id2, l->to->id3};
        LineLoads& line = cache.lines[index];
        const bool known = channels.Find(from, to, &line.forward) | channels.Find(to, from, &line.backward);
        const auto endA = nodeAt.find(from), endB = nodeAt.find(to);
        if (!known || endA == nodeAt.end() || endB == nodeAt.end())
            continue;
        line.known = true;
        const core::vector3df a = SceneRoles::ToEngine(l->from->x, l->from->y, l->from->z);
        const core::vector3df b = SceneRoles::ToEngine(l->to->x, l->to->y, l->to->z);
        line.split = LoadPicture::SplitAt(a, b, endA->second, endB->second);
        line.startNearA = line.split > 0.0f && line.split < 1.0f
                              ? LoadPicture::NearerToA(a, endA->second, endB->second)
                              : LoadPicture::NearerToA((a + b) * 0.5f, endA->second, endB->second);
    }
    return cache;
}

} // namespace

using SceneRoles::ToEngine;

SceneBuilder::SceneBuilder(IrrlichtDevice* device) : m_device(device) {}

long SceneBuilder::FramesDrawn() { return s_framesDrawn; }

int SceneBuilder::NodeAt(float x, float y, float slack) const
{
    // The nearest of the nodes whose sphere (and a little around it) covers the point.
    int found = -1;
    float nearest = 0.0f;
    for (const NodeOnScreen& node : m_onScreen)
    {
        const float reach = node.radius + slack;
        const float dx = x - node.x, dy = y - node.y;
        if (dx * dx + dy * dy <= reach * reach && (found < 0 || node.depth < nearest))
        {
            found = node.index;
            nearest = node.depth;
        }
    }
    return found;
}

void SceneBuilder::ForgetLabels() { LabelPlacer().Reset(); }

void SceneBuilder::NetworkChanged() { ++s_networkGeneration; }

SceneBuilder::~SceneBuilder()
{
    for (scene::IMesh* mesh : m_sphereMeshes)
        if (mesh)
            mesh->drop();
    if (m_glyphs)
        m_glyphs->drop();
}

LabelGlyphs* SceneBuilder::LabelFont()
{
    // The environment would keep a loaded font anyway, but a missing file would be searched
    // for (and complained about) once per label; one look-up per device is enough, and so is
    // reading once where the letters have ink.
    if (!m_glyphs)
    {
        gui::IGUIEnvironment* gui = m_device->getGUIEnvironment();
        gui::IGUIFont* font = gui->getFont(LabelFontFile);
        if (!font)
            font = gui->getBuiltInFont();
        m_glyphs = new LabelGlyphs(font);
    }
    return m_glyphs;
}

void SceneBuilder::RebuildScene(const PointList& points, const LineList& lines, Camera& camera, const LinkLoads* loads)
{
    const bool loadPicture = loads && !loads->IsEmpty();
    m_device->getSceneManager()->clear();
    m_scene = m_device->getSceneManager();
    m_driver = m_device->getVideoDriver();

    m_driver->beginScene(true, true, SceneRoles::ToSColor(BackgroundColour));
    m_scene->addLightSceneNode(nullptr, core::vector3df(-50.0f, 300.0f, -100.0f),
                               video::SColorf(0.2f, 0.2f, 0.15f, 1.0f), 1000.0f, 1);
    timer::SetPlaying(false);

    const float now = timer::GetCurrentTime();
    const bool revealing = timer::IsDrawingEffect();
    const float progress = timer::GetDrawProgress();

    int maxTime = -1;
    int maxDrawOrder = 0;
    int minX = 99999, minY = 99999, minZ = 99999;
    int maxX = -999, maxY = -999, maxZ = -999;

    // The camera first, so each sphere can be made as fine as its size on screen asks for.
    // Hidden nodes count too, so the camera does not wander while the network appears.
    const bool batched = points.GetCount() > SceneLook::kBatchedAbove;
    const FrameRecords& records = RecordsOf(points, lines, batched);
    for (const NodeRecord& record : records.nodes)
    {
        const NodeRecord* p = &record;
        maxTime = std::max(maxTime, static_cast<int>(p->time));
        minX = std::min(minX, static_cast<int>(p->x));
        minY = std::min(minY, static_cast<int>(p->y));
        minZ = std::min(minZ, static_cast<int>(p->z));
        maxX = std::max(maxX, static_cast<int>(p->x));
        maxY = std::max(maxY, static_cast<int>(p->y));
        maxZ = std::max(maxZ, static_cast<int>(p->z));
        maxDrawOrder = std::max(maxDrawOrder, static_cast<int>(p->drawOrder));
    }
    camera.SetTarget((maxX - minX) / 2 + minX, (maxY - minY) / 2 + minY, (maxZ - minZ) / 2 + minZ);
    if (maxX >= minX)
    {
        const double radius = 0.5 * std::sqrt(double(maxX - minX) * (maxX - minX) + double(maxY - minY) * (maxY - minY) +
                                              double(maxZ - minZ) * (maxZ - minZ)) + SphereDetail::kRadius;
        // Another size: a network grown round the eye is shown whole instead; after the default
        // view (radius unknown, -1) only an eye inside the network moves. The first frame keeps
        // the camera it was given.
        const double before = camera.networkRadius;
        camera.networkRadius = radius;
        if (before > 0.0 && radius != before)
            camera.StepOutOfNetwork(1.3);
        else if (before < 0.0)
            camera.StepOutOfNetwork(1.0);
    }
    int eyeX = 0, eyeY = 0, eyeZ = 0;
    camera.GetEye(&eyeX, &eyeY, &eyeZ);
    const core::vector3df eye = ToEngine(eyeX, eyeY, eyeZ);
    const core::vector3df target = ToEngine(camera.targetX, camera.targetY, camera.targetZ);

    m_view = SphereDetail::ViewOf(eye, target, static_cast<float>(m_driver->getCurrentRenderTargetSize().Height),
                                  static_cast<float>(m_driver->getCurrentRenderTargetSize().Width));

    // A large network's nodes and plain links each in one scene node.
    NodeDiscNode* discs = nullptr;
    if (batched)
    {
        discs = new NodeDiscNode(m_scene->getRootSceneNode(), m_scene, m_view, core::vector3df(-50.0f, 300.0f, -100.0f));
        discs->Reserve(points.GetCount() * 4, points.GetCount() * 6);
    }

    // While a route or an embedding is shown, everything not on it steps back. A segment drawn
    // in a role is drawn once, thick and last; a plain twin under it would only show through as
    // dashes. Labels keep clear of those segments.
    bool somethingShown = false;
    std::unordered_set<Segment, SegmentHash> marked;
    std::vector<LabelPlacement::Segment> keepClear;
    const float thickHalf = SceneLook::kThickLinePixels * m_pixelScale / 2.0f;
    // Labels stand in front of everything drawn, lines too: the renderer's lines mark the depth
    // buffer whatever their material says, and an arc rising toward the eye would cut a label.
    float nearest = std::numeric_limits<float>::max();
    // Which segment hashes a marked segment has, so that the plain lines rarely need the set.
    std::vector<bool> markedHashes(1u << 16, false);
    for (const LineRecord& record : records.lines)
    {
        const LineRecord* l = &record;
        if (LabelsEnabled)
            for (const core::vector3df* end : {&l->a, &l->b})
                nearest = std::min(nearest, (*end - m_view.eye).dotProduct(m_view.forward));
        somethingShown = somethingShown || l->state != 0;
        if (l->state == 0 || SceneRoles::VisibleState(l->state, l->time, now) == 0 ||
            (revealing && !(progress > l->drawOrder)))
            continue;
        marked.insert(SegmentOf(*l->line));
        markedHashes[l->segment & 0xFFFFu] = true;
        LabelPlacement::Segment onScreen{0, 0, 0, 0, thickHalf + m_pixelScale};
        float depth = 0.0f;
        if (SphereDetail::Project(m_view, l->a, &onScreen.x0, &onScreen.y0, &depth) &&
            SphereDetail::Project(m_view, l->b, &onScreen.x1, &onScreen.y1, &depth))
            keepClear.push_back(onScreen);
    }
    // The loads are all the picture says: the nodes step back behind them.
    const bool dim = DimTheRestEnabled && (somethingShown || loadPicture);
    // Labels keep clear of the legend, which is drawn over the picture's corner.
    const LoadCache* loadCache = loadPicture ? &LoadsOf(points, lines, *loads) : nullptr;
    const Legend legend = loadPicture ? LayOutLegend(*loads, loadCache->figures) : Legend();
    if (legend.shown)
    {
        const float middle = legend.top + legend.boxHeight / 2.0f;
        const float half = legend.boxHeight / 2.0f + 2.0f * legend.gap;
        keepClear.push_back({static_cast<float>(legend.left - legend.gap), middle,
                             static_cast<float>(legend.left + legend.rampWidth + legend.gap), middle, half});
    }

    std::vector<LabelPlacement::Candidate> wanted;
    std::vector<const Point*> labelled;
    m_onScreen.clear();
    const float labelHeight = SceneLook::kLabelPixels * m_pixelScale;
    m_drawn = DrawnCount();
    int index = -1;
    for (const NodeRecord& record : records.nodes)
    {
        const NodeRecord* p = &record;
        ++index;
        if (revealing && !(progress > p->drawOrder))
            continue;
        ++m_drawn.nodes;
        // The loads are the picture: a chosen end or a guest's node would claim a meaning it has not.
        const int shown = loadPicture ? 0 : SceneRoles::VisibleState(p->state, p->time, now);
        const core::vector3df centre = ToEngine(p->x, p->y, p->z);
        LabelPlacement::Candidate c;
        float depth = 0.0f;
        const bool inFront = SphereDetail::Project(m_view, centre, &c.x, &c.y, &depth);
        const float radiusOnScreen =
            inFront ? SphereDetail::kRadius * SphereDetail::kScale * m_view.pixelsPerUnitAtOne / depth : 0.0f;
        if (!discs)
            AddNodeSphere(p->x, p->y, p->z, shown, dim && shown == 0);
        else if (inFront && c.x + radiusOnScreen >= 0.0f && c.y + radiusOnScreen >= 0.0f &&
                 c.x - radiusOnScreen <= m_view.width && c.y - radiusOnScreen <= m_view.height)
            AddNodeDisc(*discs, centre, radiusOnScreen, shown, dim && shown == 0);
        if (!inFront)
            continue;
        m_onScreen.push_back(NodeOnScreen{index, c.x, c.y, radiusOnScreen, depth});
        if (!LabelsEnabled || p->point->label.empty())
            continue;
        nearest = std::min(nearest, depth);
        // Clear of the node's own sphere, diagonally, and of the thick lines through the node, so
        // that a route leaves at least one corner free.
        c.reach = std::max(0.7f * radiusOnScreen, thickHalf + 2.0f * m_pixelScale) + 2.0f * m_pixelScale;
        c.key = index;
        c.height = labelHeight;
        if (shown == 1)
            c.rank = LabelPlacement::kEnd;
        else if (shown != 0)
        {
            c.rank = LabelPlacement::kOnPicture;
            c.order = static_cast<float>(p->time);
        }
        else
            c.order = depth;
        wanted.push_back(c);
        labelled.push_back(p->point);
    }
    if (discs)
        discs->drop();
    m_labels.wanted = static_cast<int>(wanted.size());
    OfferNearestLabels(&wanted, &labelled);
    m_labelDepth = std::max(2.0f, nearest - 2.0f * SphereDetail::kRadius * SphereDetail::kScale);
    m_labels.drawn = 0;
    if (!LabelsEnabled)
        LabelPlacer().Reset();
    else
    {
        const std::vector<LabelPlacement::Placed> placing =
            LabelPlacer().Place(wanted, keepClear, m_view.width, m_view.height);
        if (!placing.empty())
        {
            // A plate under each label: its text keeps its contrast over a bundle of links too.
            video::SColor plate = SceneRoles::ToSColor(BackgroundColour);
            plate.setAlpha(SceneLook::kPlateAlpha);
            // A little behind the labels: the renderer may write depth for the plates whatever it
            // is told, and the text must not lose to its own plate.
            LabelPlates* plates =
                new LabelPlates(m_scene->getRootSceneNode(), m_scene, m_view, m_labelDepth * 1.05f, plate);
            const float margin = m_pixelScale;
            for (const LabelPlacement::Placed& placed : placing)
                plates->Add(placed.left - margin, placed.top, placed.left + wanted[placed.index].width + margin,
                            placed.top + wanted[placed.index].height);
            plates->drop();
        }
        for (const LabelPlacement::Placed& placed : placing)
        {
            const Point* p = labelled[placed.index];
            const int shown = loadPicture ? 0 : SceneRoles::VisibleState(p->state, p->time, now);
            AddNodeLabel(placed, wanted[placed.index], p->label, shown, dim && shown == 0);
            ++m_labels.drawn;
        }
    }

    m_scene->addCameraSceneNode(nullptr, eye, target, -1, true);

    ThickLineNode* thick = nullptr;
    if (!marked.empty())
        thick = new ThickLineNode(m_scene->getRootSceneNode(), m_scene, m_view,
                                  thickHalf, true);
    // On a screen with more pixels per unit, a one-pixel line would look half as thick.
    ThickLineNode* plain = nullptr;
    if (m_pixelScale >= 1.5f)
        plain = new ThickLineNode(m_scene->getRootSceneNode(), m_scene, m_view, m_pixelScale / 2.0f, false);
    LineBatch* lineBatch = nullptr;
    // The colour each plain line takes in the batch; none where it is not drawn there.
    // With loads, a line's second piece (past where it is split, if it is) has a colour of its own.
    std::vector<video::SColor> batchColour, batchEndColour;
    std::vector<float> batchSplit;
    const video::SColor notDrawn(0, 0, 0, 0);
    if (batched && !plain)
    {
        lineBatch = new LineBatch(m_scene->getRootSceneNode(), m_scene);
        batchColour.assign(records.lines.size(), notDrawn);
        if (loadCache)
        {
            batchEndColour.assign(records.lines.size(), notDrawn);
            batchSplit.assign(records.lines.size(), -1.0f);
        }
    }
    const video::SColor background = SceneRoles::ToSColor(BackgroundColour);

    // Each link as its two channels: the half next to a node is the channel leaving it.
    struct LoadedPiece
    {
        core::vector3df a, b;
        double share;
    };
    std::vector<LoadedPiece> loaded;
    const double largest = loadCache ? loadCache->figures.largest : 0.0;

    size_t lineIndex = static_cast<size_t>(-1);
    for (const LineRecord& record : records.lines)
    {
        const LineRecord* l = &record;
        ++lineIndex;
        maxTime = std::max(maxTime, static_cast<int>(l->time));
        maxDrawOrder = std::max(maxDrawOrder, static_cast<int>(l->drawOrder));
        if (revealing && !(progress > l->drawOrder))
            continue;
        ++m_drawn.lines;
        const int shown = SceneRoles::VisibleState(l->state, l->time, now);
        const core::vector3df& a = l->a;
        const core::vector3df& b = l->b;
        if (loadCache && loadCache->lines[lineIndex].known)
        {
            const LineLoads& line = loadCache->lines[lineIndex];
            auto share = [&](bool nearA) {
                return largest > 0.0 ? (nearA ? line.forward : line.backward) / largest : 0.0;
            };
            const float t = line.split;
            if (lineBatch)
            {
                // Thousands of links a few pixels apart: widths would only fill the gaps between
                // them, and cost a strip each; the colour alone says the load, and a row of
                // channels in one colour is one line.
                auto visible = [](video::SColor c) { return c.color ? c : video::SColor(1, 0, 0, 0); };
                batchColour[lineIndex] = visible(LoadPicture::Ramp(share(line.startNearA)));
                const bool split = t > 0.0f && t < 1.0f;
                batchEndColour[lineIndex] =
                    split ? visible(LoadPicture::Ramp(share(!line.startNearA))) : batchColour[lineIndex];
                batchSplit[lineIndex] = split ? t : -1.0f;
                continue;
            }
            if (t > 0.0f && t < 1.0f)
            {
                const core::vector3df middle = a + (b - a) * t;
                loaded.push_back({a, middle, share(line.startNearA)});
                loaded.push_back({middle, b, share(!line.startNearA)});
            }
            else
                loaded.push_back({a, b, share(line.startNearA)});
            continue;
        }
        if (shown != 0)
        {
            thick->Add(a, b, SceneRoles::LineColour(shown));
            continue;
        }
        if (!marked.empty() && markedHashes[l->segment & 0xFFFFu] && marked.count(SegmentOf(*l->line)))
            continue;
        video::SColor colour = SceneRoles::LineColour(0);
        if (dim)
            colour = Legibility::Toward(colour, background, SceneLook::kDimmedShapes);
        if (plain)
            plain->Add(a, b, colour);
        else if (lineBatch)
            batchColour[lineIndex] = colour.color ? colour : video::SColor(1, 0, 0, 0);
        else
            AddLine(a.X, a.Y, a.Z, b.X, b.Y, b.Z, colour);
    }
    if (thick)
        thick->drop();
    if (plain)
        plain->drop();
    if (lineBatch)
    {
        // A run's pieces in one colour, one after the other, are one line.
        for (const Run& run : records.runs)
        {
            core::vector3df from, to;
            video::SColor colour = notDrawn;
            auto piece = [&](const core::vector3df& start, const core::vector3df& end, video::SColor next) {
                if (next != colour || next == notDrawn || !(start == to))
                {
                    if (colour != notDrawn)
                        lineBatch->Add(from, to, colour);
                    colour = next;
                    from = start;
                }
                to = end;
            };
            for (size_t k = run.first; k < run.first + run.count; ++k)
            {
                const size_t index = records.runLines[k].first;
                const LineRecord& line = records.lines[index];
                const bool reversed = records.runLines[k].second;
                const float split = batchSplit.empty() ? -1.0f : batchSplit[index];
                if (split < 0.0f)
                {
                    piece(reversed ? line.b : line.a, reversed ? line.a : line.b, batchColour[index]);
                    continue;
                }
                const core::vector3df middle = line.a + (line.b - line.a) * split;
                if (!reversed)
                {
                    piece(line.a, middle, batchColour[index]);
                    piece(middle, line.b, batchEndColour[index]);
                }
                else
                {
                    piece(line.b, middle, batchEndColour[index]);
                    piece(middle, line.a, batchColour[index]);
                }
            }
            if (colour != notDrawn)
                lineBatch->Add(from, to, colour);
        }
        lineBatch->drop();
    }
    if (!loaded.empty())
    {
        // The busiest last, so that where links cross on screen the hot one is seen.
        std::stable_sort(loaded.begin(), loaded.end(),
                         [](const LoadedPiece& x, const LoadedPiece& y) { return x.share < y.share; });
        if (batched)
        {
            // Thousands of links a few pixels apart: widths would only fill the gaps between
            // them, and cost a strip each. The colour alone says the load.
            LineBatch* channelsNode = new LineBatch(m_scene->getRootSceneNode(), m_scene);
            channelsNode->Reserve(loaded.size());
            for (const LoadedPiece& piece : loaded)
                channelsNode->Add(piece.a, piece.b, LoadPicture::Ramp(piece.share));
            channelsNode->drop();
        }
        else
        {
            ThickLineNode* channelsNode =
                new ThickLineNode(m_scene->getRootSceneNode(), m_scene, m_view, m_pixelScale, false);
            for (const LoadedPiece& piece : loaded)
                channelsNode->Add(piece.a, piece.b, LoadPicture::Ramp(piece.share),
                                  LoadPicture::HalfWidth(piece.share, m_pixelScale));
            channelsNode->drop();
        }
    }

    timer::SetMaxTime(maxTime);
    timer::SetDrawTarget(maxDrawOrder);
    if (maxTime > 0)
        timer::SetPlaying(true);
    if (now > maxTime)
        timer::SetPlaying(false);

    if (SkyBoxEnabled)
    {
        AddSkyBox();
        m_driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, true);
    }

    m_device->getSceneManager()->drawAll();
    DrawLegend(legend);
    m_driver->endScene();
    m_hasDrawn = true;
    ++s_framesDrawn;
}

scene::IMesh* SceneBuilder::SphereMesh(int level)
{
    // Every node is one of a few spheres; generating their meshes once per device instead of
    // once per node and frame saves the generation, and putting their triangles in an order
    // that the software renderer's small vertex cache likes saves a good part of the drawing.
    if (!m_sphereMeshes[level])
    {
        const SphereDetail::Tessellation& t = SphereDetail::kTessellations[level];
        scene::IMesh* generated =
            m_scene->getGeometryCreator()->createSphereMesh(SphereDetail::kRadius, t.segments, t.rings);
        if (!generated || generated->getMeshBufferCount() == 0)
        {
            // Nothing to draw nodes with at this detail; the frame goes on without them.
            if (generated)
                generated->drop();
            return nullptr;
        }
        if (t.facingHalf)
        {
            // The engine generates a single SMeshBuffer for a sphere.
            SphereDetail::KeepNorthHalfFacingZ(*static_cast<scene::SMeshBuffer*>(generated->getMeshBuffer(0)));
            static_cast<scene::SMesh*>(generated)->recalculateBoundingBox();
        }
        scene::IMesh* optimised = m_scene->getMeshManipulator()->createForsythOptimizedMesh(generated);
        // Unoptimised is still a sphere.
        m_sphereMeshes[level] = optimised ? optimised : generated;
        if (optimised)
            generated->drop();
    }
    return m_sphereMeshes[level];
}

void SceneBuilder::AddNodeSphere(float x, float y, float z, int visibleState, bool dimmed)
{
    // A sphere a few pixels wide looks the same with far fewer triangles, and of those only
    // the half facing the camera; close up it keeps every one of them.
    const core::vector3df centre = ToEngine(x, y, z);
    const float radius = SphereDetail::kRadius * SphereDetail::kScale;
    const int level = SphereDetail::LevelFor(SphereDetail::ScreenRadius(m_view, centre, radius));
    scene::IMesh* mesh = SphereMesh(level);
    scene::IMeshSceneNode* sphere = mesh ? m_scene->addMeshSceneNode(mesh, nullptr, -1) : nullptr;
    if (!sphere)
        return;
    sphere->setPosition(centre);
    if (SphereDetail::kTessellations[level].facingHalf)
        sphere->setRotation((m_view.eye - centre).getHorizontalAngle());
    const float scale = SphereDetail::kScale;
    sphere->setScale(core::vector3df(scale, scale, scale));
    video::SColor colour = SceneRoles::SphereColour(visibleState);
    sphere->getMaterial(0).EmissiveColor = colour;
    if (dimmed)
    {
        // The light's share of the sphere's look steps back as well as its own colour.
        const video::SColor background = SceneRoles::ToSColor(BackgroundColour);
        video::SMaterial& material = sphere->getMaterial(0);
        material.EmissiveColor = Legibility::Toward(colour, background, SceneLook::kDimmedShapes);
        material.DiffuseColor = Legibility::Toward(material.DiffuseColor, video::SColor(255, 0, 0, 0), SceneLook::kDimmedShapes);
        material.AmbientColor = Legibility::Toward(material.AmbientColor, video::SColor(255, 0, 0, 0), SceneLook::kDimmedShapes);
    }
    sphere->setMaterialFlag(video::EMF_LIGHTING, true);
}

void SceneBuilder::OfferNearestLabels(std::vector<LabelPlacement::Candidate>* wanted,
                                      std::vector<const Point*>* labelled)
{
    std::vector<size_t> others;
    for (size_t i = 0; i < wanted->size(); ++i)
        if ((*wanted)[i].rank == LabelPlacement::kRest)
            others.push_back(i);
    std::vector<bool> keep(wanted->size(), true);
    if (others.size() > SceneLook::kOtherLabels)
    {
        // The rest's order is their depth.
        std::nth_element(others.begin(), others.begin() + SceneLook::kOtherLabels, others.end(),
                         [&](size_t a, size_t b) { return (*wanted)[a].order < (*wanted)[b].order; });
        for (size_t i = SceneLook::kOtherLabels; i < others.size(); ++i)
            keep[others[i]] = false;
    }
    const float labelHeight = SceneLook::kLabelPixels * m_pixelScale;
    size_t kept = 0;
    for (size_t i = 0; i < wanted->size(); ++i)
    {
        if (!keep[i])
            continue;
        const core::dimension2du text = LabelFont()->GetFont()->getDimension((*labelled)[i]->label.wc_str());
        if (text.Height == 0)
            continue;
        (*wanted)[kept] = (*wanted)[i];
        (*wanted)[kept].width = labelHeight * text.Width / text.Height;
        (*labelled)[kept] = (*labelled)[i];
        ++kept;
    }
    wanted->resize(kept);
    labelled->resize(kept);
}

void SceneBuilder::AddNodeDisc(NodeDiscNode& discs, const core::vector3df& centre, float screenRadius,
                               int visibleState, bool dimmed)
{
    video::SColor colour = SceneRoles::SphereColour(visibleState);
    if (dimmed)
        colour = Legibility::Toward(colour, SceneRoles::ToSColor(BackgroundColour), SceneLook::kDimmedShapes);
    // A dimmed sphere's material takes less of the light too.
    discs.Add(centre, SphereDetail::kRadius * SphereDetail::kScale, screenRadius, colour,
              dimmed ? 1.0f - SceneLook::kDimmedShapes : 1.0f);
}

void SceneBuilder::AddNodeLabel(const LabelPlacement::Placed& place, const LabelPlacement::Candidate& box,
                                const wxString& text, int visibleState, bool dimmed)
{
    video::SColor colour = SceneRoles::LabelColour(visibleState);
    if (dimmed)
    {
        const video::SColor background = SceneRoles::ToSColor(BackgroundColour);
        colour = Legibility::Readable(Legibility::Toward(colour, background, SceneLook::kDimmedLabels), background);
    }
    // The billboard faces the camera in front of every node, sized so that it covers exactly the
    // box placed on screen: placed labels never overlap, so each is read whole, and no sphere or
    // link cuts it. It writes no depth, so a route drawn after it still shows over it.
    const float units = m_labelDepth / m_view.pixelsPerUnitAtOne;
    const core::vector3df centre =
        SphereDetail::Unproject(m_view, place.left + box.width / 2.0f, place.top + box.height / 2.0f, m_labelDepth);
    const video::SColor white(255, 255, 255, 255);
    // A text billboard drawn as the engine draws one, over the inked part of each letter only;
    // labels crowd the picture, and their blank margins were most of the renderer's work.
    LabelBillboard* label = new LabelBillboard(m_scene->getRootSceneNode(), m_scene, -1, LabelFont(), text.wc_str(),
                                               centre, core::dimension2df(box.width * units, box.height * units),
                                               white, white);
    label->setColor(colour, colour);
    label->setName(text.utf8_str().data()); // which node's it is, for whoever inspects a scene
    label->drop();
}

void SceneBuilder::AddLine(float ax, float ay, float az, float bx, float by, float bz, video::SColor colour)
{
    irr3DLine* line = new irr3DLine(m_scene->getRootSceneNode(), m_scene, g_lineNodeId++, core::vector3df(ax, ay, az),
                                    core::vector3df(bx, by, bz), colour);
    line->drop();
}

s32 SceneBuilder::DrawText(const wxString& text, s32 x, s32 y, float height, video::SColor colour, bool draw)
{
    // The label font is drawn large and shrunk, as the labels are: its letters stay smooth at
    // any size and on any screen scale.
    gui::IGUIFontBitmap* font = LabelFont()->GetBitmapFont();
    gui::IGUISpriteBank* bank = font ? font->getSpriteBank() : nullptr;
    if (!bank)
        return 0;
    const u32 fontHeight = font->getDimension(L"0").Height;
    if (fontHeight == 0)
        return 0;
    const float scale = height / static_cast<float>(fontHeight);
    const video::SColor colours[4] = {colour, colour, colour, colour};
    float at = static_cast<float>(x);
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wchar_t letter[2] = {static_cast<wchar_t>(text[i].GetValue()), 0};
        const float advance = font->getDimension(letter).Width * scale;
        const u32 sprite = font->getSpriteNoFromChar(letter);
        if (draw && sprite < bank->getSprites().size() && !bank->getSprites()[sprite].Frames.empty())
        {
            const gui::SGUISpriteFrame& frame = bank->getSprites()[sprite].Frames[0];
            video::ITexture* texture = bank->getTexture(frame.textureNumber);
            if (texture && frame.rectNumber < bank->getPositions().size())
            {
                const core::rect<s32>& source = bank->getPositions()[frame.rectNumber];
                const core::rect<s32> target(static_cast<s32>(at), y,
                                             static_cast<s32>(at + source.getWidth() * scale + 0.5f),
                                             y + static_cast<s32>(source.getHeight() * scale + 0.5f));
                m_driver->draw2DImage(texture, target, source, nullptr, colours, true);
            }
        }
        at += advance;
    }
    return static_cast<s32>(at + 0.5f) - x;
}

SceneBuilder::Legend SceneBuilder::LayOutLegend(const LinkLoads& loads, const LoadPicture::Figures& figures)
{
    Legend legend;
    legend.title = loads.pattern;
    if (!loads.note.empty())
        legend.title += wxT(" (") + loads.note + wxT(")");
    if (!loads.routing.empty())
        legend.title += wxT(", ") + loads.routing;
    legend.middle = LoadPicture::Number(figures.largest / 2.0);
    legend.high = LoadPicture::Number(figures.largest);
    legend.textHeight = SceneLook::kLabelPixels * m_pixelScale;
    legend.lineHeight = static_cast<s32>(legend.textHeight + 0.5f);
    const s32 margin = static_cast<s32>(8 * m_pixelScale);
    legend.gap = static_cast<s32>(3 * m_pixelScale);
    legend.rampWidth = std::max(static_cast<s32>(180 * m_pixelScale),
                                DrawText(legend.title, 0, 0, legend.textHeight, video::SColor(0, 0, 0, 0), false));
    legend.rampHeight = static_cast<s32>(10 * m_pixelScale);
    legend.boxHeight = 3 * legend.lineHeight + legend.rampHeight + 2 * legend.gap;
    legend.left = margin + legend.gap;
    legend.top = static_cast<s32>(m_view.height) - margin - legend.gap - legend.boxHeight;
    // A window too small for it keeps the network whole.
    legend.shown = legend.top >= legend.gap && legend.left + legend.rampWidth + legend.gap <= static_cast<s32>(m_view.width);
    return legend;
}

void SceneBuilder::DrawLegend(const Legend& legend)
{
    // In the picture itself, so that every snapshot and export says what its colours mean.
    if (!legend.shown)
        return;
    const s32 left = legend.left, top = legend.top, gap = legend.gap, rampWidth = legend.rampWidth;
    const video::SColor background = SceneRoles::ToSColor(BackgroundColour);
    video::SColor plate = background;
    plate.setAlpha(220);
    m_driver->draw2DRectangle(plate, core::rect<s32>(left - gap, top - gap, left + rampWidth + gap,
                                                     top + legend.boxHeight + gap));
    const video::SColor text = Legibility::Readable(video::SColor(255, 255, 255, 255), background);
    DrawText(legend.title, left, top, legend.textHeight, text);
    const s32 rampTop = top + legend.lineHeight + gap;
    for (s32 x = 0; x < rampWidth; ++x)
        m_driver->draw2DRectangle(LoadPicture::Ramp(static_cast<double>(x) / std::max(rampWidth - 1, 1)),
                                  core::rect<s32>(left + x, rampTop, left + x + 1, rampTop + legend.rampHeight));
    const s32 numbersTop = rampTop + legend.rampHeight + gap;
    auto centred = [&](const wxString& words, s32 y) {
        const s32 width = DrawText(words, 0, 0, legend.textHeight, text, false);
        DrawText(words, left + (rampWidth - width) / 2, y, legend.textHeight, text);
    };
    DrawText(wxT("0"), left, numbersTop, legend.textHeight, text);
    centred(legend.middle, numbersTop);
    const s32 highWidth = DrawText(legend.high, 0, 0, legend.textHeight, text, false);
    DrawText(legend.high, left + rampWidth - highWidth, numbersTop, legend.textHeight, text);
    centred(wxT("channel load"), numbersTop + legend.lineHeight);
}

void SceneBuilder::AddSkyBox()
{
    video::ITexture* faces[6];
    for (int i = 0; i < 6; ++i)
        faces[i] = m_driver->getTexture(SkyBoxFiles[i]);
    // Faces: top = up, bottom = down, left, right, front, back.
    m_scene->addSkyBoxSceneNode(faces[5], faces[4], faces[3], faces[2], faces[1], faces[0], nullptr, -1);
}

wxImage CaptureFrame(IrrlichtDevice* device)
{
    if (!device)
        return wxImage();
    video::IVideoDriver* driver = device->getVideoDriver();
    video::IImage* shot = driver ? driver->createScreenShot() : nullptr;
    if (!shot)
        return wxImage();
    const core::dimension2du size = shot->getDimension();
    wxImage image(static_cast<int>(size.Width), static_cast<int>(size.Height), false);
    if (image.IsOk() && size.Width > 0 && size.Height > 0)
    {
        // The engine's 24-bit format keeps red, green, blue in that byte order, as the toolkit does.
        video::IImage* rgb = driver->createImage(video::ECF_R8G8B8, size);
        if (!rgb)
        {
            shot->drop();
            return wxImage();
        }
        shot->copyTo(rgb);
        const unsigned char* source = static_cast<const unsigned char*>(rgb->lock());
        const u32 pitch = rgb->getPitch();
        unsigned char* target = image.GetData();
        for (u32 row = 0; row < size.Height; ++row)
            std::memcpy(target + row * size.Width * 3, source + row * pitch, size.Width * 3);
        rgb->unlock();
        rgb->drop();
    }
    shot->drop();
    return image;
}
