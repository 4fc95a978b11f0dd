// Many one-pixel lines in one scene node, drawn with one material: for a network of tens of
// thousands of links a scene node per link costs more than its line.
#include "LineBatch.h"

using namespace irr;

LineBatch::LineBatch(scene::ISceneNode* parent, scene::ISceneManager* manager)
    : scene::ISceneNode(parent, manager, -1)
{
    // As a single link's node: its role colour whatever the light, and no depth written, so a
    // route drawn thick later is never cut into dashes.
    m_material.Lighting = false;
    m_material.ZWriteEnable = false;
    m_box.reset(0.0f, 0.0f, 0.0f);
    setAutomaticCulling(scene::EAC_OFF);
}

void LineBatch::Add(const core::vector3df& a, const core::vector3df& b, video::SColor colour)
{
    m_lines.push_back(Segment{a, b, colour});
    m_box.addInternalPoint(a);
    m_box.addInternalPoint(b);
}

void LineBatch::OnRegisterSceneNode()
{
    if (IsVisible && !m_lines.empty())
        SceneManager->registerNodeForRendering(this, scene::ESNRP_AUTOMATIC);
    ISceneNode::OnRegisterSceneNode();
}

void LineBatch::render()
{
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    driver->setMaterial(m_material);
    driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
    for (const Segment& line : m_lines)
        driver->draw3DLine(line.a, line.b, line.colour);
}
