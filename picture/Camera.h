#pragma once
// TCamera: the view of the bar scene as plain geometry, with no widget: two angles, the
// zoom, the scales that follow from the zoom and the picture's size, the origin that the
// pan moves, the eye point, and the parallel projection of scene points to pixels. Its
// writers raise dirty flags, which the picture's update pipeline reads and clears.

#include "picture/Point3D.h"
#include "platform/Point.h"
#include "platform/Rounding.h"

#include <cstdint>

class TCamera {
public:
    // The zoom's range and the zoom a view starts with, across and up.
    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 3.0;
    static constexpr double InitialZoomX = 0.85;
    static constexpr double InitialZoomY = 0.65;

    // Angles in whole degrees 0..360; written values wrap into that range ("subtract 360
    // while above 360, add 360 while below 0": 360 stays 360, 720 gives 360, -360 gives
    // 0). Writing an angle that reads as the one stored changes nothing; another raises
    // AnglesChanged.
    int Theta() const;
    void SetTheta(int value);
    int Phi() const;
    void SetPhi(int value);
    float ThetaRad() const { return FThetaRad; }
    float PhiRad() const { return FPhiRad; }
    float CosTheta() const { return FCosTheta; }
    float SinTheta() const { return FSinTheta; }
    float CosPhi() const { return FCosPhi; }
    float SinPhi() const { return FSinPhi; }

    // Zoom factors, always within MinZoom..MaxZoom. A value other than the stored one
    // raises ZoomChanged, also when clamping stores the old value again; NaN is ignored.
    float ZoomX() const { return FZoomX; }
    void SetZoomX(float value);
    float ZoomY() const { return FZoomY; }
    void SetZoomY(float value);

    // Pixels per scene unit across and up: the zoom times a hundredth of the picture's
    // width and height.
    float ScaleX() const { return FScaleX; }
    float ScaleY() const { return FScaleY; }
    void UpdateScale(int width, int height);
    // A hundredth of a side in pixels: what one unit of zoom gives per scene unit.
    static double PixelsPerZoom(int side) { return side * 0.01; }

    // Where a scene point lies in the view, before any scale: its distance to the right
    // of the origin and above it, in scene units, at full precision.
    struct TTurned {
        double Right = 0;
        double Up = 0;
    };
    TTurned Turn(const TPoint3D& P) const
    {
        return {double(P.X) * FSinTheta - double(P.Y) * FCosTheta,
                (double(P.X) * FCosTheta) * FSinPhi + (double(P.Y) * FSinTheta) * FSinPhi + double(P.Z) * FCosPhi};
    }
    // Scene point to picture pixel: the turned point times the scales, rounded half to
    // even, from the origin (saturated to 32 bits). Inline: the scene's 2 472 corners are
    // projected at every change of view.
    TPoint Project(const TPoint3D& P) const
    {
        const TTurned t = Turn(P);
        const double up = t.Up * FScaleY;
        const double right = t.Right * FScaleX;
        return {SaturatingAdd(FOrigin.X, RoundHalfEven(right)), SaturatingAdd(FOrigin.Y, -int64_t(RoundHalfEven(up)))};
    }

    // The pixel where the scene's origin lands; the pan moves it.
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint origin) { FOrigin = origin; }
    // Moves the origin so that the total pan applied since the last centring is P; raises
    // PanChanged unless P is the pan already applied.
    TPoint PanOffset() const { return FPanOffset; }
    void SetPanOffset(TPoint P);
    // Places `centre` at the middle of a picture of width x height and discards the pan.
    void CentreView(const TPoint3D& centre, int width, int height);

    // The eye point, far from `centre` along the view, which the depth order measures
    // distances from.
    TPoint3D Eye() const { return FEye; }
    void UpdateEye(const TPoint3D& centre);

    bool ZoomChanged() const { return FZoomChanged; }
    bool PanChanged() const { return FPanChanged; }
    bool AnglesChanged() const { return FAnglesChanged; }
    // A change of size changes what the zoom gives: the scales are made again.
    void MarkZoomChanged() { FZoomChanged = true; }
    void ClearChanges();

    friend bool operator==(const TCamera&, const TCamera&) = default;

private:
    float FThetaRad = 0;
    float FPhiRad = 0;
    TPoint FPanOffset;
    float FCosTheta = 0;
    float FSinTheta = 0;
    float FCosPhi = 0;
    float FSinPhi = 0;
    float FScaleX = 0.5f;
    float FScaleY = 0.5f;
    TPoint3D FEye = {1, 1, 1};
    bool FZoomChanged = false;
    bool FPanChanged = false;
    bool FAnglesChanged = false;
    TPoint FOrigin;
    float FZoomX = float(InitialZoomX);
    float FZoomY = float(InitialZoomY);
};
