#pragma once
// TfrmState: the small window of the teaching tools, "État à une température", which the
// chart's menu opens beside the graph window and which stays open while the chart is used
// (it is not modal). "État de la matière" with its slider (0 to 6 000 K, or the same
// range in degrees Celsius) and its field colours the chart by the state of each element
// at that temperature; "Éléments connus" with its slider (from antiquity to 1961) shows
// the elements known at the end of that year. Moving a slider turns its tool on. A screen
// reader hears each step of a slider, after its value: the temperature with the count of
// each state, the year with the count of the elements known and those the step added or
// took away.

#include "app/Form.h"
#include "elements/StateOfMatter.h"
#include "elements/Timeline.h"
#include "ui_StateWindow.h"

#include <QString>

#include <optional>

class TfrmState : public TForm, public Ui::TfrmState {
    Q_OBJECT

public:
    // The sliders' ranges: kelvin, and the years, the first of which stands for antiquity
    // (no element was found then, only those known since antiquity were known).
    static constexpr int LowestKelvin = 0, HighestKelvin = 6000;
    static constexpr int KelvinStep = 10, KelvinPage = 100;
    static constexpr int FirstYear = 1650, LastYear = 1961;
    static constexpr int YearStep = 1, YearPage = 10;
    // The temperature the window opens with: a room's, 298 K.
    static constexpr double RoomKelvin = 298;

    explicit TfrmState(QWidget* parent = nullptr);

    // The temperature of the states in kelvin; none while "État de la matière" is off.
    std::optional<double> Kelvin() const;
    // Shows that temperature (none: the box off), without telling Changed.
    void SetKelvin(std::optional<double> kelvin);
    // The moment of the timeline; none while "Éléments connus" is off.
    std::optional<TKnownIn> KnownIn() const;
    // Shows that moment (none: the box off), without telling Changed.
    void SetKnownIn(std::optional<TKnownIn> when);
    // The field and the slider in degrees Celsius rather than kelvin.
    bool Celsius() const { return FCelsius; }
    void SetCelsius(bool celsius);
    // What the states and the timeline are worked out from, as the chart draws them; the
    // window keeps copies. Without them (the data set could not be read) both tools are
    // off and disabled, `reason` in their tooltips.
    void SetFacts(const TStatePoints* points, const TValueArray* discovery, const QString& reason = QString());
    // What a screen reader was told of the last step of a slider: the temperature with the
    // count of each state, or the year with the count of the elements known and those the
    // step added or took away.
    const QString& Announcement() const { return FAnnouncement; }

signals:
    // The user turned a tool on or off, or moved its temperature or its year.
    void Changed();

private:
    void TemperatureMoved(int position);
    void FieldEdited(int position);
    void YearMoved(int position);
    // Tells a listening screen reader (platform/ScreenReader.h), whatever has the focus.
    void Announce(const QString& text);
    // The slider's and the field's position for a temperature, in the unit shown.
    int PositionOf(double kelvin) const;
    double KelvinAt(int position) const;
    TKnownIn MomentAt(int position) const;
    // The labels after the temperature and the year.
    void ShowTexts();
    void SetRanges();

    double FKelvin = RoomKelvin;
    TKnownIn FKnownIn = TKnownIn::In(LastYear);
    bool FCelsius = false;
    bool FHasFacts = false;
    TStatePoints FPoints;
    TValueArray FDiscovery{};
    QString FAnnouncement;
};
