#pragma once
// What the chart reads from the window that holds it: the five face colours at every
// paint of the faces, and the live-redraw switch at every drag move.

#include "picture/ColorRoles.h"

class IGraph3DHost {
public:
    virtual ~IGraph3DHost() = default;
    virtual TFaceColors FaceColors() const = 0;
    // True when the chart is to be redrawn in full at every drag move.
    virtual bool LiveRedraw() const = 0;
};
