// Pictures from the software renderer: the frame builder's picture against the plain scene, every node drawn in full.
// Labels are placed by the builder and roles stress the picture (thick routes, the rest dimmed),
// which the plain scene does not do; so the comparison is of the network itself: its spheres at
// every level of detail and its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <irrlicht.h>

#include "Clock.h"
#include "HostState.h"
#include "EngineDisplay.h"
#include "Irr3DLine.h"
#include "SceneBuilder.h"
#include "SceneProbe.h"

using namespace irr;

namespace
{

const u32 kWidth = 685;
const u32 kHeight = 446;

// RGB bytes of a drawn frame, row by row.
struct Picture
{
    std::vector<int> rgb;
    int At(u32 x, u32 y, int channel) const { return rgb[(y * kWidth + x) * 3 + channel]; }
};

Picture Capture(IrrlichtDevice* device)
{
    Picture picture;
    video::IImage* shot = device->getVideoDriver()->createScreenShot();
    if (!shot)
        return picture;
    picture.rgb.reserve(kWidth * kHeight * 3);
    for (u32 y = 0; y < kHeight; ++y)
        for (u32 x = 0; x < kWidth; ++x)
        {
            const video::SColor c = shot->getPixel(x, y);
            picture.rgb.push_back(static_cast<int>(c.getRed()));
            picture.rgb.push_back(static_cast<int>(c.getGreen()));
            picture.rgb.push_back(static_cast<int>(c.getBlue()));
        }
    shot->drop();
    return picture;
}

// The plain frame, every node drawn in full by the engine's own nodes: a generated sphere of
// poly count 16 for every node, the engine's text billboards, one edge node per line.
void DrawPlainly(IrrlichtDevice* device, const PointList& points, const LineList& lines, Camera& camera)
{
    using SceneRoles::ToEngine;
    scene::ISceneManager* scene = device->getSceneManager();
    video::IVideoDriver* driver = device->getVideoDriver();
    scene->clear();
    driver->beginScene(true, true, SceneRoles::ToSColor(BackgroundColour));
    scene->addLightSceneNode(nullptr, core::vector3df(-50, 300, -100), video::SColorf(0.2f, 0.2f, 0.15f, 1.0f), 1000, 1);
    const float now = timer::GetCurrentTime();
    gui::IGUIFont* font = device->getGUIEnvironment()->getFont(LabelFontFile);
    if (!font)
        font = device->getGUIEnvironment()->getBuiltInFont();
    for (PointList::compatibility_iterator node = points.GetFirst(); node; node = node->GetNext())
    {
        const Point* p = node->GetData();
        const int shown = SceneRoles::VisibleState(p->state, p->time, now);
        scene::IMeshSceneNode* sphere = scene->addSphereSceneNode(5.0f, 16);
        sphere->setPosition(ToEngine(p->x, p->y, p->z));
        sphere->setScale(core::vector3df(1.1f, 1.1f, 1.1f));
        sphere->getMaterial(0).EmissiveColor = SceneRoles::SphereColour(shown);
        sphere->setMaterialFlag(video::EMF_LIGHTING, true);
        if (LabelsEnabled)
        {
            const video::SColor white(255, 255, 255, 255);
            scene::IBillboardTextSceneNode* label = scene->addBillboardTextSceneNode(
                font, p->label.wc_str(), nullptr, core::dimension2df(9.0f * p->label.length(), 27.0f),
                core::vector3df(p->y + 10.0f, p->z + 10.0f, p->x - 10.0f), -1, white, white);
            label->setColor(SceneRoles::ToSColor(NormalLabelColour), SceneRoles::LabelLowerColour(shown));
        }
    }
    int eyeX = 0, eyeY = 0, eyeZ = 0;
    camera.GetEye(&eyeX, &eyeY, &eyeZ);
    scene->addCameraSceneNode(nullptr, ToEngine(eyeX, eyeY, eyeZ),
                              ToEngine(camera.targetX, camera.targetY, camera.targetZ), -1, true);
    for (LineList::compatibility_iterator node = lines.GetFirst(); node; node = node->GetNext())
    {
        const Line* l = node->GetData();
        irr3DLine* line = new irr3DLine(scene->getRootSceneNode(), scene, -1, ToEngine(l->from->x, l->from->y, l->from->z),
                                        ToEngine(l->to->x, l->to->y, l->to->z),
                                        SceneRoles::LineColour(SceneRoles::VisibleState(l->state, l->time, now)));
        line->drop();
    }
    scene->drawAll();
    driver->endScene();
}

// How two pictures of the same scene differ, as a person would see it: single pixels along
// outlines come and go with any sub-pixel shift, spots of several pixels would be seen.
struct Difference
{
    double strayPixels = 0.0; // share of pixels with a channel off by more than 48
    int largestPatch = 0;     // largest channel difference of 8 x 8 pixel averages
    double meanPatch = 0.0;   // mean channel difference of those averages
};

Difference Compare(const Picture& a, const Picture& b)
{
    const u32 side = 8;
    Difference d;
    long stray = 0;
    for (u32 y = 0; y < kHeight; ++y)
        for (u32 x = 0; x < kWidth; ++x)
        {
            int largest = 0;
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(a.At(x, y, c) - b.At(x, y, c)));
            if (largest > 48)
                ++stray;
        }
    d.strayPixels = static_cast<double>(stray) / (kWidth * kHeight);
    long patches = 0;
    double total = 0.0;
    for (u32 y = 0; y + side <= kHeight; y += side)
        for (u32 x = 0; x + side <= kWidth; x += side)
            for (int c = 0; c < 3; ++c)
            {
                int sumA = 0, sumB = 0;
                for (u32 j = 0; j < side; ++j)
                    for (u32 i = 0; i < side; ++i)
                    {
                        sumA += a.At(x + i, y + j, c);
                        sumB += b.At(x + i, y + j, c);
                    }
                const int patch = std::abs(sumA - sumB) / static_cast<int>(side * side);
                d.largestPatch = std::max(d.largestPatch, patch);
                total += patch;
                ++patches;
            }
    d.meanPatch = total / patches;
    return d;
}

// A 10 x 10 x 6 lattice like the largest grid networks, with labels like theirs.
void FillLattice(PointList& points, LineList& lines)
{
    const int spacing = 40;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            for (int z = 0; z < 6; ++z)
            {
                const int state = 0;
                points.Append(sceneprobe::NewPoint(x * spacing, y * spacing, z * spacing, state, -1, 0,
                                                   wxString::Format("%d,%d,%d", x, y, z)));
                if (x + 1 < 10)
                    lines.Append(sceneprobe::NewLine(x * spacing, y * spacing, z * spacing, (x + 1) * spacing,
                                                     y * spacing, z * spacing));
                if (y + 1 < 10)
                    lines.Append(sceneprobe::NewLine(x * spacing, y * spacing, z * spacing, x * spacing,
                                                     (y + 1) * spacing, z * spacing));
                if (z + 1 < 6)
                    lines.Append(sceneprobe::NewLine(x * spacing, y * spacing, z * spacing, x * spacing, y * spacing,
                                                     (z + 1) * spacing));
            }
}

// Whether the picture's pixel at (x, y) is within tolerance of the colour.
bool Near(const Picture& picture, int x, int y, video::SColor colour, int tolerance)
{
    return std::abs(picture.At(x, y, 0) - static_cast<int>(colour.getRed())) <= tolerance &&
           std::abs(picture.At(x, y, 1) - static_cast<int>(colour.getGreen())) <= tolerance &&
           std::abs(picture.At(x, y, 2) - static_cast<int>(colour.getBlue())) <= tolerance;
}

struct RouteSeen
{
    int samples = 0, coloured = 0;
};

class FramePictureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetHostState();
        SIrrlichtCreationParameters params;
        params.DriverType = video::EDT_BURNINGSVIDEO;
        params.Bits = 16;
        params.WindowSize = core::dimension2du(kWidth, kHeight);
        params.LoggingLevel = ELL_NONE;
        std::string whyNot;
        void* connection = nullptr;   // a device with its own window closes its connection itself
        m_device = EngineDisplay::CreateDevice(params, &connection, &whyNot);
        ASSERT_NE(m_device, nullptr) << whyNot;
        m_builder.reset(new SceneBuilder(m_device));
        FillLattice(m_points, m_lines);
    }

    void TearDown() override
    {
        m_builder.reset();
        if (m_device)
            m_device->drop();
        ClearOwned(m_points);
        ClearOwned(m_lines);
        timer::ResetValues();
        LabelsEnabled = true;
    }

    // Node centres on the picture, from the camera of the frame just drawn.
    std::vector<core::vector2di> NodeCentres() const
    {
        std::vector<core::vector2di> centres;
        scene::ICameraSceneNode* camera = m_device->getSceneManager()->getActiveCamera();
        const core::matrix4 all = camera->getProjectionMatrix() * camera->getViewMatrix();
        for (PointList::compatibility_iterator node = m_points.GetFirst(); node; node = node->GetNext())
        {
            const Point* p = node->GetData();
            const core::vector3df at = SceneRoles::ToEngine(p->x, p->y, p->z);
            f32 v[4] = {at.X, at.Y, at.Z, 1.0f};
            all.multiplyWith1x4Matrix(v);
            if (v[3] <= 1.0f)
                continue;
            const int x = static_cast<int>((v[0] / v[3] + 1.0f) * kWidth / 2.0f);
            const int y = static_cast<int>((1.0f - v[1] / v[3]) * kHeight / 2.0f);
            if (x >= 0 && y >= 0 && x < static_cast<int>(kWidth) && y < static_cast<int>(kHeight))
                centres.push_back(core::vector2di(x, y));
        }
        return centres;
    }

    // How many points of the routed segments, a few pixels clear of their ends, are the route's
    // colour in the picture, of how many on it.
    RouteSeen SeeRoute(const Picture& picture) const
    {
        scene::ICameraSceneNode* camera = m_device->getSceneManager()->getActiveCamera();
        const core::matrix4 all = camera->getProjectionMatrix() * camera->getViewMatrix();
        auto onScreen = [&](const core::vector3df& at, int* x, int* y) {
            f32 v[4] = {at.X, at.Y, at.Z, 1.0f};
            all.multiplyWith1x4Matrix(v);
            *x = static_cast<int>((v[0] / v[3] + 1.0f) * kWidth / 2.0f);
            *y = static_cast<int>((1.0f - v[1] / v[3]) * kHeight / 2.0f);
            return v[3] > 1.0f && *x >= 0 && *y >= 0 && *x < static_cast<int>(kWidth) && *y < static_cast<int>(kHeight);
        };
        const video::SColor colour = SceneRoles::ToSColor(RoutedLineColour);
        RouteSeen seen;
        for (LineList::compatibility_iterator node = m_lines.GetFirst(); node; node = node->GetNext())
        {
            const Line* l = node->GetData();
            if (l->state != 1)
                continue;
            const core::vector3df a = SceneRoles::ToEngine(l->from->x, l->from->y, l->from->z);
            const core::vector3df b = SceneRoles::ToEngine(l->to->x, l->to->y, l->to->z);
            for (int k = 1; k < 10; ++k)
            {
                int x = 0, y = 0;
                if (!onScreen(a + (b - a) * (k / 10.0f), &x, &y))
                    continue;
                ++seen.samples;
                // The strip is three pixels wide: its middle pixel or a neighbour is the colour.
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = Near(picture, x + dx, y + dy, colour, 24);
                seen.coloured += found;
            }
        }
        return seen;
    }

    IrrlichtDevice* m_device = nullptr;
    std::unique_ptr<SceneBuilder> m_builder;
    PointList m_points;
    LineList m_lines;
    Camera m_camera;
};

TEST_F(FramePictureTest, TheFramesPictureIsThePlainOneToTheEye)
{
    struct View { const char* name; double polar, azimuth; int distance; bool labels; };
    const View views[] = {
        {"overview", 0.785, -1.57, 400, false},
        {"half way", 1.1, -0.6, 220, false},
        {"close up among the nodes", 0.785, -1.57, 60, false},
        {"from below, far", 2.4, 2.0, 900, false},
    };
    for (const View& v : views)
    {
        SCOPED_TRACE(v.name);
        LabelsEnabled = v.labels;
        m_camera.SetView(v.polar, v.azimuth, v.distance);
        m_builder->RebuildScene(m_points, m_lines, m_camera);
        const Picture fast = Capture(m_device);
        const std::vector<core::vector2di> centres = NodeCentres();
        DrawPlainly(m_device, m_points, m_lines, m_camera);
        const Picture plain = Capture(m_device);
        ASSERT_EQ(fast.rgb.size(), plain.rgb.size());
        ASSERT_FALSE(fast.rgb.empty());

        const Difference d = Compare(fast, plain);
        EXPECT_LT(d.strayPixels, 0.015) << "pixels that differ plainly, single ones along outlines";
        EXPECT_LE(d.largestPatch, 32) << "no spot of a few pixels looks different";
        EXPECT_LT(d.meanPatch, 1.0);

        // Each node keeps its colour where it is drawn.
        size_t alike = 0;
        for (const core::vector2di& c : centres)
        {
            int largest = 0;
            for (int channel = 0; channel < 3; ++channel)
                largest = std::max(largest, std::abs(fast.At(c.X, c.Y, channel) - plain.At(c.X, c.Y, channel)));
            if (largest <= 24)
                ++alike;
        }
        ASSERT_FALSE(centres.empty());
        EXPECT_GE(alike, centres.size() * 95 / 100) << alike << " of " << centres.size() << " node centres";
    }
}

TEST_F(FramePictureTest, EdgesShowInCloseUpsFarFromTheOrigin)
{
    // Two nodes and their edge far out, seen from close by: the edge's pixels are on the picture.
    ClearOwned(m_points);
    ClearOwned(m_lines);
    LabelsEnabled = false;
    m_points.Append(sceneprobe::NewPoint(6000, 6000, 6000));
    m_points.Append(sceneprobe::NewPoint(6000, 6080, 6000));
    m_lines.Append(sceneprobe::NewLine(6000, 6000, 6000, 6000, 6080, 6000, 1));
    m_camera.SetView(1.2, 0.3, 70);
    m_builder->RebuildScene(m_points, m_lines, m_camera);
    const Picture picture = Capture(m_device);
    ASSERT_FALSE(picture.rgb.empty());
    const video::SColor routed = SceneRoles::ToSColor(RoutedLineColour);
    long hits = 0;
    for (u32 y = 0; y < kHeight; ++y)
        for (u32 x = 0; x < kWidth; ++x)
            if (std::abs(picture.At(x, y, 0) - static_cast<int>(routed.getRed())) <= 8 &&
                std::abs(picture.At(x, y, 1) - static_cast<int>(routed.getGreen())) <= 8 &&
                std::abs(picture.At(x, y, 2) - static_cast<int>(routed.getBlue())) <= 8)
                ++hits;
    EXPECT_GT(hits, 100) << "the routed edge runs across much of the picture";
}

TEST_F(FramePictureTest, ARouteShowsAlongItsWholeLengthInsideTheLargestLattice)
{
    // Through the middle of the 600-node lattice, behind rows of nodes and links as seen from the
    // default camera: along x at y 3, z 2, then up the pillar at x 9 (one with a plain twin drawn
    // the other way round), and an arc over another arc of the same shape.
    const int s = 40;
    auto routed = [&](int ax, int ay, int az, int bx, int by, int bz, int step) {
        m_lines.Append(sceneprobe::NewLine(ax, ay, az, bx, by, bz, 1, step));
    };
    int step = 1;
    for (int x = 0; x < 9; ++x)
        routed(x * s, 3 * s, 2 * s, (x + 1) * s, 3 * s, 2 * s, step++);
    for (int z = 2; z < 5; ++z)
    {
        routed(9 * s, 3 * s, z * s, 9 * s, 3 * s, (z + 1) * s, step++);
        m_lines.Append(sceneprobe::NewLine(9 * s, 3 * s, (z + 1) * s, 9 * s, 3 * s, z * s));
    }
    const int arc[4][3] = {{0, 5 * s, 0}, {2 * s, 5 * s, 3 * s}, {7 * s, 5 * s, 3 * s}, {9 * s, 5 * s, 0}};
    for (int k = 0; k < 3; ++k)
    {
        m_lines.Append(sceneprobe::NewLine(arc[k][0], arc[k][1], arc[k][2], arc[k + 1][0], arc[k + 1][1], arc[k + 1][2]));
        routed(arc[k][0], arc[k][1], arc[k][2], arc[k + 1][0], arc[k + 1][1], arc[k + 1][2], step);
    }
    timer::SetCurrentTime(99.0f);
    m_camera.SetView(0.785, -1.57, 400);
    m_builder->RebuildScene(m_points, m_lines, m_camera);
    const Picture picture = Capture(m_device);
    ASSERT_FALSE(picture.rgb.empty());

    const RouteSeen seen = SeeRoute(picture);
    const int samples = seen.samples, orange = seen.coloured;
    ASSERT_GT(samples, 100);
    EXPECT_EQ(orange, samples) << "the route is seen along its whole length, behind nodes and over its twins";
}

// A machine's size, 32 x 32 x 32 (32,768 nodes, 95,232 links), drawn as a large network is:
// every node a disc in one scene node, the links in one. The route is still seen along its whole
// length, and its ends' labels are among the few hundred drawn.
TEST_F(FramePictureTest, AMachineSizedLatticeShowsItsRouteAndItsEndsLabels)
{
    ClearOwned(m_points);
    ClearOwned(m_lines);
    const int n = 32, s = 24;
    const int final[3] = {20, 27, 17};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
            {
                const bool end = (i == 0 && j == 0 && k == 0) || (i == final[0] && j == final[1] && k == final[2]);
                m_points.Append(sceneprobe::NewPoint(i * s, j * s, k * s, end ? 1 : 0, -1, 0,
                                                     wxString::Format("%d,%d,%d", i, j, k)));
                if (i + 1 < n)
                    m_lines.Append(sceneprobe::NewLine(i * s, j * s, k * s, (i + 1) * s, j * s, k * s));
                if (j + 1 < n)
                    m_lines.Append(sceneprobe::NewLine(i * s, j * s, k * s, i * s, (j + 1) * s, k * s));
                if (k + 1 < n)
                    m_lines.Append(sceneprobe::NewLine(i * s, j * s, k * s, i * s, j * s, (k + 1) * s));
            }
    // Dimension order, drawn over the lattice's own links as the grid plug-in marks them.
    int at[3] = {0, 0, 0}, step = 1;
    for (int axis = 0; axis < 3; ++axis)
        while (at[axis] < final[axis])
        {
            int next[3] = {at[0], at[1], at[2]};
            ++next[axis];
            m_lines.Append(sceneprobe::NewLine(at[0] * s, at[1] * s, at[2] * s, next[0] * s, next[1] * s, next[2] * s,
                                               1, step++));
            std::copy(next, next + 3, at);
        }
    SceneBuilder::NetworkChanged();
    timer::SetCurrentTime(99.0f);
    m_camera.SetView(0.785, -1.57, 1500);
    m_builder->RebuildScene(m_points, m_lines, m_camera);
    const Picture picture = Capture(m_device);
    ASSERT_FALSE(picture.rgb.empty());

    const sceneprobe::Census census = sceneprobe::TakeCensus(m_device->getSceneManager());
    EXPECT_TRUE(census.spheres.empty()) << "no scene node per node";
    EXPECT_TRUE(census.lines.empty()) << "no scene node per link";
    const RouteSeen seen = SeeRoute(picture);
    ASSERT_GT(seen.samples, 300);
    EXPECT_EQ(seen.coloured, seen.samples) << "the route is seen along its whole length";

    std::set<std::string> labels;
    for (scene::ISceneNode* node : census.all)
        if (node->getName() && *node->getName())
            labels.insert(node->getName());
    EXPECT_TRUE(labels.count("0,0,0")) << "the start's label";
    EXPECT_TRUE(labels.count("20,27,17")) << "the final node's label";
    EXPECT_GT(m_builder->LastLabels().drawn, 10);
    EXPECT_LE(m_builder->LastLabels().drawn, static_cast<int>(SceneLook::kOtherLabels) + step + 1)
        << "far fewer labels than nodes";

    // The nodes are there: across the lattice's middle, the picture is no longer its background.
    const video::SColor background = SceneRoles::ToSColor(BackgroundColour);
    int covered = 0, looked = 0;
    for (u32 y = kHeight / 3; y < 2 * kHeight / 3; y += 4)
        for (u32 x = kWidth / 3; x < 2 * kWidth / 3; x += 4, ++looked)
            covered += !Near(picture, static_cast<int>(x), static_cast<int>(y), background, 6);
    EXPECT_GT(covered, looked / 2) << "of the points looked at, the lattice covers most";
}

} // namespace
