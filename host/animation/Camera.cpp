// The camera: angles and distance around a target point, from which every frame's eye follows.
#include "Camera.h"

#include <cmath>

void Camera::SetView(double polarAngle, double azimuthAngle, int dist)
{
    polar = polarAngle;
    azimuth = azimuthAngle;
    distance = dist;
}

void Camera::SetTarget(int x, int y, int z)
{
    targetX = x;
    targetY = y;
    targetZ = z;
}

void Camera::GetEye(int* x, int* y, int* z) const
{
    *x = static_cast<int>(std::sin(polar) * distance * std::cos(azimuth) + targetX);
    *y = static_cast<int>(std::sin(polar) * distance * std::sin(azimuth) + targetY);
    *z = static_cast<int>(std::cos(polar) * distance + targetZ);
}
