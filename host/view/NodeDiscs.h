// Nodes of a large network as discs turned to the eye and shaded like the lit spheres they stand
// for, all in one scene node: a scene node and a mesh per sphere cost more than drawing it.
#pragma once

#include <irrlicht.h>

#include "QuadBatch.h"
#include "SphereDetail.h"

namespace NodeDiscs
{

// Corners round a node's disc at this radius on screen (pixels): a few where the node is a few
// pixels wide, enough for a round outline close up.
int SidesFor(float screenRadius);
// Whether the disc gets an inner ring of shading as well as its rim: only where it is large
// enough for the light's fall-off across it to be seen.
bool RingFor(float screenRadius);

} // namespace NodeDiscs

class NodeDiscNode : public QuadBatch
{
public:
    // light: where the scene's one light stands, in the engine's coordinates.
    NodeDiscNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, const SphereDetail::View& view,
                 const irr::core::vector3df& light);

    // A node at centre, radius world units, screenRadius pixels on screen; its own colour and how
    // much of the light's colour its lit side takes (1 as a sphere's material has it, less dimmed).
    void Add(const irr::core::vector3df& centre, float radius, float screenRadius, irr::video::SColor colour,
             float lightShare);

private:
    SphereDetail::View m_view;
    irr::core::vector3df m_light;
};
