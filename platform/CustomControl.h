#pragma once
// TCustomControl: a windowed control with a drawing surface of its own.
//
// The surface is a backing image the size of the widget (device-pixel-ratio aware).
// Anything may draw on it at any time through Canvas(); the first drawing after a
// flush asks Qt to show the image again, without a full redraw. A repaint request
// (Invalidate, a size change, the first show) instead marks the control as needing
// paint: the next paint event runs the virtual Paint() into the image, then shows it.
//
// Mouse: the left press, every move, the left release and the mouse leaving are handed
// to the virtual handlers below and not passed on. The control takes no mouse capture:
// a move or release that Qt delivers from outside the client area (its implicit grab
// while a button is held) is handled as the mouse leaving the control.

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Point.h"

#include <QImage>
#include <QWidget>

enum class TAlign { alNone, alClient };

class TCustomControl : public QWidget {
public:
    // owner: the component that destroys the control; it is not the parent the control
    // is shown in (SetParent places it).
    explicit TCustomControl(QObject* owner = nullptr);
    ~TCustomControl() override;

    QObject* Owner() const { return FOwner; }
    void SetParent(QWidget* parent);

    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int w) { SetBounds(x(), y(), w, height()); }
    void SetHeight(int h) { SetBounds(x(), y(), width(), h); }
    void SetSize(int w, int h) { SetBounds(x(), y(), w, h); }
    // Moves and sizes the control. The size notification comes at once, also while the
    // control is hidden (Qt itself would hold it back until the first show).
    void SetBounds(int left, int top, int w, int h);

    // The own surface, sized to the control (created on first use).
    TCanvas* Canvas()
    {
        EnsureSurface();
        return &FCanvas;
    }
    const QImage& Surface();
    // A control that is never shown and draws its pictures onto other surfaces (the
    // render tool) can do without its own: switched off, the own surface is released and
    // drawing on Canvas() goes nowhere, so that a large control costs no memory for it.
    void SetOwnSurface(bool on);
    bool OwnSurface() const { return FOwnSurface; }

    // The background colour; while ParentColor is on it is the containing window's.
    TColor Color() const;
    void SetColor(TColor c);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool on);

    // The own surface's font. While ParentFont is on it follows the window's font.
    TFont* Font() { return &FCanvas.Font(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool on);

    TAlign Align() const { return FAlign; }
    // alClient fills the parent's contents rectangle (what the parent leaves free).
    void SetAlign(TAlign a);

    // The pointer as the control's own events tell it: over the control from an enter to
    // a leave, at the last position an enter, press, move or release carried (client
    // coordinates). Where the platform has no global cursor position, this is all a
    // control can know.
    bool PointerOver() const { return FPointerOver; }
    TPoint PointerPos() const { return FPointerPos; }

    // Repaint request: the next paint event runs Paint() first.
    void Invalidate();
    bool PaintPending() const { return FNeedsPaint; }

protected:
    virtual void Paint() {}
    virtual void MouseDown(int x, int y) { (void)x; (void)y; }
    virtual void MouseMove(int x, int y) { (void)x; (void)y; }
    virtual void MouseUp() {}
    virtual void MouseLeave() {}
    // Size notification, after the surface took the new size.
    virtual void Resized() {}
    // The wheel turned by angleDelta eighths of a degree (120 is one notch; positive is
    // away from the user). Returns whether it was used.
    virtual bool MouseWheel(int angleDelta) { (void)angleDelta; return false; }
    // A key pressed while the control has the focus. Returns whether it was used.
    virtual bool KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        (void)key;
        (void)modifiers;
        (void)text;
        return false;
    }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResizeSurface();
    void EnsureSurface();
    void ApplyAlign();
    bool InClient(const QPoint& p) const;
    void LeaveOnce();

    QObject* FOwner = nullptr;
    QImage FSurface;
    TCanvas FCanvas;
    TColor FColor = clWindow;
    bool FParentColor = true;
    bool FParentFont = true;
    TAlign FAlign = TAlign::alNone;
    bool FNeedsPaint = true;
    bool FInPaint = false;
    bool FOutside = false;
    bool FOwnSurface = true;
    bool FPointerOver = false;
    TPoint FPointerPos;
};
