#pragma once
// TImage: shows the bitmap of its picture at the bitmap's own size from its top-left
// corner, with no stretching and no centring. The widget's own size is set by its window.
// Its place for the keyboard (where Qt opens the menu of the Menu key) is the middle of
// the part of it in view.

#include "platform/Bitmap.h"

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // The bitmap of the picture. Call update() after drawing into it or assigning it.
    TBitmap& Picture() { return FPicture; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitmap FPicture;
};
