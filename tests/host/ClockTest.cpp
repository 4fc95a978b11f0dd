// The animation clock's tick and the camera and time commands, without any display.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Clock.h"
#include "weavekit/Plugin.h"

namespace
{

// Every test here drives the clock's shared state through the timer functions. Resetting it before
// and after each test keeps values one test leaves, such as a speed or a playing flag, from
// changing the next test's results.
class ClockArithmetic : public testing::Test
{
protected:
    void SetUp() override { timer::ResetValues(); }
    void TearDown() override { timer::ResetValues(); }
};

// One row of the tick table: the clock's state before a single tick, then the values that tick
// should leave.
struct TickCase
{
    const char* name;
    // Speed scales every motion of a tick. Per the table, playing moves time by 0.04 per speed
    // unit, rotating turns the azimuth by 0.005 per unit, and revealing moves the progress by at
    // least 0.15 per unit. Speed 0 therefore moves nothing.
    short speed;
    bool paused, playing, rotating, drawingEffect;
    // Route position in steps. With maxTime 4, a tick that takes it above 4 stops playing (3.9
    // plus 0.2 gives 4.1), while landing exactly on 4 keeps it playing (3.8 plus 0.2).
    float time;
    int maxTime;
    // Draw progress advances while it is not past the draw target. A progress of 10 against a
    // target of 10 still takes one more step, but 10.5 does not move and then requests no redraw.
    float progress;
    int drawTarget;
    // expected after one tick
    float timeAfter;
    bool playingAfter;
    // Rotation turns the active camera down from its start azimuth of -1.0; at speed 12 it lands
    // on -1.06.
    double azimuthAfter;
    float progressAfter;
    // True when anything was allowed to run, even at speed 0. False when paused or when nothing is
    // switched on.
    bool redraw;
};

TEST_F(ClockArithmetic, OneTickMovesWhatIsSwitchedOn)
{
    // A revealing step is speed times the larger of 0.15 and a two-thousandth of the draw target.
    // A target of 30,000 gives 15 per tick at speed 1 and 60 at speed 4, while 300 gives exactly
    // the minimum of 0.15.
    const TickCase cases[] = {
        // name                       spd  pause  play   rot    draw   time  max  prog  tgt   time'  play'  azimuth'  prog'  redraw
        {"idle",                        5, false, false, false, false, 0.0f, 4,   0.0f, 999,  0.0f,  false, -1.0,     0.0f,  false},
        {"playing at speed 0",          0, false, true,  false, false, 0.0f, 4,   0.0f, 999,  0.0f,  true,  -1.0,     0.0f,  true},
        {"playing at speed 1",          1, false, true,  false, false, 0.0f, 4,   0.0f, 999,  0.04f, true,  -1.0,     0.0f,  true},
        {"playing at speed 5",          5, false, true,  false, false, 1.0f, 4,   0.0f, 999,  1.2f,  true,  -1.0,     0.0f,  true},
        {"playing at speed 12",        12, false, true,  false, false, 0.0f, 4,   0.0f, 999,  0.48f, true,  -1.0,     0.0f,  true},
        {"playing, paused",             5, true,  true,  false, false, 1.0f, 4,   0.0f, 999,  1.0f,  true,  -1.0,     0.0f,  false},
        {"passes the last step",        5, false, true,  false, false, 3.9f, 4,   0.0f, 999,  4.1f,  false, -1.0,     0.0f,  true},
        {"reaches the last step",       5, false, true,  false, false, 3.8f, 4,   0.0f, 999,  4.0f,  true,  -1.0,     0.0f,  true},
        {"rotating at speed 5",         5, false, false, true,  false, 0.0f, 4,   0.0f, 999,  0.0f,  false, -1.025,   0.0f,  true},
        {"rotating at speed 12",       12, false, false, true,  false, 0.0f, 4,   0.0f, 999,  0.0f,  false, -1.06,    0.0f,  true},
        {"rotating at speed 0",         0, false, false, true,  false, 0.0f, 4,   0.0f, 999,  0.0f,  false, -1.0,     0.0f,  true},
        {"rotating, paused",            5, true,  false, true,  false, 0.0f, 4,   0.0f, 999,  0.0f,  false, -1.0,     0.0f,  false},
        {"revealing at speed 5",        5, false, false, false, true,  0.0f, 4,   0.0f, 10,   0.0f,  false, -1.0,     0.75f, true},
        {"revealing at speed 1",        1, false, false, false, true,  0.0f, 4,   2.0f, 10,   0.0f,  false, -1.0,     2.15f, true},
        {"revealing, paused",           5, true,  false, false, true,  0.0f, 4,   0.0f, 10,   0.0f,  false, -1.0,     0.0f,  false},
        {"on the target: one more",     5, false, false, false, true,  0.0f, 4,  10.0f, 10,   0.0f,  false, -1.0,    10.75f, true},
        {"past the target",             5, false, false, false, true,  0.0f, 4,  10.5f, 10,   0.0f,  false, -1.0,    10.5f,  false},
        // Thousands of draw orders appear within the 2,000 ticks that 300 take at speed 1.
        {"revealing 300 at speed 1",    1, false, false, false, true,  0.0f, 4,   0.0f, 300,  0.0f,  false, -1.0,     0.15f, true},
        {"revealing 30,000 at speed 1", 1, false, false, false, true,  0.0f, 4,   0.0f, 30000, 0.0f, false, -1.0,    15.0f,  true},
        {"revealing 30,000 at speed 4", 4, false, false, false, true,  0.0f, 4,   0.0f, 30000, 0.0f, false, -1.0,    60.0f,  true},
        {"all three at speed 12",      12, false, true,  true,  true,  2.0f, 9,   1.0f, 10,   2.48f, true,  -1.06,    2.8f,  true},
        {"all three paused",           12, true,  true,  true,  true,  2.0f, 9,   1.0f, 10,   2.0f,  true,  -1.0,     1.0f,  false},
    };
    for (const TickCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The reset makes every row start from the same state, so the camera azimuth, which no row
        // sets, begins at -1.0 each time.
        timer::ResetValues();
        timer::SetSpeed(c.speed);
        timer::SetPaused(c.paused);
        timer::SetPlaying(c.playing);
        timer::SetRotating(c.rotating);
        timer::SetDrawingEffect(c.drawingEffect);
        timer::SetCurrentTime(c.time);
        timer::SetMaxTime(c.maxTime);
        timer::SetDrawProgress(c.progress);
        timer::SetDrawTarget(c.drawTarget);
        // A request left from an earlier tick never survives the next one.
        timer::SetRedrawRequested(true);

        // One tick only; the expectations below read the state right after it.
        timer::Tick();

        EXPECT_FLOAT_EQ(timer::GetCurrentTime(), c.timeAfter);
        EXPECT_EQ(timer::IsPlaying(), c.playingAfter);
        // The azimuth is read from the camera the clock turns, so rotation is checked through
        // ActiveCamera rather than through a clock value.
        EXPECT_NEAR(timer::ActiveCamera()->GetAzimuth(), c.azimuthAfter, 1e-12);
        EXPECT_FLOAT_EQ(timer::GetDrawProgress(), c.progressAfter);
        EXPECT_EQ(timer::IsRedrawRequested(), c.redraw);
    }
}

// Runs at the start speed of 5 that the fixture's reset leaves, which is 0.2 steps per tick.
TEST_F(ClockArithmetic, ARouteOfFourStepsStopsPlayingInTheTickThatPassesIt)
{
    timer::SetMaxTime(4);
    timer::SetPlaying(true);
    int ticks = 0;
    // The cap of 100 ticks ends the loop even if playing never stops, so a clock that fails gives
    // a wrong count rather than a hung test.
    while (timer::IsPlaying() && ticks < 100)
    {
        timer::Tick();
        ++ticks;
    }
    // 0.2 steps per tick at normal speed; the time is kept as a float, whose sum after 20
    // ticks already lies a hair above 4.
    EXPECT_EQ(ticks, 20);
    // The last tick carries the time past 4 by less than one 0.2 step plus float drift, hence the
    // bounds of 4 and 4.3.
    EXPECT_GT(timer::GetCurrentTime(), 4.0f);
    EXPECT_LT(timer::GetCurrentTime(), 4.3f);
}

// One press of a time command: increment or decrement, the time before, the route's last step, and
// the change the command should report and the time it should leave.
struct TimeCase
{
    const char* name;
    bool increment;
    float time;
    int maxTime;
    // False when the command leaves the time as it was: past the last step, with no timed route
    // (maxTime -1), or when decrementing at 1.0 or 0.
    bool changed;
    float after;
};

TEST_F(ClockArithmetic, TimeStepsMoveToTheHalfStepAndStopAtTheEnds)
{
    // Increments land on half steps: 0, 0.7 and 1.0 all go to 1.5, and 1.5 goes to 2.5. From the
    // last step 4 the next position is 5. Decrements go back a whole step from a half step, so 4.5
    // becomes 3.5.
    const TimeCase cases[] = {
        {"increment from 0", true, 0.0f, 4, true, 1.5f},
        {"increment from 1.0", true, 1.0f, 4, true, 1.5f},
        {"increment from 0.7", true, 0.7f, 4, true, 1.5f},
        {"increment from 1.5", true, 1.5f, 4, true, 2.5f},
        {"increment at the last step", true, 4.0f, 4, true, 5.0f},
        {"increment past the last step", true, 4.5f, 4, false, 4.5f},
        {"increment with nothing timed", true, 2.0f, -1, false, 2.0f},
        {"decrement at 1.0", false, 1.0f, 4, false, 1.0f},
        {"decrement at 1.5", false, 1.5f, 4, true, 0.5f},
        {"decrement at 4.5", false, 4.5f, 4, true, 3.5f},
        {"decrement at 0", false, 0.0f, 4, false, 0.0f},
    };
    for (const TimeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No reset between rows: each row sets both values the commands read.
        timer::SetCurrentTime(c.time);
        timer::SetMaxTime(c.maxTime);
        const bool changed = c.increment ? ClockCommands::IncrementTime() : ClockCommands::DecrementTime();
        EXPECT_EQ(changed, c.changed);
        EXPECT_FLOAT_EQ(timer::GetCurrentTime(), c.after);
    }
}

TEST_F(ClockArithmetic, CameraCommandsKeepTheirLimits)
{
    Camera camera;

    // Up lowers the polar angle by 0.1 and is clamped at 0.01, so from 0.11 it lands on exactly
    // 0.01 rather than below it.
    camera.SetPolar(0.11);
    EXPECT_TRUE(ClockCommands::CameraUp(camera));
    EXPECT_DOUBLE_EQ(camera.GetPolar(), 0.01);
    // At the limit the command still returns true, so the caller redraws even though nothing
    // moved.
    EXPECT_TRUE(ClockCommands::CameraUp(camera)) << "up at the top still draws";
    EXPECT_DOUBLE_EQ(camera.GetPolar(), 0.01);
    camera.SetPolar(0.5);
    EXPECT_TRUE(ClockCommands::CameraUp(camera));
    EXPECT_NEAR(camera.GetPolar(), 0.4, 1e-12);

    // Down raises the polar angle by 0.1 per step. From 1.0, five steps bring it a hair above 1.5
    // in double arithmetic, and the sixth is refused.
    camera.SetPolar(1.0);
    int downSteps = 0;
    while (ClockCommands::CameraDown(camera) && downSteps < 100)
        ++downSteps;
    EXPECT_EQ(downSteps, 5);
    EXPECT_GT(camera.GetPolar(), 1.5);
    EXPECT_LT(camera.GetPolar(), 1.5 + 1e-9);

    // Zoom: the same ratio every step, never into the network's sphere nor so far that the
    // network is less than a tenth of the picture.
    camera.SetView(1.0, -1.0, 400);
    // The network's radius sets the nearest zoom: with a radius of 100 the distance must stay at
    // or above 105.
    camera.networkRadius = 100.0;
    std::vector<int> distances{camera.GetDistance()};
    while (ClockCommands::ZoomIn(camera) && distances.size() < 100)
        distances.push_back(camera.GetDistance());
    ASSERT_GT(distances.size(), 3u);
    // The last step is left out of the ratio check, because it may stop at the limit instead of
    // multiplying by 0.85.
    for (size_t i = 1; i + 1 < distances.size(); ++i)
        EXPECT_NEAR(double(distances[i]) / distances[i - 1], 0.85, 0.01) << i;
    EXPECT_GE(camera.GetDistance(), 105) << "outside the network's sphere";
    EXPECT_FALSE(ClockCommands::ZoomIn(camera)) << "and it stays there";
    int out = 0;
    while (ClockCommands::ZoomOut(camera) && out < 200)
        ++out;
    EXPECT_LT(out, 200);
    // At the farthest zoom the network's radius spans a tenth of half the field of view, so the
    // distance is radius / tan(kFieldOfView / 20).
    const double farthest = 100.0 / std::tan(ClockCommands::kFieldOfView / 20.0);
    EXPECT_NEAR(camera.GetDistance(), farthest, 1.0) << "the network a tenth of the picture high";
    camera.SetView(1.0, -1.0, 200);
    // Left adds 0.1 to the azimuth and right subtracts it, so one left and two rights take -1.0 to
    // -1.1.
    EXPECT_TRUE(ClockCommands::CameraLeft(camera));
    EXPECT_NEAR(camera.GetAzimuth(), -0.9, 1e-12);
    EXPECT_TRUE(ClockCommands::CameraRight(camera));
    EXPECT_TRUE(ClockCommands::CameraRight(camera));
    EXPECT_NEAR(camera.GetAzimuth(), -1.1, 1e-12);
}

// A camera given by angles and a distance around a target, and the integer eye position it should
// yield.
struct EyeCase
{
    double polar, azimuth;
    int distance, tx, ty, tz;
    int x, y, z;
};

TEST_F(ClockArithmetic, EyeIsTruncatedTowardZero)
{
    const double halfPi = std::acos(0.0);
    // The eye is the target plus distance times (sin polar cos azimuth, sin polar sin azimuth, cos
    // polar). The target is added before truncating, so -141.6 becomes -141 and -10 plus a tiny
    // positive term becomes -9.
    const EyeCase cases[] = {
        // start camera: (0.8415 * 200 * 0.5403, 0.8415 * 200 * -0.8415, 0.5403 * 200)
        {1.0, -1.0, 200, 0, 0, 0, 90, -141, 108},
        {1.0, -1.0, 200, 10, 20, 30, 100, -121, 138},
        {0.0, 0.3, 150, 5, 6, 7, 5, 6, 157},
        {halfPi, 0.0, 100, 0, 0, 0, 100, 0, 0},
        // cos(pi/2) is a hair above 0, so -10 + 6e-15 truncates to -9
        {halfPi, halfPi, 100, -10, -10, -10, -9, 90, -9},
        {0.785, -1.57, 400, 148, 148, 82, 148, -134, 364},
    };
    for (const EyeCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.polar << " " << c.azimuth << " " << c.distance);
        Camera camera;
        camera.SetView(c.polar, c.azimuth, c.distance);
        camera.SetTarget(c.tx, c.ty, c.tz);
        int x = 0, y = 0, z = 0;
        camera.GetEye(&x, &y, &z);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, c.z);
    }
}

// A plugin with no network that only supplies fixed camera defaults, so DefaultCamera can be
// checked against known numbers.
class FixedCameraPlugin : public IPlugin
{
public:
    FixedCameraPlugin() : IPlugin(nullptr) {}
    void Activate(IPluginManager*) override {}
    void GetNetwork(PointList*, LineList*) override {}
    void GetCameraDefaults(double* polar, double* azimuth, int* distance) override
    {
        *polar = 0.985;
        *azimuth = -1.57;
        *distance = 340;
    }
    wxString GetName() override { return "Fixed"; }
};

TEST_F(ClockArithmetic, DefaultCameraComesFromThePluginOrTheHost)
{
    Camera camera;
    camera.SetView(0.2, 3.0, 900);
    FixedCameraPlugin plugin;
    ClockCommands::DefaultCamera(camera, &plugin);
    EXPECT_DOUBLE_EQ(camera.GetPolar(), 0.985);
    EXPECT_DOUBLE_EQ(camera.GetAzimuth(), -1.57);
    EXPECT_EQ(camera.GetDistance(), 340);
    // Without a plugin the host's defaults apply. These are the same 1.0, -1.0 and 200 that
    // ResetValues gives the active camera.
    ClockCommands::DefaultCamera(camera, nullptr);
    EXPECT_DOUBLE_EQ(camera.GetPolar(), 1.0);
    EXPECT_DOUBLE_EQ(camera.GetAzimuth(), -1.0);
    EXPECT_EQ(camera.GetDistance(), 200);
}

TEST_F(ClockArithmetic, ResetsTouchOnlyWhatTheyName)
{
    struct Case { bool time, drawing; float timeAfter, progressAfter; };
    for (const Case& c : {Case{true, false, 0.0f, 7.5f}, Case{false, true, 2.5f, 0.0f},
                          Case{false, false, 2.5f, 7.5f}, Case{true, true, 0.0f, 0.0f}})
    {
        timer::SetCurrentTime(2.5f);
        timer::SetDrawProgress(7.5f);
        // Both values are nonzero before each call, so a reset that cleared the wrong value would
        // show.
        ClockCommands::ResetAnimationParts(c.time, c.drawing);
        EXPECT_FLOAT_EQ(timer::GetCurrentTime(), c.timeAfter);
        EXPECT_FLOAT_EQ(timer::GetDrawProgress(), c.progressAfter);
    }
    timer::SetCurrentTime(2.5f);
    timer::SetDrawProgress(7.5f);
    // ResetAnimation clears time and draw progress together, as ResetAnimationParts(true, true)
    // does.
    ClockCommands::ResetAnimation();
    EXPECT_FLOAT_EQ(timer::GetCurrentTime(), 0.0f);
    EXPECT_FLOAT_EQ(timer::GetDrawProgress(), 0.0f);
}

TEST_F(ClockArithmetic, StartValues)
{
    // The values are changed first, so the reset below is seen to restore them and not merely to
    // find them at their start.
    timer::SetSpeed(12);
    timer::SetDrawTarget(3);
    timer::ActiveCamera()->SetView(0.3, 0.3, 10);
    timer::ResetValues();
    EXPECT_FLOAT_EQ(timer::GetCurrentTime(), 0.0f);
    EXPECT_EQ(timer::GetMaxTime(), 0);
    EXPECT_FLOAT_EQ(timer::GetDrawProgress(), 0.0f);
    // 999 is the start draw target; the tick table keeps it for rows that do not reveal.
    EXPECT_EQ(timer::GetDrawTarget(), 999);
    EXPECT_EQ(timer::GetSpeed(), 5);
    EXPECT_FALSE(timer::IsPlaying() || timer::IsPaused() || timer::IsRotating() ||
                 timer::IsDrawingEffect() || timer::IsRedrawRequested());
    const Camera* camera = timer::ActiveCamera();
    EXPECT_DOUBLE_EQ(camera->GetPolar(), 1.0);
    EXPECT_DOUBLE_EQ(camera->GetAzimuth(), -1.0);
    EXPECT_EQ(camera->GetDistance(), 200);
    EXPECT_EQ(camera->targetX, 0);
}

} // namespace
