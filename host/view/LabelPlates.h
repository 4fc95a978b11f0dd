// The plates behind placed labels: each label's box, a little larger, in the background colour
// and mostly opaque, so that its text reads the same over a dense bundle of links as over nothing.
#pragma once

#include <irrlicht.h>

#include "QuadBatch.h"
#include "SphereDetail.h"

class LabelPlates : public QuadBatch
{
public:
    // Plates stand at depth (where the labels stand) and are drawn before the labels: the scene
    // draws its see-through nodes farthest first, and this node's own place is behind them all.
    LabelPlates(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, const SphereDetail::View& view,
                float depth, irr::video::SColor colour);

    // A plate over this box of the picture, in pixels.
    void Add(float left, float top, float right, float bottom);

private:
    SphereDetail::View m_view;
    float m_depth;
    irr::video::SColor m_colour;
};
