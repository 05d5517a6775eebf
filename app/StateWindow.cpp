// The window of the state of matter and of the timeline of discovery.
#include "app/StateWindow.h"

#include "language/Numbers.h"

#include "app/DesignColors.h"
#include "app/DesktopFonts.h"
#include "app/TeachingTexts.h"
#include "app/WindowAccessibility.h"
#include "picture/ElementInfo.h"
#include "picture/TeachingNames.h"
#include "platform/Rounding.h"
#include "platform/ScreenReader.h"

#include <QLocale>
#include <QSignalBlocker>

#include <cmath>

namespace {
// Holds a temperature and a moment of the timeline, and keeps a box, a slider, the labels and, for
// the temperature, a field in step with them. FKelvin and FKnownIn are the reference; positions
// are worked out from them in the unit shown. A user's move goes through TemperatureMoved or
// YearMoved, which store the value, turn the tool on, announce the step and emit Changed. The
// setters block the controls' signals instead, so a value set by the program does not come back as
// a user's change. SetFacts supplies the data for the counts.
constexpr int KelvinTicks = 1000, YearTicks = 50;
} // namespace

TfrmState::TfrmState(QWidget* parent) : TForm(parent)
{
    UseDesktopFontSubstitutes();
    InstallWindowAccessibility();
    setupUi(this);
    ApplyDesignColors(this);
    tbTemperature->setSingleStep(KelvinStep);
    tbTemperature->setPageStep(KelvinPage);
    tbTemperature->setTickInterval(KelvinTicks);
    edTemperature->setSingleStep(KelvinStep);
    edTemperature->setLocale(QLocale(QLocale::French));
    // A value typed is taken once it is whole (Return, the focus leaving), not at each digit.
    edTemperature->setKeyboardTracking(false);
    tbYear->setRange(FirstYear, LastYear);
    tbYear->setSingleStep(YearStep);
    tbYear->setPageStep(YearPage);
    tbYear->setTickInterval(YearTicks);
    tbYear->setValue(LastYear);
    // What the labels at the slider's ends show, for a screen reader, which hears the
    // slider's position alone.
    tbYear->setAccessibleDescription(tr("de l'Antiquité à %1").arg(LastYear));
    // The ranges, values and labels are set before the connections below, so none of this setup
    // emits Changed or announces a step.
    SetRanges();
    ShowTexts();

    connect(tbTemperature, &QSlider::valueChanged, this, &TfrmState::TemperatureMoved);
    connect(edTemperature, &QSpinBox::valueChanged, this, &TfrmState::FieldEdited);
    connect(tbYear, &QSlider::valueChanged, this, &TfrmState::YearMoved);
    connect(cbState, &QCheckBox::toggled, this, [this] { emit Changed(); });
    connect(cbKnownIn, &QCheckBox::toggled, this, [this] { emit Changed(); });
}

std::optional<double> TfrmState::Kelvin() const
{
    return cbState->isChecked() ? std::optional<double>(FKelvin) : std::nullopt;
}

void TfrmState::SetKelvin(std::optional<double> kelvin)
{
    // With no temperature only the box changes: FKelvin keeps its last value, so ticking the box
    // again brings that temperature back.
    const QSignalBlocker box(cbState), bar(tbTemperature), field(edTemperature);
    cbState->setChecked(kelvin.has_value());
    if (kelvin)
        FKelvin = *kelvin;
    tbTemperature->setValue(PositionOf(FKelvin));
    edTemperature->setValue(PositionOf(FKelvin));
    ShowTexts();
}

std::optional<TKnownIn> TfrmState::KnownIn() const
{
    return cbKnownIn->isChecked() ? std::optional<TKnownIn>(FKnownIn) : std::nullopt;
}

void TfrmState::SetKnownIn(std::optional<TKnownIn> when)
{
    const QSignalBlocker box(cbKnownIn), bar(tbYear);
    cbKnownIn->setChecked(when.has_value());
    if (when)
        FKnownIn = *when;
    // Antiquity has no year and takes the first position. A year outside the range is clamped for
    // the slider only; FKnownIn keeps it as given.
    tbYear->setValue(FKnownIn.Year ? std::clamp(*FKnownIn.Year, FirstYear, LastYear) : FirstYear);
    ShowTexts();
}

void TfrmState::SetCelsius(bool celsius)
{
    if (celsius == FCelsius)
        return;
    FCelsius = celsius;
    // FCelsius is already switched, since SetRanges and PositionOf read it. Without the blockers,
    // a change of range or position would run TemperatureMoved, which would replace FKelvin with a
    // rounded value and emit Changed, though the temperature is the same.
    const QSignalBlocker bar(tbTemperature), field(edTemperature);
    SetRanges();
    tbTemperature->setValue(PositionOf(FKelvin));
    edTemperature->setValue(PositionOf(FKelvin));
    ShowTexts();
}

void TfrmState::SetFacts(const TStatePoints* points, const TValueArray* discovery, const QString& reason)
{
    // Told again at each of the chart's redraws: nothing to do while nothing changed.
    if ((points && discovery) == FHasFacts && (!points || (*points == FPoints && *discovery == FDiscovery)) &&
        (FHasFacts || cbState->toolTip() == reason))
        return;
    FHasFacts = points && discovery;
    FPoints = points ? *points : TStatePoints{};
    FDiscovery = discovery ? *discovery : TValueArray{};
    for (QWidget* w : std::initializer_list<QWidget*>{cbState, tbTemperature, edTemperature, cbKnownIn, tbYear}) {
        w->setEnabled(FHasFacts);
        w->setToolTip(FHasFacts ? QString() : reason);
    }
    // Both setters are silent, so Changed is not emitted here; Kelvin() and KnownIn() simply
    // return none from now on.
    if (!FHasFacts) {
        SetKelvin(std::nullopt);
        SetKnownIn(std::nullopt);
    }
    ShowTexts();
}

void TfrmState::TemperatureMoved(int position)
{
    FKelvin = KelvinAt(position);
    {
        // Unblocked, the box would emit a Changed of its own before the one below, and the field
        // would call FieldEdited in the middle of this step.
        const QSignalBlocker box(cbState), field(edTemperature);
        cbState->setChecked(true);
        edTemperature->setValue(position);
    }
    ShowTexts();
    QString spoken = TemperatureText(FKelvin, FCelsius);
    if (FHasFacts)
        spoken = tr("%1 : %2").arg(spoken, StateCountsText(StatesAt(FPoints, FKelvin)));
    Announce(Spoken(spoken));
    emit Changed();
}

void TfrmState::FieldEdited(int position)
{
    // The slider tells the rest; a position it already has is a value it already told,
    // unless the box was off.
    if (tbTemperature->value() != position) {
        // This runs TemperatureMoved, which stores the value, ticks the box, announces and emits
        // Changed; going on from here would repeat part of that.
        tbTemperature->setValue(position);
        return;
    }
    if (!cbState->isChecked()) {
        // Stored before the box is ticked: toggled is not blocked here and emits Changed at once,
        // and a listener that calls Kelvin() must find the new temperature.
        FKelvin = KelvinAt(position);
        cbState->setChecked(true);
    }
}

void TfrmState::YearMoved(int position)
{
    // Kept for the announcement, which names the elements that differ between the two moments.
    const TKnownIn before = FKnownIn;
    FKnownIn = MomentAt(position);
    {
        const QSignalBlocker box(cbKnownIn);
        cbKnownIn->setChecked(true);
    }
    ShowTexts();
    Announce(KnownInAnnouncement(FDiscovery, before, FKnownIn));
    emit Changed();
}

void TfrmState::Announce(const QString& text)
{
    FAnnouncement = text;
    AnnounceToScreenReader(text);
}

int TfrmState::PositionOf(double kelvin) const
{
    const double shown = FCelsius ? kelvin - CelsiusOffset : kelvin;
    // Positions are whole degrees, so the way back is not exact. With an offset of 273.15, 298 K
    // is 24.85 and shows as 25, and KelvinAt(25) gives 298.15. That is why FKelvin is kept apart
    // from the controls.
    return RoundHalfEven(shown);
}

double TfrmState::KelvinAt(int position) const { return FCelsius ? position + CelsiusOffset : position; }

TKnownIn TfrmState::MomentAt(int position) const
{
    return position <= FirstYear ? TKnownIn::Antiquity() : TKnownIn::In(position);
}

void TfrmState::SetRanges()
{
    // The ends depend on the unit: with an offset of 273.15, 0 to 6000 K becomes -273 to 5727 °C
    // after rounding. This has to run again whenever FCelsius changes, and before new positions
    // are set, as a value outside the old range would be clamped.
    const int low = PositionOf(LowestKelvin), high = PositionOf(HighestKelvin);
    tbTemperature->setRange(low, high);
    edTemperature->setRange(low, high);
    const QString unit = FCelsius ? QStringLiteral(" °C") : QStringLiteral(" K");
    edTemperature->setSuffix(unit);
    lbTemperatureLow->setText(NumberText(low, 0) + unit);
    lbTemperatureHigh->setText(NumberText(high, 0) + unit);
    // The range and its unit, which the slider's position alone does not say.
    tbTemperature->setAccessibleDescription(
        Spoken(tr("de %1 à %2").arg(lbTemperatureLow->text(), lbTemperatureHigh->text())));
}

void TfrmState::ShowTexts()
{
    lbState->setText(StateTitle(FKelvin, FCelsius));
    // Without facts FDiscovery holds only default values, so the caption names the moment and
    // gives no count.
    lbKnownIn->setText(FHasFacts ? KnownInCaptionText(FKnownIn, KnownCount(FDiscovery, FKnownIn))
                                 : KnownInText(FKnownIn));
}
