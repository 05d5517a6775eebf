#pragma once
// TRadioGroup: a framed group of option buttons laid out in columns, one item selected at
// a time. ItemIndex is the selected item, -1 when none. clicked() is emitted when the
// user selects an item, not when ItemIndex is written.

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ Items WRITE SetItems)
    Q_PROPERTY(QStringList itemDescriptions READ ItemDescriptions WRITE SetItemDescriptions)
    Q_PROPERTY(int columns READ Columns WRITE SetColumns)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& items);
    // What each item does, in words, for screen readers (the accessible descriptions of
    // the option buttons, in the order of the items).
    QStringList ItemDescriptions() const { return FDescriptions; }
    void SetItemDescriptions(const QStringList& descriptions);
    int Columns() const { return FColumns; }
    void SetColumns(int columns);
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The option button of an item (for keyboard and mouse tests), or nullptr.
    QRadioButton* Button(int index) const;

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeButtons();
    void DescribeButtons();

    QStringList FItems;
    QStringList FDescriptions;
    int FColumns = 1;
    // The item to select; kept while the items are not there yet, as the design data
    // may give the index before the items.
    int FItemIndex = -1;
    QButtonGroup* FGroup = nullptr;
    std::vector<QRadioButton*> FButtons;
};
