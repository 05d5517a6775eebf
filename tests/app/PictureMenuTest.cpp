// The graph window's picture options in the chart's menu, the render tool's command of
// the view, and the copy window's clipboard copy and exports.
#include "tests/app/AppFixture.h"
#include "tests/app/RenderShell.h"
#include "tests/support/LanguageScope.h"
#include "tests/support/MessageBoxes.h"

#include "app/ChartMenu.h"
#include "app/PropertyMenu.h"
#include "app/RangeDialog.h"
#include "app/RenderCommand.h"
#include "app/Swatch.h"
#include "app/SavePictureDialog.h"
#include "picture/OutputFormats.h"
#include "properties/ValueTable.h"
#include "tools/RenderOptions.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <map>

namespace {
// The chart's menu filled as at an opening, without showing it.
QMenu* FilledMenu(TForm1* form)
{
    form->ChartMenu()->Popup(QPoint(10, 10));
    QMenu* menu = form->ChartMenu()->Menu();
    menu->close();
    return menu;
}

QAction* Entry(TForm1* form, const char* name)
{
    return FilledMenu(form)->findChild<QAction*>(QLatin1String(name));
}

// Types name into the next file dialog and confirms it.
void AnswerFileDialog(const QString& name)
{
    OnModal<QFileDialog>([name](QFileDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        static_cast<QDialog*>(d)->accept();
    });
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// How many pixels of two pictures of one size differ (all of them when the sizes differ).
qint64 DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return qint64(std::max(a.width() * a.height(), b.width() * b.height()));
    const QImage x = Rgb(a), y = Rgb(b);
    qint64 n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}
} // namespace

TEST_F(GraphWindowTest, EachPictureOptionEntryShowsAndSetsItsOption)
{
    const struct {
        const char* name;
        const char* text;
        bool TPictureOptions::*field;
    } cases[] = {
        {"SymbolsFront", "Symboles au premier plan", &TPictureOptions::SymbolsFront},
        {"ValueScale", "Échelle de température", &TPictureOptions::ValueScale},
        {"Antialias", "Lissage", &TPictureOptions::Antialias},
        {"ColorByValue", "Couleur selon la valeur", &TPictureOptions::ColorByValue},
        {"Source", "Source des données", &TPictureOptions::Source},
        {"Fit", "Ajuster à la fenêtre", &TPictureOptions::Fit},
        {"Values", "Valeurs sur les barres", &TPictureOptions::Values},
        {"LogHeights", "Hauteurs logarithmiques", &TPictureOptions::LogHeights},
    };
    EXPECT_EQ(graph->PictureOptions(), TPictureOptions());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage before = graph->RenderToBitmap()->Image();
        const float zoom = graph->ZoomX();
        QAction* entry = Entry(form, c.name);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->text(), QString::fromUtf8(c.text));
        EXPECT_TRUE(entry->isCheckable());
        EXPECT_FALSE(entry->isChecked());
        entry->trigger();
        EXPECT_TRUE(graph->PictureOptions().*c.field);
        EXPECT_TRUE(graph->PaintPending());
        WaitPainted(graph);
        EXPECT_NE(Rgb(graph->RenderToBitmap()->Image()), Rgb(before));
        // The next opening shows the state; unchecking turns the option off again.
        entry = Entry(form, c.name);
        EXPECT_TRUE(entry->isChecked());
        entry->trigger();
        EXPECT_EQ(graph->PictureOptions(), TPictureOptions());
        WaitPainted(graph);
        // The fit leaves the zoom and the pan it chose (the picture does not jump back when
        // it is turned off); every other option leaves nothing, whichever came before it.
        if (c.field != &TPictureOptions::Fit) {
            EXPECT_EQ(DifferentPixels(graph->RenderToBitmap()->Image(), before), 0);
        } else {
            EXPECT_NE(graph->ZoomX(), zoom);
        }
    }
}

// "Degrés Celsius", with the value scale: the labels of the boiling temperatures in °C,
// the copied command with --celsius; unchecked, in kelvin again.
TEST_F(GraphWindowTest, TheCelsiusEntryLabelsTheScaleInDegreesCelsius)
{
    Entry(form, "ValueScale")->trigger();
    QAction* entry = Entry(form, "Celsius");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text(), QStringLiteral("Degrés Celsius"));
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_FALSE(entry->isChecked());
    const auto labels = [&] {
        WaitPainted(graph);
        TBitmap bitmap(graph->Width(), graph->Height());
        bitmap.Canvas()->SetRecording(true);
        graph->Redraw(bitmap.Canvas(), false);
        QStringList texts;
        for (const TCanvasOp& op : bitmap.Canvas()->Ops())
            if (op.Kind == TCanvasOp::TextOut && (op.Text.endsWith(QStringLiteral(" K")) || op.Text.endsWith(QStringLiteral(" °C"))))
                texts << op.Text;
        return texts.join(QLatin1Char('|'));
    };
    EXPECT_TRUE(labels().contains(QStringLiteral("5\u202F000 K"))) << labels().toStdString();
    entry->trigger();
    EXPECT_TRUE(graph->PictureOptions().Celsius);
    EXPECT_TRUE(Entry(form, "Celsius")->isChecked());
    EXPECT_TRUE(labels().contains(QStringLiteral("5\u202F000 °C"))) << labels().toStdString();
    EXPECT_FALSE(labels().contains(QStringLiteral(" K")));
    Entry(form, "CopyCommand")->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral(" --value-scale --celsius")));
    Entry(form, "Celsius")->trigger();
    EXPECT_FALSE(graph->PictureOptions().Celsius);
    EXPECT_TRUE(labels().contains(QStringLiteral("5\u202F000 K")));
}

TEST_F(GraphWindowTest, SymbolSizeFromTheMenuAndCtrlPlusMinusWhilePlusAloneZooms)
{
    const int font = graph->Font()->Height();
    ASSERT_GT(font, 0);
    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(graph->PictureOptions().SymbolSize, font + TGraph3D::SymbolSizeStep);
    EXPECT_TRUE(graph->PaintPending());
    Entry(form, "SymbolsLarger")->trigger();
    EXPECT_EQ(graph->PictureOptions().SymbolSize, font + 2 * TGraph3D::SymbolSizeStep);
    QTest::keyClick(graph, Qt::Key_Minus, Qt::ControlModifier);
    Entry(form, "SymbolsSmaller")->trigger();
    EXPECT_EQ(graph->PictureOptions().SymbolSize, font);
    // Bounded both ways.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(graph, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(graph->PictureOptions().SymbolSize, TPictureOptions::MinSymbolSize);
    for (int i = 0; i < 60; ++i)
        graph->StepSymbolSize(1);
    EXPECT_EQ(graph->PictureOptions().SymbolSize, TPictureOptions::MaxSymbolSize);
    Entry(form, "SymbolsPlain")->trigger();
    EXPECT_EQ(graph->PictureOptions(), TPictureOptions());

    // + and - alone still zoom and leave the symbols as they are.
    const float zoom = graph->ZoomX();
    QTest::keyClick(graph, Qt::Key_Plus);
    EXPECT_GT(graph->ZoomX(), zoom);
    QTest::keyClick(graph, Qt::Key_Minus);
    EXPECT_EQ(graph->PictureOptions().SymbolSize, 0);
}

// "Taille du texte" steps every text of the picture, the symbols with them (those of a
// size of their own too); Ctrl++ and Ctrl+- still step the symbols alone; back to the
// window's size, the picture is the plain one again.
TEST_F(GraphWindowTest, TextSizeFromTheMenuStepsEveryTextAndCtrlPlusOnlyTheSymbols)
{
    const QImage plain = graph->RenderToBitmap()->Image();
    const int font = graph->Font()->Height();
    ASSERT_GT(font, 0);
    Entry(form, "TextLarger")->trigger();
    EXPECT_EQ(graph->PictureOptions().TextSize, font + TGraph3D::TextSizeStep);
    EXPECT_EQ(graph->PictureOptions().SymbolSize, 0) << "the symbols at the text's size";
    EXPECT_EQ(graph->PictureOptions().SymbolPixels(), font + TGraph3D::TextSizeStep);
    EXPECT_TRUE(graph->PaintPending());
    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(graph->PictureOptions().TextSize, font + TGraph3D::TextSizeStep);
    EXPECT_EQ(graph->PictureOptions().SymbolSize, font + TGraph3D::TextSizeStep + TGraph3D::SymbolSizeStep);
    Entry(form, "TextLarger")->trigger();
    EXPECT_EQ(graph->PictureOptions().TextSize, font + 2 * TGraph3D::TextSizeStep);
    EXPECT_EQ(graph->PictureOptions().SymbolSize, font + 2 * TGraph3D::TextSizeStep + TGraph3D::SymbolSizeStep);
    for (int i = 0; i < 60; ++i)
        Entry(form, "TextSmaller")->trigger();
    EXPECT_EQ(graph->PictureOptions().TextSize, TPictureOptions::MinTextSize);
    EXPECT_EQ(graph->PictureOptions().SymbolSize, TPictureOptions::MinSymbolSize);
    for (int i = 0; i < 60; ++i)
        graph->StepTextSize(1);
    EXPECT_EQ(graph->PictureOptions().TextSize, TPictureOptions::MaxTextSize);
    Entry(form, "TextPlain")->trigger();
    Entry(form, "SymbolsPlain")->trigger();
    EXPECT_EQ(graph->PictureOptions(), TPictureOptions());
    WaitPainted(graph);
    EXPECT_EQ(DifferentPixels(graph->RenderToBitmap()->Image(), plain), 0);
}

// The value scale's entry names the scale of the property drawn: the boiling chart's is
// a scale of temperatures, every other one of values.
TEST_F(GraphWindowTest, TheValueScaleEntryNamesThePropertysScale)
{
    EXPECT_EQ(Entry(form, "ValueScale")->text(), QStringLiteral("Échelle de température"));
    auto* properties = graph->findChild<TPropertyMenu*>();
    ASSERT_TRUE(properties);
    // The data set is read on another thread; the first asking starts it.
    properties->Show(TProperty::Electronegativity);
    ASSERT_TRUE(QTest::qWaitFor([properties] { return !properties->Reading(); }, 20000));
    for (const TProperty p : {TProperty::Electronegativity, TProperty::Melting, TProperty::Discovery}) {
        ASSERT_TRUE(properties->Show(p));
        EXPECT_EQ(Entry(form, "ValueScale")->text(), QStringLiteral("Échelle des valeurs")) << PropertyInfo(p).Name;
    }
    ASSERT_TRUE(properties->Show(TProperty::Boiling));
    EXPECT_EQ(Entry(form, "ValueScale")->text(), QStringLiteral("Échelle de température"));
}

// Every row of the table of picture options goes from the chart to the copied command and
// back: the tool's parser reads the arguments "Copier la commande" writes as the options
// the chart has, each alone (a number at both ends of its range) and all at once.
TEST_F(GraphWindowTest, EveryPictureOptionGoesThroughTheCopiedCommandAndBack)
{
    std::vector<TPictureOptions> sets;
    TPictureOptions all;
    // A value option's values at the ends of its range and between, as the tool reads them.
    const std::map<std::string_view, std::vector<std::string_view>> values = {
        {"state-at", {"0", "6000", "298.15", "1808.5"}},
        {"known-in", {"antiquity", "1", "1800", "9999"}},
        {"highlight", {"group:1", "period:7", "block:f", "family:noble-gases", "family:alkaline-earth-metals"}},
    };
    for (const TPictureOptionRow& row : PictureOptionRows) {
        if (row.Kind == TOptionKind::Number) {
            for (int v : {row.Min, row.Max}) {
                TPictureOptions o;
                o.*row.Number = v;
                sets.push_back(o);
            }
            all.*row.Number = row.Max;
        } else if (row.Kind == TOptionKind::Value) {
            if (values.count(row.Flag)) {
                for (std::string_view v : values.at(row.Flag)) {
                    TPictureOptions o;
                    std::string error;
                    ASSERT_TRUE(row.Value.Read(v, o, error)) << row.Flag << " " << v << ": " << error;
                    sets.push_back(o);
                    // In degrees Celsius, written back in them.
                    o.Celsius = true;
                    sets.push_back(o);
                }
                std::string error;
                // The states colour the tops in the place of the values: apart, below.
                if (row.Flag != "state-at") {
                    ASSERT_TRUE(row.Value.Read(values.at(row.Flag).back(), all, error)) << error;
                }
                continue;
            }
            // Each of its choices, or values of its own kind (a range across zero with
            // decimals, the bars' own property and another one).
            std::vector<std::string_view> texts(row.Value.Choices.begin(), row.Value.Choices.end());
            if (row.Flag == "range")
                texts = {"-1.5,2.25", "1e-3,7"};
            else if (row.Flag == "color-by")
                texts = {"value", "melting"};
            ASSERT_FALSE(texts.empty()) << row.Flag << ": no value to try";
            for (std::string_view text : texts) {
                TPictureOptions o;
                std::string error;
                ASSERT_TRUE(row.Value.Read(text, o, error)) << row.Flag << " " << text << ": " << error;
                sets.push_back(o);
                ASSERT_TRUE(row.Value.Read(text, all, error)) << row.Flag << " " << text << ": " << error;
            }
        } else {
            TPictureOptions o;
            o.*row.Switch = true;
            sets.push_back(o);
            all.*row.Switch = true;
        }
    }
    sets.push_back(all);
    all.ColorByValue = false;
    all.ColorBy.clear();
    all.StateAt = 25 + 273.15;
    sets.push_back(all);
    for (const TPictureOptions& o : sets) {
        graph->SetPictureOptions(o);
        const QStringList args = RenderArguments(*graph, form->FaceColors(), 1);
        const TParseResult parsed = ParseRenderArgs(args);
        ASSERT_TRUE(parsed.Ok()) << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Options.Picture, o) << args.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(ShellQuoting, TheShellReadsEveryArgumentBackAsItWas)
{
    const QStringList args = {"plain-1.5,2/x", "Haut=#F7A222", "N/A=#FF0000", "", "it's", "a b", "$HOME",
                              "`id`", "*", "l'été\nnext", "\\", "'", "--pan", "-3,-4"};
    QString script = QStringLiteral("printf '%s\\0'");
    for (const QString& a : args)
        script += QLatin1Char(' ') + ShellQuoted(a);
    EXPECT_EQ(ShellQuoted("plain-1.5,2/x"), "plain-1.5,2/x");
    EXPECT_EQ(ShellQuoted("it's"), "'it'\\''s'");
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(p.waitForFinished(10000));
    QStringList back = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0));
    back.removeLast();
    EXPECT_EQ(back, args);
}

// "Copier la commande" on a view the user made: the command, run in a shell, draws
// exactly the pixels of "Copie image", also when the window speaks English.
TEST_F(GraphWindowTest, CopiedCommandRedrawsTheCopyPixelForPixel)
{
    TLanguageScope french(QStringLiteral("fr")); // and French again whatever happens
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::function<void()> views[] = {
        [] {}, // the window as it opens
        [&] {
            // Turned, zoomed by the wheel's steps, panned by a drag, other colours, options.
            graph->setFocus();
            QTest::keyClick(graph, Qt::Key_Left);
            QTest::keyClick(graph, Qt::Key_Up);
            graph->ZoomByNotches(3);
            graph->SetMouseControl(mcMove);
            QTest::mousePress(graph, Qt::LeftButton, {}, QPoint(300, 200));
            QTest::mouseMove(graph, QPoint(337, 181));
            QTest::mouseRelease(graph, Qt::LeftButton, {}, QPoint(337, 181));
            SetWidgetColor(form->CouleurHaut, RGBColor(10, 200, 30));
            SetWidgetColor(form->CouleurNA, RGBColor(90, 0, 90));
            SetWidgetColor(form->Panel3, RGBColor(250, 250, 200));
            SetWidgetColor(form, RGBColor(250, 250, 200));
            graph->SetAxesColor(RGBColor(200, 10, 90));
            form->cbAxes->click();
            Entry(form, "SymbolsFront")->trigger();
            Entry(form, "ValueScale")->trigger();
            Entry(form, "SymbolsLarger")->trigger();
        },
        [&] {
            Entry(form, "Fit")->trigger();
            Entry(form, "Antialias")->trigger();
            Entry(form, "ColorByValue")->trigger();
            form->Button2->click();
        },
        [&] {
            // Every text larger, the symbols of a size of their own, the source line.
            Entry(form, "TextLarger")->trigger();
            Entry(form, "TextLarger")->trigger();
            Entry(form, "Source")->trigger();
            form->Button4->click();
        },
        [&] {
            // The values on the tops, another map, a fixed range typed the French way, and
            // the colours and the heights on log scales.
            Entry(form, "Values")->trigger();
            Entry(form, "ColorMap_magma")->trigger();
            Entry(form, "Log")->trigger();
            Entry(form, "LogHeights")->trigger();
            OnModal<QDialog>([](QDialog* d) {
                auto* low = d->findChild<QLineEdit*>(QStringLiteral("RangeLow"));
                auto* high = d->findChild<QLineEdit*>(QStringLiteral("RangeHigh"));
                ASSERT_TRUE(low && high);
                low->setText(QStringLiteral("100,5"));
                high->setText(QStringLiteral("4 000"));
                auto* buttons = d->findChild<QDialogButtonBox*>();
                ASSERT_TRUE(buttons);
                buttons->button(QDialogButtonBox::Ok)->click();
            });
            Entry(form, "Range")->trigger();
            const TPictureOptions& o = graph->PictureOptions();
            EXPECT_TRUE(o.Values && o.Log && o.LogHeights && o.Range);
            EXPECT_EQ(o.RangeLow, 100.5);
            EXPECT_EQ(o.RangeHigh, 4000);
        },
        [&] { ASSERT_TRUE(SetLanguage(QStringLiteral("en"))); },
    };
    for (const auto& make : views) {
        SCOPED_TRACE(&make - views);
        make();
        WaitPainted(graph);
        Entry(form, "CopyCommand")->trigger();
        const QString command = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(command.startsWith(QStringLiteral("graphique3d-render -o graphique.png --size ")));
        QString errors;
        ASSERT_TRUE(RunInShell(command, dir.path(), &errors)) << command.toStdString() << "\n" << errors.toStdString();
        EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
        const QImage drawn(dir.filePath(QStringLiteral("graphique.png")));
        QImage copied;
        OnModal<TfrmCopy>([&](TfrmCopy* c) {
            copied = c->Image1->Picture().Image();
            c->close();
        });
        form->Button5->click();
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(DifferentPixels(drawn, copied), 0) << command.toStdString();
    }
    const QString command = QGuiApplication::clipboard()->text();
    for (const char* option : {"--antialias", "--text-size 15", "--symbol-size 17", "--source", "--values",
                               "--colormap magma", "--log ", "--log-heights", "--range 100.5,4000", "--lang en"})
        EXPECT_TRUE(command.contains(QLatin1String(option))) << option << ": " << command.toStdString();
}

// "Copier la commande" with "Lissage", made on a Hi-DPI screen (which writes --scale 2),
// its -o changed to a vector file by the user: the command runs, says nothing, and draws
// the document it draws without --antialias and --scale.
TEST_F(GraphWindowTest, TheCopiedCommandWithLissageAndAScaleWritesAVectorFileToo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Entry(form, "Antialias")->trigger();
    Entry(form, "ValueScale")->trigger();
    WaitPainted(graph);
    Entry(form, "CopyCommand")->trigger();
    const QString command = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(command.contains(QStringLiteral(" --antialias"))) << command.toStdString();
    for (const char* format : {"svg", "pdf"}) {
        QString vector = command;
        vector.replace(QStringLiteral("-o graphique.png"),
                       QStringLiteral("-o graphique.%1 --scale 2").arg(QLatin1String(format)));
        QString plain = vector;
        plain.replace(QStringLiteral(" --antialias"), QString())
            .replace(QStringLiteral(" --scale 2"), QString())
            .replace(QStringLiteral("graphique."), QStringLiteral("plain."));
        QString errors;
        ASSERT_TRUE(RunInShell(vector, dir.path(), &errors)) << vector.toStdString() << "\n" << errors.toStdString();
        EXPECT_TRUE(errors.isEmpty()) << format << ": " << errors.toStdString();
        ASSERT_TRUE(RunInShell(plain, dir.path(), &errors)) << plain.toStdString() << "\n" << errors.toStdString();
        const auto path = [&](const char* name) {
            return dir.filePath(QString::fromLatin1(name) + QLatin1Char('.') + QLatin1String(format));
        };
        EXPECT_FALSE(FileBytes(path("graphique")).isEmpty()) << format;
        if (QLatin1String(format) == QLatin1String("svg")) {
            EXPECT_EQ(FileBytes(path("graphique")), FileBytes(path("plain")));
            continue;
        }
        // A PDF's bytes change from run to run (its date, the order of its fonts): its
        // page is compared, as poppler draws it.
        const auto page = [&](const char* name) {
            QProcess p;
            p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                                 QStringLiteral("-singlefile"), path(name), path(name)});
            EXPECT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << "pdftoppm, of poppler-utils";
            return QImage(path(name) + QStringLiteral(".png"));
        };
        const QImage drawn = page("graphique");
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(DifferentPixels(drawn, page("plain")), 0);
    }
}

TEST(CopyWindowExportNames, TheExtensionChoosesTheFormatOrTheFilterAddsOne)
{
    const struct {
        const char* chosen;
        const char* filter;
        const char* written;
    } cases[] = {
        {"a.png", "SVG (*.svg)", "a.png"},     {"a.SVG", "PNG (*.png)", "a.SVG"},
        {"a.Pdf", "PNG (*.png)", "a.Pdf"},     {"a", "PNG (*.png)", "a.png"},
        {"a", "SVG (*.svg)", "a.svg"},         {"a", "PDF (*.pdf)", "a.pdf"},
        {"a.bmp", "PNG (*.png)", "a.bmp.png"}, {"dir.svg/a", "", "dir.svg/a.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TfrmCopy::ExportFileName(c.chosen, c.filter), c.written) << c.chosen;
}

// "Exporter..." from the copy of a view: PNG with the copy's pixels, SVG and PDF drawn by
// the chart with its options; a failure says why in French.
TEST_F(GraphWindowTest, ExportWritesTheThreeFormatsOfTheViewAndReportsAFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Entry(form, "SymbolsFront")->trigger();
    Entry(form, "ValueScale")->trigger();
    WaitPainted(graph);
    QImage copied;
    const TMessageBoxAnswer answer;
    OnModal<TfrmCopy>([&](TfrmCopy* c) {
        copied = c->Image1->Picture().Image();
        for (const char* name : {"vue", "vue.svg", "vue.pdf", "absent/vue.png"}) {
            AnswerFileDialog(dir.filePath(QLatin1String(name)));
            c->ExportAction->trigger();
        }
        c->close();
    });
    form->Button5->click();

    EXPECT_EQ(Rgb(QImage(dir.filePath("vue.png"), "PNG")), Rgb(copied));
    const QByteArray svg = FileBytes(dir.filePath("vue.svg"));
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"%1\"").arg(graph->Width()).toUtf8()));
    EXPECT_TRUE(svg.contains(">W<")); // the symbols as text
    EXPECT_EQ(svg.count(">W<"), DocumentOf(*OutputFormatNamed(u"svg"), graph->Picture(), {}).count(">W<"));
    EXPECT_TRUE(FileBytes(dir.filePath("vue.pdf")).startsWith("%PDF-"));
    EXPECT_TRUE(
        answer.Text().startsWith(QStringLiteral("Impossible d'enregistrer « %1 »").arg(dir.filePath("absent/vue.png"))))
        << answer.Text().toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("absent")));
}

TEST_F(GraphWindowTest, CtrlCPutsTheCopyOnTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    QImage copied;
    QImage onClipboard;
    OnModal<TfrmCopy>([&](TfrmCopy* c) {
        copied = c->Image1->Picture().Image();
        // The key where the focus is at the opening, on the button: the entry's key works
        // anywhere in the window.
        QApplication::setActiveWindow(c);
        EXPECT_TRUE(QTest::qWaitForWindowActive(c));
        QTest::keyClick(c->Button1, Qt::Key_C, Qt::ControlModifier);
        onClipboard = QGuiApplication::clipboard()->image();
        c->close();
    });
    form->Button5->click();
    ASSERT_FALSE(onClipboard.isNull());
    EXPECT_EQ(Rgb(onClipboard), Rgb(copied));
}

TEST(CopyWindowScroll, ALargerPictureOpensOnItsMiddleASmallerOneAtTheCorner)
{
    for (const QSize size : {QSize(2400, 1600), QSize(300, 200)}) {
        TfrmCopy win;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        win.Image1->Picture().AssignImage(picture);
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        QTest::qWait(20);
        for (QScrollBar* bar : {win.ScrollBox1->horizontalScrollBar(), win.ScrollBox1->verticalScrollBar()}) {
            EXPECT_EQ(bar->value(), bar->maximum() / 2);
            EXPECT_EQ(bar->maximum() > 0, size.width() > 1000);
        }
    }
}

// The fixed range's numbers are read as the window's language writes them: in French a
// comma is the decimal sign (a point is taken too), in English it groups the thousands.
TEST(RangeDialogNumbers, EachLanguageReadsNumbersItsOwnWay)
{
    const struct {
        const char* Language;
        const char* Text;
        double Value;
    } cases[] = {
        {"fr", "6 000", 6000}, {"fr", "0,5", 0.5}, {"fr", "0.5", 0.5}, {"fr", "\u2212200,25", -200.25},
        {"en", "6,000", 6000}, {"en", "0.5", 0.5}, {"en", "1,234.5", 1234.5}, {"en", "\u2212200.25", -200.25},
    };
    for (const auto& c : cases) {
        TLanguageScope language(QString::fromLatin1(c.Language));
        const std::optional<double> read = TRangeDialog::ReadNumber(QString::fromUtf8(c.Text));
        ASSERT_TRUE(read.has_value()) << c.Language << " " << c.Text;
        EXPECT_EQ(*read, c.Value) << c.Language << " " << c.Text;
    }
}

// A table the window refuses is explained in the window's language.
TEST(TableFaults, ARefusedTableIsExplainedInTheLanguageInUse)
{
    const QByteArray text = "El;d\nFe;1\nfe;x\n";
    const QString path = QStringLiteral("/tmp/classe/mesures.csv");
    EXPECT_EQ(ParseValueTable(text, path).Fault.Text().toStdString(),
              "« /tmp/classe/mesures.csv », ligne 3, colonne 1 : Fe a déjà une ligne, la ligne 2");
    TLanguageScope english(QStringLiteral("en"));
    EXPECT_EQ(ParseValueTable(text, path).Fault.Text().toStdString(),
              "“/tmp/classe/mesures.csv”, line 3, column 1: Fe already has a row, line 2");
}

// Each opening of the chart's menu makes its submenus anew: those of the openings before
// are gone, not kept beside them as children of the menu.
TEST_F(GraphWindowTest, TheChartMenuKeepsOnlyTheSubmenusOfItsLastOpening)
{
    QMenu* menu = FilledMenu(form);
    const qsizetype once = menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size();
    EXPECT_GT(once, 0);
    for (int i = 0; i < 3; ++i)
        FilledMenu(form);
    EXPECT_EQ(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), once);
}
