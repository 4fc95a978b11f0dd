// The drawing effect on every real network: once the clock's progress has run its course,
// every node and every line of the network is drawn, at every speed of the slider.
#include <gtest/gtest.h>

#include <string>

#include <irrlicht.h>

#include <wx/slider.h>

#include "Clock.h"
#include "FakeHost.h"
#include "SceneBuilder.h"
#include "SceneProbe.h"

using namespace irr;

namespace
{

class DrawingEffectTest : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        timer::ResetValues();
        m_device = sceneprobe::CreateNullDevice();
        ASSERT_NE(m_device, nullptr);
        m_builder.reset(new SceneBuilder(m_device));
    }

    void TearDown() override
    {
        m_builder.reset();
        if (m_device)
            m_device->drop();
        timer::ResetValues();
    }

    // Switches the effect on as the menu does, lets the clock tick at the speed until it stops
    // asking for frames, and draws the last frame.
    SceneBuilder::DrawnCount RunEffect(testsupport::FakeHost& host, short speed)
    {
        timer::ResetValues();
        timer::SetDrawingEffect(true);
        timer::SetSpeed(speed);
        Camera camera;
        // The frame tells the clock how far the effect has to go.
        m_builder->RebuildScene(host.points, host.lines, camera);
        for (int tick = 0; tick < 100000; ++tick)
        {
            timer::Tick();
            if (!timer::IsRedrawRequested())
                break;
        }
        m_builder->RebuildScene(host.points, host.lines, camera);
        return m_builder->LastDrawn();
    }

    IrrlichtDevice* m_device = nullptr;
    std::unique_ptr<SceneBuilder> m_builder;
};

TEST_P(DrawingEffectTest, EveryRecordAppearsWhenTheEffectCompletesAtEverySpeed)
{
    testsupport::FakeHost host;
    ASSERT_NE(host.Load(GetParam()), nullptr);
    host.Choose();
    // The smallest network (the 2-cube's largest draw order, 6, is a whole number of steps at
    // speed 5: the progress used to stop on it), then the largest.
    for (int size = 0; size < 2; ++size)
    {
        for (wxSlider* slider : host.Sliders())
            if (slider->IsShown())
                host.MoveSlider(slider, size == 0 ? slider->GetMin() : slider->GetMax());
        SceneBuilder::NetworkChanged();   // as the host's reload says
        ASSERT_GT(host.points.GetCount(), 0u);
        for (short speed = 1; speed <= 30; ++speed)
        {
            SCOPED_TRACE(std::string(GetParam()) + (size ? " largest" : " smallest") + ", speed " + std::to_string(speed));
            const SceneBuilder::DrawnCount drawn = RunEffect(host, speed);
            EXPECT_EQ(drawn.nodes, host.points.GetCount());
            EXPECT_EQ(drawn.lines, host.lines.GetCount());
            if (host.points.GetCount() <= SceneLook::kBatchedAbove)
            {
                // A small network's records are each a scene node.
                const sceneprobe::Census census = sceneprobe::TakeCensus(m_device->getSceneManager());
                EXPECT_EQ(census.spheres.size(), host.points.GetCount());
                EXPECT_EQ(census.lines.size(), host.lines.GetCount());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FiveNetworks, DrawingEffectTest,
                         testing::Values("weave_alpha.so", "weave_beta.so", "weave_gamma.so", "weave_delta.so",
                                         "weave_epsilon.so", "weave_zeta.so", "weave_eta.so",
                                         "weave_theta.so"));

} // namespace
