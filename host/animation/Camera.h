// The camera: angles and distance around a target point, from which every frame's eye follows.
#pragma once

// Angles and distance around a target point; the eye of every frame is derived from it.
struct Camera
{
    double polar = 1.0;     // from the vertical (record z) axis, radians
    double azimuth = -1.0;  // around the vertical axis, from the record x axis, radians
    int distance = 200;
    int targetX = 0;
    int targetY = 0;
    int targetZ = 0;

    void SetView(double polarAngle, double azimuthAngle, int dist);
    void SetTarget(int x, int y, int z);
    void AddPolar(double delta) { polar += delta; }
    void AddAzimuth(double delta) { azimuth += delta; }
    void AddDistance(int delta) { distance += delta; }
    void SetPolar(double value) { polar = value; }
    double GetPolar() const { return polar; }
    double GetAzimuth() const { return azimuth; }
    int GetDistance() const { return distance; }
    // Eye position in record coordinates, each component truncated toward zero.
    void GetEye(int* x, int* y, int* z) const;
};
