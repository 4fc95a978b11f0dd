// Speed of one whole frame of the 3D view: the scene rebuilt from the records, drawn and shown.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <wx/filename.h>

#include <irrlicht.h>

#include "ButterflyCore.h"
#include "CccNetwork.h"
#include "DragonflyNetwork.h"
#include "FatTreeNetwork.h"
#include "FileNetwork.h"
#include "GraphLayout.h"
#include "RandomRegular.h"
#include "Traffic.h"
#include "Clock.h"
#include "EngineDisplay.h"
#include "HostState.h"
#include "GridCore.h"
#include "HypercubeNetwork.h"
#include "AnimatedGif.h"
#include "ExportPage.h"
#include "PictureEncoder.h"
#include "SceneBuilder.h"

namespace
{

// The view panel of the main window at its start-up size, as measured on the X display.
const irr::u32 kPanelWidth = 685;
const irr::u32 kPanelHeight = 446;

enum class Network
{
    Empty, Torus600, Torus600Path, Torus600Route, Mesh600, Hypercube64, Butterfly192, WrappedButterfly160, Ccc160,
    Dragonfly264, Dragonfly264Valiant, FatTree512, Torus600Loads, File2000, Torus32768Route, Torus32768Loads
};

struct Scene
{
    Network network;
    bool labels;
    bool skyBox;
    float time = 0.0f;   // where the clock stands: past the last step shows a whole route
};

// A device of the panel's size with the software renderer, drawing into a window of its own.
class FrameRig
{
public:
    FrameRig()
    {
        irr::SIrrlichtCreationParameters params;
        params.DriverType = irr::video::EDT_BURNINGSVIDEO;
        // The engine's OpenGL driver instead, to compare the two renderers on one machine (on a
        // machine without a GPU, Mesa's software rasteriser answers).
        const char* driver = std::getenv("NODEWEAVE_BENCH_DRIVER");
        if (driver && std::string(driver) == "opengl")
            params.DriverType = irr::video::EDT_OPENGL;
        params.Bits = 16;
        params.WindowSize = irr::core::dimension2du(kPanelWidth, kPanelHeight);
        params.LoggingLevel = irr::ELL_WARNING;
        void* connection = nullptr;   // a device with a window of its own closes it itself
        m_device = EngineDisplay::CreateDevice(params, &connection, &m_whyNot);
        if (m_device)
            m_builder.reset(new SceneBuilder(m_device));
    }
    ~FrameRig()
    {
        m_builder.reset();
        if (m_device)
            m_device->drop();
        ClearOwned(m_points);
        ClearOwned(m_lines);
    }

    bool Ok() const { return m_device != nullptr; }
    const std::string& WhyNot() const { return m_whyNot; }

    void Load(Network network, Camera& camera)
    {
        ClearOwned(m_points);
        ClearOwned(m_lines);
        SceneBuilder::NetworkChanged();
        switch (network)
        {
        case Network::Empty:
            camera.SetView(1.0, -1.0, 200);
            break;
        case Network::Torus600:
        case Network::Torus600Path:
        case Network::Torus600Route:
        case Network::Mesh600:
        {
            grid::GridParams params;
            if (network == Network::Torus600Path)
                params.topologyText = grid::kHamiltonianPath;
            if (network == Network::Torus600Route)
            {
                // Round the first ring, then along the others: the route the README shows.
                params.startText = "{0,4,0}";
                params.finalText = "{9,9,5}";
            }
            params.torus = network != Network::Mesh600;
            params.dimension = 3;
            params.length = 10;
            params.width = 10;
            params.high = 6;
            grid::BuildNetwork(params, &m_points, &m_lines);
            camera.SetView(0.785, -1.57, 400);
            break;
        }
        case Network::Hypercube64:
        {
            hypercube::FixedRandom random(2024);
            hypercube::NetworkParams params;
            params.dimension = 6;
            params.random = &random;
            hypercube::BuildNetwork(params, &m_points, &m_lines);
            camera.SetView(0.985, -1.57, 340);
            break;
        }
        case Network::Butterfly192:
        case Network::WrappedButterfly160:
        {
            butterfly::NetworkParams params;
            params.wrapped = network == Network::WrappedButterfly160;
            params.dimension = 5;
            butterfly::BuildNetwork(params, &m_points, &m_lines);
            camera.SetView(0.01, -1.57, params.wrapped ? 340 : 420);
            break;
        }
        case Network::Ccc160:
        {
            ccc::NetworkParams params;
            params.dimension = 5;
            ccc::BuildNetwork(params, &m_points, &m_lines);
            camera.SetView(0.985, -1.57, 440);
            break;
        }
        case Network::Dragonfly264:
        case Network::Dragonfly264Valiant:
        {
            dragonfly::NetworkParams params;
            params.routersPerGroup = 8;
            params.globalPerRouter = 4;
            if (network == Network::Dragonfly264Valiant)
            {
                params.startText = "(11.1)";
                params.finalText = "(9.4)";
                params.routingText = dragonfly::kValiant;
                params.draw = 3;
            }
            dragonfly::BuildNetwork(params, &m_points, &m_lines);
            camera.SetView(0.05, -1.57, 480);
            break;
        }
        case Network::Torus32768Route:
        case Network::Torus32768Loads:
        {
            grid::GridParams params;
            params.torus = true;
            params.dimension = 3;
            params.length = params.width = params.high = 32;
            if (network == Network::Torus32768Route)
            {
                params.startText = "{0,4,0}";
                params.finalText = "{20,27,17}";
            }
            else
                params.traffic.pattern = weave::kUniformTraffic;
            grid::BuildNetwork(params, &m_points, &m_lines);
            if (network == Network::Torus32768Loads)
            {
                weave::LoadSheet sheet(m_points, m_lines);
                grid::CarryTraffic(params, sheet);
                sheet.Fill(&m_loads);
                m_loads.pattern = weave::kUniformTraffic;
            }
            camera.SetView(0.785, -1.57, 1500);
            break;
        }
        case Network::Torus600Loads:
        {
            grid::GridParams params;
            params.torus = true;
            params.dimension = 3;
            params.length = 10;
            params.width = 10;
            params.high = 6;
            params.traffic.pattern = weave::kUniformTraffic;
            grid::BuildNetwork(params, &m_points, &m_lines);
            weave::LoadSheet sheet(m_points, m_lines);
            grid::CarryTraffic(params, sheet);
            sheet.Fill(&m_loads);
            m_loads.pattern = weave::kUniformTraffic;
            camera.SetView(0.785, -1.57, 400);
            break;
        }
        case Network::File2000:
        {
            m_graph = RandomRegular(2000);
            m_places = graphfile::LayOut(m_graph);
            graphfile::NetworkParams params;
            params.graph = &m_graph;
            params.places = &m_places;
            graphfile::BuildNetwork(params, &m_points, &m_lines);
            camera.SetView(1.0, -1.57, 560);
            break;
        }
        case Network::FatTree512:
        {
            fattree::NetworkParams params;
            params.arity = 4;
            params.levels = 4;
            fattree::BuildNetwork(params, &m_points, &m_lines);
            camera.SetView(1.2, -1.57, 600);
            break;
        }
        }
    }

    void Frame(Camera& camera) { m_builder->RebuildScene(m_points, m_lines, camera, &m_loads); }
    SceneBuilder::LabelCount Labels() const { return m_builder->LastLabels(); }
    wxImage Capture() const { return CaptureFrame(m_device); }
    const PointList& PointRecords() const { return m_points; }
    const LineList& LineRecords() const { return m_lines; }
    size_t Nodes() const { return m_points.GetCount(); }
    size_t Lines() const { return m_lines.GetCount(); }

private:
    irr::IrrlichtDevice* m_device = nullptr;
    std::string m_whyNot;
    std::unique_ptr<SceneBuilder> m_builder;
    PointList m_points;
    LinkLoads m_loads;   // empty but for the load picture
    graphfile::Graph m_graph;   // of a network read from a file
    std::vector<std::array<double, 3>> m_places;
    LineList m_lines;
};

void Configure(const Scene& scene)
{
    timer::ResetValues();
    timer::SetCurrentTime(scene.time);
    LabelsEnabled = scene.labels;
    SkyBoxEnabled = scene.skyBox;
}

// Milliseconds of an empty frame, measured once, as the yardstick for the others; negative
// when no device could be had.
double EmptyFrameMilliseconds()
{
    static double measured = -1.0;
    if (measured < 0.0)
    {
        FrameRig rig;
        if (!rig.Ok())
            return -1.0;
        Camera camera;
        Configure(Scene{Network::Empty, true, false});
        rig.Load(Network::Empty, camera);
        for (int i = 0; i < 10; ++i)
            rig.Frame(camera);
        const int frames = 200;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i)
            rig.Frame(camera);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        measured = spent.count() / frames;
    }
    return measured;
}

void FrameOf(benchmark::State& state, Scene scene)
{
    FrameRig rig;
    if (!rig.Ok())
    {
        state.SkipWithError(rig.WhyNot().c_str());
        return;
    }
    Camera camera;
    Configure(scene);
    rig.Load(scene.network, camera);
    rig.Frame(camera); // loads the font and the textures once, as the first frame on screen does

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        rig.Frame(camera);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;

    const double perFrame = spent.count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame;
    const double empty = EmptyFrameMilliseconds();
    if (empty > 0.0)
        state.counters["x_empty"] = perFrame / empty;
    state.counters["nodes"] = static_cast<double>(rig.Nodes());
    state.counters["lines"] = static_cast<double>(rig.Lines());
    // How many labels the picture drew of those its nodes wanted; the rest would have overlapped.
    state.counters["labels_drawn"] = rig.Labels().drawn;
    state.counters["labels_left_out"] = rig.Labels().wanted - rig.Labels().drawn;
    timer::ResetValues();
    LabelsEnabled = true;
    SkyBoxEnabled = false;
}

// The HTML export's time in this run, the yardstick of the GIF export; negative until measured.
double s_htmlExportMs = -1.0;

// Every step of the rig's network drawn and captured as "Save Animation As..." does, each picture
// handed to the encoder as it comes.
void CaptureSteps(FrameRig& rig, Camera& camera, int lastStep, PictureEncoder& encoder)
{
    for (int i = 0; i <= lastStep; ++i)
    {
        timer::SetCurrentTime(i + 0.5f);
        rig.Frame(camera);
        encoder.Add(static_cast<size_t>(i), rig.Capture());
    }
    encoder.Finish();
}

// The rig loaded with the network and its nesting as the export sees it; false (the case failed
// visibly) without a device.
bool PrepareExport(benchmark::State& state, Network network, FrameRig& rig, Camera& camera, int* lastStep)
{
    if (!rig.Ok())
    {
        state.SkipWithError(rig.WhyNot().c_str());
        return false;
    }
    Configure(Scene{network, true, false});
    rig.Load(network, camera);
    *lastStep = ExportPage::LastStep(rig.PointRecords(), rig.LineRecords());
    return true;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// "Save Animation As..." on the 600-node torus with its Hamiltonian path, up to the file dialog:
// every step drawn, captured and encoded as the command does, nothing written.
void ExportOf(benchmark::State& state, Network network)
{
    FrameRig rig;
    Camera camera;
    int lastStep = 0;
    if (!PrepareExport(state, network, rig, camera, &lastStep))
        return;
    timer::SetCurrentTime(lastStep / 2 + 0.5f);
    rig.Frame(camera);
    // One frame of the same network and state, the yardstick.
    const int yardstickFrames = 20;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < yardstickFrames; ++i)
        rig.Frame(camera);
    const double frameMs = MillisecondsSince(start) / yardstickFrames;

    double heldMb = 0.0;
    double exportMs = 0.0;
    for (auto _ : state)
    {
        start = std::chrono::steady_clock::now();
        PictureEncoder encoder(PictureEncoder::Mode::Changes);
        CaptureSteps(rig, camera, lastStep, encoder);
        exportMs = MillisecondsSince(start);
        heldMb = encoder.HeldBytes() / 1e6;
    }
    const int pictures = lastStep + 1;
    s_htmlExportMs = exportMs;
    state.counters["pictures"] = pictures;
    state.counters["held_mb"] = heldMb;
    state.counters["frame_ms"] = frameMs;
    // The whole capture against as many plain frames: what encoding adds beside the drawing.
    state.counters["x_frames"] = exportMs / (pictures * frameMs);
    timer::ResetValues();
}

// The same animation saved as an animated GIF into a scratch file: captured as for the page,
// then every frame rebuilt and written as the rectangle that changed.
void GifExportOf(benchmark::State& state, Network network)
{
    FrameRig rig;
    Camera camera;
    int lastStep = 0;
    if (!PrepareExport(state, network, rig, camera, &lastStep))
        return;
    const std::string file = "/tmp/nodeweave-bench-" + std::to_string(getpid()) + ".gif";
    double gifMs = 0.0;
    double megabytes = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        PictureEncoder encoder(PictureEncoder::Mode::Changes);
        CaptureSteps(rig, camera, lastStep, encoder);
        PictureReplay replay(encoder);
        AnimatedGif::Writer gif(file);
        bool ok = true;
        for (int i = 0; i <= lastStep && ok; ++i)
            ok = gif.AddFrame(replay.Next(), AnimatedGif::StepDelay(5));
        ok = ok && gif.Close();
        gifMs = MillisecondsSince(start);
        if (!ok)
        {
            state.SkipWithError("the GIF could not be written");
            break;
        }
        megabytes = wxFileName::GetSize(file).ToDouble() / 1e6;
    }
    std::remove(file.c_str());
    state.counters["mb"] = megabytes;
    if (s_htmlExportMs > 0.0)
        state.counters["x_html"] = gifMs / s_htmlExportMs;
    timer::ResetValues();
}

const bool registered = [] {
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Frame/Empty", FrameOf, Scene{Network::Empty, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Torus600/Labels", FrameOf, Scene{Network::Torus600, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Torus600/NoLabels", FrameOf, Scene{Network::Torus600, false, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Torus600/SkyBox", FrameOf, Scene{Network::Torus600, true, true})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Hypercube64/Labels", FrameOf, Scene{Network::Hypercube64, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Butterfly192/Labels", FrameOf, Scene{Network::Butterfly192, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Hypercube64/SkyBox", FrameOf, Scene{Network::Hypercube64, true, true})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Butterfly192/SkyBox", FrameOf, Scene{Network::Butterfly192, true, true})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Dragonfly264/Labels", FrameOf, Scene{Network::Dragonfly264, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/FatTree512/Labels", FrameOf, Scene{Network::FatTree512, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Mesh600/Labels", FrameOf, Scene{Network::Mesh600, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/WrappedButterfly160/Labels", FrameOf,
                                 Scene{Network::WrappedButterfly160, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Ccc160/Labels", FrameOf, Scene{Network::Ccc160, true, false})->Unit(ms);
    // A whole route shown: thick, on top, the rest dimmed, its labels placed first.
    benchmark::RegisterBenchmark("Frame/Torus600/Route", FrameOf,
                                 Scene{Network::Torus600Route, true, false, 99.0f})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Dragonfly264/Valiant", FrameOf,
                                 Scene{Network::Dragonfly264Valiant, true, false, 99.0f})->Unit(ms);
    // The load picture: every link as two halves in the ramp's colours, and the legend.
    benchmark::RegisterBenchmark("Frame/Torus600/Loads", FrameOf, Scene{Network::Torus600Loads, true, false})->Unit(ms);
    // A network read from a file at the largest size a file may have.
    benchmark::RegisterBenchmark("Frame/File2000/Labels", FrameOf, Scene{Network::File2000, true, false})->Unit(ms);
    // A machine's size: 32 x 32 x 32 with a whole route shown, and under uniform traffic.
    benchmark::RegisterBenchmark("Frame/Torus32768/Labels", FrameOf,
                                 Scene{Network::Torus32768Route, true, false, 99.0f})->Unit(ms);
    benchmark::RegisterBenchmark("Frame/Torus32768/Loads", FrameOf, Scene{Network::Torus32768Loads, true, false})->Unit(ms);
    benchmark::RegisterBenchmark("Export/Torus600/HamiltonianPath", ExportOf, Network::Torus600Path)
        ->Unit(ms)
        ->Iterations(1)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Export/Torus600/HamiltonianPathGif", GifExportOf, Network::Torus600Path)
        ->Unit(ms)
        ->Iterations(1)
        ->UseRealTime();
    return true;
}();

} // namespace
