#pragma once
// The values on the tops: each element's value written on its own top, or on the part of
// its bar that shows, placed by the symbols' rule (never over another element's face, a
// symbol or the legend), in the ink that reads on the face under it, on a halo of that
// face's colour.

#include "picture/Layer.h"
#include "picture/TrapezeInfo.h"

#include <QString>

#include <optional>
#include <vector>

// The places of the last frame and everything they were found from: the faces painted
// (their element, kind and corners, in painting order), each value's top and text, the
// sizes, what the values keep clear of, the picture's area. A frame with the same inputs
// takes the same places; the face under each is kept by its index in the painting order.
struct TPicture::TValuesMemo {
    struct TFace {
        int Element;
        TFaceKind Kind;
        TPoint Corners[4];
        friend bool operator==(const TFace&, const TFace&) = default;
    };
    struct TPlace {
        TPoint Corner;
        int Size;
        size_t Under; // in the painting order
    };
    std::vector<TFace> Painted, Tops;
    std::vector<QString> Texts, FontKeys;
    std::vector<int> Sizes;
    double SymbolBottom = 0;
    std::vector<TRect> Taken;
    TRect Area{};
    std::vector<std::optional<TPlace>> Places;
    bool SameInputs(const TValuesMemo& o) const
    {
        return Painted == o.Painted && Tops == o.Tops && Texts == o.Texts && FontKeys == o.FontKeys &&
               Sizes == o.Sizes && SymbolBottom == o.SymbolBottom && Taken == o.Taken && Area == o.Area;
    }
};

class TValuesLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Faces; }
    void Draw(TPicture& picture, TCanvas* canvas) const override;
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};
