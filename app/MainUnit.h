#pragma once
// TForm1: the graph window. It holds the TGraph3D chart below a strip of controls that
// steer it: seven colour swatches, "Centre", the mouse-mode group "Action", the "Axes"
// and live-redraw boxes, four preset views and "Copie image". The state the user sets
// lives in those controls; the chart reads the face colours and the live-redraw box
// through IGraph3DHost.

#include "app/Form.h"
#include "ui_MainUnit.h"
#include "graph3d/Graph3DHost.h"

#include "elements/ElementSet.h"

#include <array>
#include <cstdint>
#include <vector>

class QMenu;
class QScrollArea;
class TChartMenu;
class TLanguageMenu;
class TColorDialog;
class TGraph3D;
class TSwatch;
enum TMouseControl : uint8_t;

class TPropertyMenu;
class TfrmProfile;
class TfrmState;

class TForm1 : public TForm, public IGraph3DHost, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The one colour dialog of the window, shared by the seven swatches, made when first
    // needed (a hidden dialog made with the window would keep a screen reader busy with
    // its events as the window opens).
    TColorDialog* ColorDialog1();

    // The chart (owned by the window), for inspection.
    TGraph3D* Graph() const { return FGraph; }
    // The swatch of a row of ColorSwatches: the one that shows the row's name.
    TSwatch* SwatchOf(const TColorSwatch& row) const;
    // The chart's context menu (a child of the chart).
    TChartMenu* ChartMenu() const { return FChartMenu; }
    // The properties' menu, which reads the data set.
    TPropertyMenu* PropertyMenu() const { return FProperties; }
    // The teaching tools' windows, once opened (children of this window), or null.
    TfrmState* StateWindow() const { return FStateWindow; }
    TfrmProfile* ProfileWindow() const { return FProfileWindow; }

    // IGraph3DHost: the colours of the face swatches and the live-redraw box.
    TFaceColors FaceColors() const override;
    bool LiveRedraw() const override;

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    // Sets "Axes" from the chart.
    void cmdReadClick();
    void cmdCentreClick();
    void cbAxesClick();
    void rgMouseClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void CouleurAxeClick();
    void CouleurHautClick();
    void CouleurdevantClick();
    void CouleurDroiteClick();
    void CouleurbasClick();
    void CouleurNAClick();
    void Panel3Click();
    // Renders the chart, copies the picture into frmCopy and shows it modally.
    void Button5Click();
    // The chart menu's "Copier la commande": the render tool's command line that draws
    // the chart's view again, put on the clipboard as text.
    void CopyCommandClick();
    // "État à une température…": the window of the state of matter and of the timeline,
    // beside this one; the states drawn at its temperature once the data set is read.
    void StateAtClick();
    // "Profil de la période", "Profil du groupe", "Profil du bloc": the profile window of
    // the element's set of that kind (the element under the menu's opening, or else the
    // current one), beside this one.
    void ProfileClick(TSetKind kind, int element);
    // Not bound to any control: clears the chart; starts or stops its redraw loop.
    void cmdClearClick();
    void Stop1Click();

    // The mouse mode of an item of "Action" (the items are not in the enumeration's
    // order); false for an index that names no item.
    static bool ModeOfItem(int index, TMouseControl* mode);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    // Runs the colour dialog for a swatch; true when the swatch took a new colour.
    bool PickSwatchColor(TSwatch* swatch);
    void PlaceStrip();
    // The chart menu's colours: one entry per swatch, in the strip's order, that does
    // what a click on the swatch does.
    void AddColourEntries(QMenu* menu);
    // The chart menu's picture options, each showing and setting the chart's option.
    void AddPictureEntries(QMenu* menu);
    // The chart menu's profiles, of the element the menu is opened for.
    void AddProfileEntries(QMenu* menu);
    // The element the chart's menu is opened for: from the keyboard the current one; from
    // the mouse the one under the pointer, or else the current one; -1 for none.
    int MenuElement() const;
    // The sets of the element, of each kind it has one of (facts read or not).
    std::vector<TElementSet> SetsOf(int element);
    // The teaching tools follow the chart: the facts once read, the state window's
    // temperature, year and unit, the profile window's values, options and current
    // element. Cheap when nothing changed: it runs after every full redraw.
    void FollowChart();
    // The state window's temperature and year into the chart's options.
    void StateWindowChanged();
    // "Échelle fixe…": the range's dialog, then the options it gives.
    void RangeClick();

    TGraph3D* FGraph = nullptr;
    TColorDialog* FColorDialog = nullptr;
    // The strip (Panel1, with "Copie image" over it) scrolls across in a window narrower
    // than its controls, so that each of them can still be reached; in a window as wide as
    // the design or wider it is as it was designed.
    QScrollArea* FStrip = nullptr;
    int FStripWidth = 0;
    // The strip's swatches in the order of ColorSwatches.
    std::array<TSwatch*, ColorSwatches.size()> FSwatches{};
    TChartMenu* FChartMenu = nullptr;
    TPropertyMenu* FProperties = nullptr; // a child of the chart
    TLanguageMenu* FLanguageMenu = nullptr; // a child of the chart
    TfrmState* FStateWindow = nullptr;
    TfrmProfile* FProfileWindow = nullptr;
    TSetKind FProfileKind{};
    // The state was asked for before the data set was read: it is drawn once it is.
    bool FStateWanted = false;
    bool FFactsGiven = false;
};

// The graph window created last.
extern TForm1* Form1;
