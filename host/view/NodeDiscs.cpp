// Nodes of a large network as discs turned to the eye and shaded like the lit spheres they stand
// for, all in one scene node: a scene node and a mesh per sphere cost more than drawing it.
#include "NodeDiscs.h"

#include <algorithm>
#include <cmath>

using namespace irr;

namespace NodeDiscs
{

int SidesFor(float screenRadius)
{
    // The outline of n sides lies within r (1 - cos(pi / n)) of the circle: under half a pixel.
    if (!(screenRadius < 48.0f))
        return 32;
    for (int sides : {4, 6, 8, 12, 16, 24})
        if (screenRadius * (1.0f - std::cos(core::PI / sides)) < 0.5f)
            return sides;
    return 32;
}

bool RingFor(float screenRadius) { return screenRadius >= 6.0f; }

} // namespace NodeDiscs

namespace
{

// The light of the scene as the engine's renderer applies it to a sphere: its colour, falling
// off with distance (radius 1000), on the side facing it.
const float kLightRadius = 1000.0f;
const float kLight[3] = {0.2f, 0.2f, 0.15f};

video::SColor Lit(video::SColor colour, float amount)
{
    auto channel = [&](u32 value, float light) {
        return static_cast<u32>(std::min(255.0f, value + 255.0f * light * amount + 0.5f));
    };
    return video::SColor(colour.getAlpha(), channel(colour.getRed(), kLight[0]), channel(colour.getGreen(), kLight[1]),
                         channel(colour.getBlue(), kLight[2]));
}

} // namespace

NodeDiscNode::NodeDiscNode(scene::ISceneNode* parent, scene::ISceneManager* manager, const SphereDetail::View& view,
                           const core::vector3df& light)
    : QuadBatch(parent, manager, scene::ESNRP_SOLID), m_view(view), m_light(light)
{
}

void NodeDiscNode::Add(const core::vector3df& centre, float radius, float screenRadius, video::SColor colour,
                       float lightShare)
{
    const int sides = NodeDiscs::SidesFor(screenRadius);
    const bool ring = NodeDiscs::RingFor(screenRadius);
    core::vector3df toLight = m_light - centre;
    const float distance = toLight.getLength();
    if (distance > 0.0f)
        toLight /= distance;
    const float strength = lightShare * (distance > 0.0f ? kLightRadius / distance : 1.0f);
    // Facing the eye along the line of sight to this node, as the sphere's outline does.
    core::vector3df facing = m_view.eye - centre;
    if (facing.getLengthSQ() <= 0.0f)
        return;
    facing.normalize();
    const core::vector3df normal = facing;
    auto shade = [&](const core::vector3df& n) { return Lit(colour, strength * std::max(0.0f, n.dotProduct(toLight))); };

    video::S3DVertex fan[34];
    const core::vector2df none(0.0f, 0.0f);
    if (sides == 4 && !ring)
    {
        // A few pixels: the corners alone, no middle.
        for (int i = 0; i < 4; ++i)
        {
            const float angle = core::PI / 4.0f + i * core::PI / 2.0f;
            const core::vector3df out = m_view.right * std::cos(angle) + m_view.up * std::sin(angle);
            fan[i] = video::S3DVertex(centre + out * radius, normal, shade(out * 0.7f + facing * 0.7f), none);
        }
        AddFan(fan, 4);
        return;
    }
    // The middle faces the eye; the rim faces outward, as the sphere's outline does.
    auto rimDirection = [&](int i) {
        const float angle = 2.0f * core::PI * i / sides;
        return m_view.right * std::cos(angle) + m_view.up * std::sin(angle);
    };
    if (!ring)
    {
        fan[0] = video::S3DVertex(centre, normal, shade(facing), none);
        for (int i = 0; i <= sides; ++i)
        {
            const core::vector3df out = rimDirection(i % sides);
            fan[i + 1] = video::S3DVertex(centre + out * radius, normal, shade(out), none);
        }
        AddFan(fan, static_cast<u32>(sides + 2));
        return;
    }
    // Close up: an inner disc at 0.7 of the radius and a band of quads out to the rim, so the
    // light falls off across the sphere rather than along straight spokes.
    const float inner = 0.7f;
    const float lift = std::sqrt(1.0f - inner * inner);
    fan[0] = video::S3DVertex(centre, normal, shade(facing), none);
    for (int i = 0; i <= sides; ++i)
    {
        const core::vector3df out = rimDirection(i % sides);
        fan[i + 1] = video::S3DVertex(centre + out * (radius * inner), normal, shade(out * inner + facing * lift), none);
    }
    AddFan(fan, static_cast<u32>(sides + 2));
    for (int i = 0; i < sides; ++i)
    {
        const core::vector3df a = rimDirection(i), b = rimDirection((i + 1) % sides);
        const video::S3DVertex band[4] = {
            video::S3DVertex(centre + a * (radius * inner), normal, shade(a * inner + facing * lift), none),
            video::S3DVertex(centre + a * radius, normal, shade(a), none),
            video::S3DVertex(centre + b * radius, normal, shade(b), none),
            video::S3DVertex(centre + b * (radius * inner), normal, shade(b * inner + facing * lift), none)};
        AddFan(band, 4);
    }
}
