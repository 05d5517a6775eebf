// Option buttons placed like a desktop radio group: equal columns across the box, the
// rows sharing the height below the caption.
#include "app/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <algorithm>

namespace {
// Inset of the buttons from the frame, left/right and bottom.
constexpr int Inset = 4;
}

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), FGroup(new QButtonGroup(this))
{
    FGroup->setExclusive(true);
    // The group emits idClicked for a user's click but not for setChecked(), so SetItemIndex() can
    // change the selection without emitting clicked().
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int id) {
        FItemIndex = id;
        emit clicked();
    });
}

void TRadioGroup::SetItems(const QStringList& items)
{
    // A deleted button leaves the group and the box by itself. FItemIndex is kept, so the new
    // items can take up the same selection below.
    for (QRadioButton* b : FButtons)
        delete b;
    FButtons.clear();
    FItems = items;
    for (int i = 0; i < FItems.size(); ++i) {
        auto* b = new QRadioButton(FItems[i], this);
        b->setObjectName(objectName() + QString::number(i));
        // The item's index serves as the button's id, so the group's idClicked and checkedId()
        // give an item index directly.
        FGroup->addButton(b, i);
        FButtons.push_back(b);
        // A child added to a box already on screen stays hidden until it is shown.
        b->show();
    }
    if (!FButtons.empty())
        setFocusProxy(FButtons.front());
    // Applies an index set before the items came; one outside the new list leaves every button
    // unchecked.
    SetItemIndex(FItemIndex);
    DescribeButtons();
    ArrangeButtons();
}

void TRadioGroup::SetItemDescriptions(const QStringList& descriptions)
{
    FDescriptions = descriptions;
    DescribeButtons();
}

void TRadioGroup::DescribeButtons()
{
    // Items beyond the end of the descriptions get an empty one, which also clears a text set
    // earlier.
    for (std::size_t i = 0; i < FButtons.size(); ++i)
        FButtons[i]->setAccessibleDescription(int(i) < FDescriptions.size() ? FDescriptions[int(i)] : QString());
}

void TRadioGroup::SetColumns(int columns)
{
    // ArrangeButtons() divides by the number of columns, so it is at least 1.
    FColumns = std::max(1, columns);
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const
{
    // Before there are buttons, the index waiting to be applied is returned; afterwards the group
    // answers, with -1 when none is checked.
    return FButtons.empty() ? FItemIndex : FGroup->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    FItemIndex = index;
    if (index >= 0 && index < int(FButtons.size())) {
        FButtons[index]->setChecked(true);
        return;
    }
    // No item: an exclusive group cannot uncheck its last button, so lift it for a moment.
    if (QAbstractButton* b = FGroup->checkedButton()) {
        FGroup->setExclusive(false);
        b->setChecked(false);
        FGroup->setExclusive(true);
    }
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return index >= 0 && index < int(FButtons.size()) ? FButtons[index] : nullptr;
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    if (FButtons.empty())
        return;
    const int count = int(FButtons.size());
    // Rounded up, and filled column by column: 5 items in 2 columns give (5 + 1) / 2 = 3 rows,
    // items 0 to 2 in the first column, 3 and 4 in the second.
    const int rows = (count + FColumns - 1) / FColumns;
    const int top = fontMetrics().height();
    const int areaHeight = std::max(1, height() - top - Inset);
    const int rowHeight = std::max(1, areaHeight / rows);
    const int colWidth = std::max(1, (width() - 2 * Inset) / FColumns);
    for (int i = 0; i < count; ++i) {
        const int col = i / rows;
        const int row = i % rows;
        FButtons[i]->setGeometry(Inset + col * colWidth, top + row * rowHeight, colWidth,
                                 rowHeight);
    }
}
