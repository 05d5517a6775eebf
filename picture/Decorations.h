#pragma once
// What the picture puts around the chart: the background, the sunken frame on the
// outermost ring of pixels, the caption at the top left with the value scale's title
// and the notes of the teaching tools under it, and the source line at the bottom.

#include "picture/Layer.h"

#include <QStringList>

void DrawBackground(const TPicture& picture, TCanvas* canvas);
// The sunken frame; EraseFrame covers its ring in the background colour.
void DrawFrame(const TPicture& picture, TCanvas* canvas);
void EraseFrame(const TPicture& picture, TCanvas* canvas);
// The caption in the axes colour; an empty one draws nothing.
void DrawCaption(const TPicture& picture, TCanvas* canvas);
// The value scale's title, the property and the unit of its labels, in the axes colour
// under the caption; the first row below it, in this font.
void DrawScaleTitle(const TPicture& picture, TCanvas* canvas);
int ScaleTitleBottom(const TPicture& picture, const TFont& font);
// The notes of the teaching tools, one a line under the caption and the value scale's
// title, in the axes colour: the timeline's moment and count ("1800 : 32 éléments
// connus"), the set brought forward ("Mis en évidence : halogènes"); the first row below
// them in this font.
QStringList NoteLines(const TPicture& picture);
void DrawNotes(const TPicture& picture, TCanvas* canvas);
int NotesBottom(const TPicture& picture, const TFont& font);
// The line at the bottom that names the values' source, smaller than the other texts,
// when the options ask for it and the values name one; the row where it starts in this
// font, the picture's height where it is not drawn.
void DrawSource(const TPicture& picture, TCanvas* canvas);
// The source line's pixel size for a text of this font.
int SourcePixels(const TFont& font);
int SourceTop(const TPicture& picture, const TFont& font);

class TBackgroundLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Surface; }
    void Draw(TPicture& picture, TCanvas* canvas) const override { DrawBackground(picture, canvas); }
};

class TFrameLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Surface; }
    void Draw(TPicture& picture, TCanvas* canvas) const override { DrawFrame(picture, canvas); }
};

// At the top left; it keeps its rows for itself.
class TCaptionLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Surface; }
    void Draw(TPicture& picture, TCanvas* canvas) const override { DrawCaption(picture, canvas); }
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};

// Under the caption and the scale's title; it keeps its rows for itself.
class TNotesLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Surface; }
    void Draw(TPicture& picture, TCanvas* canvas) const override { DrawNotes(picture, canvas); }
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};

// At the bottom left; it keeps its rows for itself.
class TSourceLayer : public TLayer {
public:
    TStage Stage() const override { return TStage::Surface; }
    void Draw(TPicture& picture, TCanvas* canvas) const override { DrawSource(picture, canvas); }
    void AddExtent(const TPicture& picture, const TFont& font, TExtentOf which, TExtent& extent) const override;
};
