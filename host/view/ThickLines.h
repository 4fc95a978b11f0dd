// Lines of a given width in screen pixels, as flat strips turned to face the camera: routes and
// embeddings drawn thick, and every line on a screen whose scale makes one pixel too thin.
#pragma once

#include <vector>

#include <irrlicht.h>

#include "SphereDetail.h"

namespace ThickLines
{

// The four corners of a strip from a to b that looks halfWidth pixels wide on either side of
// the line from this view, and reaches halfWidth pixels past each end so that the pieces of an
// arc join without notches. False where nothing can be drawn (an end behind the eye, or a
// segment seen end on).
bool Strip(const SphereDetail::View& view, const irr::core::vector3df& a, const irr::core::vector3df& b,
           float halfWidth, irr::core::vector3df corners[4]);

} // namespace ThickLines

// Thick segments of one frame in one scene node. Those on top are drawn after everything else
// (labels included) and over it; the others take their place among the spheres.
class ThickLineNode : public irr::scene::ISceneNode
{
public:
    ThickLineNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, const SphereDetail::View& view,
                  float halfWidth, bool onTop);

    ThickLineNode(const ThickLineNode&) = delete;
    ThickLineNode& operator=(const ThickLineNode&) = delete;

    void Add(const irr::core::vector3df& a, const irr::core::vector3df& b, irr::video::SColor colour);
    irr::u32 Count() const { return static_cast<irr::u32>(m_vertices.size() / 4); }
    // The colour of segment i as added (for whoever inspects a built scene).
    irr::video::SColor ColourOf(irr::u32 i) const { return m_vertices[4 * i].Color; }
    bool OnTop() const { return m_onTop; }

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return m_box; }
    irr::u32 getMaterialCount() const override { return 1; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return m_material; }

private:
    SphereDetail::View m_view;
    float m_halfWidth;
    bool m_onTop;
    irr::core::aabbox3d<irr::f32> m_box;
    irr::video::SMaterial m_material;
    std::vector<irr::video::S3DVertex> m_vertices;
    std::vector<irr::u16> m_indices;
    // A triangle list is drawn in pieces of at most 65,536 vertices (16-bit indices).
    std::vector<std::pair<irr::u32, irr::u32>> m_pieces; // first vertex, vertex count
};
