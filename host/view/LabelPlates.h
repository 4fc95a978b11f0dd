// The plates behind placed labels: each label's box, a little larger, in the background colour
// and mostly opaque, so that its text reads the same over a dense bundle of links as over nothing.
#pragma once

#include <vector>

#include <irrlicht.h>

#include "SphereDetail.h"

class LabelPlates : public irr::scene::ISceneNode
{
public:
    // Plates stand at depth (where the labels stand) and are drawn before the labels: the scene
    // draws its see-through nodes farthest first, and this node's own place is behind them all.
    LabelPlates(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, const SphereDetail::View& view,
                float depth, irr::video::SColor colour);

    LabelPlates(const LabelPlates&) = delete;
    LabelPlates& operator=(const LabelPlates&) = delete;

    // A plate over this box of the picture, in pixels.
    void Add(float left, float top, float right, float bottom);
    irr::u32 Count() const { return static_cast<irr::u32>(m_vertices.size() / 4); }

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return m_box; }
    irr::u32 getMaterialCount() const override { return 1; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return m_material; }

private:
    SphereDetail::View m_view;
    float m_depth;
    irr::video::SColor m_colour;
    irr::core::aabbox3d<irr::f32> m_box;
    irr::video::SMaterial m_material;
    std::vector<irr::video::S3DVertex> m_vertices;
    std::vector<irr::u16> m_indices;
};
