#include "output/ResultsPage.h"

#include "analysis/RunCheck.h"
#include "analysis/Statistics.h"
#include "output/ResultsPageAssets.h"
#include "output/TextOut.h"
#include "platform/Program.h"
#include "racefiles/OutputFile.h"
#include "racefiles/RunCopies.h"
#include "racefiles/ViewerModel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <string_view>
#include <vector>

namespace varrow::racefiles {

namespace {

// HTML written straight into the text.
class Html : public TextOut
{
  public:
    using TextOut::TextOut;

    // Text as a cell, an attribute or an element holds it: the markup's characters and the
    // control characters as references, so each row of the runs stays on one line.
    void text(QStringView s)
    {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t c = s[i].unicode();
            switch (c) {
            case u'&':
                raw("&amp;");
                break;
            case u'<':
                raw("&lt;");
                break;
            case u'>':
                raw("&gt;");
                break;
            case u'"':
                raw("&quot;");
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    static constexpr char kHex[] = "0123456789ABCDEF";
                    raw("&#x");
                    if (c >= 0x10)
                        raw(kHex[c >> 4]);
                    raw(kHex[c & 0xF]);
                    raw(';');
                } else if (c < 0x80) {
                    raw(static_cast<char>(c));
                } else {
                    utf16(s, i);
                }
            }
        }
    }
    void element(std::string_view open, QStringView content, std::string_view close)
    {
        raw(open);
        text(content);
        raw(close);
    }
};

// The viewer's columns in the page's order: the run and the entry first (they stay put on
// a narrow screen), then the lane and the rest as the viewer has them.
std::vector<int> pageColumns(const ViewerModel &model)
{
    constexpr int kLane = static_cast<int>(SingleLaneColumn::Lane);
    constexpr int kEntry = static_cast<int>(SingleLaneColumn::Entry);
    static_assert(kLane == static_cast<int>(TwoLaneColumn::Lane)
                  && kEntry == static_cast<int>(TwoLaneColumn::Entry));
    std::vector<int> columns{kRunNumberColumn, kEntry, kLane};
    for (int c = kEntry + 1; c < model.columnCount(); ++c) {
        // A column the viewer leaves empty on every run (a timing point not installed)
        // would only take room on a phone.
        for (int row = 1; row < model.rowCount(); ++row) {
            if (!model.cellText(row, c).isEmpty()) {
                columns.push_back(c);
                break;
            }
        }
    }
    return columns;
}

void writeFlags(Html &html, const QList<const RunFlag *> &flags)
{
    html.raw("<td class=\"c\">");
    for (qsizetype i = 0; i < flags.size(); ++i) {
        if (i > 0)
            html.raw("<br>");
        // The racers read the check's name as the run check window shows it; the JSON keeps
        // the name scripts read.
        html.element("<b>", checkRuleTitle(flags[i]->rule), "</b> ");
        html.text(flags[i]->detail);
    }
}

// The best of each entry in the file, as the statistics count them: the runs an earlier
// file holds count there.
void writeSummary(Html &html, const RaceResults &results, const ResultsFile &file, QChar separator)
{
    const Statistics stats = computeStatistics(file.path, file.bytes, results.copies);
    if (stats.entries.empty())
        return;
    const SpeedUnit unit = stats.entries.front().unit;
    constexpr std::array kColumns{StatisticsColumn::Entry, StatisticsColumn::Runs,
                                  StatisticsColumn::BestRt, StatisticsColumn::BestEt,
                                  StatisticsColumn::BestSpeed};
    const QStringList headings = statisticsHeadings(unit);
    html.element("<h3>",
                 QCoreApplication::translate("varrow::output::ResultsPage", "Best of each entry"),
                 "</h3>\n");
    html.raw(R"(<div class="wrap"><table class="summary"><thead><tr>)");
    for (const StatisticsColumn column : kColumns)
        html.element("<th scope=\"col\">", headings[static_cast<int>(column)], "</th>");
    html.raw("</tr></thead>\n<tbody>\n");
    for (const EntryFigures &figures : stats.entries) {
        html.raw("<tr>");
        for (const StatisticsColumn column : kColumns)
            html.element("<td>", statisticsCell(figures, column, separator), "</td>");
        html.raw("</tr>\n");
    }
    html.raw("</tbody></table></div>\n");
}

// The room of the run column, as a length: the entry column sticks at its right edge, so
// the run column must not grow past it. Numbers are short; the heading wraps at its spaces,
// so its longest word decides: a bold letter is about 0.65 em wide, 0.75 leaves room, and
// the cell's padding is 1 em.
QString runColumnWidth(const QString &heading)
{
    qsizetype longest = 0;
    for (const QStringView word : QStringView(heading).split(u' ', Qt::SkipEmptyParts))
        longest = std::max(longest, word.size());
    const double em = std::max(6.0, 0.75 * static_cast<double>(longest) + 1.0);
    return QString::number(em, 'f', 2) + QStringLiteral("em");
}

// Every run the viewer shows, as rows of one line each (the script reads them so).
bool writeRuns(Html &html, const RaceResults &results, const ResultsFile &file, QChar separator)
{
    ViewerModel model;
    model.load(file.bytes, separator);
    const std::vector<int> columns = pageColumns(model);
    const QHash<qint64, QList<const RunFlag *>> runFlags = results.runFlags(file.path);
    const QHash<qint64, QList<const RunFlag *>> pairFlags = results.pairFlags(file.path);
    const bool flagged = !runFlags.isEmpty() || !pairFlags.isEmpty();
    const bool twoLane = model.dual();
    const int runCount = model.rowCount() - 1;
    const std::span<const RunPlace> copies = results.copies.in(file.path);

    html.element(
        "<h3>",
        QCoreApplication::translate("varrow::output::ResultsPage", "Every run (%1)").arg(runCount),
        "</h3>\n");
    if (flagged)
        html.element("<p class=\"note\">",
                     QCoreApplication::translate(
                         "varrow::output::ResultsPage",
                         "\u2691 marks a run the run check flagged: a question for the "
                         "operator, not a verdict."),
                     "</p>\n");
    if (!copies.empty()) {
        const auto copied = static_cast<int>(
            std::min<std::size_t>(twoLane ? copies.size() / 2 : copies.size(), INT_MAX));
        html.element("<p class=\"note\">",
                     //: A race file's runs that an earlier file on the results page holds
                     QCoreApplication::translate("varrow::output::ResultsPage",
                                                 "%n of these runs appear in an earlier file and "
                                                 "are counted there.",
                                                 nullptr, copied),
                     "</p>\n");
    }
    html.raw(R"(<div class="wrap runs-wrap"><noscript><table class="runs"><thead><tr>)");
    for (const int column : columns)
        html.element("<th scope=\"col\">", model.cellText(0, column), "</th>");
    if (flagged) {
        html.element(R"(<th scope="col" class="c">)",
                     checkHeadings()[static_cast<int>(CheckColumn::Check)], "</th>");
    }
    html.raw("</tr></thead>\n<tbody>\n");
    for (int row = 1; row <= runCount; ++row) {
        const std::int64_t record = twoLane ? (row - 1) / 2 : row - 1;
        const int lane = twoLane ? (row - 1) % 2 : 0;
        QList<const RunFlag *> flags;
        if (flagged) {
            flags = pairFlags.value(record);
            flags += runFlags.value(placeKey(record, lane));
        }
        const bool win = model.isWinnerRow(row);
        const bool copy = !copies.empty()
                          && std::binary_search(copies.begin(), copies.end(), RunPlace{record, 0});
        html.raw("<tr");
        if (win || !flags.isEmpty() || copy) {
            html.raw(" class=\"");
            html.raw(win ? (flags.isEmpty() ? "win" : "win flag")
                         : (flags.isEmpty() ? "" : "flag"));
            if (copy)
                html.raw(win || !flags.isEmpty() ? " copy" : "copy");
            html.raw("\"");
        }
        html.raw(">");
        for (const int column : columns) {
            html.raw("<td>");
            html.text(model.cellText(row, column));
        }
        if (flagged) {
            if (flags.isEmpty())
                html.raw("<td class=\"c\">");
            else
                writeFlags(html, flags);
        }
        html.raw("\n");
        if (!html.flushed())
            return false;
    }
    html.raw("</tbody></table></noscript></div>\n<p class=\"note nomatch\" hidden></p>\n");
    return true;
}

// The served page: the body names the data file the script polls, the form carries the
// "Updated" line's text, and the race files stand in their own boxes, each with the version
// the data file compares.
constexpr std::string_view kLiveData = "live.json";

void writeHead(Html &html, QChar separator, bool live)
{
    html.raw("<!DOCTYPE html>\n<html lang=\"");
    html.text(QCoreApplication::translate(
        "varrow::output::ResultsPage", "en",
        "The language of the results page as a BCP 47 tag (en, de, fr-CA): "
        "the language of this translation."));
    html.raw("\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    html.element("<title>",
                 QCoreApplication::translate("varrow::output::ResultsPage", "Race results"),
                 "</title>\n");
    // The run column's room depends on its heading's language, the same in every file.
    ViewerModel headings;
    headings.load(QByteArray());
    html.raw("<style>\n:root { --run-width: ");
    html.text(runColumnWidth(headings.cellText(0, kRunNumberColumn)));
    html.raw("; }\n");
    html.raw(embedded::kResultsPageStyle);
    html.raw("</style>\n</head>\n<body data-decimal=\"");
    html.text(QString(separator));
    if (live) {
        html.raw("\" data-live=\"");
        html.raw(kLiveData);
    }
    html.raw("\">\n");
    html.element("<h1>", QCoreApplication::translate("varrow::output::ResultsPage", "Race results"),
                 "</h1>\n");

    // Hidden until the script shows it: without scripts it could not answer.
    html.raw(R"(<form id="search" class="search" role="search" hidden data-found=")");
    html.text(QCoreApplication::translate("varrow::output::ResultsPage", "The runs of entry %1."));
    html.raw("\" data-none=\"");
    html.text(QCoreApplication::translate("varrow::output::ResultsPage",
                                          "No run of entry %1 in these race files."));
    html.raw("\" data-file-none=\"");
    html.text(QCoreApplication::translate("varrow::output::ResultsPage",
                                          "No run of entry %1 in this race file."));
    if (live) {
        html.raw("\" data-updated=\"");
        html.text(QCoreApplication::translate(
            "varrow::output::ResultsPage", "Updated %1",
            "The served results page's line of when it last changed; %1 is the time, 14:02."));
    }
    html.raw("\">\n");
    html.element("<label for=\"entry\">",
                 QCoreApplication::translate("varrow::output::ResultsPage", "Entry number"),
                 "</label>\n");
    html.raw("<input id=\"entry\" type=\"search\" autocomplete=\"off\" spellcheck=\"false\" "
             "enterkeyhint=\"search\">\n"
             "<p id=\"found\" role=\"status\" aria-live=\"polite\"></p>\n</form>\n");
    if (live)
        html.raw("<p id=\"updated\" class=\"note updated\" hidden></p>\n");
}

void writeTrackAndSkipped(Html &html, const RaceResults &results)
{
    if (const QString copies = runCopiesText(results.check.copies); !copies.isEmpty())
        html.element("<p class=\"note copies\">", copies, "</p>\n");
    if (!results.unread.empty()) {
        html.raw("<ul class=\"note\">\n");
        for (const UnreadFile &file : results.unread)
            html.element(
                "<li>",
                QCoreApplication::translate("varrow::output::ResultsPage", "Not included: %1 (%2)")
                    .arg(file.skipped.name, file.skipped.reason),
                "</li>\n");
        html.raw("</ul>\n");
    }
    if (!results.check.track.empty()) {
        html.element("<h2>",
                     QCoreApplication::translate("varrow::output::ResultsPage",
                                                 "What the run check says about the track"),
                     "</h2>\n");
        html.raw("<ul>\n");
        for (const TrackFinding &finding : results.check.track)
            html.element("<li>", finding.detail, "</li>\n");
        html.raw("</ul>\n");
    }
}

constexpr std::string_view kSectionOpen = "<section class=\"file\">\n";

// A race file's section after its opening tag: its name, the best of each entry and every
// run.
bool writeSection(Html &html, const RaceResults &results, const ResultsFile &file, QChar separator)
{
    html.element("<h2>", file.name, "</h2>\n");
    writeSummary(html, results, file, separator);
    if (!writeRuns(html, results, file, separator))
        return false;
    html.raw("</section>\n");
    return true;
}

void writeFoot(Html &html, bool live)
{
    html.element("<p class=\"note\">",
                 QCoreApplication::translate("varrow::output::ResultsPage", "Made with %1.")
                     .arg(QString::fromUtf8(platform::kProgramTitle)),
                 "</p>\n");
    html.raw("<script>\n");
    html.raw(embedded::kResultsPageScript);
    if (live)
        html.raw(embedded::kResultsPageLiveScript);
    html.raw("</script>\n</body>\n</html>\n");
}

// The parts of the served page that change with the race files, rendered once for the page
// and its data file alike: the notes above the files, and each file's section. A version
// names each part's bytes, so the page redraws only what changed.
struct LiveFile
{
    QString name;
    QByteArray version;
    QByteArray html; // the whole <section>, its version on it
};
struct LiveParts
{
    QByteArray notes;
    QByteArray notesVersion;
    std::vector<LiveFile> files;
};

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray versionOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

template <typename Write> QByteArray rendered(Write write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Html html(buffer);
    write(html);
    // A buffer in memory takes every write.
    (void)html.finish();
    return bytes;
}

LiveParts liveParts(const RaceResults &results, QChar separator)
{
    LiveParts parts;
    parts.notes = rendered([&](Html &html) { writeTrackAndSkipped(html, results); });
    parts.notesVersion = versionOf(parts.notes);
    for (const ResultsFile &file : results.files) {
        const QByteArray body =
            rendered([&](Html &html) { writeSection(html, results, file, separator); });
        // The name is part of the version: two files of the same runs are two sections.
        const QByteArray version = versionOf(file.name.toUtf8() + '\n' + body);
        QByteArray section = R"(<section class="file" data-version=")" + version + "\">\n";
        section += body;
        parts.files.push_back({file.name, version, section});
    }
    return parts;
}

} // namespace

Result<void> writeResultsPage(QIODevice &out, const RaceResults &results, QChar decimalSeparator)
{
    Html html(out);
    writeHead(html, decimalSeparator, false);
    writeTrackAndSkipped(html, results);
    for (const ResultsFile &file : results.files) {
        html.raw(kSectionOpen);
        if (!writeSection(html, results, file, decimalSeparator))
            return html.failure();
    }
    writeFoot(html, false);
    return html.finish();
}

Result<void> writeLiveResultsPage(QIODevice &out, const RaceResults &results,
                                  QChar decimalSeparator)
{
    const LiveParts parts = liveParts(results, decimalSeparator);
    Html html(out);
    writeHead(html, decimalSeparator, true);
    html.raw(R"(<div id="notes" data-version=")");
    html.raw(view(parts.notesVersion));
    html.raw("\">");
    html.raw(view(parts.notes));
    html.raw("</div>\n<div id=\"files\">\n");
    for (const LiveFile &file : parts.files)
        html.raw(view(file.html));
    html.raw("</div>\n");
    writeFoot(html, true);
    return html.finish();
}

Result<void> writeLiveData(QIODevice &out, const RaceResults &results, QChar decimalSeparator)
{
    const LiveParts parts = liveParts(results, decimalSeparator);
    QJsonArray files;
    for (const LiveFile &file : parts.files) {
        files.append(QJsonObject{{QStringLiteral("name"), file.name},
                                 {QStringLiteral("version"), QString::fromLatin1(file.version)},
                                 {QStringLiteral("html"), QString::fromUtf8(file.html)}});
    }
    const QJsonObject notes{{QStringLiteral("version"), QString::fromLatin1(parts.notesVersion)},
                            {QStringLiteral("html"), QString::fromUtf8(parts.notes)}};
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("notes"), notes},
                                                      {QStringLiteral("files"), files}})
                                .toJson(QJsonDocument::Compact);
    if (out.write(json) != json.size())
        return inOutFailure(out.errorString());
    return {};
}

Result<void> writeResultsPageFile(const QString &path, const RaceResults &results,
                                  QChar decimalSeparator)
{
    return writeOutput(path, results.sources, [&](QIODevice &out) {
        return writeResultsPage(out, results, decimalSeparator);
    });
}

} // namespace varrow::racefiles
