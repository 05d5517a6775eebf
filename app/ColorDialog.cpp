// The dialog's current colour is set at each run: what the user browsed in a cancelled
// run must not be where the next run opens.
#include "app/ColorDialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QScrollArea>

namespace {
// A scroll area as large as what it holds, when there is room: the dialog opens at its
// own size and scrolls only on a screen too small for it.
class TFittingScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        return widget() ? widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth()) : QScrollArea::sizeHint();
    }
    QSize minimumSizeHint() const override { return {80, 60}; }
};

// Moves the dialog's choices (everything above its row of buttons) into a scroll area,
// and lets the dialog take a size smaller than theirs. Qt's dialog lays itself out at a
// fixed size, its own minimum, which can be taller than a small screen.
void ScrollChoices(QColorDialog* dialog)
{
    auto* main = qobject_cast<QBoxLayout*>(dialog->layout());
    if (!main || main->count() < 2 || !main->itemAt(0)->layout())
        return;
    QLayout* choices = main->takeAt(0)->layout();
    choices->setParent(nullptr);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ColourChoices"));
    content->setLayout(choices);
    auto* scroll = new TFittingScroll(dialog);
    scroll->setObjectName(QStringLiteral("ColourChoicesScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    main->insertWidget(0, scroll, 1);
    main->setSizeConstraint(QLayout::SetDefaultConstraint);
}
} // namespace

TColorDialog::TColorDialog(QWidget* parent) : QColorDialog(parent)
{
    // Qt's own dialog, whatever the desktop offers: the program sets its title and its
    // size.
    setOption(QColorDialog::DontUseNativeDialog, true);
    ScrollChoices(this);
    // Emitted as "OK" is pressed, before the dialog hides.
    connect(this, &QColorDialog::colorSelected, this, [this](const QColor& c) {
        FColor = FromQColor(c);
        if (FChosen)
            FChosen(FColor);
    });
}

bool TColorDialog::Execute() { return Execute(FColor, windowTitle()); }

bool TColorDialog::Execute(TColor initial, const QString& title, std::function<void(TColor)> chosen)
{
    setWindowTitle(title);
    setCurrentColor(ToQColor(initial));
    // At its own size, its choices whole (Qt would open a window at no more than two
    // thirds of the screen); where the screen is smaller, it is fitted as it is shown.
    resize(sizeHint());
    FChosen = std::move(chosen);
    const bool accepted = exec() == QDialog::Accepted;
    FChosen = {};
    return accepted;
}
