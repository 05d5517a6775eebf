// The render tool's options, fuzzed: thousands of argument lists drawn from a seeded
// generator out of the options that --help lists, with values at and past their limits,
// malformed ones and hostile files among good ones. Every run must end by itself with
// status 0, 1 or 2, say nothing on stderr when it succeeds and one line of its own when
// it fails, and leave no temporary file; under the sanitizer build any report fails the
// run too, since it adds lines and changes the status.
//
// G3D_FUZZ_SEED and G3D_FUZZ_CASES set the seed and the number of runs; a failing run is
// printed with its arguments, so that it can be replayed by hand.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {
// Parallel is how many runs of the tool go on at once. TimeoutMs holds for each run by itself,
// counted from its own start, and for the call of --help.
constexpr uint64_t DefaultSeed = 20240624;
constexpr int DefaultCases = 2000;
constexpr int Parallel = 4;
constexpr int TimeoutMs = 120000;

// SplitMix64: the same sequence on every platform and library.
class TRandom {
public:
    explicit TRandom(uint64_t seed) : FState(seed) {}
    // Steps the state by an odd constant, then mixes a copy of it. The sums and products wrap at
    // 64 bits by design, so the type must stay unsigned and 64 bits wide.
    uint64_t Next()
    {
        uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. For n of 0 or less it gives 0 without drawing, so the sequence does not
    // move on.
    int Below(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }
    // Both ends are included: Between(1, 3) is 1 + Below(3), so 1, 2 or 3. The width hi - lo + 1
    // has to fit an int.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // Below(100) gives 0 to 99, so Chance(25) holds for the 25 values 0 to 24.
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T, size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[size_t(Below(int(N)))];
    }
    // The list must not be empty: Below(0) is 0, and there would be no item 0 to take.
    QString PickOf(const QStringList& items) { return items[Below(int(items.size()))]; }

private:
    uint64_t FState;
};

// A variable that is unset or not a whole decimal number fails the conversion, and the fallback is
// used.
uint64_t EnvNumber(const char* name, uint64_t fallback)
{
    bool ok = false;
    const uint64_t v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// One option as --help lists it: its names and the name of its value (empty for a switch).
struct TOption {
    QStringList Names;
    QString Value;
};

// Asks the tool itself, so an option added to it is fuzzed without a change here. If the tool does
// not start, its output is empty and so is the list, which the test refuses.
std::vector<TOption> OptionsOfHelp()
{
    QProcess p;
    p.start(QStringLiteral(G3D_RENDER_TOOL), {"--help"});
    p.waitForFinished(TimeoutMs);
    std::vector<TOption> options;
    // Two spaces, the names joined by ", ", perhaps a value in angle brackets, then two spaces
    // again. "  --scale <N>  Text" gives the name --scale and the value N. The continuation of a
    // long description does not match, as its third character is no dash.
    static const QRegularExpression line(QStringLiteral("^  (-[^ ]+(?:, -[^ ]+)*)(?: <([^>]+)>)?  "));
    for (const QString& text : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        TOption o;
        o.Names = m.captured(1).split(QStringLiteral(", "));
        o.Value = m.captured(2);
        options.push_back(o);
    }
    return options;
}

// Each value comes from a generator that gives, when asked for a valid one, values the
// tool takes, at and near the edges of their ranges, and otherwise values it refuses.

// Whole numbers for an option whose range is lo..hi.
QString Integer(TRandom& r, bool valid, int64_t lo, int64_t hi)
{
    static const char* refused[] = {"", " 3", "3 ", "+3", "1.5", "1e3", "0x10", "abc", "٣", "--", "-",
                                    "99999999999999999999999", "9223372036854775807", "-9223372036854775809"};
    // Four in ten lie one to three past an edge: for 1..4 that is 0, -1, -2 or 5, 6, 7. The bounds
    // are 64-bit so that this also works one past the ends of a 32-bit range.
    if (!valid) {
        if (r.Chance(40))
            return QString::number(r.Chance(50) ? lo - 1 - r.Below(3) : hi + 1 + r.Below(3));
        return QString::fromUtf8(r.Pick(refused));
    }
    // A quarter of the draws stay within two of the lower edge and a quarter within two of the
    // upper one: for 1..4, 1 to 3 and 2 to 4. A range must hold at least three values for this.
    switch (r.Below(4)) {
    case 0: return QString::number(lo + r.Below(3) > hi ? lo : lo + r.Below(3));
    case 1: return QString::number(hi - r.Below(3) < lo ? hi : hi - r.Below(3));
    // With a narrow range most draws are pulled to an edge: for 6..96, -500 becomes 6 and 500
    // becomes 96, while 40 stays as it is.
    default: return QString::number(std::clamp<int64_t>(r.Between(-1000, 1000), lo, hi));
    }
}

QString Size(TRandom& r, bool valid)
{
    // A side may be 16384 and no more, as 16385 among the refused ones shows. The longest sides go
    // with very short ones, so the picture stays small: 16384x2 has 32768 pixels, fewer than the
    // 76800 of 320x240.
    static const char* edges[] = {"1x1", "2x3", "16384x1", "1x16384", "16384x2", "3x16384"};
    static const char* refused[] = {"0x0", "0x10", "10x0", "16385x1", "1x16385", "-5x10", "10x-5", "x", "10x", "x10",
                                    "10x10x10", "99999999999x1", "1e2x10", "", " 10x10", "10×10"};
    if (!valid)
        return QString::fromUtf8(r.Pick(refused));
    if (r.Chance(80))
        return QStringLiteral("%1x%2").arg(r.Between(1, 320)).arg(r.Between(1, 240));
    return QString::fromUtf8(r.Pick(edges));
}

QString Zoom(TRandom& r, bool valid)
{
    static const char* edges[] = {"0.1", "3", "0.10000001", "2.9999999", "0.85,0.65", "3,0.1", "0.1,3", "1"};
    static const char* refused[] = {"0.09999", "3.0001", "0", "-0", "-1", "nan", "inf", "-inf", "1e-300", "1e300",
                                    "1,2,3", ",", "1,", ",1", "1,,1", "0,5", "1.5.5", "", " 1", "１"};
    if (!valid)
        return QString::fromUtf8(r.Pick(refused));
    // Hundredths from 0.1 to 3, both included. arg() writes a double with a decimal point whatever
    // the locale, so the comma between X and Y stays the only one.
    if (r.Chance(50))
        return QStringLiteral("%1,%2").arg(r.Between(10, 300) / 100.0).arg(r.Between(10, 300) / 100.0);
    return QString::fromUtf8(r.Pick(edges));
}

QString Pan(TRandom& r, bool valid)
{
    // The ends of a 32-bit int, which three draws in four use: adding anything to such a shift is
    // where an overflow would show. The refused values begin one past them, at 2147483648 and
    // -2147483649.
    static const char* edges[] = {"2147483647,2147483647", "-2147483648,-2147483648", "2147483647,-2147483648",
                                  "-2147483648,2147483647", "2147483647,0", "0,-2147483648", "1000000000,1000000000",
                                  "-2147483000,5", "0,0"};
    static const char* refused[] = {"2147483648,0", "0,-2147483649", "0", "1,2,3", ",", "", "a,b", "1.5,2", " 1,1"};
    if (!valid)
        return QString::fromUtf8(r.Pick(refused));
    if (r.Chance(25))
        return QStringLiteral("%1,%2").arg(r.Between(-5000, 5000)).arg(r.Between(-5000, 5000));
    return QString::fromUtf8(r.Pick(edges));
}

QString Colour(TRandom& r, bool valid)
{
    static const char* names[] = {"Fond", "Axes", "Haut", "Mur1", "Mur2", "Bas", "N/A"};
    static const char* refused[] = {"fond=#000000", "=#000000", "Autre=#000000", "Haut=#FFF", "Haut=#GG0000",
                                    "Haut=000000", "Haut=#1234567", "Haut=", "Haut", "Haut=red", ""};
    if (!valid)
        return QString::fromUtf8(r.Pick(refused));
    // Padded with zeros to six digits, so 255 gives #0000ff; without them a small number would be
    // a short form like the refused #FFF.
    return QString::fromUtf8(r.Pick(names)) + QStringLiteral("=#%1").arg(r.Between(0, 0xFFFFFF), 6, 16, QLatin1Char('0'));
}

QString Text(TRandom& r)
{
    // No text counts as refused, so there is no flag for it. The list mixes scripts, control
    // characters, percent signs and texts that look like options.
    static const char* texts[] = {"Températures d'ébullition", "", " ", "\t\n\r", "שלום عالم", "😀🧪", "a\u0301",
                                  "%1 %n %s", "\\", "-o", "--help", "\u202E tfel-ot-thgir", "\x7f\x01"};
    if (r.Chance(15))
        return QString(r.Between(100, 3000), QChar(u'W'));
    return QString::fromUtf8(r.Pick(texts));
}

// The files a case may name; "{dir}" is its own folder, "{data}" the data files'.
QString OutputFile(TRandom& r, bool valid)
{
    static const char* good[] = {"{dir}/out.png", "{dir}/out.bmp", "{dir}/out.svg", "{dir}/out.pdf", "{dir}/out.PNG",
                                 "/dev/null"};
    // An unknown or missing ending, a folder in place of a file, a folder that does not exist, and
    // names with nothing before the ending.
    static const char* refused[] = {"{dir}/out.xyz", "{dir}/out", "{dir}", "{dir}/missing/out.png", "-", "",
                                    "{dir}/.png", "{dir}/out.png/x.png"};
    return QString::fromUtf8(valid ? r.Pick(good) : r.Pick(refused));
}

QString DataFile(TRandom& r, bool valid)
{
    static const char* good[] = {"{data}/good.xml", "/usr/share/bodr/elements.xml"};
    static const char* refused[] = {"{data}/entities.xml", "{data}/long.xml", "{data}/deep.xml", "{data}/malformed.xml",
                                    "{dir}/missing.xml", "{dir}", "/dev/null", ""};
    return QString::fromUtf8(valid ? r.Pick(good) : r.Pick(refused));
}

QString ValueFor(const TOption& o, TRandom& r, bool valid)
{
    // The cases go by the last name listed, then by the name of the value, so an option with needs
    // of its own is settled before the broader kinds. The flag only steers the draw: Check does
    // not compare it with the status of the run.
    const QString& name = o.Names.last();
    if (name == QLatin1String("-o"))
        return OutputFile(r, valid);
    if (name == QLatin1String("--data"))
        return DataFile(r, valid);
    if (name == QLatin1String("--frames")) // a valid count stays small: each frame is a render
        return valid ? QString::number(r.Between(1, 3)) : Integer(r, false, 1, 100000);
    if (name == QLatin1String("--format"))
        return valid ? r.PickOf({"bmp", "png", "svg", "pdf"}) : r.PickOf({"PNG", "jpg", "", "bmp "});
    if (name == QLatin1String("--property"))
        return valid ? r.PickOf({"boiling", "melting", "mass", "ionization", "electronegativity", "affinity",
                                 "radius-vdw", "radius-covalent", "discovery"})
                     : r.PickOf({"Boiling", "", "bogus"});
    if (name == QLatin1String("--font"))
        return valid ? r.PickOf({"Nimbus Sans", "DejaVu Sans", "Liberation Sans", "NoSuchFace", QString(500, u'F')})
                     : QString();
    if (name == QLatin1String("--scale"))
        return Integer(r, valid, 1, 4);
    if (o.Value == QLatin1String("PX")) // the sizes of symbols and texts, 6 to 96
        return Integer(r, valid, 6, 96);
    if (name == QLatin1String("--theta") || name == QLatin1String("--phi"))
        return Integer(r, valid, INT32_MIN, INT32_MAX);
    if (o.Value == QLatin1String("WxH"))
        return Size(r, valid);
    if (o.Value == QLatin1String("X[,Y]"))
        return Zoom(r, valid);
    if (o.Value == QLatin1String("DX,DY"))
        return Pan(r, valid);
    if (o.Value == QLatin1String("NAME=#RRGGBB"))
        return Colour(r, valid);
    if (o.Value == QLatin1String("WHAT"))
        return valid ? QStringLiteral("value") : r.PickOf({"", "values", "VALUE"});
    if (o.Value == QLatin1String("front"))
        return valid ? QStringLiteral("front") : r.PickOf({"back", ""});
    if (o.Value == QLatin1String("TEXT"))
        return Text(r);
    // An option this generator does not know yet: numbers and texts alike.
    return r.Chance(50) ? Text(r) : Integer(r, valid, -1000, 1000);
}

// One argument list: each option of --help now and then (--help and --version seldom, as
// they end the run at once), some twice. Half the lists hold only values the tool takes;
// in the others a value may be refused, missing or written --name=value (which the tool
// refuses too), and a stray argument may follow.
QStringList MakeCase(const std::vector<TOption>& options, TRandom& r)
{
    // Decided once for the whole list: a single refused value would end the run before the others
    // were tried together.
    const bool takes = r.Chance(50);
    QStringList args;
    // A list meant to be taken always names an output file. The loop below may add -o again, as it
    // is among the options of --help.
    if (takes || r.Chance(85))
        args << "-o" << QString::fromUtf8("{dir}/out.") + r.PickOf({"png", "bmp", "svg", "pdf", "png", "bmp"});
    for (const TOption& o : options) {
        const bool ends = o.Names.contains(QStringLiteral("--help")) || o.Names.contains(QStringLiteral("--version"));
        // The second turn is reached only after the first: an ordinary option comes at least once
        // in 25 % of the lists and twice in 25 % of 5 %, about one in 80.
        for (int time = 0; time < 2 && r.Chance(ends ? 1 : time == 0 ? 25 : 5); ++time) {
            const QString name = o.Names[size_t(r.Below(int(o.Names.size())))];
            // In a mixed list nine values in ten are still good, so that the tool often gets past
            // the first options to a later fault.
            const bool valid = takes || r.Chance(90);
            if (o.Value.isEmpty())
                args << (!takes && r.Chance(3) ? name + QStringLiteral("=yes") : name);
            else if (!takes && r.Chance(3) && name.startsWith(QLatin1String("--")))
                args << name + QLatin1Char('=') + ValueFor(o, r, valid);
            else if (!takes && r.Chance(2))
                args << name; // its value missing
            else
                args << name << ValueFor(o, r, valid);
        }
    }
    if (!takes && r.Chance(5))
        args << r.PickOf({"--bogus", "-x", "stray", "-", "--", "---o"});
    return args;
}

// The small data files a case may name, good and hostile.
void WriteDataFiles(const QString& dir)
{
    // The assertion leaves only this lambda: a file that cannot be opened fails the test, but the
    // next ones are still written.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(QDir(dir).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Without the system's table an empty list takes its place, so good.xml exists on every
    // machine.
    QFile bodr(QStringLiteral("/usr/share/bodr/elements.xml"));
    write("good.xml", bodr.open(QIODevice::ReadOnly) ? bodr.readAll() : QByteArray("<list/>"));
    // A file of some 13 KB that expands to 3000 times 4000 characters, 12 million in all.
    write("entities.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE list [<!ENTITY e \"" + QByteArray(4000, 'x') +
                              "\">]>\n<list>" + QByteArray("&e;").repeated(3000) + "</list>\n");
    // A single number of 100000 digits where a mass is read.
    write("long.xml", "<?xml version=\"1.0\"?>\n<list><atom><scalar dictRef=\"bo:mass\" units=\"units:atmass\">" +
                          QByteArray(100000, '1') + "</scalar></atom></list>\n");
    // Ten thousand elements opened one inside the other and none closed.
    write("deep.xml", "<?xml version=\"1.0\"?>\n<list>" + QByteArray("<a>").repeated(10000) + "\n");
    write("malformed.xml", "<?xml version=\"1.0\"?>\n<list>\n  <atom>\n</list>\n");
}

// One slot of the test's loop. A null Process means that the slot is free; the other members then
// still hold the previous run.
struct TRunning {
    int Case = 0;
    QStringList Args;
    QString Dir;
    std::unique_ptr<QProcess> Process;
    QElapsedTimer Started;
};

QString Shown(const QStringList& args)
{
    // Single quotes around each argument, for pasting into a shell. A quote inside closes the
    // text, adds an escaped quote and opens it again: d'eau becomes 'd'\''eau'.
    QStringList quoted;
    for (const QString& a : args)
        quoted << QLatin1Char('\'') + QString(a).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
    return quoted.join(QLatin1Char(' '));
}

// What a finished run must show; empty when it holds.
QString Check(TRunning& run)
{
    QProcess& p = *run.Process;
    QFile errFile(QDir(run.Dir).filePath(QStringLiteral("stderr")));
    const QByteArray err = errFile.open(QIODevice::ReadOnly) ? errFile.readAll() : QByteArray();
    QString fault;
    // The exit code means something only after a normal exit, so the signal is looked at first. A
    // failure must give exactly one line, ended by a newline and begun with the tool's name.
    if (p.exitStatus() != QProcess::NormalExit)
        fault = QStringLiteral("ended by a signal");
    else if (p.exitCode() < 0 || p.exitCode() > 2)
        fault = QStringLiteral("status %1").arg(p.exitCode());
    else if (p.exitCode() == 0 && !err.isEmpty())
        fault = QStringLiteral("a success that says something on stderr");
    else if (p.exitCode() != 0 && (err.count('\n') != 1 || !err.endsWith('\n') || !err.startsWith("graphique3d-render: ")))
        fault = QStringLiteral("a failure without its one line");
    // The folder is the run's own and was empty at its start, so what lies in it comes from this
    // run. Hidden files count too.
    for (const QString& name : QDir(run.Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (name.endsWith(QLatin1String(".tmp")))
            fault = QStringLiteral("a temporary file left: ") + name;
    if (fault.isEmpty())
        return {};
    // The arguments and the error text go in together, by one arg() of two: a "%1" inside a fuzzed
    // text is then left alone, not taken for a place to fill.
    return QStringLiteral("case %1: %2 (status %3)\n  graphique3d-render %4\n%5")
        .arg(run.Case)
        .arg(fault)
        .arg(p.exitCode())
        .arg(Shown(run.Args), QString::fromUtf8(err.left(4000)));
}
} // namespace

TEST(RenderFuzz, EveryArgumentListEndsWithItsStatusAndAtMostOneLine)
{
    const uint64_t seed = EnvNumber("G3D_FUZZ_SEED", DefaultSeed);
    const int cases = int(EnvNumber("G3D_FUZZ_CASES", DefaultCases));
    const std::vector<TOption> options = OptionsOfHelp();
    // Stops here when --help failed or changed its layout, as the loop would otherwise pass while
    // trying next to nothing.
    ASSERT_GT(options.size(), 20u) << "--help lists the options";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString data = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    WriteDataFiles(data);

    // One generator serves all the cases, and lists are drawn in the order of their numbers, so
    // case 57 gets the same list from the same seed however long the runs before it take. A change
    // in the options of --help shifts the sequence.
    TRandom random(seed);
    std::vector<TRunning> running(Parallel);
    // next counts the runs started and done those ended, so next - done are under way.
    int next = 0, done = 0, failures = 0;
    int statuses[3] = {};
    QElapsedTimer total;
    total.start();
    while (done < cases) {
        for (size_t slot = 0; slot < running.size(); ++slot) {
            TRunning& run = running[slot];
            if (run.Process) {
                // No event loop runs here, so waitForFinished(0) is what lets QProcess notice an
                // end. It returns false for a process already known to be over, hence the look at
                // the state first.
                const bool finished = run.Process->state() == QProcess::NotRunning || run.Process->waitForFinished(0);
                if (!finished && run.Started.elapsed() < TimeoutMs)
                    continue;
                if (!finished) {
                    // The wait after the kill collects the process before its object goes. Such a
                    // run is counted as a failure and not passed to Check.
                    run.Process->kill();
                    run.Process->waitForFinished();
                    ADD_FAILURE() << "case " << run.Case << " did not end within " << TimeoutMs / 1000
                                  << " s\n  graphique3d-render " << Shown(run.Args).toStdString();
                    ++failures;
                } else if (const QString fault = Check(run); !fault.isEmpty()) {
                    ADD_FAILURE() << fault.toStdString();
                    ++failures;
                } else {
                    // An empty answer from Check means that the status is 0, 1 or 2, so it fits
                    // the array.
                    ++statuses[run.Process->exitCode()];
                }
                // The process goes before its folder. The folder must go too: the slot's next run
                // uses the same path, and would be blamed for a temporary file left there.
                run.Process.reset();
                QDir(run.Dir).removeRecursively();
                ++done;
            }
            // After ten failures no further case starts, but the slots still busy are followed to
            // their end.
            if (next >= cases || failures >= 10)
                continue;
            run.Case = next++;
            run.Dir = QDir(root.path()).filePath(QString::number(slot));
            QDir().mkpath(run.Dir);
            run.Args.clear();
            // The placeholders are filled in only now, as the folder depends on the slot that
            // happened to be free.
            for (QString a : MakeCase(options, random))
                run.Args << a.replace(QStringLiteral("{dir}"), run.Dir).replace(QStringLiteral("{data}"), data);
            run.Process = std::make_unique<QProcess>();
            run.Process->setWorkingDirectory(run.Dir);
            run.Process->setStandardOutputFile(QProcess::nullDevice());
            run.Process->setStandardErrorFile(QDir(run.Dir).filePath(QStringLiteral("stderr")));
            run.Process->start(QStringLiteral(G3D_RENDER_TOOL), run.Args);
            run.Started.start();
        }
        // Once starting has stopped, done may never reach cases, so the loop ends when the last
        // run has: with 40 started and 37 ended it still waits for three.
        if (failures >= 10 && next == done)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The three counts cover only runs that passed Check, so they add up to less than the number
    // of cases when some failed.
    std::printf("%d cases from seed %llu in %.1f s: %d drawn or printed, %d with a file refused, %d with an "
                "argument refused\n",
                done, static_cast<unsigned long long>(seed), total.elapsed() / 1000.0, statuses[0], statuses[1],
                statuses[2]);
}
