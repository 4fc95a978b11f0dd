// Frames built against the engine's null device: what the scene holds for a set of records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "HostState.h"
#include "Clock.h"
#include "Irr3DLine.h"
#include "Legibility.h"
#include "LoadPicture.h"
#include "SceneBuilder.h"
#include "LabelPlates.h"
#include "SceneProbe.h"
#include "ThickLines.h"

using namespace irr;
using sceneprobe::Census;
using sceneprobe::TakeCensus;

namespace
{

// Builds the engine colour with alpha first, the order SColor takes. For example, a wxColour set
// to (5, 6, 7, 8) comes out as SColor(8, 5, 6, 7), which is what the colour test expects.
video::SColor Colour(const wxColour& c) { return video::SColor(c.Alpha(), c.Red(), c.Green(), c.Blue()); }

// Each test gets a new null device and builder, and starts with empty point and line lists and a
// default camera. Records appended to the lists are owned by them and freed in TearDown.
class SceneBuilderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Called in both SetUp and TearDown, so one test's changes to the shared host globals
        // (colours, switches, clock) do not reach the next test.
        ResetHostState();
        // The null device gives a scene manager and driver without a window, so frames can be
        // built and inspected headless.
        m_device = sceneprobe::CreateNullDevice();
        ASSERT_NE(m_device, nullptr);
        // The builder keeps the device it is made with, so it must be rebuilt whenever the device
        // is replaced, as the font test does.
        m_builder.reset(new SceneBuilder(m_device));
    }

    void TearDown() override
    {
        // The builder is destroyed first, while the device it was made with is still alive.
        m_builder.reset();
        // The device is null if SetUp's ASSERT stopped early, so it is dropped only when it was
        // created.
        if (m_device)
            m_device->drop();
        // Frees the records themselves, not just the list entries; without this every test would
        // leak its records into the live counts.
        ClearOwned(m_points);
        ClearOwned(m_lines);
        ResetHostState();
    }

    // One full rebuild from the current lists, followed by a census of the scene. RebuildScene
    // also writes the camera's target and the timer's bounds, which tests read after calling
    // Frame.
    Census Frame()
    {
        m_builder->RebuildScene(m_points, m_lines, m_camera);
        return TakeCensus(m_device->getSceneManager());
    }

    IrrlichtDevice* m_device = nullptr;
    std::unique_ptr<SceneBuilder> m_builder;
    PointList m_points;
    LineList m_lines;
    // Passed to RebuildScene on each frame. After the call it holds the computed target, so tests
    // read targetX/Y/Z from it.
    Camera m_camera;
};

TEST_F(SceneBuilderTest, EveryFrameHoldsOneNodeOfEachKindPerRecord)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    // Three frames in a row check that rebuilding replaces the scene and never adds to the
    // previous frame's nodes.
    for (int frame = 0; frame < 3; ++frame)
    {
        SCOPED_TRACE(frame);
        const Census census = Frame();
        EXPECT_EQ(census.lights.size(), 1u);
        EXPECT_EQ(census.spheres.size(), 4u);
        EXPECT_EQ(census.labels.size(), 3u) << "the node without a label text has no label";
        EXPECT_EQ(census.cameras.size(), 1u);
        EXPECT_EQ(census.lines.size(), 3u) << "at time 0 the routed line is still a plain one";
        EXPECT_TRUE(census.thickLines.empty());
        ASSERT_EQ(census.plates.size(), 1u);
        EXPECT_EQ(census.plates[0]->Count(), 3u) << "one plate under each label";
        EXPECT_TRUE(census.skyBoxes.empty());
        EXPECT_TRUE(census.others.empty());
        // Creation order: light, the nodes' spheres, the plates, the placed labels, camera, lines.
        ASSERT_EQ(census.all.size(), 13u);
        EXPECT_EQ(census.all[0], census.lights[0]);
        EXPECT_EQ(census.all[1], census.spheres[0]);
        EXPECT_EQ(census.all[5], census.plates[0]);
        EXPECT_EQ(census.all[6], census.labels[0]);
        EXPECT_EQ(census.all[9], census.cameras[0]);
        EXPECT_EQ(census.all[10], census.lines[0]);
        EXPECT_EQ(m_device->getSceneManager()->getActiveCamera(), census.cameras[0]);
    }
}

TEST_F(SceneBuilderTest, NodesSitWhereTheRecordsSayInTheEnginesAxes)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    const Census census = Frame();
    ASSERT_EQ(census.spheres.size(), 4u);
    // Record (x, y, z) is the engine's (y, z, x).
    EXPECT_EQ(census.spheres[1]->getPosition(), core::vector3df(40, 0, 101));
    EXPECT_EQ(census.spheres[2]->getPosition(), core::vector3df(80, 20, -30));
    EXPECT_EQ(census.spheres[1]->getScale(), core::vector3df(1.1f, 1.1f, 1.1f));
    EXPECT_TRUE(census.spheres[1]->getMaterial(0).Lighting);
    // The bounding box is the mesh's own and ignores the node's 1.1 scale, so its edge reads the
    // plain radius.
    EXPECT_FLOAT_EQ(census.spheres[1]->getBoundingBox().MaxEdge.X, 5.0f) << "radius 5";
    // Labels stand in front of every node, a readable height on screen, beside their node.
    ASSERT_EQ(census.labels.size(), 3u);
    int eyeX = 0, eyeY = 0, eyeZ = 0;
    m_camera.GetEye(&eyeX, &eyeY, &eyeZ);
    // The eye and target go through the same (x, y, z) to (y, z, x) swap as the nodes, so
    // projected node and label positions share one view.
    const SphereDetail::View view = SphereDetail::ViewOf(
        core::vector3df(eyeY, eyeZ, eyeX), core::vector3df(m_camera.targetY, m_camera.targetZ, m_camera.targetX), 480, 640);
    // nearest starts far beyond any depth, so the first sphere's depth replaces it.
    float nodeX = 0, nodeY = 0, nodeDepth = 0, nearest = 1e9f;
    for (scene::IMeshSceneNode* sphere : census.spheres)
    {
        ASSERT_TRUE(SphereDetail::Project(view, sphere->getPosition(), &nodeX, &nodeY, &nodeDepth));
        nearest = std::min(nearest, nodeDepth);
    }
    ASSERT_TRUE(SphereDetail::Project(view, census.spheres[2]->getPosition(), &nodeX, &nodeY, &nodeDepth));
    float labelX = 0, labelY = 0, labelDepth = 0;
    ASSERT_TRUE(SphereDetail::Project(view, census.labels[2]->getPosition(), &labelX, &labelY, &labelDepth));
    // The label is nearer than even the nearest sphere, so no sphere can cover it.
    EXPECT_LT(labelDepth, nearest);
    // World height times pixels per unit at depth one, divided by the depth, gives the label's
    // height in pixels. That height must match kLabelPixels to within 0.01.
    EXPECT_NEAR(census.labels[2]->getSize().Height * view.pixelsPerUnitAtOne / labelDepth, SceneLook::kLabelPixels, 0.01);
    EXPECT_LT(std::abs(labelX - nodeX), 40.0f);
    EXPECT_LT(std::abs(labelY - nodeY), 30.0f);
    // Together with the two checks above, the label lies within 40 pixels across and 30 pixels up
    // or down of its node, and more than 5 pixels off vertically.
    EXPECT_GT(std::abs(labelY - nodeY), 5.0f) << "beside its node, not over it";
    EXPECT_EQ(census.lines[1]->GetStart(), core::vector3df(40, 0, 101));
    EXPECT_EQ(census.lines[1]->GetEnd(), core::vector3df(80, 20, -30));
    // The line node sits at the origin and carries its ends as data, not as a node transform.
    EXPECT_EQ(census.lines[1]->getPosition(), core::vector3df(0, 0, 0));
    EXPECT_EQ(census.lines[1]->getMaterialCount(), 0u) << "no materials of its own";

    scene::ILightSceneNode* light = census.lights[0];
    // The light is fixed and does not depend on the records: its position, its ID of 1, its radius
    // of 1000 and its diffuse colour are all checked.
    EXPECT_EQ(light->getPosition(), core::vector3df(-50, 300, -100));
    EXPECT_EQ(light->getID(), 1);
    EXPECT_FLOAT_EQ(light->getRadius(), 1000.0f);
    EXPECT_FLOAT_EQ(light->getLightData().DiffuseColor.r, 0.2f);
    EXPECT_FLOAT_EQ(light->getLightData().DiffuseColor.b, 0.15f);
}

// Triangles of a sphere node's mesh.
u32 Triangles(scene::IMeshSceneNode* sphere)
{
    // Sums the index counts of all mesh buffers; every 3 indices make one triangle.
    u32 indices = 0;
    for (u32 i = 0; i < sphere->getMesh()->getMeshBufferCount(); ++i)
        indices += sphere->getMesh()->getMeshBuffer(i)->getIndexCount();
    return indices / 3;
}

TEST_F(SceneBuilderTest, SpheresLargeOnScreenKeepPolyCount16AndSmallOnesShedTriangles)
{
    // A row of nodes running away from a close camera: the nearest fill much of the picture,
    // the farthest are a few pixels wide.
    for (int y : {0, 800, 1400, 1800, 1960, 1990, 2000})
        m_points.Append(sceneprobe::NewPoint(0, y, 0));
    // The nodes run from y 0 to 2000, so the target is at y 1000, and a distance of 1040 puts the
    // eye at y 2040.
    m_camera.SetView(M_PI / 2, M_PI / 2, 1040); // along the row, 40 beyond its last node
    const Census census = Frame();
    ASSERT_EQ(census.spheres.size(), 7u);
    // A full sphere at poly count 16 has 512 triangles: 16 × 16 quads of 2 triangles each.
    const u32 full = 16u * 16u * 2u; // poly count 16
    EXPECT_EQ(Triangles(census.spheres[5]), full) << "near";
    EXPECT_EQ(Triangles(census.spheres[6]), full) << "nearest";
    // The node at y 0 is 2040 units from the eye and must use fewer than 128 triangles.
    EXPECT_LT(Triangles(census.spheres[0]), full / 4) << "farthest";
    // The spheres are listed from farthest (y 0) to nearest (y 2000), so the triangle count may
    // never fall from one to the next.
    for (size_t i = 1; i < census.spheres.size(); ++i)
        EXPECT_GE(Triangles(census.spheres[i]), Triangles(census.spheres[i - 1])) << "no farther sphere is finer";
    ASSERT_EQ(census.cameras.size(), 1u);
    const core::vector3df eye = census.cameras[0]->getPosition();
    for (scene::IMeshSceneNode* sphere : census.spheres)
    {
        // However finely drawn, every node is the same sphere in the same colour ...
        const scene::IMeshBuffer* mesh = sphere->getMesh()->getMeshBuffer(0);
        f32 farthest = 0.0f;
        for (u32 i = 0; i < mesh->getIndexCount(); ++i)
            farthest = std::max(farthest, mesh->getPosition(mesh->getIndices()[i]).getLength());
        EXPECT_NEAR(farthest, 5.0f, 1e-4f);
        EXPECT_EQ(sphere->getScale(), core::vector3df(1.1f, 1.1f, 1.1f));
        EXPECT_EQ(sphere->getMaterial(0).EmissiveColor, Colour(NormalPointColour));
        EXPECT_TRUE(sphere->getMaterial(0).Lighting);
        // ... and a sphere drawn as its half facing the camera does face it.
        if (Triangles(sphere) < full)
        {
            // The local +Z axis, turned by the node's absolute transform, must point at the eye. A
            // dot product above 0.999 means the two directions are within about 2.6 degrees.
            core::vector3df facing(0, 0, 1);
            sphere->getAbsoluteTransformation().rotateVect(facing);
            EXPECT_GT(facing.normalize().dotProduct((eye - sphere->getPosition()).normalize()), 0.999f);
        }
    }
}

// The expected look at one clock time. Entries point at the host's colour globals, so the
// expectation follows whatever values those globals hold.
struct ColourCase
{
    float time;
    // per node: sphere colour, label bottom colour; per line: colour
    const wxColour* sphere[4];
    const wxColour* labelBottom[4];
    const wxColour* line[3];
};

// A label's colour as drawn: the role's colour, made readable on the background.
video::SColor Readable(const wxColour& c) { return Legibility::Readable(Colour(c), Colour(BackgroundColour)); }

TEST_F(SceneBuilderTest, RolesShowOnceTheClockHasPassedTheirStep)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    // Dimming would change the colours of records without a role and hide the role colours under
    // test.
    DimTheRestEnabled = false; // the roles alone; dimming has its own test
    const wxColour* N = &NormalPointColour;
    const wxColour* S = &SelectedPointColour;
    const wxColour* P = &NestedPointColour;
    const wxColour* L = &NormalLabelColour;
    const wxColour* V = &VisitedLabelColour;
    const wxColour* NL = &NormalLineColour;
    const wxColour* R = &RoutedLineColour;
    const wxColour* PL = &NestedLineColour;
    const ColourCase cases[] = {
        {0.0f, {S, N, N, N}, {S, L, L, L}, {NL, NL, NL}},
        {1.0f, {S, N, N, N}, {S, L, L, L}, {NL, NL, NL}},
        {1.5f, {S, N, N, N}, {S, L, L, L}, {NL, NL, R}},
        {2.5f, {S, N, P, N}, {S, L, P, L}, {NL, NL, R}},
        {3.0f, {S, N, P, N}, {S, L, P, L}, {NL, NL, R}},
        // a visited node keeps its plain sphere; only its label changes
        {3.5f, {S, N, P, N}, {S, V, P, L}, {NL, PL, R}},
    };
    for (const ColourCase& c : cases)
    {
        SCOPED_TRACE(c.time);
        timer::SetCurrentTime(c.time);
        const Census census = Frame();
        ASSERT_EQ(census.spheres.size(), 4u);
        ASSERT_EQ(census.labels.size(), 3u);
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(census.spheres[i]->getMaterial(0).EmissiveColor, Colour(*c.sphere[i]));
            // Node 3 has no label text and so no label; only nodes 0 to 2 are checked.
            if (i < 3)
            {
                // Placed by priority, so found by the node's text: one colour for the whole label.
                const char* text[] = {"0", "1", "22"};
                auto label = std::find_if(census.labels.begin(), census.labels.end(),
                                          [&](scene::IBillboardTextSceneNode* l) { return std::string(l->getName()) == text[i]; });
                ASSERT_NE(label, census.labels.end());
                // Top and bottom are compared to the same colour, so a label drawn with a gradient
                // would fail.
                EXPECT_EQ(sceneprobe::LabelTop(*label), Readable(*c.labelBottom[i]));
                EXPECT_EQ(sceneprobe::LabelBottom(*label), Readable(*c.labelBottom[i]));
            }
        }
        // Plain lines one pixel wide; a line in a role thick, on top, and only once.
        std::vector<video::SColor> drawn;
        for (irr3DLine* line : census.lines)
            drawn.push_back(line->GetColour());
        for (ThickLineNode* thick : census.thickLines)
        {
            EXPECT_TRUE(thick->OnTop());
            for (u32 k = 0; k < thick->Count(); ++k)
                drawn.push_back(thick->ColourOf(k));
        }
        ASSERT_EQ(drawn.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), Colour(*c.line[i])),
                      std::count_if(c.line, c.line + 3, [&](const wxColour* w) { return Colour(*w) == Colour(*c.line[i]); }))
                << "line " << i;
        // The single thick node holds one segment per line that has a role. At 3.5 that is PL and
        // R, so 2 segments.
        EXPECT_EQ(census.thickLines.empty() ? 0u : census.thickLines[0]->Count(),
                  static_cast<u32>(std::count_if(c.line, c.line + 3, [&](const wxColour* w) { return w != NL; })));
    }
}

TEST_F(SceneBuilderTest, ColoursFollowTheRolesAtEveryFrameAlphaIncluded)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    DimTheRestEnabled = false;
    Census census = Frame();
    // Default line colours have alpha 0, and the converted colour keeps that 0.
    EXPECT_EQ(census.lines[0]->GetColour(), video::SColor(0, 200, 200, 200)) << "line colours start transparent";
    EXPECT_EQ(census.spheres[0]->getMaterial(0).EmissiveColor, video::SColor(255, 255, 128, 0));

    // Set takes (r, g, b, a); the engine colours checked below read (a, r, g, b).
    SelectedPointColour.Set(1, 2, 3, 4);
    NormalLineColour.Set(5, 6, 7, 8);
    NormalLabelColour.Set(250, 240, 230, 12);
    census = Frame();
    EXPECT_EQ(census.spheres[0]->getMaterial(0).EmissiveColor, video::SColor(4, 1, 2, 3));
    EXPECT_EQ(census.lines[0]->GetColour(), video::SColor(8, 5, 6, 7));
    // Light enough already: the label takes the colour as it is, alpha included.
    ASSERT_EQ(std::string(census.labels[2]->getName()), "22") << "the end first, then the rest";
    // A label colour that already reads well on the background is passed through unchanged,
    // including its alpha of 12.
    EXPECT_EQ(sceneprobe::LabelTop(census.labels[1]), video::SColor(12, 250, 240, 230));
}

TEST_F(SceneBuilderTest, LabelsStayReadableWhateverTheRoleColours)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    // Time 9 is past every step in the record set, so every role colour is in use.
    timer::SetCurrentTime(9.0f);
    // Dark roles on the dark default background, and the defaults themselves.
    for (bool defaults : {true, false})
    {
        SCOPED_TRACE(defaults);
        if (!defaults)
        {
            SelectedPointColour.Set(40, 20, 0, 255);
            NestedPointColour.Set(90, 0, 0, 255);
            NormalLabelColour.Set(60, 60, 60, 255);
        }
        const Census census = Frame();
        ASSERT_EQ(census.labels.size(), 3u);
        for (scene::IBillboardTextSceneNode* label : census.labels)
            EXPECT_GE(Legibility::Contrast(sceneprobe::LabelTop(label), Colour(BackgroundColour)), 4.5);
    }
    // Reached differs from plain at a glance: not the same colour, nor one close to it.
    const video::SColor reached = Readable(VisitedLabelColour), plain = Readable(NormalLabelColour);
    // Measured over blue and green only: the two readable label colours must differ by more than
    // 100 in those channels combined.
    EXPECT_GT(std::abs(int(reached.getBlue()) - int(plain.getBlue())) + std::abs(int(reached.getGreen()) - int(plain.getGreen())), 100);
}

TEST_F(SceneBuilderTest, ARouteIsDrawnThickOnceAndTheRestStepsBack)
{
    // A routed segment, its plain twin the other way round, a plain link beside it, a node.
    m_points.Append(sceneprobe::NewPoint(0, 0, 0, 1, -1, 0, "a"));
    m_points.Append(sceneprobe::NewPoint(100, 0, 0, 0, -1, 0, "b"));
    m_points.Append(sceneprobe::NewPoint(0, 100, 0, 0, -1, 0, "c"));
    m_lines.Append(sceneprobe::NewLine(100, 0, 0, 0, 0, 0));
    m_lines.Append(sceneprobe::NewLine(0, 0, 0, 100, 0, 0, 1, 1));
    m_lines.Append(sceneprobe::NewLine(0, 0, 0, 0, 100, 0));
    // At time 2 the routed line's role is already shown.
    timer::SetCurrentTime(2.0f);
    const video::SColor background = Colour(BackgroundColour);
    for (bool dim : {true, false})
    {
        SCOPED_TRACE(dim);
        DimTheRestEnabled = dim;
        const Census census = Frame();
        ASSERT_EQ(census.thickLines.size(), 1u);
        EXPECT_EQ(census.thickLines[0]->Count(), 1u);
        EXPECT_EQ(census.thickLines[0]->ColourOf(0), Colour(RoutedLineColour)) << "the route keeps its colour";
        ASSERT_EQ(census.lines.size(), 1u) << "the plain twin under the route is not drawn";
        const video::SColor plainLine = census.lines[0]->GetColour();
        const video::SColor plainNode = census.spheres[1]->getMaterial(0).EmissiveColor;
        if (dim)
        {
            // With dimming on, plain lines and nodes move toward the background by kDimmedShapes;
            // the route keeps its own colour.
            EXPECT_EQ(plainLine, Legibility::Toward(Colour(NormalLineColour), background, SceneLook::kDimmedShapes));
            EXPECT_EQ(plainNode, Legibility::Toward(Colour(NormalPointColour), background, SceneLook::kDimmedShapes));
        }
        else
        {
            EXPECT_EQ(plainLine, Colour(NormalLineColour));
            EXPECT_EQ(plainNode, Colour(NormalPointColour));
        }
        EXPECT_EQ(census.spheres[0]->getMaterial(0).EmissiveColor, Colour(SelectedPointColour)) << "the end never dims";
    }
    // Nothing shown: nothing dims.
    ClearOwned(m_lines);
    m_lines.Append(sceneprobe::NewLine(0, 0, 0, 0, 100, 0));
    DimTheRestEnabled = true;
    const Census census = Frame();
    EXPECT_EQ(census.lines[0]->GetColour(), Colour(NormalLineColour));
}

TEST_F(SceneBuilderTest, OnAScreenAtScaleTwoEveryLineKeepsItsLook)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    timer::SetCurrentTime(9.0f);
    // At pixel scale 2 a one-pixel line would look half as thick, so every line goes into thick
    // nodes. The census checks 2 thick nodes holding the 3 lines as segments between them.
    m_builder->SetPixelScale(2.0f);
    const Census census = Frame();
    EXPECT_TRUE(census.lines.empty()) << "a one-pixel line would look half as thick";
    ASSERT_EQ(census.thickLines.size(), 2u);
    u32 segments = 0;
    for (ThickLineNode* thick : census.thickLines)
        segments += thick->Count();
    EXPECT_EQ(segments, 3u);
}

TEST_F(SceneBuilderTest, CameraLooksAtTheCentreOfThePoints)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    m_camera.SetView(1.0, -1.0, 200);
    // The target is the integer midpoint of the record ranges, computed before the camera is
    // placed.
    const Census census = Frame();
    // x -30..101: 131 / 2 = 65 (toward zero) - 30 = 35; y 0..80: 40; z -6..20: 7.
    EXPECT_EQ(m_camera.targetX, 35);
    EXPECT_EQ(m_camera.targetY, 40);
    EXPECT_EQ(m_camera.targetZ, 7);
    int x = 0, y = 0, z = 0;
    m_camera.GetEye(&x, &y, &z);
    ASSERT_EQ(census.cameras.size(), 1u);
    // The engine camera sits at the eye that Camera::GetEye reports, swapped into engine axes.
    EXPECT_EQ(census.cameras[0]->getPosition(), core::vector3df(y, z, x));
    EXPECT_EQ(census.cameras[0]->getTarget(), core::vector3df(40, 7, 35));
}

TEST_F(SceneBuilderTest, EmptyListsGiveTheBackgroundAndTheSentinelTarget)
{
    // Playing and a max time of 7 are set first, so the empty frame is shown to reset both.
    timer::SetPlaying(true);
    timer::SetMaxTime(7);
    const Census census = Frame();
    EXPECT_EQ(census.all.size(), 2u) << "light and camera only";
    EXPECT_EQ(census.lights.size(), 1u);
    EXPECT_EQ(census.cameras.size(), 1u);
    // With no records there are no ranges to centre on, so each axis of the target gets 49500.
    EXPECT_EQ(m_camera.targetX, 49500);
    EXPECT_EQ(m_camera.targetY, 49500);
    EXPECT_EQ(m_camera.targetZ, 49500);
    EXPECT_EQ(census.cameras[0]->getTarget(), core::vector3df(49500, 49500, 49500));
    EXPECT_EQ(timer::GetMaxTime(), -1);
    EXPECT_EQ(timer::GetDrawTarget(), 0);
    EXPECT_FALSE(timer::IsPlaying());
}

TEST_F(SceneBuilderTest, TheFrameWritesTheAnimationBoundsAndThePlayingSwitch)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    struct Case { float time; bool playing; };
    // The cases around 3 show that playing continues while the clock is at or below the max time
    // of 3: 3.0 still plays, 3.01 stops.
    for (const Case& c : {Case{0.0f, true}, Case{2.9f, true}, Case{3.0f, true}, Case{3.01f, false}, Case{9.0f, false}})
    {
        SCOPED_TRACE(c.time);
        timer::SetCurrentTime(c.time);
        // The opposite value is set before each frame, so the check passes only if the frame
        // itself writes the switch.
        timer::SetPlaying(!c.playing);
        Frame();
        EXPECT_EQ(timer::GetMaxTime(), 3);
        EXPECT_EQ(timer::GetDrawTarget(), 6);
        EXPECT_EQ(timer::IsPlaying(), c.playing);
    }

    // Nothing timed: never plays. A line alone can carry the last step.
    ClearOwned(m_points);
    ClearOwned(m_lines);
    // Neither record has a step, so the max time stays −1 and nothing plays. The line's last
    // value, 9, becomes the draw target even though the node's is 3.
    m_points.Append(sceneprobe::NewPoint(0, 0, 0, 1, -1, 3));
    m_lines.Append(sceneprobe::NewLine(0, 0, 0, 1, 1, 1, 0, -1, 9));
    timer::SetCurrentTime(0.0f);
    Frame();
    EXPECT_EQ(timer::GetMaxTime(), -1);
    EXPECT_EQ(timer::GetDrawTarget(), 9);
    EXPECT_FALSE(timer::IsPlaying());
    // A line with step 5 alone is enough to make the max time 5 and start playing.
    m_lines.Append(sceneprobe::NewLine(0, 0, 0, 1, 1, 1, 1, 5, 2));
    Frame();
    EXPECT_EQ(timer::GetMaxTime(), 5);
    EXPECT_TRUE(timer::IsPlaying());
}

TEST_F(SceneBuilderTest, LabelsOffLeavesSpheresAndLines)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    // Only labels are switched off; the sphere and line counts stay as in the full frame.
    LabelsEnabled = false;
    const Census census = Frame();
    EXPECT_TRUE(census.labels.empty());
    EXPECT_EQ(census.spheres.size(), 4u);
    EXPECT_EQ(census.lines.size(), 3u);
}

// The texture a label is drawn with tells which font it got.
wxString LabelTexture(scene::IBillboardTextSceneNode* label)
{
    // The texture's file path tells which font file the label was drawn with; a label without a
    // texture gives an empty string.
    video::ITexture* texture = label->getMaterial(0).getTexture(0);
    return texture ? wxString(texture->getName().getPath().c_str()) : wxString();
}

TEST_F(SceneBuilderTest, LabelsUseTheBigFontOrElseTheBuiltInOne)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    // Checked only where the font file exists, resolved against the current folder.
    if (std::filesystem::exists(LabelFontFile))
    {
        const Census census = Frame();
        ASSERT_EQ(census.labels.size(), 3u);
        EXPECT_TRUE(LabelTexture(census.labels[0]).EndsWith("bitmaps/bigfont.png")) << LabelTexture(census.labels[0]);
    }

    // An empty temporary folder as the working folder means the font file cannot be found there.
    char folder[] = "/tmp/nodeweave-nofont-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    // A fresh device and builder, so that no font found earlier is reused.
    m_builder.reset();
    m_device->drop();
    m_device = sceneprobe::CreateNullDevice();
    m_builder.reset(new SceneBuilder(m_device));
    const Census census = Frame();
    // The working folder is restored and the temporary folder removed before any ASSERT, so a
    // failure cannot leave the test in the temporary folder.
    std::filesystem::current_path(before);
    std::filesystem::remove(folder);
    ASSERT_EQ(census.labels.size(), 3u);
    const wxString texture = LabelTexture(census.labels[0]);
    EXPECT_FALSE(texture.empty());
    EXPECT_FALSE(texture.Contains("bigfont")) << texture;
}

TEST_F(SceneBuilderTest, SkyBoxComesLastAndSwitchesMipMapsOn)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    video::IVideoDriver* driver = m_device->getVideoDriver();
    // The flag is cleared first, so the later true can only come from the sky-box frame.
    driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
    Frame();
    EXPECT_FALSE(driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS));

    SkyBoxEnabled = true;
    const Census census = Frame();
    ASSERT_EQ(census.skyBoxes.size(), 1u);
    // The sky box is the last node created and has ID −1; the spheres are unaffected by it.
    EXPECT_EQ(census.all.back(), census.skyBoxes[0]);
    EXPECT_EQ(census.skyBoxes[0]->getID(), -1);
    EXPECT_TRUE(driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS));
    EXPECT_EQ(census.spheres.size(), 4u);

    SkyBoxEnabled = false;
    EXPECT_TRUE(Frame().skyBoxes.empty());
}

TEST_F(SceneBuilderTest, DrawingEffectRevealsRecordsPastTheProgress)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    timer::SetDrawingEffect(true);
    struct Case { float progress; size_t spheres, lines; };
    // Node draw orders 0, 2, 4, 6; line draw orders 0, 1, 5.
    for (const Case& c : {Case{0.0f, 0, 0}, Case{0.5f, 1, 1}, Case{2.0f, 1, 2}, Case{2.25f, 2, 2},
                          Case{5.5f, 3, 3}, Case{6.75f, 4, 3}})
    {
        SCOPED_TRACE(c.progress);
        timer::SetDrawProgress(c.progress);
        const Census census = Frame();
        EXPECT_EQ(census.spheres.size(), c.spheres);
        // The label count follows the visible spheres, at most 3, because the unlabelled node has
        // the last draw order, 6.
        EXPECT_EQ(census.labels.size(), std::min<size_t>(c.spheres, 3));
        EXPECT_EQ(census.lines.size(), c.lines);
        // Hidden records still count for the bounds and the camera.
        EXPECT_EQ(timer::GetDrawTarget(), 6);
        EXPECT_EQ(timer::GetMaxTime(), 3);
        EXPECT_EQ(m_camera.targetX, 35);
    }
    timer::SetDrawingEffect(false);
    timer::SetDrawProgress(0.0f);
    EXPECT_EQ(Frame().spheres.size(), 4u) << "with the effect off the progress does not matter";
}

TEST_F(SceneBuilderTest, LineNodeIdsKeepGrowingAcrossFrames)
{
    sceneprobe::FillRecordSet(m_points, m_lines);
    // A global counter hands out line node IDs, and rebuilding does not reset it. The 3 lines of
    // each frame advance it by 3.
    const s32 first = g_lineNodeId;
    Census census = Frame();
    EXPECT_EQ(census.lines[0]->getID(), first);
    EXPECT_EQ(census.lines[2]->getID(), first + 2);
    census = Frame();
    EXPECT_EQ(census.lines[0]->getID(), first + 3);
    EXPECT_EQ(g_lineNodeId, first + 6);
}

TEST_F(SceneBuilderTest, LinesAreDrawnFromTheirOwnEndsWhereverTheyLie)
{
    // No node records at all: the line's ends are not looked up anywhere.
    m_lines.Append(sceneprobe::NewLine(5, 6, 7, 8, 9, 10));
    const Census census = Frame();
    ASSERT_EQ(census.lines.size(), 1u);
    // Ends (5, 6, 7) and (8, 9, 10) become engine (6, 7, 5) and (9, 10, 8). With no nodes, the
    // target stays at 49500.
    EXPECT_EQ(census.lines[0]->GetStart(), core::vector3df(6, 7, 5));
    EXPECT_EQ(census.lines[0]->GetEnd(), core::vector3df(9, 10, 8));
    EXPECT_EQ(m_camera.targetX, 49500);
}

TEST_F(SceneBuilderTest, EdgesStayDrawnWhereverTheNetworkLiesFromTheOrigin)
{
    // Edge nodes sit at the origin and carry their ends as data, so the origin's place in the
    // view must not decide whether an edge is drawn. Seen from inside a far-off network and
    // from the far side of it, the origin lies behind the camera.
    struct Case { int distance; double azimuth; };
    for (const Case& c : {Case{200, -1.0}, Case{30, 0.5}, Case{400, 3.9}})
    {
        SCOPED_TRACE(c.distance);
        ClearOwned(m_points);
        ClearOwned(m_lines);
        m_points.Append(sceneprobe::NewPoint(6000, 6000, 6000));
        m_points.Append(sceneprobe::NewPoint(6100, 6000, 6000));
        m_lines.Append(sceneprobe::NewLine(6000, 6000, 6000, 6100, 6000, 6000));
        m_camera.SetView(1.2, c.azimuth, c.distance);
        const Census census = Frame();
        ASSERT_EQ(census.lines.size(), 1u);
        // The line node's position is the origin, so its culling must rest on its ends; in every
        // case it must not be culled.
        EXPECT_FALSE(m_device->getSceneManager()->isCulled(census.lines[0]));
    }
}

} // namespace

namespace
{

// A node at x with keys (id, 0, 0).
Point* KeyedNode(int id, int x, int state = 0)
{
    Point* p = sceneprobe::NewPoint(x, 0, 0, state, -1, 0, wxString::Format("n%d", id));
    // The name gives the node's label text; the id is the key that loads refer to.
    p->id = id;
    return p;
}

Line* KeyedLine(int a, int ax, int b, int bx)
{
    Line* l = sceneprobe::NewLine(ax, 0, 0, bx, 0, 0);
    // Only the ids of the line's two ends are set, so loads can name a link by its end keys.
    l->from->id = a;
    l->to->id = b;
    return l;
}

} // namespace

// With loads, each link is its two channels' halves in the ramp's colours, the busier one
// wider, and a chosen end claims nothing; links the loads do not name stay plain lines.
TEST_F(SceneBuilderTest, LoadsDrawEachLinkAsItsTwoChannelsHalves)
{
    // Node 0 has state 1, which makes it the chosen end.
    m_points.Append(KeyedNode(0, 0, 1));
    m_points.Append(KeyedNode(1, 100));
    m_points.Append(KeyedNode(2, 300));
    m_lines.Append(KeyedLine(1, 100, 0, 0));    // drawn from the far end, in one piece
    m_lines.Append(KeyedLine(1, 100, 2, 200));  // in two pieces: the first wholly on node 1's side
    m_lines.Append(KeyedLine(1, 200, 2, 300));
    LinkLoads loads;
    // Each entry names a channel from one node key to another with its load. The loads 0, 1 and 2
    // show up as ramp positions 0, 0.5 and 1.
    loads.Add({0, 0, 0, 1, 0, 0, 2.0});
    loads.Add({1, 0, 0, 0, 0, 0, 0.0});
    loads.Add({1, 0, 0, 2, 0, 0, 1.0});
    loads.Add({2, 0, 0, 1, 0, 0, 1.0});
    loads.pattern = "Uniform random";
    // Loads are passed only here; Frame passes none.
    m_builder->RebuildScene(m_points, m_lines, m_camera, &loads);
    const Census census = TakeCensus(m_device->getSceneManager());
    ASSERT_EQ(census.thickLines.size(), 1u);
    EXPECT_EQ(census.lines.size(), 0u);
    ThickLineNode* channels = census.thickLines[0];
    // The 0–1 link carries both directions, so it is cut into two halves. The 1–2 link is already
    // two records, each carrying one direction's half. That gives 2 + 1 + 1 = 4 segments.
    ASSERT_EQ(channels->Count(), 4u) << "the one-piece link cut in two, the two-piece link not";
    // Drawn from the least loaded up, so the busiest lie on top.
    EXPECT_EQ(channels->ColourOf(0), LoadPicture::Ramp(0.0));
    EXPECT_EQ(channels->ColourOf(1), LoadPicture::Ramp(0.5));
    EXPECT_EQ(channels->ColourOf(2), LoadPicture::Ramp(0.5));
    EXPECT_EQ(channels->ColourOf(3), LoadPicture::Ramp(1.0));
    // With loads shown, the chosen end's sphere is dimmed like any other node.
    EXPECT_EQ(census.spheres[0]->getMaterial(0).EmissiveColor,
              Legibility::Toward(Colour(NormalPointColour), Colour(BackgroundColour), SceneLook::kDimmedShapes))
        << "the chosen end steps back with the other nodes";

    // Without loads the same records are plain lines again.
    const Census plain = Frame();
    EXPECT_EQ(plain.lines.size(), 3u);
}
