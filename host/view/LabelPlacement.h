// Which node labels are drawn this frame and where: screen boxes placed by priority beside
// their nodes, none overlapping another or the route, the ones shown last frame kept where they
// were while they still fit.
#pragma once

#include <unordered_map>
#include <vector>

namespace LabelPlacement
{

// Who comes first when two labels want the same room.
enum Rank
{
    kEnd = 0,       // a chosen start or final node
    kOnPicture = 1, // on the route or in the embedding, in step order
    kRest = 2,      // every other node, nearest the camera first
};

// One label that wants a place, in pixels from the picture's top left.
struct Candidate
{
    int key = 0;          // the same node keeps the same key from frame to frame
    float x = 0.0f;       // where its node shows
    float y = 0.0f;
    float reach = 0.0f;   // how far from there the label keeps clear (the node's own sphere)
    float width = 0.0f;
    float height = 0.0f;
    Rank rank = kRest;
    float order = 0.0f;   // within a rank, smaller first: the step, or the depth
};

// A line labels keep clear of (the route), with its half width, in pixels.
struct Segment
{
    float x0, y0, x1, y1;
    float halfWidth;
};

// Where a placed label's box went.
struct Placed
{
    int index;            // into the candidates
    float left;
    float top;
};

// The four places a label may take beside its node, most wanted first: upper right, upper
// left, lower right, lower left.
constexpr int kCorners = 4;
void BoxAt(const Candidate& c, int corner, float* left, float* top);

// Keeps what was shown last frame and where, so that turning the camera does not make labels
// flicker or hop from side to side.
class Placer
{
public:
    // Gap kept free around each label, in pixels.
    explicit Placer(float gap = 2.0f) : m_gap(gap) {}

    // The candidates that are drawn, in placing order. A label whose every place leaves the
    // picture (width x height pixels), overlaps a placed one or crosses a segment is left out.
    std::vector<Placed> Place(const std::vector<Candidate>& candidates, const std::vector<Segment>& keepClear,
                              float pictureWidth, float pictureHeight);

    // Forget the last frame (labels switched off).
    void Reset() { m_shown.clear(); }

private:
    float m_gap;
    std::unordered_map<int, int> m_shown; // key -> corner it took, for the rest
};

} // namespace LabelPlacement
