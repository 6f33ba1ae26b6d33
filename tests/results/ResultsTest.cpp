// The results page and the race data as JSON, made of race files in a temporary folder: what
// they show of every run, the run check's flags, the summary, the numbers and the texts.
#include "CheckStore.h"
#include "PageReader.h"
#include "RaceJsonSchema.h"
#include "Scenario.h"
#include "TempDir.h"
#include "output/RaceJson.h"
#include "output/RaceResults.h"
#include "output/ResultsPage.h"
#include "output/SharedResults.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace varrow;
using namespace varrow::test;

namespace {

namespace rf = sim::racefile;

QByteArray bytesOf(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// Two-lane, ET installed, no speed trap (mask1 8): pair 1 won by the left lane, pair 2 by
// the right, in pair 3 the left lane left early.
QByteArray pairsFile()
{
    const rf::Lane left{'L', "  101", "0950", "00512", "13245", "09987"};
    const rf::Lane right{'R', "  214", "1010", "00431", "12890", "10254"};
    rf::Lane early = left;
    early.rt = "-0012";
    return bytesOf(rf::fileHeader(6, '0', '8', '0') + rf::twoLaneRecord(left, right, 'L', "00012")
                   + rf::twoLaneRecord(left, right, 'R', "00140")
                   + rf::twoLaneRecord(early, right, 'R', "00250"));
}

// Single-lane, 60 ft, mid ET, speed and ET installed (mask1 7, mask2 8), no VRT.
QByteArray singleFile()
{
    return bytesOf(
        rf::fileHeader(12, '1', '7', '8')
        + rf::singleLaneRecord('L', "00042", "00512", "0450", "01234", "05678", "12345", "09876")
        + rf::singleLaneRecord('R', "00043", "-0012", "0450", "01301", "05712", "11990", "09901"));
}

// Single-lane, no timing point installed (both masks 0): only the reaction times count.
QByteArray noPointsFile()
{
    return bytesOf(
        rf::fileHeader(2, '1', '0', '0')
        + rf::singleLaneRecord('L', "  007", "00488", "0450", "01234", "05678", "12345", "09876")
        + rf::singleLaneRecord('R', "  008", "00501", "0450", "01301", "05712", "11990", "09901"));
}

// Two-lane, run count 2, two records: the viewer shows the first pair only.
QByteArray pastRunCountFile()
{
    const rf::Lane left{'L', "  101", "0950", "00512", "13245", "09987"};
    const rf::Lane right{'R', "  214", "1010", "00431", "12890", "10254"};
    return bytesOf(rf::fileHeader(2, '0', 'C', '0') + rf::twoLaneRecord(left, right, 'L', "00012")
                   + rf::twoLaneRecord(left, right, 'R', "00140"));
}

// Single-lane in kilometres per hour (mode 5), speed and ET installed.
QByteArray kphFile()
{
    return bytesOf(
        rf::fileHeader(1, '5', '6', '0')
        + rf::singleLaneRecord('L', "  900", "00420", "0450", "01234", "05678", "20012", "07321"));
}

QByteArray pageOf(const QStringList &paths, QChar separator)
{
    const racefiles::RaceResults results = racefiles::readRaceResults(paths, separator);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const Result<void> written = racefiles::writeResultsPage(buffer, results, separator);
    EXPECT_TRUE(written) << written.error().toStdString();
    return buffer.data();
}

// The JSON of the files, written to `jsonPath` and checked against the schema.
QJsonObject jsonOf(const QStringList &paths, const QString &jsonPath, QByteArray *text = nullptr)
{
    const racefiles::RaceResults results =
        racefiles::readRaceResults(paths, racefiles::kJsonDecimalSeparator);
    const Result<void> written = racefiles::writeRaceJsonFile(jsonPath, results);
    EXPECT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(raceJsonSchemaErrors({jsonPath}), QString());
    QFile f(jsonPath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    if (text)
        *text = bytes;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

QStringList cellsUpTo(const PageRow &row, qsizetype count)
{
    return row.cells.mid(0, count);
}

// Every run the viewer shows is a row of the page, with the viewer's texts in the page's
// column order (run, entry, lane, the rest): the regional separator in the times, the dial
// with its plain point, "FOUL" and the margin in the winner's row; a column no run fills
// (a timing point not installed) is left out.
TEST(ResultsPage, ShowsEveryRunTheViewerShowsWithItsTexts)
{
    const TempDir dir;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QChar separator;
        QStringList headings;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {"pairs.txt",
         pairsFile(),
         u',',
         {"Run Number", "Entry", "Lane", "Dial", "RT", "ET", "MOV"},
         {{"1", "  101", "Left", "9.50", "0,512", "9,987", "0,012"},
          {"", "  214", "Right", "10.10", "0,431", "10,254", ""},
          {"2", "  101", "Left", "9.50", "0,512", "9,987", ""},
          {"", "  214", "Right", "10.10", "0,431", "10,254", "0,140"},
          {"3", "  101", "Left", "9.50", "-29,990", "9,987", ""},
          {"", "  214", "Right", "10.10", "0,431", "10,254", "FOUL"}}},
        {"single.txt",
         singleFile(),
         u'.',
         {"Run Number", "Entry", "Lane", "RT", "60ft", "Mid ET", "MPH", "ET"},
         {{"11", "00042", "Left", "0.512", "1.234", "5.678", "123", "9.876"},
          {"12", "00043", "Right", "-29.990", "1.301", "5.712", "120", "9.901"}}},
        {"no-points.txt",
         noPointsFile(),
         u'.',
         {"Run Number", "Entry", "Lane", "RT"},
         {{"1", "  007", "Left", "0.488"}, {"2", "  008", "Right", "0.501"}}},
        {"past-run-count.txt",
         pastRunCountFile(),
         u'.',
         {"Run Number", "Entry", "Lane", "Dial", "RT", "MPH", "ET", "MOV"},
         {{"1", "  101", "Left", "9.50", "0.512", "132", "9.987", "0.012"},
          {"", "  214", "Right", "10.10", "0.431", "129", "10.254", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dir.writeFile(c.name, c.bytes);
        const QList<PageTable> tables =
            pageTables(pageOf({dir.filePath(c.name)}, c.separator), "runs");
        ASSERT_EQ(tables.size(), 1);
        const PageTable &runs = tables[0];
        EXPECT_EQ(runs.headings.mid(0, c.headings.size()), c.headings);
        // Beyond them only the run check's column.
        EXPECT_LE(runs.headings.size(), c.headings.size() + 1);
        ASSERT_EQ(runs.rows.size(), c.rows.size());
        for (qsizetype r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(cellsUpTo(runs.rows[r], c.headings.size()), c.rows[r]) << "row " << r + 1;
    }
}

// The run check runs over the files together, as its window checks them: each flag is
// marked on its run (a pair's on both its rows) with the rule and the detail, the winner's
// rows stand out, and what the check says about the track heads the page.
TEST(ResultsPage, MarksTheRunChecksFlagsOnTheirRuns)
{
    const TempDir dir;
    const QStringList paths = dir.writeFiles(
        {{"pairs.txt", checkstore::pairsFile()}, {"single.txt", checkstore::singleFile()}});
    const QByteArray page = pageOf(paths, u'.');
    const QList<PageTable> tables = pageTables(page, "runs");
    ASSERT_EQ(tables.size(), 2);

    // By file: the flagged rows (the viewer's, from 1) and what their check cell says.
    const QList<QMap<int, QString>> flagged = {
        {{3, "winner " + checkstore::kWinnerDetail},
         {4, "winner " + checkstore::kWinnerDetail},
         {6, "missing No reading from the ET beam"}},
        {{2, "order ET 11.200 is not after mid ET 12.000"},
         {10, "order ET 11.200 is not after mid ET 12.000"}},
    };
    const QList<QList<int>> winners = {{2, 3, 5}, {}};
    const QList<qsizetype> rows = {6, 11};
    for (qsizetype f = 0; f < tables.size(); ++f) {
        SCOPED_TRACE(paths[f].toStdString());
        EXPECT_EQ(tables[f].rows.size(), rows[f]);
        EXPECT_EQ(tables[f].headings.constLast(), "Check");
        for (qsizetype r = 0; r < tables[f].rows.size(); ++r) {
            const PageRow &row = tables[f].rows[r];
            const int viewerRow = static_cast<int>(r + 1);
            EXPECT_EQ(row.classes.split(u' ').contains("flag"), flagged[f].contains(viewerRow))
                << "row " << viewerRow;
            EXPECT_EQ(row.classes.split(u' ').contains("win"), winners[f].contains(viewerRow))
                << "row " << viewerRow;
            EXPECT_EQ(row.cells.constLast(), flagged[f].value(viewerRow)) << "row " << viewerRow;
        }
    }
    EXPECT_TRUE(QString::fromUtf8(page).contains("<li>" + checkstore::kTrackFinding + "</li>"));
}

// The best of each entry, counted as the statistics count it (the beam that read nothing
// gives no ET), in the file's unit.
TEST(ResultsPage, SummarisesEachEntryAsTheStatisticsCountIt)
{
    const TempDir dir;
    const QStringList paths =
        dir.writeFiles({{"pairs.txt", checkstore::pairsFile()}, {"kph.txt", kphFile()}});
    const QList<PageTable> summaries = pageTables(pageOf(paths, u','), "summary");
    ASSERT_EQ(summaries.size(), 2);
    EXPECT_EQ(summaries[0].headings,
              (QStringList{"Entry", "Runs", "Best RT", "Best ET", "Best MPH"}));
    ASSERT_EQ(summaries[0].rows.size(), 2);
    EXPECT_EQ(summaries[0].rows[0].cells, (QStringList{"  101", "3", "0,500", "9,900", "130"}));
    EXPECT_EQ(summaries[0].rows[1].cells, (QStringList{"  214", "3", "0,450", "10,200", "125"}));
    EXPECT_EQ(summaries[1].headings,
              (QStringList{"Entry", "Runs", "Best RT", "Best ET", "Best KPH"}));
    ASSERT_EQ(summaries[1].rows.size(), 1);
    EXPECT_EQ(summaries[1].rows[0].cells, (QStringList{"  900", "1", "0,420", "7,321", "200"}));
}

// The page opens offline from anywhere: nothing in it is fetched from elsewhere. Bytes of
// a file that are no text reach the page as references, so each run stays one line.
TEST(ResultsPage, NeedsNothingBesideIt)
{
    const TempDir dir;
    QByteArray odd = singleFile();
    odd.replace(9, 5, QByteArray("<a\n&\"", 5)); // the first run's entry
    const QStringList paths = dir.writeFiles({{"odd.txt", odd}, {"pairs.txt", pairsFile()}});
    const QByteArray page = pageOf(paths, u'.');
    for (const char *fetch : {"src=", "href=", "url(", "@import", "<link", "<img", "<iframe",
                              "http:", "https:", "fetch(", "XMLHttpRequest"})
        EXPECT_FALSE(page.contains(fetch)) << fetch;
    const QList<PageTable> tables = pageTables(page, "runs");
    ASSERT_EQ(tables.size(), 2);
    ASSERT_EQ(tables[0].rows.size(), 2);
    EXPECT_EQ(tables[0].rows[0].cells[1], QString::fromLatin1("<a\n&\"", 5));
}

// The page's own texts are the program's, in its language; the tables keep the viewer's
// and the statistics' headings.
class GermanForTheTest : public QTranslator
{
  public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "varrow::output::ResultsPage") != 0)
            return {};
        const QMap<QString, QString> german{
            {"en", "de"},
            {"Race results", "Rennergebnisse"},
            {"Entry number", "Startnummer"},
            {"Every run (%1)", "Alle L\u00e4ufe (%1)"},
            {"Best of each entry", "Die Besten jeder Startnummer"},
        };
        return german.value(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

TEST(ResultsPage, SpeaksTheProgramsLanguage)
{
    const TempDir dir;
    const QStringList paths = dir.writeFiles({{"pairs.txt", pairsFile()}});
    GermanForTheTest german;
    QCoreApplication::installTranslator(&german);
    const QString page = QString::fromUtf8(pageOf(paths, u','));
    QCoreApplication::removeTranslator(&german);
    for (const QString &text :
         {QString("<html lang=\"de\">"), QString("<title>Rennergebnisse</title>"),
          QString("<h1>Rennergebnisse</h1>"), QString(">Startnummer</label>"),
          QString("<h3>Alle L\u00e4ufe (6)</h3>"),
          QString("<h3>Die Besten jeder Startnummer</h3>")})
        EXPECT_TRUE(page.contains(text)) << text.toStdString();
    const QList<PageTable> tables = pageTables(page.toUtf8(), "runs");
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].headings.mid(0, 3), (QStringList{"Run Number", "Entry", "Lane"}));
}

// ---- The page's style and script, and the page the share server serves ----------------

QByteArray assetFile(const char *name)
{
    QFile f(QStringLiteral(VARROW_RESULTS_PAGE_ASSETS "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The text of the page's one element `tag`, and how many such elements it has.
QByteArray onlyElement(const QByteArray &page, const QByteArray &tag, int *count)
{
    const QByteArray open = '<' + tag + '>', close = "</" + tag + '>';
    *count = static_cast<int>(page.count(open));
    const qsizetype at = page.indexOf(open);
    const qsizetype end = page.indexOf(close, at);
    return at < 0 || end < 0 ? QByteArray() : page.mid(at + open.size(), end - at - open.size());
}

// The style and the script are built in from their files, byte for byte, in the page's
// one <style> and one <script> (the served page's Content-Security-Policy allows those two
// by their hashes and nothing else: no style="" attribute, no handler in the markup). The
// page written to a file carries no live part; the served one carries it after the rest.
TEST(ResultsPage, CarriesItsStyleAndScriptFromTheirFiles)
{
    const TempDir dir;
    QByteArray odd = singleFile();
    odd.replace(9, 5,
                QByteArray("\"><b>", 5)); // the first run's entry, as the timing system sent it
    const QStringList paths = dir.writeFiles({{"odd.txt", odd}, {"pairs.txt", pairsFile()}});
    const racefiles::RaceResults results = racefiles::readRaceResults(paths, u'.');
    const QByteArray style = assetFile("results-page.css");
    const QByteArray script = assetFile("results-page.js");
    const QByteArray live = assetFile("results-page-live.js");
    ASSERT_FALSE(style.isEmpty() || script.isEmpty() || live.isEmpty());

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ASSERT_TRUE(racefiles::writeResultsPage(file, results, u'.'));
    const QByteArray served = racefiles::renderSharedResults(results, u'.').page;
    struct Case
    {
        const char *name;
        QByteArray page;
        QByteArray script;
    };
    for (const Case &c :
         {Case{"written", file.data(), script}, Case{"served", served, script + live}}) {
        SCOPED_TRACE(c.name);
        int styles = 0, scripts = 0;
        const QByteArray pageStyle = onlyElement(c.page, "style", &styles);
        const QByteArray pageScript = onlyElement(c.page, "script", &scripts);
        EXPECT_EQ(styles, 1);
        EXPECT_EQ(scripts, 1);
        EXPECT_TRUE(pageStyle.endsWith(style)) << "the style is not the file's";
        // In front of the file's rules only the run column's room.
        EXPECT_EQ(pageStyle.left(pageStyle.size() - style.size()),
                  QByteArray("\n:root { --run-width: 6.00em; }\n"))
            << "\n"
            << pageStyle.left(80).toStdString();
        EXPECT_EQ(pageScript, '\n' + c.script);
        EXPECT_FALSE(c.page.contains(" style=")) << "a style attribute";
        static const QRegularExpression handler(QStringLiteral("<[^>]*\\son[a-z]+="));
        EXPECT_FALSE(handler.match(QString::fromUtf8(c.page)).hasMatch()) << "an inline handler";
        // The entry as text: the markup's characters as references.
        EXPECT_TRUE(c.page.contains("<td>&quot;&gt;&lt;b&gt;<td>")) << "the entry as markup";
    }
    EXPECT_FALSE(file.data().contains("data-live")) << "the written page polls";
    EXPECT_TRUE(served.contains("<body data-decimal=\".\" data-live=\"live.json\">"));
    EXPECT_TRUE(served.contains(" data-updated=\"Updated %1\""));
}

struct LiveFile
{
    QString name;
    QString version;
    QString html;
};

struct LiveData
{
    QString notesVersion;
    QString notes;
    QList<LiveFile> files;
};

LiveData liveOf(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(bytes, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    LiveData data{o["notes"]["version"].toString(), o["notes"]["html"].toString(), {}};
    for (const QJsonValue f : o["files"].toArray())
        data.files << LiveFile{f["name"].toString(), f["version"].toString(), f["html"].toString()};
    return data;
}

// The data file the served page polls holds the page's changing parts as the page holds
// them (one rendering: the script only places them): the notes above the files and each
// file's section, with a version that changes with the section's bytes and only then. A
// file the timing system extended brings its new run, the other file keeps its version.
TEST(LivePage, HoldsThePagesSectionsWithTheirVersions)
{
    const TempDir dir;
    QByteArray odd = singleFile();
    odd.replace(9, 5, QByteArray("\"><b>", 5));
    QStringList paths = dir.writeFiles({{"odd.txt", odd}, {"pairs.txt", pairsFile()}});
    const racefiles::SharedResults before =
        racefiles::renderSharedResults(racefiles::readRaceResults(paths, u','), u',');
    const LiveData data = liveOf(before.live);
    ASSERT_EQ(data.files.size(), 2);
    EXPECT_EQ(data.files[0].name, "odd.txt");
    EXPECT_EQ(data.files[1].name, "pairs.txt");
    const QString page = QString::fromUtf8(before.page);
    EXPECT_TRUE(page.contains("<div id=\"notes\" data-version=\"" + data.notesVersion + "\">"
                              + data.notes + "</div>\n<div id=\"files\">\n" + data.files[0].html
                              + data.files[1].html + "</div>\n"));
    for (const LiveFile &f : data.files) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_TRUE(
            f.html.startsWith("<section class=\"file\" data-version=\"" + f.version + "\">"));
        EXPECT_EQ(pageTables(f.html.toUtf8(), "runs").size(), 1);
    }
    // The timing system's bytes are text in the data file too.
    const QList<PageTable> oddRuns = pageTables(data.files[0].html.toUtf8(), "runs");
    ASSERT_EQ(oddRuns.size(), 1);
    EXPECT_EQ(oddRuns[0].rows[0].cells[1], "\"><b>");
    EXPECT_FALSE(data.files[0].html.contains("\"><b>"));
    EXPECT_EQ(data.files[0].html.count("<b>"), 0); // the run check flags none of its runs

    // One more run in odd.txt: its section has it and a new version; pairs.txt is as it was.
    odd.replace(0, 5, "00013");
    odd += rf::singleLaneRecord('L', "  777", "00500", "0450", "01234", "05678", "12345", "09555");
    dir.writeFile("odd.txt", odd);
    const LiveData after =
        liveOf(racefiles::renderSharedResults(racefiles::readRaceResults(paths, u','), u',').live);
    ASSERT_EQ(after.files.size(), 2);
    EXPECT_NE(after.files[0].version, data.files[0].version);
    const QList<PageTable> extended = pageTables(after.files[0].html.toUtf8(), "runs");
    ASSERT_EQ(extended.size(), 1);
    ASSERT_EQ(extended[0].rows.size(), 3);
    EXPECT_EQ(cellsUpTo(extended[0].rows[2], 3), (QStringList{"13", "  777", "Left"}));
    EXPECT_EQ(after.files[1].version, data.files[1].version);
    EXPECT_EQ(after.files[1].html, data.files[1].html);
    EXPECT_EQ(after.notesVersion, data.notesVersion);

    // Two files of the same bytes are two sections of two versions.
    dir.writeFile("copy.txt", pairsFile());
    paths << dir.filePath("copy.txt");
    const LiveData copies =
        liveOf(racefiles::renderSharedResults(racefiles::readRaceResults(paths, u','), u',').live);
    ASSERT_EQ(copies.files.size(), 3);
    EXPECT_NE(copies.files[2].version, copies.files[1].version);
}

// The server's buffers are the writers' own: the page as the live page writer writes it,
// the race data as the JSON writer writes it (valid against its schema).
TEST(LivePage, SharesWhatTheWritersWrite)
{
    const TempDir dir;
    const QStringList paths = dir.writeFiles(
        {{"pairs.txt", checkstore::pairsFile()}, {"single.txt", checkstore::singleFile()}});
    const racefiles::RaceResults results = racefiles::readRaceResults(paths, u',');
    const racefiles::SharedResults shared = racefiles::renderSharedResults(results, u',');
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    ASSERT_TRUE(racefiles::writeLiveResultsPage(page, results, u','));
    EXPECT_EQ(shared.page, page.data());
    EXPECT_TRUE(shared.page.contains("<li>" + checkstore::kTrackFinding.toUtf8() + "</li>"));
    EXPECT_TRUE(liveOf(shared.live).notes.contains("<li>" + checkstore::kTrackFinding + "</li>"));

    const racefiles::RaceResults jsonResults =
        racefiles::readRaceResults(paths, racefiles::kJsonDecimalSeparator);
    QBuffer json;
    json.open(QIODevice::WriteOnly);
    ASSERT_TRUE(racefiles::writeRaceJson(json, jsonResults));
    // The JSON's numbers are the JSON's own whatever the page's separator.
    EXPECT_EQ(racefiles::renderSharedResults(jsonResults, u',').json, json.data());
    dir.writeFile("shared.json", racefiles::renderSharedResults(results, u',').json);
    EXPECT_EQ(raceJsonSchemaErrors({dir.filePath("shared.json")}), QString());
}

// ---- The race data as JSON -------------------------------------------------------------

QJsonObject field(const QJsonObject &run, const char *name)
{
    return run["fields"].toObject()[name].toObject();
}

// Each field as recorded and as the number it reads, in seconds or the file's speed unit:
// a foul's reaction time reads below zero, as the timing system marks it; a field of a
// timing point not installed, or of spaces, is null.
TEST(RaceJson, HoldsEveryFieldAsRecordedAndAsANumber)
{
    const TempDir dir;
    const rf::Lane quick{'L', "  101", "1000", "00512", "13245", "09950"}; // under its dial
    const rf::Lane blank{'R', "     ", "    ", "     ", "     ", "     "};
    rf::Lane early{'R', "  214", "1010", "-0012", "12890", "10254"};
    const QStringList paths = dir.writeFiles({
        {"pairs.txt",
         bytesOf(rf::fileHeader(4, '0', '8', '0') + rf::twoLaneRecord(quick, early, 'L', "00250")
                 + rf::twoLaneRecord(quick, blank, ' ', "     "))},
        {"single.txt", singleFile()},
        {"no-points.txt", noPointsFile()},
    });
    QByteArray text;
    const QJsonObject json = jsonOf(paths, dir.filePath("data.json"), &text);
    EXPECT_EQ(json["format"].toString(), "varrow-connect race data");
    const QJsonArray files = json["files"].toArray();
    ASSERT_EQ(files.size(), 3);

    const QJsonObject pairs = files[0].toObject();
    EXPECT_EQ(pairs["name"].toString(), "pairs.txt");
    EXPECT_EQ(pairs["header"].toObject()["raw"].toString(), "00004080");
    EXPECT_EQ(pairs["layout"].toObject()["lanes"].toInt(), 2);
    EXPECT_EQ(pairs["layout"].toObject()["speedUnit"].toString(), "mph");
    EXPECT_TRUE(pairs["layout"].toObject()["timingPoints"].toObject()["et"].toBool());
    EXPECT_FALSE(pairs["layout"].toObject()["timingPoints"].toObject()["speed"].toBool());
    const QJsonArray pairList = pairs["pairs"].toArray();
    ASSERT_EQ(pairList.size(), 2);
    const QJsonObject first = pairList[0].toObject();
    EXPECT_EQ(first["number"].toInt(), 1);
    EXPECT_EQ(first["winner"].toString(), "left");
    EXPECT_TRUE(first["foul"].toBool());
    EXPECT_EQ(first["margin"].toObject()["raw"].toString(), "00250");
    EXPECT_DOUBLE_EQ(first["margin"].toObject()["value"].toDouble(), 0.25);
    const QJsonObject left = first["left"].toObject();
    EXPECT_EQ(left["lane"].toString(), "left");
    EXPECT_EQ(left["fields"].toObject()["entry"].toString(), "  101");
    EXPECT_EQ(left["fields"].toObject()["lane"].toString(), "L");
    EXPECT_DOUBLE_EQ(field(left, "dial")["value"].toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(field(left, "rt")["value"].toDouble(), 0.512);
    EXPECT_DOUBLE_EQ(field(left, "et")["value"].toDouble(), 9.95);
    EXPECT_EQ(field(left, "speed")["raw"].toString(), "13245");
    EXPECT_TRUE(field(left, "speed")["value"].isNull()) << "the speed trap is not installed";
    EXPECT_TRUE(left["breakout"].toBool());
    EXPECT_TRUE(left["won"].toBool());
    EXPECT_FALSE(left["foul"].toBool());
    const QJsonObject right = first["right"].toObject();
    EXPECT_EQ(field(right, "rt")["raw"].toString(), "-0012");
    EXPECT_DOUBLE_EQ(field(right, "rt")["value"].toDouble(), -29.988);
    EXPECT_TRUE(right["foul"].toBool());
    EXPECT_FALSE(right["breakout"].toBool());
    EXPECT_FALSE(right["won"].toBool());
    const QJsonObject second = pairList[1].toObject();
    EXPECT_TRUE(second["winner"].isNull());
    EXPECT_TRUE(second["margin"].toObject()["value"].isNull());
    EXPECT_TRUE(field(second["right"].toObject(), "rt")["value"].isNull());
    EXPECT_TRUE(field(second["right"].toObject(), "et")["value"].isNull());

    const QJsonObject single = files[1].toObject();
    EXPECT_EQ(single["layout"].toObject()["lanes"].toInt(), 1);
    const QJsonArray runs = single["runs"].toArray();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].toObject()["number"].toInt(), 11);
    EXPECT_EQ(runs[1].toObject()["lane"].toString(), "right");
    EXPECT_TRUE(field(runs[0].toObject(), "vrt")["value"].isNull());
    EXPECT_DOUBLE_EQ(field(runs[0].toObject(), "sixtyFoot")["value"].toDouble(), 1.234);
    EXPECT_DOUBLE_EQ(field(runs[0].toObject(), "speed")["value"].toDouble(), 123.45);
    EXPECT_TRUE(runs[0].toObject()["won"].isNull());

    const QJsonObject none = files[2].toObject();
    for (const char *point : {"vrt", "sixtyFoot", "midEt", "speed", "et"}) {
        EXPECT_FALSE(none["layout"].toObject()["timingPoints"].toObject()[point].toBool()) << point;
        EXPECT_TRUE(field(none["runs"].toArray()[0].toObject(), point)["value"].isNull()) << point;
    }
    EXPECT_DOUBLE_EQ(field(none["runs"].toArray()[0].toObject(), "rt")["value"].toDouble(), 0.488);

    // The numbers as the field's digits, never a binary fraction's or a regional one.
    for (const char *written :
         {"\"value\":0.512}", "\"value\":-29.988}", "\"value\":10.00}", "\"value\":123.45}"})
        EXPECT_TRUE(text.contains(written)) << written;
}

// The run check's flags stand on their runs (a pair's on the pair), what it says about the
// track beside the files; files left out are named with the reason; the records the viewer
// does not show and a short last record are counted, not runs.
TEST(RaceJson, CarriesTheRunCheckAndWhatWasLeftOut)
{
    const TempDir dir;
    const QStringList paths = dir.writeFiles({{"pairs.txt", checkstore::pairsFile()},
                                              {"single.txt", checkstore::singleFile()},
                                              {"notes.txt", checkstore::notARaceFile()}});
    const QJsonObject json =
        jsonOf(paths + QStringList{dir.filePath("gone.txt")}, dir.filePath("data.json"));
    const QJsonArray files = json["files"].toArray();
    ASSERT_EQ(files.size(), 2);

    const QJsonArray pairs = files[0].toObject()["pairs"].toArray();
    ASSERT_EQ(pairs.size(), 3);
    const auto checks = [](const QJsonValue &flags) {
        QStringList names;
        for (const auto &flag : flags.toArray())
            names << flag.toObject()["check"].toString() + ": "
                         + flag.toObject()["detail"].toString();
        return names;
    };
    EXPECT_EQ(checks(pairs[1].toObject()["flags"]),
              QStringList{"winner: " + checkstore::kWinnerDetail});
    EXPECT_EQ(checks(pairs[2].toObject()["right"].toObject()["flags"]),
              QStringList{"missing: No reading from the ET beam"});
    EXPECT_TRUE(checks(pairs[0].toObject()["flags"]).isEmpty());
    EXPECT_TRUE(checks(pairs[2].toObject()["left"].toObject()["flags"]).isEmpty());
    const QJsonArray single = files[1].toObject()["runs"].toArray();
    ASSERT_EQ(single.size(), 11);
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(checks(single[r].toObject()["flags"]).size(), r == 1 || r == 9 ? 1 : 0) << r;

    const QJsonArray track = json["track"].toArray();
    ASSERT_EQ(track.size(), 1) << QJsonDocument(track).toJson().toStdString();
    EXPECT_EQ(track[0].toObject()["check"].toString(), "beam");
    EXPECT_EQ(track[0].toObject()["lane"].toString(), "right");
    EXPECT_EQ(track[0].toObject()["detail"].toString(), checkstore::kTrackFinding);

    const QJsonArray skipped = json["skipped"].toArray();
    ASSERT_EQ(skipped.size(), 2);
    EXPECT_EQ(skipped[0].toObject()["file"].toString(), "notes.txt");
    EXPECT_EQ(skipped[0].toObject()["reason"].toString(), "not a race file");
    EXPECT_EQ(skipped[1].toObject()["file"].toString(), "gone.txt");
    EXPECT_TRUE(skipped[1].toObject()["reason"].toString().startsWith("cannot be read: "));

    QByteArray shortLast = singleFile();
    shortLast.chop(20);
    const QJsonObject cut =
        jsonOf(dir.writeFiles({{"past.txt", pastRunCountFile()}, {"short.txt", shortLast}}),
               dir.filePath("cut.json"));
    const QJsonObject past = cut["files"].toArray()[0].toObject();
    EXPECT_EQ(past["pairs"].toArray().size(), 1);
    EXPECT_EQ(past["recordsAfterRunCount"].toInt(), 1);
    EXPECT_TRUE(past["shortLastRecord"].isNull());
    const QJsonObject shortFile = cut["files"].toArray()[1].toObject();
    EXPECT_EQ(shortFile["runs"].toArray().size(), 1);
    EXPECT_EQ(shortFile["recordsAfterRunCount"].toInt(), 0);
    EXPECT_EQ(shortFile["shortLastRecord"].toString(), QString::fromLatin1(shortLast.mid(8 + 35)));
}

// A download saved again: the page and the JSON list its runs with their file, but count
// them once. Its summary and the entries' bests come from the first file alone, its rows are
// marked as copies, and both say how many runs were counted once.
TEST(RaceResults, ADownloadSavedAgainIsListedButCountedOnce)
{
    const TempDir dir;
    const QByteArray pairs = pairsFile();
    const QByteArray extended =
        pairs
        + bytesOf(rf::twoLaneRecord({'L', "  377", "1125", "00468", "11720", "11310"},
                                    {'R', "  101", "0950", "00496", "13000", "09000"}, 'R',
                                    "00100"));
    QByteArray header = extended.left(8);
    header.replace(0, 5, "00008");
    const QStringList paths = dir.writeFiles({{"RACE01.txt", pairs},
                                              {"RACE01-1.txt", pairs},
                                              {"RACE01-2.txt", header + extended.mid(8)}});

    const QByteArray page = pageOf(paths, u'.');
    const QList<PageTable> summaries = pageTables(page, "summary");
    ASSERT_EQ(summaries.size(), 2) << "the identical copy has no runs of its own to sum up";
    ASSERT_EQ(summaries[0].rows.size(), 2);
    EXPECT_EQ(summaries[0].rows[0].cells.mid(0, 2), (QStringList{"  101", "3"}));
    EXPECT_EQ(summaries[0].rows[1].cells.mid(0, 2), (QStringList{"  214", "3"}));
    ASSERT_EQ(summaries[1].rows.size(), 2); // the extended copy's one new pair
    EXPECT_EQ(summaries[1].rows[0].cells.mid(0, 2), (QStringList{"  101", "1"}));
    EXPECT_EQ(summaries[1].rows[1].cells.mid(0, 2), (QStringList{"  377", "1"}));
    const QList<PageTable> runs = pageTables(page, "runs");
    ASSERT_EQ(runs.size(), 3);
    ASSERT_EQ(runs[1].rows.size(), 6);
    for (const PageRow &row : runs[1].rows)
        EXPECT_TRUE(row.classes.split(u' ').contains("copy")) << row.classes.toStdString();
    ASSERT_EQ(runs[2].rows.size(), 8);
    for (qsizetype r = 0; r < 8; ++r)
        EXPECT_EQ(runs[2].rows[r].classes.split(u' ').contains("copy"), r < 6) << r;
    for (const PageRow &row : runs[0].rows)
        EXPECT_FALSE(row.classes.split(u' ').contains("copy"));
    EXPECT_TRUE(QString::fromUtf8(page).contains(
        "6 runs appear in more than one file and are counted once"));

    const QJsonObject json = jsonOf(paths, dir.filePath("data.json"));
    EXPECT_EQ(json["runsCountedOnce"].toInt(-1), 6);
    const QJsonArray files = json["files"].toArray();
    ASSERT_EQ(files.size(), 3);
    QList<QList<bool>> copies;
    for (const auto &file : files) {
        QList<bool> marks;
        for (const auto &pair : file.toObject()["pairs"].toArray())
            marks << pair.toObject()["copy"].toBool();
        copies << marks;
    }
    EXPECT_EQ(copies, (QList<QList<bool>>{
                          {false, false, false}, {true, true, true}, {true, true, true, false}}));
}

} // namespace
