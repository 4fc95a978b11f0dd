// One scene node drawing many flat quads in world space with vertex colours, in one call per
// 65,536 vertices: the base of the thick lines and of the label plates.
#pragma once

#include <utility>
#include <vector>

#include <irrlicht.h>

class QuadBatch : public irr::scene::ISceneNode
{
public:
    // pass: where among the scene's nodes the quads are drawn.
    QuadBatch(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager,
              irr::scene::E_SCENE_NODE_RENDER_PASS pass);

    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    irr::u32 Count() const { return static_cast<irr::u32>(m_vertices.size() / 4); }
    // The colour of quad i as added (for whoever inspects a built scene).
    irr::video::SColor ColourOf(irr::u32 i) const { return m_vertices[4 * i].Color; }

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return m_box; }
    irr::u32 getMaterialCount() const override { return 1; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return m_material; }

protected:
    // Corners in order round the quad, all facing along normal.
    void AddQuad(const irr::core::vector3df corners[4], const irr::core::vector3df& normal, irr::video::SColor colour);
    // Just before the quads are drawn, with their material set.
    virtual void BeforeDrawing(irr::video::IVideoDriver*) {}

    irr::video::SMaterial m_material;

private:
    irr::scene::E_SCENE_NODE_RENDER_PASS m_pass;
    irr::core::aabbox3d<irr::f32> m_box;
    std::vector<irr::video::S3DVertex> m_vertices;
    std::vector<irr::u16> m_indices;
    std::vector<std::pair<irr::u32, irr::u32>> m_pieces; // first vertex, vertex count
};
