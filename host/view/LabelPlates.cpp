// The plates behind placed labels: each label's box, a little larger, in the background colour
// and mostly opaque, so that its text reads the same over a dense bundle of links as over nothing.
#include "LabelPlates.h"

using namespace irr;

LabelPlates::LabelPlates(scene::ISceneNode* parent, scene::ISceneManager* manager, const SphereDetail::View& view,
                         float depth, video::SColor colour)
    : QuadBatch(parent, manager, scene::ESNRP_TRANSPARENT), m_view(view), m_depth(depth), m_colour(colour)
{
    m_material.MaterialType = video::EMT_TRANSPARENT_VERTEX_ALPHA;
    m_material.ZWriteEnable = false;
    // Behind every label, as far as the order of drawing goes; the vertices are in world space.
    setPosition(view.eye + view.forward * (depth * 4.0f + 1000.0f));
}

void LabelPlates::Add(float left, float top, float right, float bottom)
{
    auto at = [&](float x, float y) { return SphereDetail::Unproject(m_view, x, y, m_depth); };
    const core::vector3df corners[4] = {at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
    AddQuad(corners, m_view.forward * -1.0f, m_colour);
}
