// The dialog of a fixed range of values.
#include "app/RangeDialog.h"

#include "language/Language.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

namespace {
QString Shown(double value)
{
    // The shortest decimals that read back as the value, the language's way.
    return TextLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

TRangeDialog::TRangeDialog(QWidget* parent, std::optional<std::pair<double, double>> range, const QString& unit)
    : QDialog(parent)
{
    setWindowTitle(tr("Échelle fixe"));
    setObjectName(QStringLiteral("RangeDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    FLow = new QLineEdit(this);
    FLow->setObjectName(QStringLiteral("RangeLow"));
    FHigh = new QLineEdit(this);
    FHigh->setObjectName(QStringLiteral("RangeHigh"));
    // The unit goes in the label with its own leading space, so without one nothing is left over:
    // "De (K) :" or "De :".
    const QString after = unit.isEmpty() ? QString() : QStringLiteral(" (") + unit + QLatin1Char(')');
    fields->addRow(tr("De%1 :").arg(after), FLow);
    fields->addRow(tr("à%1 :").arg(after), FHigh);
    layout->addLayout(fields);
    FProblem = new QLabel(this);
    FProblem->setObjectName(QStringLiteral("RangeProblem"));
    FProblem->setVisible(false);
    layout->addWidget(FProblem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    // The button box emits neither accepted nor rejected for a button of this role, so it needs a
    // connection of its own.
    QPushButton* clear = buttons->addButton(tr("Sans échelle fixe"), QDialogButtonBox::ResetRole);
    clear->setObjectName(QStringLiteral("RangeClear"));
    layout->addWidget(buttons);
    // OK goes through Accept() rather than straight to QDialog::accept(), so that wrong entries
    // keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &TRangeDialog::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Closes as accepted with no range, which tells "no fixed scale" from Cancel, which rejects.
    // The fields are not read, so whatever they hold cannot block it.
    connect(clear, &QPushButton::clicked, this, [this] {
        FRange.reset();
        accept();
    });
    if (range) {
        FLow->setText(Shown(range->first));
        FHigh->setText(Shown(range->second));
    }
}

// Brings the text to the plain form that from_chars reads, then requires all of it to be a number.
// With a decimal comma, "6 000,5" becomes "6000.5" and gives 6000.5; empty text gives nothing.
std::optional<double> TRangeDialog::ReadNumber(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    // The no-break space and the narrow one can group thousands in formatted or pasted numbers,
    // and U+2212 is the typographic minus sign, which from_chars does not know.
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    t.replace(QChar(0x2212), QLatin1Char('-'));
    // A comma is the decimal sign in French (a point is taken too); in a language whose
    // decimal sign is the point it groups the thousands ("6,000").
    if (TextLocale().decimalPoint() == QLatin1String("."))
        t.remove(QLatin1Char(','));
    else
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray ascii = t.toLatin1();
    // Letters other than the exponent's are refused here, which keeps out "inf" and "nan", words
    // that from_chars would accept.
    for (char c : ascii)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E'))
            return std::nullopt;
    double value = 0;
    // from_chars ignores the locale and stops at the first character it cannot use, so the end is
    // compared too: "1.2.3" stops at the second point and is refused. A number too large for a
    // double, such as "1e999", comes back as an error.
    const auto [end, error] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    if (ascii.isEmpty() || error != std::errc() || end != ascii.constData() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    // Adding 0.0 turns a negative zero into plain zero, so "-0" is not kept with its sign.
    return value + 0.0;
}

void TRangeDialog::Accept()
{
    const std::optional<double> low = ReadNumber(FLow->text());
    const std::optional<double> high = ReadNumber(FHigh->text());
    QString problem;
    if (!low || !high)
        problem = tr("Écrivez deux nombres, par exemple 0 et 6 000 ou 0,5 et 4.");
    else if (!(*low < *high))
        problem = tr("La première valeur doit être plus petite que la seconde.");
    // Equal values are refused as well, 5 and 5 for instance. The dialog stays open with the
    // entries as typed, and FRange is left untouched.
    if (!problem.isEmpty()) {
        FProblem->setText(problem);
        FProblem->setVisible(true);
        return;
    }
    // Stored before accept(), so that whoever is told of the closing already finds the new range.
    FRange = std::pair{*low, *high};
    accept();
}
