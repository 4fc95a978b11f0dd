// The camera: angles and distance around a target point, from which every frame's eye follows.
#include "Camera.h"

#include <algorithm>
#include <cmath>

void Camera::SetView(double polarAngle, double azimuthAngle, int dist)
{
    polar = polarAngle;
    azimuth = azimuthAngle;
    distance = dist;
}

void Camera::SetTarget(int x, int y, int z)
{
    targetX = static_cast<int>(std::lround(x + panX));
    targetY = static_cast<int>(std::lround(y + panY));
    targetZ = static_cast<int>(std::lround(z + panZ));
}

void Camera::GetEye(int* x, int* y, int* z) const
{
    *x = static_cast<int>(std::sin(polar) * distance * std::cos(azimuth) + targetX);
    *y = static_cast<int>(std::sin(polar) * distance * std::sin(azimuth) + targetY);
    *z = static_cast<int>(std::cos(polar) * distance + targetZ);
}

void Camera::Orbit(double dx, double dy, double pictureHeight)
{
    if (pictureHeight <= 0.0)
        return;
    const double perPixel = M_PI / pictureHeight;
    // Dragging right brings the network's right side toward the viewer, as turning a turntable.
    azimuth -= dx * perPixel;
    polar = std::clamp(polar - dy * perPixel, kHighest, kLowest);
}

void Camera::Pan(double dx, double dy, double pixelsPerUnitAtOne)
{
    if (pixelsPerUnitAtOne <= 0.0)
        return;
    // The picture's right and up directions in record coordinates (z up), from the eye's
    // direction: the eye looks from the angles toward the target.
    const double rightX = -std::sin(azimuth), rightY = std::cos(azimuth);
    const double upX = -std::cos(polar) * std::cos(azimuth), upY = -std::cos(polar) * std::sin(azimuth);
    const double upZ = std::sin(polar);
    // At the target's depth a pixel is this many units; the picture follows the pointer, so the
    // target moves the other way.
    const double units = distance / pixelsPerUnitAtOne;
    panX += (-dx * rightX + dy * upX) * units;
    panY += (-dx * rightY + dy * upY) * units;
    panZ += dy * upZ * units;
    gliding = false;
}

bool Camera::Zoom(int steps, double fieldOfView)
{
    const double ratio = 0.85;
    double next = distance * std::pow(ratio, steps);
    if (networkRadius > 0.0)
    {
        // Outside the sphere that holds the network, and near enough that it spans a tenth of
        // the picture's height.
        // A camera already beyond a limit is never moved further the wrong way.
        const double nearest = std::min<double>(distance, networkRadius * 1.05 + 5.0);
        const double farthest = std::max<double>({distance, nearest, networkRadius / std::tan(fieldOfView / 20.0)});
        next = std::clamp(next, nearest, farthest);
    }
    next = std::max(next, 1.0);
    const int rounded = static_cast<int>(std::lround(next));
    if (rounded == distance)
        return false;
    distance = rounded;
    return true;
}

void Camera::GlideTo(int x, int y, int z)
{
    // Where the pan must be for the target to be that point.
    glideX = panX + (x - targetX);
    glideY = panY + (y - targetY);
    glideZ = panZ + (z - targetZ);
    gliding = true;
}

bool Camera::Glide()
{
    if (!gliding)
        return false;
    // A third of the way each tick: about a third of a second to arrive, slowing down.
    const double share = 1.0 / 3.0;
    panX += (glideX - panX) * share;
    panY += (glideY - panY) * share;
    panZ += (glideZ - panZ) * share;
    if (std::abs(glideX - panX) + std::abs(glideY - panY) + std::abs(glideZ - panZ) < 0.5)
    {
        panX = glideX;
        panY = glideY;
        panZ = glideZ;
        gliding = false;
    }
    return true;
}

void Camera::ResetPan()
{
    panX = panY = panZ = 0.0;
    gliding = false;
}

bool Camera::StepOutOfNetwork(double margin)
{
    if (networkRadius <= 0.0 || distance >= networkRadius * margin)
        return false;
    // The engine's field of view (PI / 2.5) then holds the sphere with a little room to spare.
    distance = static_cast<int>(std::lround(networkRadius * 1.8));
    return true;
}
