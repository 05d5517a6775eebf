#pragma once
// TRangeDialog: "Échelle fixe…", the two ends of a fixed range of values for the colours
// (and, with the value scale, the heights): "De" and "à", written the French way or with a
// point; "Sans échelle fixe" lets the values take their own ends again.

#include <QDialog>

#include <optional>
#include <utility>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class TRangeDialog : public QDialog {
    Q_OBJECT

public:
    // Shows `range` (none: the fields empty), for values in `unit` (may be empty).
    TRangeDialog(QWidget* parent, std::optional<std::pair<double, double>> range, const QString& unit);

    // After an accepted dialog: the range asked for, or none for "Sans échelle fixe".
    std::optional<std::pair<double, double>> Range() const { return FRange; }

    // A number as a person writes it: a decimal comma or point, spaces between thousands,
    // a minus sign; none for anything else, or a number that is not finite.
    static std::optional<double> ReadNumber(const QString& text);

    QLineEdit* Low() const { return FLow; }
    QLineEdit* High() const { return FHigh; }
    QLabel* Problem() const { return FProblem; }

private:
    void Accept();

    QLineEdit* FLow = nullptr;
    QLineEdit* FHigh = nullptr;
    QLabel* FProblem = nullptr;
    std::optional<std::pair<double, double>> FRange;
};
