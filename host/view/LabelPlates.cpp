// The plates behind placed labels: each label's box, a little larger, in the background colour
// and mostly opaque, so that its text reads the same over a dense bundle of links as over nothing.
#include "LabelPlates.h"

using namespace irr;

LabelPlates::LabelPlates(scene::ISceneNode* parent, scene::ISceneManager* manager, const SphereDetail::View& view,
                         float depth, video::SColor colour)
    : scene::ISceneNode(parent, manager, -1), m_view(view), m_depth(depth), m_colour(colour)
{
    m_material.MaterialType = video::EMT_TRANSPARENT_VERTEX_ALPHA;
    m_material.Lighting = false;
    m_material.BackfaceCulling = false;
    m_material.ZWriteEnable = false;
    m_box.reset(0.0f, 0.0f, 0.0f);
    setAutomaticCulling(scene::EAC_OFF);
    // Behind every label, as far as the order of drawing goes; the vertices are in world space.
    setPosition(view.eye + view.forward * (depth * 4.0f + 1000.0f));
}

void LabelPlates::Add(float left, float top, float right, float bottom)
{
    if (m_vertices.size() + 4 > 65536)
        return; // far more than any picture places
    const float units = m_depth / m_view.pixelsPerUnitAtOne;
    const core::vector3df middle = m_view.eye + m_view.forward * m_depth;
    auto at = [&](float x, float y) {
        return middle + m_view.right * ((x - m_view.width / 2.0f) * units) - m_view.up * ((y - m_view.height / 2.0f) * units);
    };
    const u16 base = static_cast<u16>(m_vertices.size());
    for (const core::vector3df& corner : {at(left, top), at(right, top), at(right, bottom), at(left, bottom)})
    {
        m_vertices.emplace_back(corner, m_view.forward * -1.0f, m_colour, core::vector2df(0.0f, 0.0f));
        m_box.addInternalPoint(corner);
    }
    const u16 quad[6] = {base, static_cast<u16>(base + 1), static_cast<u16>(base + 2),
                         base, static_cast<u16>(base + 2), static_cast<u16>(base + 3)};
    m_indices.insert(m_indices.end(), quad, quad + 6);
}

void LabelPlates::OnRegisterSceneNode()
{
    if (IsVisible && !m_vertices.empty())
        SceneManager->registerNodeForRendering(this, scene::ESNRP_TRANSPARENT);
    ISceneNode::OnRegisterSceneNode();
}

void LabelPlates::render()
{
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    driver->setMaterial(m_material);
    driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
    driver->drawIndexedTriangleList(m_vertices.data(), static_cast<u32>(m_vertices.size()), m_indices.data(),
                                    static_cast<u32>(m_indices.size() / 3));
}
