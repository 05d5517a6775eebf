#pragma once
// TProfilePicture: one property along a period, a group, a block or a family, as a 2D
// picture of its own: a bar per element in the order of the atomic numbers (a point for a
// year), its symbol under it, its value written above it in French style ("?" where it has
// none, never a bar of zero), a vertical axis labelled at round values and titled with
// the property and its unit, the set named at the top. A plain object as TPicture is: no
// widget; it draws on any canvas, in the canvas's font (or the options' text size).
//
// Drawn in this order: the background, the titles, the axis and its grid, the bars with
// the current element's mark, the symbols, the values, the source line.

#include "elements/ElementFacts.h"
#include "elements/Profile.h"
#include "picture/ColorRoles.h"
#include "picture/PictureOptions.h"
#include "platform/Canvas.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct TValuesDrawn;

class TProfilePicture {
public:
    TProfilePicture();

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetSize(int width, int height);
    // The values drawn: the built-in boiling temperatures until SetValues gives others (a
    // copy is kept).
    const TElementValues& Values() const;
    void SetValues(const TElementValues& values);
    // The blocks and families the sets of those kinds are made of (a copy is kept); null
    // until given.
    const TElementFacts* Facts() const { return FFacts.get(); }
    void SetFacts(const TElementFacts& facts);
    const TElementSet& Set() const { return FSet; }
    void SetSet(const TElementSet& set);
    // The options that apply to a profile: Celsius, TextSize, Antialias, Source.
    const TPictureOptions& Options() const { return FOptions; }
    void SetOptions(const TPictureOptions& options) { FOptions = options; }
    TColor Background() const { return FBackground; }
    void SetBackground(TColor c) { FBackground = c; }
    // The texts, the axis and the current element's mark.
    TColor AxesColor() const { return FAxesColor; }
    void SetAxesColor(TColor c) { FAxesColor = c; }
    // The bars, in the colour of the chart's tops.
    TColor BarColor() const { return FBarColor; }
    void SetBarColor(TColor c) { FBarColor = c; }
    // The element marked as the chart's current one (index in the table), or -1: none.
    int Current() const { return FCurrent; }
    void SetCurrent(int element) { FCurrent = element; }

    // The set's elements with their values, by atomic number.
    const std::vector<TProfilePoint>& Points() const { return FPoints; }
    // What is written above a point: its value in the unit shown ("1 808", "1 534,85" in
    // degrees Celsius), "Antiquité" for a value that stands for a text, "?" for none.
    QString ValueText(const TProfilePoint& point) const;
    // "Période 4", "Groupe 17", "Bloc d", "Halogènes".
    QString Title() const;
    // What a screen reader hears of a point: "Fer (Fe), 1 808 K", "Hélium (He), valeur
    // inconnue".
    QString SpokenText(const TProfilePoint& point) const;

    // The whole picture on the canvas.
    void Draw(TCanvas* canvas) const;
    // Where the element's bar (or point, or "?") stands in the last drawing, in pixels;
    // empty for an element not in the set or before the first drawing.
    TRect ElementBounds(int element) const;

private:
    struct TLayout;
    TLayout LayOut(const TFont& font) const;
    void Refresh();

    int FWidth = 700;
    int FHeight = 450;
    std::shared_ptr<const TElementValues> FValues;
    std::shared_ptr<const TElementFacts> FFacts;
    TElementSet FSet = TElementSet::Period(1);
    TPictureOptions FOptions;
    TColor FBackground = clWhite;
    TColor FAxesColor = clBlack;
    TColor FBarColor = DefaultFaceColors.Haut;
    int FCurrent = -1;
    std::vector<TProfilePoint> FPoints;
    mutable std::vector<TRect> FBounds; // by point, from the last drawing
};
