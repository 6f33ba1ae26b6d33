// The program's file work from the command line, run as a whole process the way a
// script runs it: without a display, in a temporary folder.
#include "CheckStore.h"
#include "FailingCalls.h"
#include "PageReader.h"
#include "RaceJsonSchema.h"
#include "SlipFixtures.h"
#include "SlipPdf.h"
#include "SlipSheet.h"
#include "StatisticsStore.h"
#include "TempDir.h"
#include "analysis/Statistics.h"
#include "output/Csv.h"
#include "platform/Regional.h"
#include "racefiles/ViewerModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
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
// regional settings; the messages are in English (LANGUAGE), whatever the regional settings,
// as on a desktop whose language is English.
QProcessEnvironment environment(const QString &locale = QStringLiteral("en_US.UTF-8"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_NUMERIC", "LC_MEASUREMENT",
          "LC_PAPER", "LC_MESSAGES", "VARROW_LANGUAGE", "VARROW_TRANSLATIONS"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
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
    const Result<void> exported = racefiles::exportCsvFile(race, csv, separator);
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

QChar toolkitSeparator(const QString &locale)
{
    return platform::Regional(QLocale(locale)).decimalSeparator();
}

// --csv writes what the window's Export button writes, to standard output or to a file, in
// the decimal separator the regional settings give the window: one byte or two (Arabic),
// a comma or a point, whatever the file holds.
TEST_F(CommandLineTest, CsvIsTheExportButtonsBytesInTheRegionalDecimalSeparator)
{
    QByteArray shortLast = pairsFile();
    shortLast.chop(20);
    dir.writeFile("short.txt", shortLast);
    dir.writeFile("header.txt", "000000C0");
    const QStringList withOutput{"header.txt", "notes.txt", "out.csv",
                                 "pairs.txt",  "short.txt", "single.txt"};
    // An earlier CSV of the name is replaced, its permissions kept.
    const auto permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;

    struct Setting
    {
        QString locale;
        QByteArray separator; // its bytes in the CSV
    };
    for (const Setting &s :
         {Setting{"en_US.UTF-8", "."}, Setting{"de_DE.UTF-8", ","},
          Setting{"ar_EG.UTF-8", "\xd9\xab"}, Setting{"fr_CH", ","}, Setting{"C", "."}}) {
        const std::string locale = s.locale.toStdString();
        for (const QString race : {"pairs.txt", "single.txt", "short.txt", "header.txt"}) {
            const std::string what = locale + " " + race.toStdString();
            const QByteArray expected =
                exportedByTheWindow(path(race), toolkitSeparator(s.locale), dir);
            if (race != "header.txt") {
                ASSERT_TRUE(expected.contains("0" + s.separator)) << what;
            }

            const Finished toStdout = run({"--csv", path(race)}, environment(s.locale));
            EXPECT_EQ(toStdout.status, 0) << what << ": " << toStdout.err.toStdString();
            EXPECT_EQ(toStdout.out, expected) << what;
            EXPECT_EQ(toStdout.err, "") << what;

            dir.writeFile("out.csv", "earlier\r\n");
            ASSERT_TRUE(QFile::setPermissions(path("out.csv"), permissions));
            const QFileDevice::Permissions earlier = QFile::permissions(path("out.csv"));
            const Finished toFile =
                run({"--csv", path(race), path("out.csv")}, environment(s.locale));
            EXPECT_EQ(toFile.status, 0) << what << ": " << toFile.err.toStdString();
            EXPECT_EQ(toFile.out + toFile.err, "") << what;
            EXPECT_EQ(dir.readFile("out.csv"), expected) << what;
            EXPECT_EQ(QFile::permissions(path("out.csv")), earlier) << what;
            EXPECT_EQ(entries(dir), withOutput) << "no temporary file stays behind: " << what;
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

TEST_F(CommandLineTest, TheRegionalSettingsAreReadAsTheToolkitReadsThem)
{
    struct Setting
    {
        QString all, numeric, lang;
        QChar separator;
    };
    for (const Setting &s :
         {Setting{"", "de_DE.UTF-8", "en_US.UTF-8", u','}, Setting{{}, {}, "de_DE.UTF-8", u','},
          Setting{{}, "ar_EG.UTF-8", "de_DE.UTF-8", QChar(0x066B)},
          Setting{"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", u'.'},
          Setting{"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", u','}, Setting{{}, {}, {}, u'.'}}) {
        const Finished f =
            run({"--csv", path("pairs.txt")}, regionalEnvironment(s.all, s.numeric, s.lang));
        EXPECT_EQ(f.status, 0) << f.err.toStdString();
        EXPECT_EQ(f.out, exportedByTheWindow(path("pairs.txt"), s.separator, dir))
            << "LC_ALL=" << s.all.toStdString() << " LC_NUMERIC=" << s.numeric.toStdString()
            << " LANG=" << s.lang.toStdString();
    }
}

// The file work makes no graphical application object but for the slips, which choose a
// platform without a display themselves: a platform asked for that cannot start (no X
// display to reach) stops none of the rest.
TEST_F(CommandLineTest, FileWorkNeedsNoGraphicalPlatform)
{
    QProcessEnvironment env = environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    const QStringList work[] = {
        {"--csv", path("pairs.txt")},
        {"--csv", path("pairs.txt"), path("out.csv")},
        {"--stats", path("pairs.txt")},
        {"--help"},
        {"--version"},
    };
    for (const QStringList &arguments : work) {
        const Finished f = run(arguments, env);
        EXPECT_EQ(f.status, 0) << arguments.join(u' ').toStdString() << ": " << f.err.toStdString();
        EXPECT_FALSE(f.out.isEmpty() && !arguments.contains(path("out.csv")));
    }
    EXPECT_EQ(dir.readFile("out.csv"), exportedByTheWindow(path("pairs.txt"), u'.', dir));
}

// File names are taken as the system gives them, whatever their letters.
TEST_F(CommandLineTest, FileNamesInAnyScript)
{
    const QString race = path(QStringLiteral("Zürich-Łódź-日本.txt"));
    const QString csv = path(QStringLiteral("Zürich-Łódź-日本.csv"));
    const QString pdf = path(QStringLiteral("Zürich-Łódź-日本.pdf"));
    ASSERT_TRUE(QFile::copy(path("pairs.txt"), race));
    const QByteArray expected = exportedByTheWindow(race, u'.', dir);

    const Finished toStdout = run({"--csv", race});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err.toStdString();
    EXPECT_EQ(toStdout.out, expected);
    const Finished toFile = run({"--csv", race, csv});
    EXPECT_EQ(toFile.status, 0) << toFile.err.toStdString();
    EXPECT_EQ(dir.readFile(QFileInfo(csv).fileName()), expected);
    const Finished slips = run({"--slips", race, pdf});
    EXPECT_EQ(slips.status, 0) << slips.err.toStdString();
    EXPECT_TRUE(dir.readFile(QFileInfo(pdf).fileName()).startsWith("%PDF"));
    const Finished stats = run({"--stats", race});
    EXPECT_EQ(stats.status, 0) << stats.err.toStdString();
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
        {{"--html", blocked, path("pairs.txt")}, "Unable to create " + native(blocked) + ": "},
        {{"--json", blocked, path("pairs.txt")}, "Unable to create " + native(blocked) + ": "},
        {{"--html", dir.path(), path("pairs.txt")},
         "Unable to create " + native(dir.path()) + ": it is a folder"},
        {{"--html", path("pairs.txt"), path("single.txt"), path("pairs.txt")},
         "Unable to create " + native(path("pairs.txt"))
             + ": it is a file this output is made from, which is never written over"},
        {{"--json", path("single.txt"), path("pairs.txt")},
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

    // Standard output that cannot take the lines: a full disk.
    QProcess full;
    full.setProcessEnvironment(environment());
    full.setStandardOutputFile(QStringLiteral("/dev/full"));
    full.start(QStringLiteral(VARROW_CONNECT_PROGRAM), {"--csv", path("pairs.txt")});
    ASSERT_TRUE(full.waitForFinished(60000));
    EXPECT_EQ(full.exitCode(), 1);
    const QByteArray err = full.readAllStandardError();
    EXPECT_TRUE(err.startsWith("Unable to write to standard output: ")) << err.toStdString();
}

// A full disk, a failing drive, a folder that refuses the final rename: every output
// reports the failed call with the system's reason, and no file takes the output's name.
// The file system's calls fail in the C library (FailingCalls.h), once for each case.
TEST_F(CommandLineTest, AFailedWriteIsStatusOneAndNoFileTakesTheOutputsName)
{
    const QString csv = path("out.csv");
    const QString pdf = path("out.pdf");
    const QStringList toCsv{"--csv", path("pairs.txt"), csv};
    const QStringList statsToCsv{"--stats", path("pairs.txt"), "--csv", csv};
    const QStringList toPdf{"--slips", path("pairs.txt"), pdf};
    const QStringList checkToCsv{"--check", path("pairs.txt"), "--csv", csv};
    const QString html = path("out.html");
    const QString json = path("out.json");
    const QStringList toHtml{"--html", html, path("pairs.txt"), path("single.txt")};
    const QStringList toJson{"--json", json, path("pairs.txt")};
    struct Case
    {
        QStringList arguments;
        QString output;
        unsigned call;
        int error;
    };
    const Case cases[] = {
        {toCsv, csv, kWriteCall, ENOSPC},      {toCsv, csv, kSyncCall, EIO},
        {toCsv, csv, kRenameCall, EACCES},     {statsToCsv, csv, kWriteCall, ENOSPC},
        {statsToCsv, csv, kSyncCall, EIO},     {toPdf, pdf, kWriteCall, ENOSPC},
        {toPdf, pdf, kCloseCall, EIO},         {toPdf, pdf, kRenameCall, EACCES},
        {checkToCsv, csv, kWriteCall, ENOSPC}, {checkToCsv, csv, kRenameCall, EACCES},
        {toHtml, html, kWriteCall, ENOSPC},    {toHtml, html, kRenameCall, EACCES},
        {toJson, json, kWriteCall, ENOSPC},    {toJson, json, kSyncCall, EIO},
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
        const auto counted = FailingCalls::readReport(report);
        ASSERT_TRUE(counted) << what;
        EXPECT_TRUE(counted->failed) << "the call never failed: " << what;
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
        {"--check"},
        {"--check", "--csv", race},
        {"--check", race, "--stats"},
        {"--check", race, "--slips", race, "a.pdf"},
        {"--check", race, "--paper", "a4"},
        {"--html"},
        {"--html", "a.html"},
        {"--json", "a.json"},
        {"--html", "a.html", race, "--json", "b.json"},
        {"--json", "a.json", race, "--csv", "b.csv"},
        {"--html", "a.html", race, "--stats"},
        {"--json", "a.json", race, "--paper", "a4"},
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

    // All counted: status 0, the CSV to a file (its fields are read in the next test).
    const QStringList whole{path("A.txt"), path("C.txt")};
    const Finished csv =
        run(QStringList{"--stats"} + whole + QStringList{"--csv", path("stats.csv")},
            environment("de_DE.UTF-8"));
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out + csv.err, "");
    EXPECT_TRUE(dir.readFile("stats.csv").startsWith("Entry,Runs,"));

    // The statistics never go over a race file either.
    const Finished over = run({"--stats", path("A.txt"), "--csv", path("C.txt")});
    EXPECT_EQ(over.status, 1);
    EXPECT_EQ(dir.readFile("C.txt"), statstore::speedOnlyFile());
}

// A two-lane file and the same file downloaded again: each run counts once in --stats,
// --check and --json, and standard error says how many were counted once (status 0: nothing
// went wrong).
TEST_F(CommandLineTest, ADownloadSavedAgainCountsEachRunOnce)
{
    dir.writeFile("pairs-1.txt", pairsFile());
    const QStringList both{path("pairs.txt"), path("pairs-1.txt")};
    const QByteArray said = "3 runs appear in more than one file and are counted once\n";

    const Finished once = run({"--stats", path("pairs.txt")});
    const Finished twice = run(QStringList{"--stats"} + both);
    EXPECT_EQ(twice.status, 0) << twice.err.toStdString();
    EXPECT_EQ(readTable(twice.out), readTable(once.out));
    const QList<QStringList> table = readTable(twice.out);
    ASSERT_EQ(table.size(), 3) << twice.out.toStdString();
    // Runs, wins and losses of each entry: one file's.
    EXPECT_EQ(table[1].mid(0, 4), (QStringList{"  101", "3", "1", "2"}));
    EXPECT_EQ(table[2].mid(0, 4), (QStringList{"  214", "3", "2", "1"}));
    EXPECT_EQ(twice.err, said);
    EXPECT_EQ(once.err, "");

    const Finished check = run(QStringList{"--check"} + both);
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, run({"--check", path("pairs.txt")}).out);
    EXPECT_EQ(check.err, said);

    const Finished json = run(QStringList{"--json", path("data.json")} + both);
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.err, said);
    EXPECT_TRUE(dir.readFile("data.json").contains("\"runsCountedOnce\":3"));
    EXPECT_EQ(dir.readFile("pairs-1.txt"), pairsFile()) << "no race file is changed";
}

// A comma-separated file as a spreadsheet reads it: fields in double quotes may hold
// commas, line ends and doubled double quotes; CR LF ends each line.
QList<QStringList> readCsv(const QByteArray &bytes)
{
    QList<QStringList> rows;
    QStringList row;
    QByteArray field;
    bool quoted = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c == '"' && bytes.mid(i + 1, 1) == "\"") {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << QString::fromLatin1(field);
            field.clear();
        } else if (c == '\r' && bytes.mid(i + 1, 1) == "\n") {
            row << QString::fromLatin1(field);
            field.clear();
            rows << row;
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(row.isEmpty() && field.isEmpty() && !quoted) << "the last line has no CR LF";
    return rows;
}

// Under German regional settings every number has a comma for its decimal point: the
// table still reads as twelve columns on every line, each holding its figure.
TEST_F(CommandLineTest, StatsCsvUnderGermanSettingsReadsAsTheHeadingsSay)
{
    QStringList paths;
    for (const auto &[name, bytes] : statstore::files()) {
        dir.writeFile(name, bytes);
        if (name != "notes.txt")
            paths << path(name);
    }
    const Finished csv = run(QStringList{"--stats"} + paths + QStringList{"--csv", path("de.csv")},
                             environment("de_DE.UTF-8"));
    EXPECT_EQ(csv.status, 1) << "B.txt's short last record is not counted";
    EXPECT_EQ(csv.out, "");

    QList<QStringList> expected{statstore::kExpectedHeadings};
    for (QStringList row : statstore::kExpectedRows) {
        for (qsizetype c = 1; c < row.size(); ++c)
            row[c].replace(u'.', u',');
        expected << row;
    }
    const QList<QStringList> rows = readCsv(dir.readFile("de.csv"));
    for (const QStringList &row : rows)
        EXPECT_EQ(row.size(), 12) << row.join(u'|').toStdString();
    EXPECT_EQ(rows, expected);
}

// --check prints the track findings, then the flagged runs aligned as the window's table
// (the run numbers right-aligned, two spaces between the columns), or writes both as CSV.
// A file it cannot read is listed as the statistics list it and makes the status 1, the
// rest still checked; flagged runs alone leave it 0.
TEST_F(CommandLineTest, CheckPrintsTheFindingsAlignedOrWritesThemAsCsv)
{
    QDir().mkpath(path("check"));
    QStringList paths;
    for (const auto &[name, bytes] : checkstore::files()) {
        dir.writeFile("check/" + name, bytes);
        paths << path("check/" + name);
    }
    const QStringList races = paths.mid(1); // pairs.txt, single.txt

    const Finished text = run(QStringList{"--check"} + races);
    EXPECT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(QString::fromLocal8Bit(text.out),
              checkstore::kTrackFinding
                  + "\n"
                    "\n"
                    "File        Run  Lane  Entry          Check    Detail\n"
                    "pairs.txt     2          101 /   214  winner   Left recorded as winner; "
                    "the times give Right: RT + ET - dial Right 0.550 against Left 0.900\n"
                    "pairs.txt     3  R       214          missing  No reading from the ET beam\n"
                    "single.txt    2  L       377          order    ET 11.200 is not after mid ET "
                    "12.000\n"
                    "single.txt   10  L       377          order    ET 11.200 is not after mid ET "
                    "12.000\n");

    // A file that is no race file and one that is gone: listed, status 1, the rest checked.
    const Finished withUnreadable =
        run(QStringList{"--check"} + paths + QStringList{path("check/gone.txt")});
    EXPECT_EQ(withUnreadable.status, 1);
    EXPECT_EQ(withUnreadable.out, text.out);
    const QStringList skipped =
        QString::fromLocal8Bit(withUnreadable.err).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(skipped.size(), 2) << withUnreadable.err.toStdString();
    EXPECT_EQ(skipped[0], checkstore::kNotARaceFile);
    EXPECT_TRUE(skipped[1].startsWith("Skipped: gone.txt (cannot be read: "))
        << skipped[1].toStdString();

    // Nothing to flag.
    dir.writeFile("check/clean.txt", checkstore::cleanFile());
    const Finished clean = run({"--check", path("check/clean.txt")});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "No lane or beam finding\n\nNo run flagged\n");
    EXPECT_EQ(clean.err, "");

    // CSV, in the regional decimal separator; a Detail that holds it is quoted.
    const Finished csv =
        run(QStringList{"--check"} + races + QStringList{"--csv", path("check.csv")},
            environment("de_DE.UTF-8"));
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out + csv.err, "");
    EXPECT_EQ(dir.readFile("check.csv"),
              QByteArray("File,Run,Lane,Entry,Check,Detail\r\n"
                         "pairs.txt,2,,  101 /   214,winner,\"Left recorded as winner; the times "
                         "give Right: RT + ET - dial Right 0,550 against Left 0,900\"\r\n"
                         "pairs.txt,3,R,  214,missing,No reading from the ET beam\r\n"
                         "single.txt,2,L,  377,order,\"ET 11,200 is not after mid ET 12,000\"\r\n"
                         "single.txt,10,L,  377,order,\"ET 11,200 is not after mid ET 12,000\"\r\n"
                         ",,R,,beam,Right lane ET beam: 1 of 3 runs without a time\r\n"));

    // The table never goes over a race file, one checked or any other.
    for (const QString &target : {races[0], path("pairs.txt")}) {
        const Finished over = run({"--check", races[0], "--csv", target});
        EXPECT_EQ(over.status, 1);
        EXPECT_TRUE(
            QString::fromLocal8Bit(over.err).startsWith("Unable to create " + native(target)))
            << over.err.toStdString();
    }
    EXPECT_EQ(dir.readFile("check/pairs.txt"), checkstore::pairsFile());
    EXPECT_EQ(dir.readFile("pairs.txt"), pairsFile());
}

// The runs' tables of a results page, as a browser without scripts shows them.
QList<PageTable> pageRuns(const QByteArray &page)
{
    return pageTables(page, QStringLiteral("runs"));
}

QJsonObject jsonObject(const QByteArray &bytes)
{
    QJsonParseError error{};
    QJsonObject json = QJsonDocument::fromJson(bytes, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json;
}

// --html and --json write the results page and the race data of every race file given
// (a single-lane file and a two-lane file whose speed trap is not installed here). A file
// that is no race file and one that is gone are listed as the statistics list them and make
// the status 1; the output of the rest is still written.
TEST_F(CommandLineTest, HtmlAndJsonOfTheRaceFilesWithWhatWasLeftOut)
{
    const QStringList races{path("pairs.txt"), path("single.txt")};
    for (const char *option : {"--html", "--json"}) {
        SCOPED_TRACE(option);
        const bool page = QByteArray(option) == "--html";
        const QString out = path(page ? "out.html" : "out.json");
        const Finished done = run(QStringList{option, out} + races);
        EXPECT_EQ(done.status, 0) << done.err.toStdString();
        EXPECT_EQ(done.out + done.err, "");
        const QByteArray whole = dir.readFile(QFileInfo(out).fileName());

        const Finished withUnreadable = run(QStringList{option, out} + races
                                            + QStringList{path("notes.txt"), path("gone.txt")});
        EXPECT_EQ(withUnreadable.status, 1);
        EXPECT_EQ(withUnreadable.out, "");
        const QStringList skipped =
            QString::fromLocal8Bit(withUnreadable.err).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(skipped.size(), 2) << withUnreadable.err.toStdString();
        EXPECT_EQ(skipped[0], "Skipped: notes.txt (not a race file)");
        EXPECT_TRUE(skipped[1].startsWith("Skipped: gone.txt (cannot be read: "))
            << skipped[1].toStdString();
        const QByteArray rest = dir.readFile(QFileInfo(out).fileName());

        if (page) {
            for (const QByteArray &html : {whole, rest}) {
                const QList<PageTable> tables = pageRuns(html);
                ASSERT_EQ(tables.size(), 2);
                EXPECT_EQ(tables[0].rows.size(), 6) << "three pairs";
                ASSERT_EQ(tables[1].rows.size(), 2);
                EXPECT_EQ(tables[1].rows[1].cells.mid(0, 4),
                          (QStringList{"12", "00043", "Right", "-29.990"}));
            }
            EXPECT_TRUE(rest.contains("Not included: notes.txt (not a race file)"));
        } else {
            EXPECT_EQ(raceJsonSchemaErrors({out}), QString());
            const QJsonObject json = jsonObject(rest);
            const QJsonArray files = json["files"].toArray();
            ASSERT_EQ(files.size(), 2);
            EXPECT_EQ(files[0].toObject()["pairs"].toArray().size(), 3);
            EXPECT_EQ(files[1].toObject()["runs"].toArray().size(), 2);
            EXPECT_EQ(json["skipped"].toArray().size(), 2);
            EXPECT_EQ(jsonObject(whole)["files"], json["files"]);
        }
    }
    EXPECT_EQ(dir.readFile("pairs.txt"), pairsFile());
    EXPECT_EQ(dir.readFile("single.txt"), singleFile());
}

// Under German regional settings the page shows every time with a comma, as the viewer
// does, the run check's texts too; the JSON keeps a point in every number and text,
// whatever the settings. The files: two-lane and single-lane with flagged runs, and a
// single-lane file with no timing point installed.
TEST_F(CommandLineTest, ResultsUnderGermanSettings)
{
    QStringList paths;
    for (const auto &[name, bytes] : checkstore::files()) {
        if (name == "notes.txt")
            continue;
        dir.writeFile("check-" + name, bytes);
        paths << path("check-" + name);
    }
    dir.writeFile("no-points.txt", QByteArray::fromStdString(
                                       rf::fileHeader(1, '1', '0', '0')
                                       + rf::singleLaneRecord('L', "  007", "00488", "0450",
                                                              "01234", "05678", "12345", "09876")));
    paths << path("no-points.txt");
    const QProcessEnvironment german = environment("de_DE.UTF-8");

    const Finished html = run(QStringList{"--html", path("de.html")} + paths, german);
    EXPECT_EQ(html.status, 0) << html.err.toStdString();
    const QByteArray page = dir.readFile("de.html");
    const QList<PageTable> tables = pageRuns(page);
    ASSERT_EQ(tables.size(), 3);
    ASSERT_EQ(tables[0].rows.size(), 6);
    ASSERT_EQ(tables[1].rows.size(), 11);
    ASSERT_EQ(tables[2].rows.size(), 1);
    EXPECT_EQ(tables[0].rows[0].cells.mid(0, 5),
              (QStringList{"1", "  101", "Left", "9.50", "0,500"}));
    EXPECT_EQ(tables[1].rows[1].cells.constLast(), "order ET 11,200 is not after mid ET 12,000");
    EXPECT_EQ(tables[2].headings, (QStringList{"Run Number", "Entry", "Lane", "RT"}));
    EXPECT_EQ(tables[2].rows[0].cells, (QStringList{"1", "  007", "Left", "0,488"}));
    EXPECT_TRUE(page.contains("data-decimal=\",\""));

    // The same page in German words: its language, the viewer's headings, and each flag with
    // the check's name and detail as the German run check window shows them.
    const Finished worded =
        run(QStringList{"--language", "de", "--html", path("de-words.html")} + paths, german);
    EXPECT_EQ(worded.status, 0) << worded.err.toStdString();
    const QByteArray germanPage = dir.readFile("de-words.html");
    EXPECT_TRUE(germanPage.contains("<html lang=\"de\">"));
    const QList<PageTable> germanTables = pageRuns(germanPage);
    ASSERT_EQ(germanTables.size(), 3);
    ASSERT_EQ(germanTables[1].rows.size(), 11);
    EXPECT_EQ(germanTables[1].rows[1].cells.constLast(),
              "Folge ET 11,200 ist nicht später als Mid ET 12,000");
    EXPECT_EQ(germanTables[2].headings.constFirst(), "Laufnummer");

    const Finished json = run(QStringList{"--json", path("de.json")} + paths, german);
    EXPECT_EQ(json.status, 0) << json.err.toStdString();
    const QByteArray data = dir.readFile("de.json");
    EXPECT_EQ(raceJsonSchemaErrors({path("de.json")}), QString());
    static const QRegularExpression commaDecimal(QStringLiteral("[0-9],[0-9]"));
    EXPECT_FALSE(QString::fromUtf8(data).contains(commaDecimal));
    EXPECT_TRUE(data.contains("\"detail\":\"ET 11.200 is not after mid ET 12.000\""));
    const QJsonArray files = jsonObject(data)["files"].toArray();
    ASSERT_EQ(files.size(), 3);
    const QJsonObject rt = files[0]
                               .toObject()["pairs"]
                               .toArray()[0]
                               .toObject()["left"]
                               .toObject()["fields"]
                               .toObject()["rt"]
                               .toObject();
    EXPECT_EQ(rt["raw"].toString(), "00500");
    EXPECT_DOUBLE_EQ(rt["value"].toDouble(), 0.5);
    const QJsonObject none =
        files[2].toObject()["runs"].toArray()[0].toObject()["fields"].toObject();
    EXPECT_DOUBLE_EQ(none["rt"].toObject()["value"].toDouble(), 0.488);
    EXPECT_TRUE(none["et"].toObject()["value"].isNull());
}

TEST_F(CommandLineTest, HelpAndVersion)
{
    const Finished help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char *option :
         {"--csv", "--slips", "--stats", "--check", "--html", "--json", "--paper", "--version"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    EXPECT_EQ(help.err, "");

    const Finished version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Varrow Connect 1.0.0\n"
                           "Licence: GNU General Public License, version 3 or later "
                           "(GPL-3.0-or-later)\n");
}

// The window runs until it is closed; what it said on standard error meanwhile.
QByteArray windowStarts(const TempDir &dir, const QStringList &arguments,
                        QProcessEnvironment env = environment())
{
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", dir.path()); // the window prepares its store under the documents
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VARROW_CONNECT_PROGRAM), arguments);
    EXPECT_TRUE(p.waitForStarted());
    EXPECT_FALSE(p.waitForFinished(1500))
        << arguments.join(u' ').toStdString()
        << ": the window runs until it is closed: " << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
    return p.readAllStandardError();
}

TEST_F(CommandLineTest, WithoutArgumentsTheWindowStarts)
{
    windowStarts(dir, {});
}

// ---- The language ------------------------------------------------------------------------
// The program speaks the desktop's language (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG), or
// the one VARROW_LANGUAGE or --language choose for a session; English where no translation
// serves. The regional settings stay English here: the language of the messages is not
// theirs.

QProcessEnvironment
languageEnvironment(std::initializer_list<std::pair<const char *, QString>> variables)
{
    QProcessEnvironment env = environment();
    env.remove("LANGUAGE");
    env.remove("LC_ALL");
    env.insert("LC_NUMERIC", "en_US.UTF-8");
    for (const auto &[name, value] : variables)
        env.insert(QString::fromLatin1(name), value);
    return env;
}

struct Speech
{
    const char *language;
    QByteArrayList help; // what --help shows in it
    QByteArray usage;    // --stats without race files
    QByteArray hint;     // the line after a usage error
    QString notRaceFile; // "Unable to read %1: not a race file"
    QByteArray unknownOption;
    QByteArray unknownPaper;
};

const Speech kEnglish{"en",
                      {"Usage: ", "Options:", "Without arguments the window starts; with them",
                       "--slips <file>", "Writes the time slip of every run"},
                      "--stats takes one race file or more.",
                      "Try 'varrow-connect --help' for more information.",
                      "Unable to read %1: not a race file",
                      "Unknown option 'frobnicate'.",
                      "Unknown paper 'a5': give a4, letter or roll."};
const Speech kGerman{
    "de",
    {"Aufruf: ", "Optionen:", "Ohne Argumente startet das Fenster; mit Argumenten bearbeitet",
     "--slips <datei>", "Schreibt den Zeitzettel jedes Laufs"},
    "--stats braucht eine oder mehrere Renndateien.",
    "Weitere Informationen mit 'varrow-connect --help'.",
    "%1 kann nicht gelesen werden: keine Renndatei",
    "Unbekannte Option 'frobnicate'.",
    "Unbekanntes Papier 'a5': geben Sie a4, letter oder roll an."};
const Speech kSwedish{
    "sv",
    {"Användning: ", "Flaggor:", "Utan argument startar fönstret; med argument bearbetar",
     "--slips <fil>", "Skriver tidslappen för varje åk"},
    "--stats tar en eller flera loppfiler.",
    "Försök med 'varrow-connect --help' för mer information.",
    "Kan inte läsa %1: inte en loppfil",
    "Okänd flagga 'frobnicate'.",
    "Okänt papper 'a5': ange a4, letter eller roll."};

// --help, usage errors and a failed file, in German and Swedish as in English, with the
// same exit statuses.
TEST_F(CommandLineTest, HelpAndFailuresSpeakTheLanguage)
{
    for (const Speech &s : {kEnglish, kGerman, kSwedish}) {
        const QProcessEnvironment env =
            languageEnvironment({{"LANGUAGE", QString::fromLatin1(s.language)}});
        const std::string what = s.language;

        const Finished help = run({"--help"}, env);
        EXPECT_EQ(help.status, 0) << what;
        EXPECT_EQ(help.err, "") << what;
        for (const QByteArray &line : s.help)
            EXPECT_TRUE(help.out.contains(line)) << what << " lacks " << line.toStdString() << ":\n"
                                                 << help.out.toStdString();
        for (const char *option :
             {"--csv", "--slips", "--stats", "--check", "--paper", "--language", "--version"})
            EXPECT_TRUE(help.out.contains(option)) << what << " " << option;

        const Finished usage = run({"--stats"}, env);
        EXPECT_EQ(usage.status, 2) << what;
        EXPECT_EQ(usage.out, "") << what;
        EXPECT_EQ(usage.err, s.usage + "\n" + s.hint + "\n") << what;

        const Finished option = run({"--frobnicate", path("pairs.txt")}, env);
        EXPECT_EQ(option.status, 2) << what;
        EXPECT_EQ(option.err, s.unknownOption + "\n" + s.hint + "\n") << what;

        const Finished paper =
            run({"--slips", path("pairs.txt"), path("out.pdf"), "--paper", "a5"}, env);
        EXPECT_EQ(paper.status, 2) << what;
        EXPECT_EQ(paper.err, s.unknownPaper + "\n" + s.hint + "\n") << what;

        const Finished notRace = run({"--csv", path("notes.txt")}, env);
        EXPECT_EQ(notRace.status, 1) << what;
        EXPECT_EQ(notRace.out, "") << what;
        EXPECT_EQ(QString::fromLocal8Bit(notRace.err),
                  s.notRaceFile.arg(native(path("notes.txt"))) + "\n")
            << what;
    }
}

// Which language a run speaks, by its complaint about --stats without race files, and
// what it said before that.
struct Spoken
{
    const char *language = nullptr;
    QByteArray before;
    int status = -1;
};

Spoken spoken(const Finished &f)
{
    Spoken s{nullptr, {}, f.status};
    for (const Speech &speech : {kEnglish, kGerman, kSwedish}) {
        const QByteArray tail = speech.usage + "\n" + speech.hint + "\n";
        if (f.err.endsWith(tail)) {
            s.language = speech.language;
            s.before = f.err.chopped(tail.size());
        }
    }
    return s;
}

TEST_F(CommandLineTest, TheLanguageIsTheCommandLinesThenTheEnvironmentsThenTheDesktops)
{
    struct Case
    {
        const char *what;
        QStringList arguments; // after --stats
        std::initializer_list<std::pair<const char *, QString>> variables;
        const char *language;
    };
    const Case cases[] = {
        {"nothing set", {}, {}, "en"},
        {"LANGUAGE", {}, {{"LANGUAGE", "de"}}, "de"},
        {"LANG", {}, {{"LANG", "sv_SE.UTF-8"}}, "sv"},
        {"LC_ALL in a region of the language", {}, {{"LC_ALL", "de_AT.UTF-8"}}, "de"},
        {"LC_MESSAGES over LANG",
         {},
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "sv_FI.UTF-8"}},
         "sv"},
        {"LANGUAGE over LANG", {}, {{"LANGUAGE", "sv"}, {"LANG", "de_DE.UTF-8"}}, "sv"},
        {"the desktop's first language served", {}, {{"LANGUAGE", "nb:sv:de"}}, "sv"},
        {"English first on the desktop", {}, {{"LANGUAGE", "en_GB:de"}}, "en"},
        {"no language of the desktop served", {}, {{"LANGUAGE", "ja:zh"}}, "en"},
        {"VARROW_LANGUAGE over the desktop",
         {},
         {{"VARROW_LANGUAGE", "sv"}, {"LANGUAGE", "de"}},
         "sv"},
        {"an empty VARROW_LANGUAGE is none",
         {},
         {{"VARROW_LANGUAGE", ""}, {"LANGUAGE", "de"}},
         "de"},
        {"--language over VARROW_LANGUAGE",
         {"--language", "de"},
         {{"VARROW_LANGUAGE", "sv"}},
         "de"},
        {"--language=", {"--language=sv"}, {{"LANGUAGE", "de"}}, "sv"},
        {"-language", {"-language", "de_CH"}, {}, "de"},
        {"--language en", {"--language", "en"}, {{"LANGUAGE", "de"}}, "en"},
    };
    for (const Case &c : cases) {
        const Spoken s =
            spoken(run(QStringList{"--stats"} + c.arguments, languageEnvironment(c.variables)));
        EXPECT_STREQ(s.language, c.language) << c.what;
        EXPECT_EQ(s.before, "") << c.what;
        EXPECT_EQ(s.status, 2) << c.what;
    }
}

// A language no translation serves, asked for on the command line or in the environment:
// English, and a line that says so, the exit status the work's own. A translation that
// does not load: English, and a line that says so.
TEST_F(CommandLineTest, AnUnknownLanguageOrABrokenTranslationGivesEnglishAndSaysSo)
{
    const QByteArray noXx = "There is no translation into 'xx': the program speaks English. "
                            "Translations: de, es, fr, pt_BR, sv.\n";
    Spoken s =
        spoken(run({"--stats", "--language", "xx"}, languageEnvironment({{"LANGUAGE", "de"}})));
    EXPECT_STREQ(s.language, "en");
    EXPECT_EQ(s.before, noXx);
    EXPECT_EQ(s.status, 2);

    s = spoken(
        run({"--stats"}, languageEnvironment({{"VARROW_LANGUAGE", "xx"}, {"LANGUAGE", "sv"}})));
    EXPECT_STREQ(s.language, "en");
    EXPECT_EQ(s.before, noXx);

    const Finished help = run({"--help", "--language", "xx"}, languageEnvironment({}));
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, noXx);
    EXPECT_TRUE(help.out.contains("Without arguments the window starts")) << help.out.toStdString();

    const Finished csv =
        run({"--csv", path("pairs.txt"), "--language", "xx"}, languageEnvironment({}));
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, noXx);
    EXPECT_EQ(csv.out, exportedByTheWindow(path("pairs.txt"), u'.', dir));

    const Finished noValue =
        run({"--stats", path("pairs.txt"), "--language"}, languageEnvironment({}));
    EXPECT_EQ(noValue.status, 2);
    EXPECT_EQ(noValue.err, "Missing value after '--language'.\n"
                           "Try 'varrow-connect --help' for more information.\n");

    // Translations of another folder (VARROW_TRANSLATIONS): one that is no translation, one
    // cut short, and a folder without the language asked for.
    QDir().mkpath(path("broken"));
    dir.writeFile("broken/varrow-connect_de.qm", "not a translation");
    QFile built(QStringLiteral(VARROW_BUILT_TRANSLATIONS "/varrow-connect_sv.qm"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << built.fileName().toStdString();
    dir.writeFile("broken/varrow-connect_sv.qm", built.read(built.size() / 2));
    for (const char *language : {"de", "sv"}) {
        const Finished broken = run(
            {"--stats"},
            languageEnvironment({{"LANGUAGE", language}, {"VARROW_TRANSLATIONS", path("broken")}}));
        s = spoken(broken);
        EXPECT_STREQ(s.language, "en") << language;
        EXPECT_EQ(s.before, QByteArray("The translation into '") + language
                                + "' could not be loaded: the program speaks English.\n")
            << language;
        EXPECT_EQ(s.status, 2) << language;
    }
    // A language just begun, nothing translated yet: English, and no fault to tell.
    dir.writeFile(
        "broken/varrow-connect_it.qm",
        QByteArray("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd", 16));
    s = spoken(run({"--stats", "--language", "it"},
                   languageEnvironment({{"VARROW_TRANSLATIONS", path("broken")}})));
    EXPECT_STREQ(s.language, "en");
    EXPECT_EQ(s.before, "");

    const Finished elsewhere = run({"--stats", "--language", "fr"},
                                   languageEnvironment({{"VARROW_TRANSLATIONS", path("broken")}}));
    s = spoken(elsewhere);
    EXPECT_STREQ(s.language, "en");
    EXPECT_EQ(s.before, "There is no translation into 'fr': the program speaks English. "
                        "Translations: de, it, sv.\n");
}

// Nothing but a language: the window starts in it.
TEST_F(CommandLineTest, WithALanguageAloneTheWindowStartsInIt)
{
    // Besides the toolkit's notes about its surroundings (no runtime folder).
    EXPECT_FALSE(windowStarts(dir, {"--language", "de"}).contains("translation"));
    EXPECT_TRUE(windowStarts(dir, {"--language=xx"})
                    .contains("There is no translation into 'xx': the program speaks English. "
                              "Translations: de, es, fr, pt_BR, sv.\n"));
}

} // namespace
