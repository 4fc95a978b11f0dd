// The camera: angles and distance around a target point, from which every frame's eye follows.
#pragma once

// Angles and distance around a target point; the eye of every frame is derived from it. The
// target is the network's centre, moved by the pan a person dragged it by.
struct Camera
{
    double polar = 1.0;     // from the vertical (record z) axis, radians
    double azimuth = -1.0;  // around the vertical axis, from the record x axis, radians
    int distance = 200;
    int targetX = 0;
    int targetY = 0;
    int targetZ = 0;
    // The pan: how far the target stands from the network's centre, in record units, and where
    // a glide (a double click's move) is taking it.
    double panX = 0.0, panY = 0.0, panZ = 0.0;
    double glideX = 0.0, glideY = 0.0, glideZ = 0.0;
    bool gliding = false;
    // Radius of the sphere round the network's centre that holds every node; 0 while unknown.
    double networkRadius = 0.0;

    // The polar angle's limits, as the Up and Down commands keep them.
    static constexpr double kHighest = 0.01;
    static constexpr double kLowest = 1.6;

    void SetView(double polarAngle, double azimuthAngle, int dist);
    // The network's centre; the target is it plus the pan.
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

    // A drag of (dx, dy) pixels across a picture pictureHeight pixels high: the whole height
    // turns the camera half way round, as a turntable (up stays up, the polar angle keeps its
    // limits).
    void Orbit(double dx, double dy, double pictureHeight);
    // A drag that moves the point looked at with the picture: (dx, dy) pixels, with
    // pixelsPerUnitAtOne the picture's scale (pixels of one unit at depth one).
    void Pan(double dx, double dy, double pixelsPerUnitAtOne);
    // One zoom step (steps > 0 in, < 0 out): the distance changes by the same ratio every step,
    // never into the network's sphere and never so far that the network is less than a tenth of
    // the picture (fieldOfView radians from top to bottom). False where it could not move.
    bool Zoom(int steps, double fieldOfView);
    // Start a glide of the target to the record point (x, y, z); each Glide() moves it part of
    // the way, false once it has arrived.
    void GlideTo(int x, int y, int z);
    bool Glide();
    // The pan and any glide undone: the target is the network's centre again.
    void ResetPan();
    // A camera nearer the network's centre than margin times its radius steps back until the
    // whole network fits the picture: a plug-in's default distance suits its smaller sizes only.
    // False where it stood far enough already.
    bool StepOutOfNetwork(double margin);
};
