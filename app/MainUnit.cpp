// The graph window: creation and placing of the chart, the strip's handlers, the swatch
// procedure and the copy of the picture into the image copy window.
#include "app/MainUnit.h"

#include "app/ChartMenu.h"
#include "app/ColorDialog.h"
#include "app/DesignColors.h"
#include "app/DesktopFonts.h"
#include "app/LanguageMenu.h"
#include "app/ProfileWindow.h"
#include "app/PropertyMenu.h"
#include "app/RangeDialog.h"
#include "app/RenderCommand.h"
#include "app/StateWindow.h"
#include "app/Swatch.h"
#include "app/Unit2.h"
#include "app/WindowAccessibility.h"
#include "app/WindowPlacement.h"
#include "elements/StateOfMatter.h"
#include "graph3d/Graph3D.h"
#include "language/Numbers.h"
#include "language/Texts.h"
#include "picture/ColorScale.h"
#include "picture/ElementInfo.h"
#include "picture/PictureOptions.h"
#include "picture/ValuesDrawn.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    UseDesktopFontSubstitutes();
    InstallWindowAccessibility();
    setupUi(this);
    ApplyDesignColors(this);
    // The swatches take their initial colours from the table of colour roles, not from
    // the design data.
    // A swatch shows its name in the language in use, as the design data's text is
    // translated in this window's context.
    for (TSwatch* swatch : Panel1->findChildren<TSwatch*>())
        for (const TColorSwatch& row : ColorSwatches)
            if (swatch->text() == TranslatedText("TForm1", row.Name)) {
                FSwatches[std::size_t(&row - ColorSwatches.data())] = swatch;
                SetWidgetColor(swatch, row.Initial);
            }
    // Labels take the size of their text, so that no face cuts a caption.
    Label1->adjustSize();
    Label2->adjustSize();
    // The strip and "Copie image", which lies over it, in a frameless area that scrolls
    // across when the window is narrower than the strip's controls (a small screen); the
    // focus brings the control it reaches into view.
    FStripWidth = Panel1->width();
    // Moving widgets to another parent changes the order Tab takes them in: the design
    // data's order is kept and given back.
    QList<QWidget*> tabStops;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            tabStops << w;
    FStrip = new QScrollArea(this);
    FStrip->setObjectName(QStringLiteral("StripScroll"));
    FStrip->setFrameShape(QFrame::NoFrame);
    FStrip->setFocusPolicy(Qt::NoFocus);
    FStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FStrip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("StripContent"));
    for (QWidget* part : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Button5)}) {
        const QRect place = part->geometry();
        part->setParent(strip);
        part->setGeometry(place);
        part->show();
    }
    // "Copie image" belongs to the window but lies over the strip.
    Button5->raise();
    FStrip->setWidget(strip);
    for (qsizetype i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);
    cmdCentre->setFocus();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && FStrip->widget()->isAncestorOf(now))
            FStrip->ensureWidgetVisible(now, 8, 0);
    });

    connect(cmdCentre, &QPushButton::clicked, this, &TForm1::cmdCentreClick);
    connect(cbAxes, &QCheckBox::clicked, this, &TForm1::cbAxesClick);
    connect(rgMouse, &TRadioGroup::clicked, this, &TForm1::rgMouseClick);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(CouleurAxe, &TSwatch::clicked, this, &TForm1::CouleurAxeClick);
    connect(CouleurHaut, &TSwatch::clicked, this, &TForm1::CouleurHautClick);
    connect(Couleurdevant, &TSwatch::clicked, this, &TForm1::CouleurdevantClick);
    connect(CouleurDroite, &TSwatch::clicked, this, &TForm1::CouleurDroiteClick);
    connect(Couleurbas, &TSwatch::clicked, this, &TForm1::CouleurbasClick);
    connect(CouleurNA, &TSwatch::clicked, this, &TForm1::CouleurNAClick);
    connect(Panel3, &TSwatch::clicked, this, &TForm1::Panel3Click);

    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    FGraph = new TGraph3D(this);
    FGraph->setObjectName(QStringLiteral("FGraph"));
    FGraph->SetHost(this);
    FGraph->SetParent(this);
    // The chart fills what the strip leaves free: the client area below its height.
    PlaceStrip();
    FGraph->SetAlign(TAlign::alClient);
    // The chart is the last Tab stop, after "Copie image"; the others keep their order.
    setTabOrder(Button5, FGraph);
    FChartMenu = new TChartMenu(FGraph);
    FChartMenu->AddGroup([this](QMenu* menu) { AddColourEntries(menu); });
    FProperties = new TPropertyMenu(FGraph);
    FChartMenu->AddGroup([this](QMenu* menu) { FProperties->AddEntries(menu); });
    FChartMenu->AddGroup([this](QMenu* menu) { AddPictureEntries(menu); });
    FChartMenu->AddGroup([this](QMenu* menu) { AddProfileEntries(menu); });
    FChartMenu->AddGroup([this](QMenu* menu) {
        QAction* entry = menu->addAction(tr("Copier la commande"));
        entry->setObjectName(QStringLiteral("CopyCommand"));
        connect(entry, &QAction::triggered, this, &TForm1::CopyCommandClick);
    });
    // "Langue / Language", as in the launcher's menu: one submenu kept for every opening.
    FLanguageMenu = new TLanguageMenu(FGraph);
    FChartMenu->AddGroup([this](QMenu* menu) { menu->addMenu(FLanguageMenu); });
    // The teaching tools follow the chart at each full redraw, and once the data set is
    // read; the profile follows the current element the keys move.
    FGraph->SetAfterDraw([this](TGraph3D*) { FollowChart(); });
    FGraph->SetOnCurrentElement([this](TGraph3D*) { FollowChart(); });
    connect(FProperties, &TPropertyMenu::DataRead, this, &TForm1::FollowChart);
    connect(FProperties, &TPropertyMenu::PropertyShown, this, &TForm1::FollowChart);
    cmdReadClick();
}

void TForm1::AddColourEntries(QMenu* menu)
{
    // In the order of the swatch table, as the strip shows them.
    for (TSwatch* swatch : FSwatches) {
        // The colour in a grey frame, so that a white one shows on the menu too.
        QPixmap sample(16, 16);
        sample.fill(ToQColor(WidgetColor(swatch)));
        QPainter frame(&sample);
        frame.setPen(Qt::darkGray);
        frame.drawRect(sample.rect().adjusted(0, 0, -1, -1));
        frame.end();
        QAction* entry = menu->addAction(QIcon(sample), swatch->text());
        entry->setObjectName(swatch->objectName());
        connect(entry, &QAction::triggered, swatch, &TSwatch::Click);
    }
}

namespace {
QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
// A text of the table of picture options, in the language in use.
QString MenuText(std::string_view s) { return TranslatedText("PictureOptions", s); }
} // namespace

void TForm1::AddPictureEntries(QMenu* menu)
{
    // The rows of the table of picture options, in its order: a number's submenu of steps
    // (the text after the tab shows the keys that do the same on the chart), a check box
    // for the others. The value scale of the boiling chart is a scale of temperatures.
    const bool boiling = FProperties->Current().DataSet == TProperty::Boiling;
    const TPictureOptions& now = FGraph->PictureOptions();
    for (const TPictureOptionRow& row : PictureOptionRows) {
        const TPictureOptionRow* option = &row;
        if (row.Kind == TOptionKind::Number) {
            QMenu* steps = menu->addMenu(MenuText(row.MenuText));
            steps->setObjectName(Text(row.MenuName));
            const auto entry = [this, steps](std::string_view text, std::string_view key, std::string_view name,
                                             auto action) {
                QAction* e =
                    steps->addAction(key.empty() ? MenuText(text) : MenuText(text) + QLatin1Char('\t') + Text(key));
                e->setObjectName(Text(name));
                connect(e, &QAction::triggered, this, action);
            };
            entry(row.Steps.Larger, row.Steps.LargerKey, row.Steps.LargerName,
                  [this, option] { FGraph->StepOption(*option, 1); });
            entry(row.Steps.Smaller, row.Steps.SmallerKey, row.Steps.SmallerName,
                  [this, option] { FGraph->StepOption(*option, -1); });
            entry(row.Steps.Plain, {}, row.Steps.PlainName, [this, option] {
                TPictureOptions options = FGraph->PictureOptions();
                options.*option->Number = 0;
                FGraph->SetPictureOptions(options);
            });
            continue;
        }
        if (row.Kind == TOptionKind::Value && row.Menu == TOptionMenu::None)
            continue;
        if (row.Kind == TOptionKind::Value && row.Menu == TOptionMenu::Window) {
            // The window's own tools turn the option on and off.
            QAction* entry = menu->addAction(MenuText(row.MenuText));
            entry->setObjectName(Text(row.MenuName));
            // Once the menu has closed: it gives the focus back to the chart as it goes,
            // which the window must take after it.
            if (row.MenuName == "StateAt")
                connect(entry, &QAction::triggered, this,
                        [this] { QTimer::singleShot(0, this, &TForm1::StateAtClick); });
            continue;
        }
        if (row.Kind == TOptionKind::Value && row.Menu == TOptionMenu::ElementChoices) {
            // The sets of the element the menu is for, and none, the one drawn checked.
            QMenu* choices = menu->addMenu(MenuText(row.MenuText));
            choices->setObjectName(Text(row.MenuName));
            for (const TOptionChoice& choice : row.ElementChoices(now, SetsOf(MenuElement()))) {
                QAction* entry = choices->addAction(MenuText(choice.Text));
                entry->setObjectName(QString::fromStdString(choice.Name));
                entry->setCheckable(true);
                entry->setChecked(choice.Options == now);
                const TPictureOptions options = choice.Options;
                connect(entry, &QAction::triggered, this, [this, options] { FGraph->SetPictureOptions(options); });
            }
            continue;
        }
        if (row.Kind == TOptionKind::Value && row.Menu == TOptionMenu::Choices) {
            // "Automatique" and the choices, the one taken checked.
            QMenu* choices = menu->addMenu(MenuText(row.MenuText));
            choices->setObjectName(Text(row.MenuName));
            const std::string taken = row.On(now) ? row.Value.Write(now) : std::string();
            const auto choice = [&](const QString& text, std::optional<std::string_view> value) {
                QAction* e = choices->addAction(text);
                e->setObjectName(Text(row.MenuName) + QLatin1Char('_') + (value ? Text(*value) : QStringLiteral("auto")));
                e->setCheckable(true);
                e->setChecked(value ? taken == *value : taken.empty());
                connect(e, &QAction::triggered, this, [this, option, value] {
                    TPictureOptions options = FGraph->PictureOptions();
                    option->Value.Choose(options, value);
                    FGraph->SetPictureOptions(options);
                });
            };
            choice(tr("Automatique"), std::nullopt);
            for (std::string_view value : row.Value.Choices)
                choice(Text(value), value);
            continue;
        }
        QAction* entry =
            menu->addAction(MenuText(boiling && !row.BoilingMenuText.empty() ? row.BoilingMenuText : row.MenuText));
        entry->setObjectName(Text(row.MenuName));
        entry->setCheckable(true);
        entry->setChecked(row.On(now));
        if (row.Menu == TOptionMenu::Dialog) {
            connect(entry, &QAction::triggered, this, [this, entry, option] {
                entry->setChecked(option->On(FGraph->PictureOptions()));
                RangeClick();
            });
            continue;
        }
        // A log scale holds values above zero only: the entry says why it cannot be had.
        const TElementValues* logged = row.Switch == &TPictureOptions::Log          ? &FGraph->Picture().ColorValues()
                                       : row.Switch == &TPictureOptions::LogHeights ? &FGraph->ElementValues()
                                                                                   : nullptr;
        if (logged && !row.On(now)) {
            if (const std::optional<int> at = FirstNotPositive(*logged)) {
                entry->setEnabled(false);
                QString value = NumberText(*logged->Values[size_t(*at)], QLocale::FloatingPointShortest);
                if (!logged->Unit.empty())
                    value += QLatin1Char(' ') + QString::fromStdString(logged->Unit);
                entry->setToolTip(tr("Une échelle logarithmique ne montre que des valeurs au-dessus de "
                                     "zéro (%1 : %2)")
                                      .arg(QString::fromLatin1(ElementSymbols[size_t(*at)]), value));
            }
        }
        connect(entry, &QAction::toggled, this, [this, option](bool on) {
            TPictureOptions options = FGraph->PictureOptions();
            options.*option->Switch = on;
            // The states and the values both colour the tops: the one turned on wins.
            if (on && option->Switch == &TPictureOptions::ColorByValue)
                options.StateAt.reset();
            FGraph->SetPictureOptions(options);
        });
        // Whose values the colours stand for, after the entry that colours by value.
        if (row.Switch == &TPictureOptions::ColorByValue)
            FProperties->AddColorByEntries(menu);
    }
}

int TForm1::MenuElement() const
{
    // From the keyboard, the current element; from the mouse, the one clicked on.
    if (FChartMenu->ByKeyboard() && FGraph->CurrentElement() >= 0)
        return FGraph->CurrentElement();
    if (const TTrapezeInfo* face = FGraph->FaceAt(FChartMenu->Pos().x(), FChartMenu->Pos().y()))
        return face->Element;
    return FGraph->CurrentElement();
}

std::vector<TElementSet> TForm1::SetsOf(int element)
{
    static const TElementFacts none;
    const TElementFacts* facts = FProperties->Facts();
    std::vector<TElementSet> sets;
    for (TSetKind kind : {TSetKind::Group, TSetKind::Period, TSetKind::Block, TSetKind::Family})
        if (const std::optional<TElementSet> set = SetOf(kind, element, facts ? *facts : none))
            sets.push_back(*set);
    return sets;
}

void TForm1::AddProfileEntries(QMenu* menu)
{
    // A block is the data set's: its entry waits for the data set to be read.
    FProperties->StartReading();
    const int element = MenuElement();
    static const TElementFacts none;
    const TElementFacts* facts = FProperties->Facts();
    struct TEntry {
        TSetKind Kind;
        const char* Text;
        const char* Name;
    };
    static constexpr TEntry Entries[] = {{TSetKind::Period, QT_TR_NOOP("Profil de la période"), "ProfilePeriod"},
                                         {TSetKind::Group, QT_TR_NOOP("Profil du groupe"), "ProfileGroup"},
                                         {TSetKind::Block, QT_TR_NOOP("Profil du bloc"), "ProfileBlock"}};
    for (const TEntry& e : Entries) {
        const std::optional<TElementSet> set = SetOf(e.Kind, element, facts ? *facts : none);
        // Named after the set it opens: "Profil de la période 4".
        QAction* entry = menu->addAction(set ? TfrmProfile::Caption(*set) : tr(e.Text));
        entry->setObjectName(QString::fromLatin1(e.Name));
        entry->setEnabled(set.has_value());
        if (!set && element >= 0 && e.Kind == TSetKind::Block && !facts)
            entry->setToolTip(FProperties->FactsFault());
        const TSetKind kind = e.Kind;
        connect(entry, &QAction::triggered, this, [this, kind, element] {
            QTimer::singleShot(0, this, [this, kind, element] { ProfileClick(kind, element); });
        });
    }
    menu->setToolTipsVisible(true);
}

void TForm1::StateAtClick()
{
    if (!FStateWindow) {
        FStateWindow = new TfrmState(this);
        FStateWindow->setObjectName(QStringLiteral("StateWindow"));
        connect(FStateWindow, &TfrmState::Changed, this, &TForm1::StateWindowChanged);
    }
    FStateWanted = !FGraph->PictureOptions().StateAt.has_value();
    FProperties->StartReading();
    FollowChart();
    FStateWindow->ShowBeside(this, true);
    // Its first use is the temperature: the keys move it at once.
    FStateWindow->tbTemperature->setFocus();
}

void TForm1::StateWindowChanged()
{
    TPictureOptions options = FGraph->PictureOptions();
    options.StateAt = FStateWindow->Kelvin();
    options.KnownIn = FStateWindow->KnownIn();
    if (options.StateAt)
        options.ColorByValue = false;
    FGraph->SetPictureOptions(options);
}

void TForm1::ProfileClick(TSetKind kind, int element)
{
    static const TElementFacts none;
    const TElementFacts* facts = FProperties->Facts();
    const std::optional<TElementSet> set = SetOf(kind, element, facts ? *facts : none);
    if (!set)
        return;
    if (!FProfileWindow) {
        FProfileWindow = new TfrmProfile(this);
        FProfileWindow->setObjectName(QStringLiteral("ProfileWindow"));
        connect(FProfileWindow, &TfrmProfile::ElementChosen, FGraph, &TGraph3D::SetCurrentElement);
    }
    FProfileKind = kind;
    FProfileWindow->SetSet(*set);
    // The element the menu was opened for (the one under the pointer, or the chart's
    // middle for the keyboard without a current element) becomes the current one, marked
    // in both; otherwise the list, taking the focus without a current row, would make its
    // first element the chart's current one.
    FGraph->SetCurrentElement(element);
    FProfileWindow->ShowBeside(this);
    FollowChart();
    FProfileWindow->lbElements->setFocus();
}

void TForm1::FollowChart()
{
    const TElementFacts* facts = FProperties->Facts();
    if (facts && !FFactsGiven) {
        FFactsGiven = true;
        FGraph->SetElementFacts(*facts);
    }
    const TPictureOptions& options = FGraph->PictureOptions();
    if (FStateWindow) {
        FStateWindow->SetCelsius(options.Celsius);
        if (facts) {
            const TStatePoints points = StatePointsFor(*facts, FGraph->ElementValues());
            FStateWindow->SetFacts(&points, &facts->Discovery);
            if (FStateWanted) {
                // The window was opened for the states: they are drawn at its temperature.
                FStateWanted = false;
                FStateWindow->SetKelvin(FStateWindow->Kelvin().value_or(TfrmState::RoomKelvin));
                StateWindowChanged();
                return; // the redraw that follows brings the rest
            }
        } else if (!FProperties->Reading()) {
            FStateWindow->SetFacts(nullptr, nullptr, FProperties->FactsFault());
        }
        if (options.StateAt != FStateWindow->Kelvin())
            FStateWindow->SetKelvin(options.StateAt);
        if (options.KnownIn != FStateWindow->KnownIn())
            FStateWindow->SetKnownIn(options.KnownIn);
    }
    if (FProfileWindow && FProfileWindow->isVisible()) {
        static const TElementFacts none;
        const int current = FGraph->CurrentElement();
        // The profile follows the current element into its set of the profile's kind.
        if (const std::optional<TElementSet> set = SetOf(FProfileKind, current, facts ? *facts : none);
            set && !(*set == FProfileWindow->Profile().Set()))
            FProfileWindow->SetSet(*set);
        FProfileWindow->Follow(FGraph->ElementValues(), facts, options, FGraph->Color(), FGraph->AxesColor(),
                               FaceColors().Haut, current);
    }
}

void TForm1::RangeClick()
{
    const TPictureOptions& now = FGraph->PictureOptions();
    std::optional<std::pair<double, double>> range;
    if (now.Range)
        range = std::pair{now.RangeLow, now.RangeHigh};
    const TValuesDrawn& values = FGraph->Picture().ColorValues();
    TRangeDialog dialog(this, range, QString::fromStdString(values.Unit.empty() ? values.UnitName : values.Unit));
    if (dialog.exec() != QDialog::Accepted)
        return;
    TPictureOptions options = now;
    options.Range = dialog.Range().has_value();
    options.RangeLow = options.Range ? dialog.Range()->first : 0;
    options.RangeHigh = options.Range ? dialog.Range()->second : 0;
    // A log scale has no place for a range that reaches zero: it leaves them.
    if (options.Range && !(options.RangeLow > 0))
        options.Log = options.LogHeights = false;
    FGraph->SetPictureOptions(options);
}

void TForm1::CopyCommandClick()
{
    const TPropertyEntry& drawn = FProperties->Current();
    const std::optional<TPropertyEntry> colours = FProperties->ColorBy();
    const auto fromDataSet = [](const TPropertyEntry& p) { return p.DataSet && *p.DataSet != TProperty::Boiling; };
    TDrawnData data;
    data.Property = drawn.Name;
    data.FromDataSet = fromDataSet(drawn) || (colours && fromDataSet(*colours));
    data.DataPath = FProperties->DataPath();
    data.FromTable = !drawn.DataSet || (colours && !colours->DataSet);
    data.TablePath = FProperties->TablePath();
    QGuiApplication::clipboard()->setText(RenderCommand(*FGraph, FaceColors(), FGraph->devicePixelRatioF(), data));
}

void TForm1::FormShow() { cmdReadClick(); }

void TForm1::FormClose()
{
    if (FGraph)
        FGraph->StopScrolling();
}

void TForm1::FormDestroy()
{
    // The chart reads the window while it exists; it goes first.
    delete FGraph;
    FGraph = nullptr;
}

void TForm1::changeEvent(QEvent* event)
{
    TForm::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi(this);
    // The caption names the property drawn, which the design data does not know.
    setWindowTitle(TPropertyMenu::Caption(FProperties->Current(), FGraph->ElementValues()));
    Label1->adjustSize();
    Label2->adjustSize();
}

void TForm1::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::done(int result)
{
    // Every way of closing the window (title bar, system menu, a direct close) ends here.
    FormClose();
    TForm::done(result);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    PlaceStrip();
}

void TForm1::PlaceStrip()
{
    // The strip keeps its height and follows the window's width, never narrower than its
    // controls; below them, a scroll bar when the window is narrower. The contents margin
    // tells the chart's client alignment where the free area starts.
    const int stripWidth = std::max(width(), FStripWidth);
    FStrip->widget()->resize(stripWidth, Panel1->height());
    Panel1->setGeometry(0, 0, stripWidth, Panel1->height());
    const int bar = stripWidth > width() ? FStrip->horizontalScrollBar()->sizeHint().height() : 0;
    FStrip->setGeometry(0, 0, width(), Panel1->height() + bar);
    setContentsMargins(0, FStrip->height(), 0, 0);
}

TSwatch* TForm1::SwatchOf(const TColorSwatch& row) const
{
    for (std::size_t i = 0; i < ColorSwatches.size(); ++i)
        if (&ColorSwatches[i] == &row)
            return FSwatches[i];
    return nullptr;
}

TFaceColors TForm1::FaceColors() const
{
    TFaceColors colors = DefaultFaceColors;
    for (std::size_t i = 0; i < ColorSwatches.size(); ++i)
        if (ColorSwatches[i].Face && FSwatches[i])
            colors.*ColorSwatches[i].Face = WidgetColor(FSwatches[i]);
    return colors;
}

bool TForm1::LiveRedraw() const { return CheckBox1->isChecked(); }

void TForm1::cmdReadClick() { cbAxes->setChecked(FGraph->DrawAxes()); }

void TForm1::cmdCentreClick() { FGraph->ShowCentred(); }

void TForm1::cbAxesClick() { FGraph->SetDrawAxes(cbAxes->isChecked()); }

bool TForm1::ModeOfItem(int index, TMouseControl* mode)
{
    static constexpr TMouseControl Modes[] = {mcNone, mcRotate, mcMove, mcZoom};
    if (index < 0 || index >= int(std::size(Modes)))
        return false;
    *mode = Modes[index];
    return true;
}

void TForm1::rgMouseClick()
{
    TMouseControl mode = mcNone;
    if (ModeOfItem(rgMouse->ItemIndex(), &mode))
        FGraph->SetMouseControl(mode);
}

// The preset views: the angles, centring (which drops any pan), a repaint request.
void TForm1::Button1Click() { FGraph->ShowView(45, 300); }
void TForm1::Button2Click() { FGraph->ShowView(135, 300); }
void TForm1::Button3Click() { FGraph->ShowView(225, 300); }
void TForm1::Button4Click() { FGraph->ShowView(315, 300); }

TColorDialog* TForm1::ColorDialog1()
{
    if (!FColorDialog) {
        FColorDialog = new TColorDialog(this);
        FColorDialog->setObjectName(QStringLiteral("ColorDialog1"));
        FColorDialog->SetColor(clBlack);
        KeepOnScreen(FColorDialog);
    }
    return FColorDialog;
}

bool TForm1::PickSwatchColor(TSwatch* swatch)
{
    // On the swatch's own colour, under its name: confirmed at once, the dialog changes
    // nothing.
    return ColorDialog1()->Execute(WidgetColor(swatch), tr("Couleur : %1").arg(swatch->text()),
                                   [swatch](TColor chosen) { SetWidgetColor(swatch, chosen); });
}

void TForm1::CouleurAxeClick()
{
    if (!PickSwatchColor(CouleurAxe))
        return;
    FGraph->SetAxesColor(WidgetColor(CouleurAxe));
    FGraph->Invalidate();
}

// The face swatches are read by the chart at its next paint; nothing is repainted now.
void TForm1::CouleurHautClick() { PickSwatchColor(CouleurHaut); }
void TForm1::CouleurdevantClick() { PickSwatchColor(Couleurdevant); }
void TForm1::CouleurDroiteClick() { PickSwatchColor(CouleurDroite); }
void TForm1::CouleurbasClick() { PickSwatchColor(Couleurbas); }
void TForm1::CouleurNAClick() { PickSwatchColor(CouleurNA); }

void TForm1::Panel3Click()
{
    // The chart follows the window's colour and repaints on the change; the strip keeps
    // its own colour.
    if (PickSwatchColor(Panel3))
        SetWidgetColor(this, WidgetColor(Panel3));
}

void TForm1::Button5Click()
{
    if (!frmCopy)
        return;
    // At the screen's pixel ratio: the copy holds the pixels the chart shows.
    std::unique_ptr<TBitmap> rendered = FGraph->RenderToBitmap(FGraph->devicePixelRatioF());
    frmCopy->Image1->Picture().Assign(*rendered);
    frmCopy->SetPicture(FGraph->Picture());
    rendered.reset();
    frmCopy->ShowModal(this);
}

void TForm1::cmdClearClick() { FGraph->ClearGraph(); }

void TForm1::Stop1Click()
{
    if (FGraph->Scrolling())
        FGraph->StopScrolling();
    else
        FGraph->StartScrolling();
}
