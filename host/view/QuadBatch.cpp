// One scene node drawing many flat quads in world space with vertex colours, in one call per
// 65,536 vertices: the base of the thick lines and of the label plates.
#include "QuadBatch.h"

using namespace irr;

QuadBatch::QuadBatch(scene::ISceneNode* parent, scene::ISceneManager* manager, scene::E_SCENE_NODE_RENDER_PASS pass)
    : scene::ISceneNode(parent, manager, -1), m_pass(pass)
{
    // Flat colour, seen from both sides.
    m_material.Lighting = false;
    m_material.BackfaceCulling = false;
    m_box.reset(0.0f, 0.0f, 0.0f);
    setAutomaticCulling(scene::EAC_OFF);
}

void QuadBatch::AddQuad(const core::vector3df corners[4], const core::vector3df& normal, video::SColor colour)
{
    // Indices are 16 bits: a new piece every 65,536 vertices.
    const u32 first = static_cast<u32>(m_vertices.size());
    if (m_pieces.empty() || m_pieces.back().second + 4 > 65536)
        m_pieces.emplace_back(first, 0);
    const u16 base = static_cast<u16>(m_pieces.back().second);
    for (int i = 0; i < 4; ++i)
    {
        m_vertices.emplace_back(corners[i], normal, colour, core::vector2df(0.0f, 0.0f));
        m_box.addInternalPoint(corners[i]);
    }
    m_pieces.back().second += 4;
    const u16 quad[6] = {base, static_cast<u16>(base + 1), static_cast<u16>(base + 2),
                         base, static_cast<u16>(base + 2), static_cast<u16>(base + 3)};
    m_indices.insert(m_indices.end(), quad, quad + 6);
}

void QuadBatch::OnRegisterSceneNode()
{
    if (IsVisible && !m_vertices.empty())
        SceneManager->registerNodeForRendering(this, m_pass);
    ISceneNode::OnRegisterSceneNode();
}

void QuadBatch::render()
{
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    driver->setMaterial(m_material);
    driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
    BeforeDrawing(driver);
    u32 indexStart = 0;
    for (const auto& piece : m_pieces)
    {
        const u32 quads = piece.second / 4;
        driver->drawIndexedTriangleList(&m_vertices[piece.first], piece.second, &m_indices[indexStart], quads * 2);
        indexStart += quads * 6;
    }
}
