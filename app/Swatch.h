#pragma once
// TSwatch: a colour swatch of the graph window, a raised panel showing its colour with
// its caption centred on it in black, that reports clicks. Tab reaches it: with the
// focus it shows a focus frame, and Space or Return is a click. Its hint text is kept but
// shown only when showHint is on (it is off in the window). Screen readers see a button
// named by its caption, described by its colour, with a Press action
// (WindowAccessibility.h); a new colour is told to them.

#include <QLabel>

class TSwatch : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool showHint READ ShowHint WRITE SetShowHint)

public:
    explicit TSwatch(QWidget* parent = nullptr);

    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool on) { FShowHint = on; }

    // What a click does, for the other ways to the swatch (its menu entry, the Press
    // action of a screen reader).
    void Click() { emit clicked(); }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool FShowHint = false;
    bool FPressed = false;
};
