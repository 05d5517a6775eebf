#pragma once
// TTrackBar: a horizontal slider whose steps a screen reader hears in words. Each time its
// owner gives it an announcement ("1808 : 45 éléments connus ; ajoutés : bore, ..."),
// a listening screen reader is told, while the slider has the focus, that one of the
// slider's two spoken steps took it, named with that text: the two take turns, so that
// each step is a change of focus the reader speaks (Qt's own change of a name or of a
// description does not reach it in words). Its accessible interface is in
// WindowAccessibility.cpp.

#include <QSlider>
#include <QString>

#include <array>

class TTrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TTrackBar(QWidget* parent = nullptr);

    // The last announcement, which the spoken step that has the turn is named with.
    const QString& Announcement() const { return FSteps[size_t(FTurn)]; }
    // The name of spoken step 0 or 1 ("" for another index).
    QString StepText(int step) const;
    // The step that spoke last (0 or 1).
    int Turn() const { return FTurn; }
    // Tells a listening screen reader, while the slider has the focus; keeps the text
    // for it otherwise.
    void Announce(const QString& text);

private:
    std::array<QString, 2> FSteps;
    int FTurn = 0;
};
