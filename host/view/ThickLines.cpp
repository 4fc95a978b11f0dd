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
    : scene::ISceneNode(parent, manager, -1), m_view(view), m_halfWidth(halfWidth), m_onTop(onTop)
{
    // Flat colour, seen from both sides.
    m_material.Lighting = false;
    m_material.BackfaceCulling = false;
    m_material.ZBuffer = video::ECFN_LESSEQUAL;
    // Plain lines leave the depth buffer alone, as the one-pixel ones do.
    m_material.ZWriteEnable = onTop;
    m_box.reset(0.0f, 0.0f, 0.0f);
    setAutomaticCulling(scene::EAC_OFF);
}

void ThickLineNode::Add(const core::vector3df& a, const core::vector3df& b, video::SColor colour)
{
    core::vector3df corners[4];
    if (!ThickLines::Strip(m_view, a, b, m_halfWidth, corners))
        return;
    const u32 first = static_cast<u32>(m_vertices.size());
    if (m_pieces.empty() || m_pieces.back().second + 4 > 65536)
        m_pieces.emplace_back(first, 0);
    const u16 base = static_cast<u16>(m_pieces.back().second);
    for (const core::vector3df& corner : corners)
    {
        m_vertices.emplace_back(corner, m_view.forward * -1.0f, colour, core::vector2df(0.0f, 0.0f));
        m_box.addInternalPoint(corner);
    }
    m_pieces.back().second += 4;
    const u16 quad[6] = {base, static_cast<u16>(base + 1), static_cast<u16>(base + 2),
                         base, static_cast<u16>(base + 2), static_cast<u16>(base + 3)};
    m_indices.insert(m_indices.end(), quad, quad + 6);
}

void ThickLineNode::OnRegisterSceneNode()
{
    if (IsVisible && !m_vertices.empty())
        SceneManager->registerNodeForRendering(this, m_onTop ? scene::ESNRP_TRANSPARENT_EFFECT : scene::ESNRP_SOLID);
    ISceneNode::OnRegisterSceneNode();
}

void ThickLineNode::render()
{
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    // Over everything drawn before: a route or an embedding must be seen along its whole
    // length, also where it runs inside the network behind other nodes.
    if (m_onTop)
        driver->clearZBuffer();
    driver->setMaterial(m_material);
    driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
    u32 indexStart = 0;
    for (const auto& piece : m_pieces)
    {
        const u32 quads = piece.second / 4;
        driver->drawIndexedTriangleList(&m_vertices[piece.first], piece.second, &m_indices[indexStart], quads * 2);
        indexStart += quads * 6;
    }
}
