// Many one-pixel lines in one scene node, drawn with one material: for a network of tens of
// thousands of links a scene node per link costs more than its line.
#pragma once

#include <vector>

#include <irrlicht.h>

class LineBatch : public irr::scene::ISceneNode
{
public:
    LineBatch(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager);

    void Add(const irr::core::vector3df& a, const irr::core::vector3df& b, irr::video::SColor colour);
    size_t Count() const { return m_lines.size(); }
    void Reserve(size_t count) { m_lines.reserve(count); }

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return m_box; }
    irr::u32 getMaterialCount() const override { return 1; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return m_material; }

private:
    struct Segment
    {
        irr::core::vector3df a, b;
        irr::video::SColor colour;
    };
    irr::video::SMaterial m_material;
    irr::core::aabbox3d<irr::f32> m_box;
    std::vector<Segment> m_lines;
};
