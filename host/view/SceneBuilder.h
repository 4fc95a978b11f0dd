// Turns the network records, the clock, the camera and the view switches into one drawn frame.
#pragma once

#include <vector>

#include <irrlicht.h>

#include <wx/colour.h>
#include <wx/image.h>

#include "LabelPlacement.h"
#include "SphereDetail.h"
#include "weavekit/LinkLoads.h"
#include "weavekit/Records.h"

struct Camera;
class LabelGlyphs;
class NodeDiscNode;
namespace LoadPicture
{
struct Figures;
}

// How a record's role becomes a colour on screen.
namespace SceneRoles
{
irr::video::SColor ToSColor(const wxColour& colour);
// A record shows its state once the clock has passed its step, and plain (0) before that.
int VisibleState(int state, int time, float currentTime);
irr::video::SColor SphereColour(int visibleState);
irr::video::SColor LabelLowerColour(int visibleState);
irr::video::SColor LineColour(int visibleState);
// A label's text colour for its visible state: the role's colour, made readable on the background.
irr::video::SColor LabelColour(int visibleState);
// Record coordinates (x, y, z with z up) to the engine's (X, Y up, Z): (y, z, x).
inline irr::core::vector3df ToEngine(float x, float y, float z) { return irr::core::vector3df(y, z, x); }
}

// File names of the label font and of the sky box faces, relative to the working directory.
extern const char* const LabelFontFile;
extern const char* const SkyBoxFiles[6]; // back, front, right, left, down, up

// How the picture stresses a route or an embedding.
namespace SceneLook
{
// Routed and nested lines, in screen pixels at scale 1.
constexpr float kThickLinePixels = 3.0f;
// A label's height on screen at scale 1: its capitals about 11 pixels high.
constexpr float kLabelPixels = 19.0f;
// How far the rest of the network moves toward the background while something is shown.
constexpr float kDimmedShapes = 0.6f;
constexpr float kDimmedLabels = 0.3f;
// How opaque the plate under a label is: enough to quieten the links behind the text.
constexpr irr::u32 kPlateAlpha = 170;
// Networks of more nodes than this draw every node and every plain link in one scene node each
// (discs for spheres): a scene node per record would cost more than its drawing.
constexpr size_t kBatchedAbove = 1000;
// Labels offered beside the chosen ends' and the route's: the nearest nodes' only, so that a
// network of thousands does not cost a measure and a placement per node for labels that could
// never all be shown.
constexpr size_t kOtherLabels = 600;
}

// Draws frames with one device. Every frame empties the scene and creates every scene node
// afresh; only the engine's resources (the sphere meshes, the label font and where its
// letters have ink) are kept between frames, so a builder must not outlive its device.
class SceneBuilder
{
public:
    explicit SceneBuilder(irr::IrrlichtDevice* device);
    ~SceneBuilder();

    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    irr::IrrlichtDevice* GetDevice() const { return m_device; }
    // Whether a frame has been drawn with this device, so its back buffer holds a picture.
    bool HasDrawn() const { return m_hasDrawn; }
    // Frames drawn by every builder of this run; for whoever checks when frames are drawn.
    static long FramesDrawn();
    // Another network: the labels shown so far say nothing about where its labels go.
    static void ForgetLabels();
    // The records were refilled: a large network's copy of them is read again at the next frame.
    static void NetworkChanged();

    // The node (its index in the point list) drawn at the picture's pixel (x, y) in the last
    // frame, within slack pixels of its sphere; the nearest one where several are; -1 for none.
    int NodeAt(float x, float y, float slack) const;
    // The picture's scale in the last frame: pixels of one world unit at depth one.
    float PixelsPerUnitAtOne() const { return m_view.pixelsPerUnitAtOne; }

    // One complete frame: rebuilds the scene from the lists, writes the animation bounds
    // and the playing switch back to the clock and the target to the camera, draws and
    // presents it. With loads, every link they name is drawn as its two channels' halves in the
    // load colours, with a legend in the lower left corner.
    void RebuildScene(const PointList& points, const LineList& lines, Camera& camera,
                      const LinkLoads* loads = nullptr);

    // Screen pixels per unit of the toolkit's sizes (2 on a screen at scale 2): lines and
    // labels keep their look on every screen.
    void SetPixelScale(float scale) { m_pixelScale = scale > 0.0f ? scale : 1.0f; }

    // What the last frame did with the labels; for whoever measures or tests it.
    struct LabelCount
    {
        int wanted = 0; // nodes drawn with labels on
        int drawn = 0;
    };
    LabelCount LastLabels() const { return m_labels; }
    // The records the last frame drew (those the drawing effect had revealed), whether as scene
    // nodes of their own or within a large network's batches.
    struct DrawnCount
    {
        size_t nodes = 0, lines = 0;
    };
    DrawnCount LastDrawn() const { return m_drawn; }

private:
    void AddNodeSphere(float x, float y, float z, int visibleState, bool dimmed);
    void AddNodeDisc(NodeDiscNode& discs, const irr::core::vector3df& centre, float screenRadius, int visibleState,
                     bool dimmed);
    // A label on screen where it was placed (pixels).
    void AddNodeLabel(const LabelPlacement::Placed& place, const LabelPlacement::Candidate& box, const wxString& text,
                      int visibleState, bool dimmed);
    void AddLine(float ax, float ay, float az, float bx, float by, float bz, irr::video::SColor colour);
    void AddSkyBox();
    // The legend's layout in the lower left corner; empty where the picture is too small for it.
    struct Legend
    {
        wxString title, middle, high;
        float textHeight = 0;
        irr::s32 left = 0, top = 0, rampWidth = 0, rampHeight = 0, lineHeight = 0, gap = 0, boxHeight = 0;
        bool shown = false;
    };
    Legend LayOutLegend(const LinkLoads& loads, const LoadPicture::Figures& figures);
    void DrawLegend(const Legend& legend);
    // Text on the picture, height pixels high, its left end at x and its top at y; the width it
    // takes (also with draw false, to measure).
    irr::s32 DrawText(const wxString& text, irr::s32 x, irr::s32 y, float height, irr::video::SColor colour,
                      bool draw = true);
    // Keeps every chosen end's and route node's label and the nearest others' (kOtherLabels), and
    // gives each kept one its width from its text; a text without height is dropped.
    void OfferNearestLabels(std::vector<LabelPlacement::Candidate>* wanted, std::vector<const Point*>* labelled);
    LabelGlyphs* LabelFont();
    irr::scene::IMesh* SphereMesh(int level);

    irr::IrrlichtDevice* m_device;
    irr::scene::ISceneManager* m_scene = nullptr;
    irr::video::IVideoDriver* m_driver = nullptr;
    irr::scene::IMesh* m_sphereMeshes[SphereDetail::kLevels] = {};
    SphereDetail::View m_view; // of the frame being built
    LabelGlyphs* m_glyphs = nullptr;
    bool m_hasDrawn = false;
    float m_pixelScale = 1.0f;
    LabelCount m_labels;
    DrawnCount m_drawn;
    float m_labelDepth = 1.0f; // where this frame's labels stand: in front of every node
    struct NodeOnScreen
    {
        int index;
        float x, y, radius, depth;
    };
    std::vector<NodeOnScreen> m_onScreen; // of the last frame, for picking
};

// The device's last drawn frame (its back buffer) as a toolkit image; invalid without one.
wxImage CaptureFrame(irr::IrrlichtDevice* device);
