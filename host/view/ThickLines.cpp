// Lines of a given width in screen pixels, as flat strips turned to face the camera: routes and
// embeddings drawn thick, and every line on a screen whose scale makes one pixel too thin.
#include "ThickLines.h"

using namespace irr;

namespace ThickLines
{

bool Strip(const SphereDetail::View& view, const core::vector3df& a, const core::vector3df& b, float halfWidth,
           core::vector3df corners[4])
{
    const float depthA = (a - view.eye).dotProduct(view.forward);
    const float depthB = (b - view.eye).dotProduct(view.forward);
    if (depthA <= 0.0f || depthB <= 0.0f || view.pixelsPerUnitAtOne <= 0.0f)
        return false;
    core::vector3df along = b - a;
    const float length = along.getLength();
    if (length <= 0.0f)
        return false;
    along /= length;
    // Across the segment and across the line of sight to its middle: the strip faces the eye.
    core::vector3df across = along.crossProduct(view.eye - (a + b) * 0.5f);
    if (across.getLengthSQ() <= 1e-12f)
        return false;
    across.normalize();
    // A pixel is worth more world units further away, so each end gets its own width.
    const float unitsA = halfWidth * depthA / view.pixelsPerUnitAtOne;
    const float unitsB = halfWidth * depthB / view.pixelsPerUnitAtOne;
    const core::vector3df startA = a - along * unitsA;
    const core::vector3df endB = b + along * unitsB;
    corners[0] = startA + across * unitsA;
    corners[1] = startA - across * unitsA;
    corners[2] = endB - across * unitsB;
    corners[3] = endB + across * unitsB;
    return true;
}

} // namespace ThickLines

ThickLineNode::ThickLineNode(scene::ISceneNode* parent, scene::ISceneManager* manager,
                             const SphereDetail::View& view, float halfWidth, bool onTop)
    : QuadBatch(parent, manager, onTop ? scene::ESNRP_TRANSPARENT_EFFECT : scene::ESNRP_SOLID),
      m_view(view),
      m_halfWidth(halfWidth),
      m_onTop(onTop)
{
    // Plain lines leave the depth buffer alone, as the one-pixel ones do.
    m_material.ZWriteEnable = onTop;
}

void ThickLineNode::Add(const core::vector3df& a, const core::vector3df& b, video::SColor colour)
{
    Add(a, b, colour, m_halfWidth);
}

void ThickLineNode::Add(const core::vector3df& a, const core::vector3df& b, video::SColor colour, float halfWidth)
{
    core::vector3df corners[4];
    if (ThickLines::Strip(m_view, a, b, halfWidth, corners))
        AddQuad(corners, m_view.forward * -1.0f, colour);
}

void ThickLineNode::BeforeDrawing(video::IVideoDriver* driver)
{
    // Over everything drawn before: a route or an embedding must be seen along its whole
    // length, also where it runs inside the network behind other nodes.
    if (m_onTop)
        driver->clearZBuffer();
}
