// The camera: viewing angles, zoom, scales, pan, eye point and the projection.
#include "picture/Camera.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {
// The desktop's conversion factors, kept as they are: 0.017453 x 57.296 = 0.999987, so
// every whole degree 0..360 reads back as itself.
constexpr double DegToRad = 0.017453;
constexpr double RadToDeg = 57.296;
constexpr double EyeDistance = 10000;

// Wraps into 0..360 inclusive as "subtract 360 while above 360, add 360 while below 0"
// does, without looping over huge values: 360 stays 360, 720 gives 360, -360 gives 0.
int WrapDegrees(int v)
{
    if (v > 360)
        v = (v - 1) % 360 + 1;
    if (v < 0) {
        v %= 360;
        if (v < 0)
            v += 360;
    }
    return v;
}

int ReadDegrees(float rad) { return RoundHalfEven(double(rad) * RadToDeg); }

// Writes an angle in whole degrees with its cached sine and cosine, unless it already
// reads as that value. Returns whether anything changed.
bool WriteAngle(int value, float& rad, float& sine, float& cosine)
{
    const int v = WrapDegrees(value);
    if (v == ReadDegrees(rad))
        return false;
    rad = static_cast<float>(v * DegToRad);
    sine = static_cast<float>(std::sin(double(rad)));
    cosine = static_cast<float>(std::cos(double(rad)));
    return true;
}

// The equality test comes before the clamping: writing 5 over a stored 3 stores 3 again
// and still marks the zoom as changed. A NaN would pass every comparison and be stored,
// leaving the zoom outside its range for good, so it is ignored.
bool WriteZoom(float& stored, float value)
{
    if (std::isnan(value) || value == stored)
        return false;
    stored = std::clamp(value, float(TCamera::MinZoom), float(TCamera::MaxZoom));
    return true;
}
} // namespace

int TCamera::Theta() const { return ReadDegrees(FThetaRad); }

void TCamera::SetTheta(int value)
{
    if (WriteAngle(value, FThetaRad, FSinTheta, FCosTheta))
        FAnglesChanged = true;
}

int TCamera::Phi() const { return ReadDegrees(FPhiRad); }

void TCamera::SetPhi(int value)
{
    if (WriteAngle(value, FPhiRad, FSinPhi, FCosPhi))
        FAnglesChanged = true;
}

void TCamera::SetZoomX(float value)
{
    if (WriteZoom(FZoomX, value))
        FZoomChanged = true;
}

void TCamera::SetZoomY(float value)
{
    if (WriteZoom(FZoomY, value))
        FZoomChanged = true;
}

void TCamera::UpdateScale(int width, int height)
{
    FScaleX = static_cast<float>(width * double(FZoomX) * 0.01);
    FScaleY = static_cast<float>(height * double(FZoomY) * 0.01);
}

void TCamera::SetPanOffset(TPoint P)
{
    if (P.X == FPanOffset.X && P.Y == FPanOffset.Y)
        return;
    FOrigin.X = SaturatingAdd(FOrigin.X, int64_t(P.X) - FPanOffset.X);
    FOrigin.Y = SaturatingAdd(FOrigin.Y, int64_t(P.Y) - FPanOffset.Y);
    FPanOffset = P;
    FPanChanged = true;
}

void TCamera::CentreView(const TPoint3D& centre, int width, int height)
{
    SetPanOffset({0, 0});
    FOrigin = {0, 0};
    const TPoint s = Project(centre);
    FOrigin = {SaturatingAdd(width / 2, -int64_t(s.X)), SaturatingAdd(height / 2, -int64_t(s.Y))};
}

void TCamera::UpdateEye(const TPoint3D& centre)
{
    FEye.X = static_cast<float>(EyeDistance * FCosPhi * FCosTheta + centre.X);
    FEye.Y = static_cast<float>(EyeDistance * FCosPhi * FSinTheta + centre.Y);
    FEye.Z = static_cast<float>(centre.Z - EyeDistance * FSinPhi);
}

void TCamera::ClearChanges()
{
    FZoomChanged = false;
    FPanChanged = false;
    FAnglesChanged = false;
}
