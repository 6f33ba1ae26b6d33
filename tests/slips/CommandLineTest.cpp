// The program's file work from the command line, run as a whole process the way a
// script runs it: without a display, in a temporary folder.
#include "FailingCalls.h"
#include "SlipFixtures.h"
#include "SlipPdf.h"
#include "SlipSheet.h"
#include "StatisticsStore.h"
#include "TempDir.h"
#include "platform/Regional.h"
#include "racefiles/Csv.h"
#include "racefiles/Statistics.h"
#include "racefiles/ViewerModel.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace varrow;
using namespace varrow::test;

namespace {

struct Finished
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// No display, no platform chosen: the file work must do without. `locale` sets the
// regional settings.
QProcessEnvironment environment(const QString &locale = QStringLiteral("en_US.UTF-8"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_NUMERIC",
                             "LC_MEASUREMENT", "LC_PAPER"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    return env;
}

Finished run(const QStringList &arguments, const QProcessEnvironment &env = environment(),
             const QString &program = QStringLiteral(VARROW_CONNECT_PROGRAM))
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << arguments.join(u' ').toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// What the window's Export button writes for the file, right after start-up.
QByteArray exportedByTheWindow(const QString &race, QChar separator, const TempDir &dir)
{
    const QString csv = dir.filePath("by-the-window.csv");
    std::array<std::uint8_t, 569> buf{};
    const Result<void> exported = racefiles::exportCsvFile(race, csv, buf, separator);
    EXPECT_TRUE(exported) << exported.error().toStdString();
    QFile f(csv);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    QFile::remove(csv);
    return bytes;
}

QStringList entries(const TempDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

class CommandLineTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        dir.writeFile("pairs.txt", pairsFile());
        dir.writeFile("single.txt", singleFile());
        dir.writeFile("notes.txt", "Entry list for Saturday\r\n");
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    TempDir dir;
};

TEST_F(CommandLineTest, CsvIsTheExportButtonsBytesInTheRegionalDecimalSeparator)
{
    for (const QString race : {"pairs.txt", "single.txt"}) {
        for (const auto &[locale, separator] : {std::pair{QStringLiteral("en_US.UTF-8"), u'.'},
                                                std::pair{QStringLiteral("de_DE.UTF-8"), u','}}) {
            const QByteArray expected = exportedByTheWindow(path(race), separator, dir);
            ASSERT_TRUE(expected.contains(QByteArray(1, char(separator))));

            const Finished toStdout = run({"--csv", path(race)}, environment(locale));
            EXPECT_EQ(toStdout.status, 0) << toStdout.err.toStdString();
            EXPECT_EQ(toStdout.out, expected) << race.toStdString() << " " << locale.toStdString();
            EXPECT_EQ(toStdout.err, "");

            const Finished toFile =
                run({"--csv", path(race), path("out.csv")}, environment(locale));
            EXPECT_EQ(toFile.status, 0) << toFile.err.toStdString();
            EXPECT_EQ(toFile.out, "");
            EXPECT_EQ(dir.readFile("out.csv"), expected);
            EXPECT_EQ(entries(dir),
                      (QStringList{"notes.txt", "out.csv", "pairs.txt", "single.txt"}))
                << "no temporary file stays behind";
            QFile::remove(path("out.csv"));
        }
    }
}

// The regional settings of numbers the way the environment gives them: LC_ALL, else
// LC_NUMERIC, else LANG. Empty values count as unset.
QProcessEnvironment regionalEnvironment(const QString &all, const QString &numeric,
                                        const QString &lang)
{
    QProcessEnvironment env = environment();
    env.remove("LC_ALL");
    for (const auto &[name, value] :
         {std::pair{"LC_ALL", all}, std::pair{"LC_NUMERIC", numeric}, std::pair{"LANG", lang}}) {
        if (!value.isNull())
            env.insert(QString::fromLatin1(name), value);
    }
    return env;
}

QChar toolkitSeparator(const QString &locale)
{
    return platform::Regional(QLocale(locale)).decimalSeparator();
}

// The plain export is done by the program scripts start, with no other program or library
// of ours beside it: a copy of it alone exports in any regional setting the toolkit knows,
// its separator bytes included. What it does not take on (a setting it does not know, a
// file it cannot read, other work) it hands over, which the lone copy cannot do.
TEST_F(CommandLineTest, ThePlainCsvExportNeedsNoOtherProgram)
{
    const QString alone = path("bin/varrow-connect");
    ASSERT_TRUE(QDir().mkpath(path("bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VARROW_CONNECT_PROGRAM), alone));
    const auto runAlone = [&](const QStringList &arguments, const QProcessEnvironment &env) {
        return run(arguments, env, alone);
    };

    for (const QString locale : {"en_US.UTF-8", "de_DE.UTF-8", "ar_EG.UTF-8", "fr_CH", "C"}) {
        const QByteArray expected =
            exportedByTheWindow(path("pairs.txt"), toolkitSeparator(locale), dir);
        const Finished toStdout = runAlone({"--csv", path("pairs.txt")}, environment(locale));
        EXPECT_EQ(toStdout.status, 0) << locale.toStdString() << ": " << toStdout.err.toStdString();
        EXPECT_EQ(toStdout.out, expected) << locale.toStdString();
        const Finished toFile =
            runAlone({"--csv", path("pairs.txt"), path("out.csv")}, environment(locale));
        EXPECT_EQ(toFile.status, 0) << locale.toStdString() << ": " << toFile.err.toStdString();
        EXPECT_EQ(dir.readFile("out.csv"), expected) << locale.toStdString();
        QFile::remove(path("out.csv"));
    }
    EXPECT_TRUE(exportedByTheWindow(path("pairs.txt"), toolkitSeparator("ar_EG.UTF-8"), dir)
                    .contains("\xd9\xab"))
        << "the Arabic separator takes two bytes";

    // The settings are read as the toolkit reads them.
    struct Setting
    {
        QString all, numeric, lang;
        QChar separator;
    };
    for (const Setting &s :
         {Setting{"", "de_DE.UTF-8", "en_US.UTF-8", u','}, Setting{{}, {}, "de_DE.UTF-8", u','},
          Setting{"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", u'.'}, Setting{{}, {}, {}, u'.'}}) {
        const Finished f =
            runAlone({"--csv", path("pairs.txt")}, regionalEnvironment(s.all, s.numeric, s.lang));
        EXPECT_EQ(f.status, 0) << f.err.toStdString();
        EXPECT_EQ(f.out, exportedByTheWindow(path("pairs.txt"), s.separator, dir))
            << "LC_ALL=" << s.all.toStdString() << " LC_NUMERIC=" << s.numeric.toStdString()
            << " LANG=" << s.lang.toStdString();
    }

    const QStringList handedOver[] = {
        {"--csv", path("missing.txt")},
        {"--csv", path("notes.txt")},
        {"--csv", path("pairs.txt"), path("single.txt")},
        {"--csv=" + path("pairs.txt")},
        {"--csv", path("pairs.txt"), "-"},
        {"--version"},
    };
    for (const QStringList &arguments : handedOver) {
        const Finished f = runAlone(arguments, environment());
        EXPECT_EQ(f.status, 1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(f.err.startsWith("Unable to start ")) << f.err.toStdString();
        EXPECT_EQ(f.out, "");
    }
    const Finished unknown = runAlone({"--csv", path("pairs.txt")}, environment("de_DE@euro"));
    EXPECT_TRUE(unknown.err.startsWith("Unable to start ")) << unknown.err.toStdString();
    EXPECT_EQ(dir.readFile("single.txt"), singleFile());
}

// A two-lane race file of `count` records, every one the first of pairsFile().
QByteArray manyPairs(int count)
{
    const QByteArray pairs = pairsFile();
    QByteArray file =
        QByteArray::number(std::min(2 * count, 99999)).rightJustified(5, '0') + pairs.mid(5, 3);
    for (int i = 0; i < count; ++i)
        file += pairs.mid(8, 56);
    return file;
}

// Whatever the export meets, the program's own export and the toolkit's (which it hands
// over to, and which `--csv=FILE` always reaches) end the same way: the same status, output,
// messages, files and permissions.
TEST_F(CommandLineTest, ThePlainCsvExportEndsAsTheToolkitsExport)
{
    struct Case
    {
        const char *what;
        QString race;
        QString out;                                    // empty: standard output
        std::function<void(const TempDir &)> prepare{}; // beyond the race files
        QString locale = QStringLiteral("en_US.UTF-8");
        QString standardOutputFile{};
    };
    QByteArray shortLast = pairsFile();
    shortLast.chop(20);
    const Case cases[] = {
        {"two lanes", "pairs.txt", {}},
        {"one lane, comma", "single.txt", {}, {}, "de_DE.UTF-8"},
        {"two bytes for the separator", "pairs.txt", "out.csv", {}, "ar_EG.UTF-8"},
        {"a short last record", "short.txt", "out.csv",
         [&](const TempDir &d) { d.writeFile("short.txt", shortLast); }},
        {"only a header",
         "header.txt",
         {},
         [](const TempDir &d) { d.writeFile("header.txt", "000000C0"); }},
        {"a new file", "pairs.txt", "out.csv"},
        {"over an earlier CSV, its permissions kept", "pairs.txt", "old.csv",
         [](const TempDir &d) {
             d.writeFile("old.csv", "kept\r\n");
             QFile::setPermissions(d.filePath("old.csv"), QFileDevice::ReadOwner
                                                              | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadGroup);
         }},
        {"over a race file", "pairs.txt", "single.txt"},
        {"onto itself", "pairs.txt", "pairs.txt"},
        {"over a folder", "pairs.txt", "folder",
         [](const TempDir &d) { QDir(d.path()).mkdir("folder"); }},
        {"into a folder that is not there", "pairs.txt", "nowhere/out.csv"},
        {"a missing race file", "missing.txt", {}},
        {"no race file", "notes.txt", "out.csv"},
        {"an empty file", "empty.txt", {}, [](const TempDir &d) { d.writeFile("empty.txt", {}); }},
        {"a folder as the race file",
         "folder",
         {},
         [](const TempDir &d) { QDir(d.path()).mkdir("folder"); }},
        {"a full disk", "pairs.txt", {}, {}, "en_US.UTF-8", "/dev/full"},
        {"a full disk, more than one block",
         "big.txt",
         {},
         [](const TempDir &d) { d.writeFile("big.txt", manyPairs(20000)); },
         "en_US.UTF-8",
         "/dev/full"},
    };

    struct Outcome
    {
        Finished finished;
        QMap<QString, QPair<QByteArray, int>> files; // bytes and permissions
        bool operator==(const Outcome &o) const
        {
            return finished.status == o.finished.status && finished.out == o.finished.out
                   && finished.err == o.finished.err && files == o.files;
        }
    };
    const auto outcome = [&](const Case &c, const QString &csvOption) {
        const TempDir d;
        d.writeFile("pairs.txt", pairsFile());
        d.writeFile("single.txt", singleFile());
        d.writeFile("notes.txt", "Entry list for Saturday\r\n");
        if (c.prepare)
            c.prepare(d);
        QStringList arguments =
            csvOption == "--csv" ? QStringList{"--csv", c.race} : QStringList{csvOption + c.race};
        if (!c.out.isEmpty())
            arguments << c.out;
        QProcess p;
        p.setProcessEnvironment(environment(c.locale));
        p.setWorkingDirectory(d.path());
        if (!c.standardOutputFile.isEmpty())
            p.setStandardOutputFile(c.standardOutputFile);
        p.start(QStringLiteral(VARROW_CONNECT_PROGRAM), arguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        Outcome o{{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()}, {}};
        for (const QString &name : QDir(d.path()).entryList(QDir::Files | QDir::Hidden))
            o.files[name] = {d.readFile(name), int(QFile::permissions(d.filePath(name)))};
        return o;
    };
    for (const Case &c : cases) {
        const Outcome plain = outcome(c, "--csv");
        const Outcome toolkit = outcome(c, "--csv=");
        EXPECT_TRUE(plain == toolkit)
            << c.what << "\n  plain:   " << plain.finished.status << " "
            << plain.finished.err.toStdString() << plain.files.keys().join(u' ').toStdString()
            << "\n  toolkit: " << toolkit.finished.status << " "
            << toolkit.finished.err.toStdString() << toolkit.files.keys().join(u' ').toStdString();
    }
}

TEST_F(CommandLineTest, SlipsAreWrittenAsAPdfWithoutADisplay)
{
    const Finished roll = run({"--slips", path("pairs.txt"), path("pairs.pdf"), "--paper", "roll"});
    ASSERT_EQ(roll.status, 0) << roll.err.toStdString();
    EXPECT_EQ(roll.out + roll.err, "");
    racefiles::ViewerModel model;
    model.load(pairsFile(), u'.');
    const QRectF slip(QPointF(), ui::SlipSheet::slipSizeMm(racefiles::allSlips(model, "")));
    QList<QStringList> read;
    for (const PdfPage &page : readPdf(path("pairs.pdf")))
        read.append(slipLines(page, slip, 2));
    EXPECT_EQ(read, kPairSlips);

    // Without --paper the regional settings choose: Letter in the US, A4 in Germany,
    // where the numbers also carry a comma.
    struct Case
    {
        QString locale;
        QSizeF points;
        QString rt;
    };
    for (const Case &c : {Case{"en_US.UTF-8", {612, 792}, "RT|0.512"},
                          Case{"de_DE.UTF-8", {595, 842}, "RT|0,512"}}) {
        const Finished sheet =
            run({"--slips", path("single.txt"), path("single.pdf")}, environment(c.locale));
        ASSERT_EQ(sheet.status, 0) << sheet.err.toStdString();
        const QList<PdfPage> pages = readPdf(path("single.pdf"));
        ASSERT_EQ(pages.size(), 1) << "both slips on one sheet";
        EXPECT_NEAR(pages[0].size.width(), c.points.width(), 1) << c.locale.toStdString();
        EXPECT_NEAR(pages[0].size.height(), c.points.height(), 1);
        QStringList words;
        for (const PdfWord &w : pages[0].words)
            words << w.text;
        EXPECT_EQ(words.count("single.txt"), 2);
        EXPECT_TRUE(words.contains(c.rt.mid(3))) << words.join(u' ').toStdString();
    }
}

// A folder nobody may create files in: for the superuser, whom permissions do not stop,
// the kernel's own.
QString unwritableFolder(const TempDir &dir)
{
    if (geteuid() == 0)
        return QStringLiteral("/sys");
    QString folder = dir.filePath("read-only");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return folder;
}

TEST_F(CommandLineTest, FailuresAreReportedInTheProgramsWordsAndLeaveFilesAsTheyWere)
{
    dir.writeFile("old.csv", "kept\r\n");
    const QByteArray pairs = pairsFile();
    const QString missing = path("missing.txt");
    const QString blocked = unwritableFolder(dir) + "/out.csv";
    struct Case
    {
        QStringList arguments;
        QString message; // the start of the error line
    };
    const Case cases[] = {
        {{"--csv", missing}, "Unable to open " + native(missing) + ": "},
        {{"--csv", missing, path("old.csv")}, "Unable to open " + native(missing) + ": "},
        {{"--slips", missing, path("out.pdf")}, "Unable to open " + native(missing) + ": "},
        {{"--csv", path("notes.txt"), path("old.csv")},
         "Unable to read " + native(path("notes.txt")) + ": not a race file"},
        {{"--slips", path("notes.txt"), path("out.pdf")},
         "Unable to read " + native(path("notes.txt")) + ": not a race file"},
        {{"--csv", dir.path()}, "Unable to "},
        {{"--csv", path("pairs.txt"), blocked}, "Unable to create " + native(blocked) + ": "},
        {{"--slips", path("pairs.txt"), blocked}, "Unable to create " + native(blocked) + ": "},
        // A race file is never written over, the one being read least of all.
        {{"--csv", path("pairs.txt"), path("pairs.txt")},
         "Unable to create " + native(path("pairs.txt"))
             + ": it is a file this output is made from, which is never written over"},
        {{"--csv", path("pairs.txt"), path("single.txt")},
         "Unable to create " + native(path("single.txt"))
             + ": it is a race file, which is never written over"},
        {{"--slips", path("pairs.txt"), path("single.txt")},
         "Unable to create " + native(path("single.txt"))
             + ": it is a race file, which is never written over"},
    };
    const QStringList before = entries(dir);
    for (const Case &c : cases) {
        const Finished f = run(c.arguments);
        const std::string what = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(f.status, 1) << what;
        EXPECT_EQ(f.out, "") << what;
        EXPECT_TRUE(QString::fromLocal8Bit(f.err).startsWith(c.message))
            << what << ": " << f.err.toStdString();
        EXPECT_TRUE(f.err.endsWith('\n') && f.err.count('\n') == 1) << f.err.toStdString();
        EXPECT_EQ(entries(dir), before) << what;
        EXPECT_EQ(dir.readFile("old.csv"), "kept\r\n");
        EXPECT_EQ(dir.readFile("pairs.txt"), pairs);
        EXPECT_EQ(dir.readFile("single.txt"), singleFile());
    }
}

// A full disk, a failing drive, a folder that refuses the final rename: every output
// reports the failed call with the system's reason, and no file takes the output's name.
// The file system's calls fail in the C library (FailingCalls.h), once for each case.
TEST_F(CommandLineTest, AFailedWriteIsStatusOneAndNoFileTakesTheOutputsName)
{
    const QString csv = path("out.csv");
    const QString pdf = path("out.pdf");
    const QStringList toCsv{"--csv=" + path("pairs.txt"), csv};
    const QStringList statsToCsv{"--stats", path("pairs.txt"), "--csv", csv};
    const QStringList toPdf{"--slips", path("pairs.txt"), pdf};
    struct Case
    {
        QStringList arguments;
        QString output;
        unsigned call;
        int error;
    };
    const Case cases[] = {
        {toCsv, csv, kWriteCall, ENOSPC},  {toCsv, csv, kSyncCall, EIO},
        {toCsv, csv, kRenameCall, EACCES}, {statsToCsv, csv, kWriteCall, ENOSPC},
        {statsToCsv, csv, kSyncCall, EIO}, {toPdf, pdf, kWriteCall, ENOSPC},
        {toPdf, pdf, kCloseCall, EIO},     {toPdf, pdf, kRenameCall, EACCES},
    };
    const QStringList before = entries(dir);
    const TempDir reports;
    const QString report = reports.filePath("report");
    for (const Case &c : cases) {
        const std::string what =
            c.arguments.join(u' ').toStdString() + " call " + std::to_string(c.call);
        QFile::remove(report);
        const Finished f =
            run(c.arguments, FailingCalls::armedEnvironment(
                                 environment(), QStringLiteral(VARROW_FAILING_CALLS_LIBRARY),
                                 dir.path(), c.call, 1, c.error, report));
        EXPECT_EQ(f.status, 1) << what;
        EXPECT_EQ(QString::fromLocal8Bit(f.err),
                  "Unable to write " + native(c.output) + ": "
                      + QString::fromLocal8Bit(std::strerror(c.error)) + "\n")
            << what;
        EXPECT_EQ(entries(dir), before) << what;
        QFile counted(report);
        ASSERT_TRUE(counted.open(QIODevice::ReadOnly)) << what;
        EXPECT_TRUE(counted.readAll().endsWith(" 1\n")) << "the call never failed: " << what;
    }
}

// Standard output on a device that is always full.
TEST_F(CommandLineTest, AFullStandardOutputIsStatusOneWithTheReason)
{
    for (const QStringList &arguments :
         {QStringList{"--csv", path("pairs.txt")}, QStringList{"--stats", path("pairs.txt")}}) {
        const Finished f = run(
            QStringList{"-c", R"(exec "$0" "$@" >/dev/full)", VARROW_CONNECT_PROGRAM} + arguments,
            environment(), "/bin/sh");
        const std::string what = arguments.join(u' ').toStdString();
        EXPECT_EQ(f.status, 1) << what;
        EXPECT_EQ(f.err, "Unable to write to standard output: No space left on device\n") << what;
    }
}

TEST_F(CommandLineTest, WrongUsageIsStatusTwoWithAPointerToHelp)
{
    const QString race = path("pairs.txt");
    const QStringList cases[] = {
        {race},
        {"--csv"},
        {"--bogus", race},
        {"--slips", race},
        {"--slips", race, "a.pdf", "b.pdf"},
        {"--csv", race, "a.csv", "b.csv"},
        {"--csv", race, "--slips", race, "a.pdf"},
        {"--slips", race, "a.pdf", "--paper", "a3"},
        {"--csv", race, "--paper", "a4"},
        {"--stats"},
    };
    for (const QStringList &arguments : cases) {
        const Finished f = run(arguments);
        const std::string what = arguments.join(u' ').toStdString();
        EXPECT_EQ(f.status, 2) << what;
        EXPECT_EQ(f.out, "") << what;
        EXPECT_TRUE(f.err.endsWith("Try 'varrow-connect --help' for more information.\n"))
            << what << ": " << f.err.toStdString();
        EXPECT_GT(f.err.count('\n'), 1) << "the reason comes first: " << what;
    }
    EXPECT_EQ(entries(dir), (QStringList{"notes.txt", "pairs.txt", "single.txt"}));
}

// The aligned table read back by where its columns end: every heading but the entry's
// stands right-aligned over its column, two spaces apart.
QList<QStringList> readTable(const QByteArray &text)
{
    const QStringList lines = QString::fromLocal8Bit(text).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return {};
    QList<qsizetype> ends; // one past each column's last character
    const QString &head = lines.constFirst();
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head[i] != u' ' && (i + 1 == head.size() || head.mid(i + 1, 2) == u"  "))
            ends.append(i + 1);
    }
    QList<QStringList> rows;
    for (const QString &line : lines) {
        QStringList cells{line.left(ends.constFirst())};
        for (qsizetype c = 1; c < ends.size(); ++c)
            cells.append(line.mid(ends[c - 1], ends[c] - ends[c - 1]).trimmed());
        rows.append(cells);
    }
    return rows;
}

TEST_F(CommandLineTest, StatsAsAlignedTextOrCsvWithWhatWasNotCounted)
{
    QStringList paths;
    for (const auto &[name, bytes] : statstore::files()) {
        dir.writeFile(name, bytes);
        paths << path(name);
    }
    paths << path(statstore::kUnreadable);

    const Finished text = run(QStringList{"--stats"} + paths);
    EXPECT_EQ(text.status, 1) << "not everything given was counted";
    EXPECT_EQ(readTable(text.out),
              QList<QStringList>{statstore::kExpectedHeadings} + statstore::kExpectedRows)
        << text.out.toStdString();
    const QStringList skipped = QString::fromLocal8Bit(text.err).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(skipped.size(), 3) << text.err.toStdString();
    EXPECT_EQ(skipped[0], "Skipped: B.txt (short last record of 10 bytes not counted)");
    EXPECT_EQ(skipped[1], "Skipped: notes.txt (not a race file)");
    EXPECT_TRUE(skipped[2].startsWith("Skipped: gone.txt (cannot be read: "))
        << skipped[2].toStdString();

    // All counted: status 0. CSV in the regional separator, to a file.
    const QStringList whole{path("A.txt"), path("C.txt")};
    const Finished csv =
        run(QStringList{"--stats"} + whole + QStringList{"--csv", path("stats.csv")},
            environment("de_DE.UTF-8"));
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out + csv.err, "");
    const racefiles::Statistics stats = racefiles::computeStatistics(whole);
    const QByteArray expected = racefiles::statisticsCsv(stats.entriesIn(racefiles::SpeedUnit::Mph),
                                                         racefiles::SpeedUnit::Mph, u',');
    EXPECT_TRUE(expected.contains("0,488")) << expected.toStdString();
    EXPECT_EQ(dir.readFile("stats.csv"), expected);

    // The statistics never go over a race file either.
    const Finished over = run({"--stats", path("A.txt"), "--csv", path("C.txt")});
    EXPECT_EQ(over.status, 1);
    EXPECT_EQ(dir.readFile("C.txt"), statstore::speedOnlyFile());
}

TEST_F(CommandLineTest, HelpAndVersion)
{
    const Finished help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char *option : {"--csv", "--slips", "--stats", "--paper", "--version"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    EXPECT_EQ(help.err, "");

    const Finished version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Varrow Connect 1.0.0\n");
}

TEST_F(CommandLineTest, WithoutArgumentsTheWindowStarts)
{
    QProcessEnvironment env = environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", dir.path()); // the window prepares its store under the documents
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VARROW_CONNECT_PROGRAM), QStringList{});
    ASSERT_TRUE(p.waitForStarted());
    EXPECT_FALSE(p.waitForFinished(1500))
        << "the window runs until it is closed: " << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
}

} // namespace
