// One scene node drawing many flat quads and fans in world space with vertex colours, in one call
// per 65,536 vertices: the base of the thick lines, the label plates and the node discs.
#include "QuadBatch.h"

using namespace irr;

QuadBatch::QuadBatch(scene::ISceneNode* parent, scene::ISceneManager* manager, scene::E_SCENE_NODE_RENDER_PASS pass)
    : scene::ISceneNode(parent, manager, -1), m_pass(pass)
{
    // Flat colour, seen from both sides.
    m_material.Lighting = false;
    m_material.BackfaceCulling = false;
    // Reset to the origin rather than left empty, so the origin always lies inside the box, even
    // when every quad is elsewhere.
    m_box.reset(0.0f, 0.0f, 0.0f);
    setAutomaticCulling(scene::EAC_OFF);
}

QuadBatch::Piece& QuadBatch::PieceFor(u32 count)
{
    // Indices are 16 bits: a new piece every 65,536 vertices.
    if (m_pieces.empty() || m_pieces.back().vertices + count > 65536)
    {
        Piece piece;
        piece.firstVertex = static_cast<u32>(m_vertices.size());
        piece.firstIndex = static_cast<u32>(m_indices.size());
        m_pieces.push_back(piece);
    }
    return m_pieces.back();
}

void QuadBatch::Reserve(size_t vertices, size_t indices)
{
    m_vertices.reserve(m_vertices.size() + vertices);
    m_indices.reserve(m_indices.size() + indices);
}

void QuadBatch::AddQuad(const core::vector3df corners[4], const core::vector3df& normal, video::SColor colour)
{
    Piece& piece = PieceFor(4);
    // Indices count from the start of the piece, not of the whole array: render hands each piece
    // its own first vertex.
    const u16 base = static_cast<u16>(piece.vertices);
    for (int i = 0; i < 4; ++i)
    {
        m_vertices.emplace_back(corners[i], normal, colour, core::vector2df(0.0f, 0.0f));
        m_box.addInternalPoint(corners[i]);
    }
    piece.vertices += 4;
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must go round
    // the quad in order.
    const u16 quad[6] = {base, static_cast<u16>(base + 1), static_cast<u16>(base + 2),
                         base, static_cast<u16>(base + 2), static_cast<u16>(base + 3)};
    m_indices.insert(m_indices.end(), quad, quad + 6);
    piece.indices += 6;
}

void QuadBatch::AddFan(const video::S3DVertex* vertices, u32 count)
{
    // Fewer than three vertices make no triangle and add nothing.
    if (count < 3)
        return;
    Piece& piece = PieceFor(count);
    const u16 base = static_cast<u16>(piece.vertices);
    for (u32 i = 0; i < count; ++i)
    {
        m_vertices.push_back(vertices[i]);
        m_box.addInternalPoint(vertices[i].Pos);
    }
    piece.vertices += count;
    // A fan of count vertices gives count - 2 triangles: for five, (0,1,2), (0,2,3) and (0,3,4).
    for (u32 i = 1; i + 1 < count; ++i)
    {
        m_indices.push_back(base);
        m_indices.push_back(static_cast<u16>(base + i));
        m_indices.push_back(static_cast<u16>(base + i + 1));
    }
    piece.indices += 3 * (count - 2);
}

void QuadBatch::OnRegisterSceneNode()
{
    // An empty batch is never registered, so render only runs once something was added.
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
    // One draw call per piece, each with the vertex and index arrays starting at that piece.
    for (const Piece& piece : m_pieces)
        driver->drawIndexedTriangleList(&m_vertices[piece.firstVertex], piece.vertices, &m_indices[piece.firstIndex],
                                        piece.indices / 3);
}
