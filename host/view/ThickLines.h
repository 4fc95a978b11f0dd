// Lines of a given width in screen pixels, as flat strips turned to face the camera: routes and
// embeddings drawn thick, and every line on a screen whose scale makes one pixel too thin.
#pragma once

#include <irrlicht.h>

#include "QuadBatch.h"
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
class ThickLineNode : public QuadBatch
{
public:
    ThickLineNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, const SphereDetail::View& view,
                  float halfWidth, bool onTop);

    void Add(const irr::core::vector3df& a, const irr::core::vector3df& b, irr::video::SColor colour);
    // One segment of its own width.
    void Add(const irr::core::vector3df& a, const irr::core::vector3df& b, irr::video::SColor colour, float halfWidth);
    bool OnTop() const { return m_onTop; }

private:
    void BeforeDrawing(irr::video::IVideoDriver* driver) override;

    SphereDetail::View m_view;
    float m_halfWidth;
    bool m_onTop;
};
