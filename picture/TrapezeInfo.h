#pragma once
// One quadrilateral face of a bar.

#include "picture/Point3D.h"
#include "platform/Point.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The six faces of a bar, in the order the scene builder creates them.
enum class TFaceKind : uint8_t { Sol, Haut, Devant, Derriere, Droite, Gauche };

// The face kind's own name: "sol", "haut", "devant", "derriere", "droite", "gauche".
const char* FaceKindName(TFaceKind kind);

struct TTrapezeInfo {
    TPoint3D Corners[4];     // scene corners; on walls 0 and 1 on the floor, 2 and 3 on top
    TPoint ScreenPoints[4];  // Corners projected to picture pixels (ProjectFaces)
    double Distance = 0;     // squared X-Y distance of Centre from the eye (SortFaces)
    TPoint3D Centre;         // mean of the four corners
    TFaceKind Kind = TFaceKind::Sol;
    QString Symbol;          // the element's symbol on the "haut" face, empty elsewhere
    int Element = -1;        // index in the element table

    QString KindName() const { return QString::fromLatin1(FaceKindName(Kind)); }
};

// The faces of a scene, owned by the list.
using TFaceList = std::vector<std::unique_ptr<TTrapezeInfo>>;
