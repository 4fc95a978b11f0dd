// One scene node drawing many flat quads and fans in world space with vertex colours, in one call
// per 65,536 vertices: the base of the thick lines, the label plates and the node discs.
#pragma once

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

    // Quads added (for whoever inspects a built scene; a batch of fans counts their vertices / 4).
    irr::u32 Count() const { return static_cast<irr::u32>(m_vertices.size() / 4); }
    // The colour of quad i as added.
    irr::video::SColor ColourOf(irr::u32 i) const { return m_vertices[4 * i].Color; }
    irr::u32 TriangleCount() const { return static_cast<irr::u32>(m_indices.size() / 3); }
    // Room for this many more vertices and indices without growing on the way.
    void Reserve(size_t vertices, size_t indices);

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return m_box; }
    irr::u32 getMaterialCount() const override { return 1; }
    irr::video::SMaterial& getMaterial(irr::u32) override { return m_material; }

protected:
    // Corners in order round the quad, all facing along normal.
    void AddQuad(const irr::core::vector3df corners[4], const irr::core::vector3df& normal, irr::video::SColor colour);
    // A polygon of its own vertices (rim in order round it, each with its colour), drawn as a fan
    // from its first vertex.
    void AddFan(const irr::video::S3DVertex* vertices, irr::u32 count);
    // Just before the quads are drawn, with their material set.
    virtual void BeforeDrawing(irr::video::IVideoDriver*) {}

    irr::video::SMaterial m_material;

private:
    irr::scene::E_SCENE_NODE_RENDER_PASS m_pass;
    irr::core::aabbox3d<irr::f32> m_box;
    std::vector<irr::video::S3DVertex> m_vertices;
    std::vector<irr::u16> m_indices;
    // Where a run of at most 65,536 vertices starts, in vertices and in indices.
    struct Piece
    {
        irr::u32 firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
    };
    // The piece the next count vertices go into: a new one when the current one is full.
    Piece& PieceFor(irr::u32 count);
    std::vector<Piece> m_pieces;
};
