#pragma once
// Points of scene space: X with the grid column, Y with the grid row, Z upward.

struct TPoint3D {
    float X = 0;
    float Y = 0;
    float Z = 0;
    friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

// Each coordinate narrowed to single precision.
inline TPoint3D MakePoint3D(double X, double Y, double Z)
{
    return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
}

// Squared distance in the X-Y plane only, computed in double and narrowed to single.
inline float HorizontalDistanceSq(const TPoint3D& A, const TPoint3D& B)
{
    const double dx = double(A.X) - double(B.X);
    const double dy = double(A.Y) - double(B.Y);
    return static_cast<float>(dx * dx + dy * dy);
}
