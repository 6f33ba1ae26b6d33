#include "output/ResultsPage.h"

#include "analysis/RunCheck.h"
#include "analysis/Statistics.h"
#include "output/TextOut.h"
#include "platform/Program.h"
#include "racefiles/OutputFile.h"
#include "racefiles/RunCopies.h"
#include "racefiles/ViewerModel.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QList>
#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <string_view>
#include <vector>

namespace varrow::racefiles {

namespace {

// The page's look: phone first, a desktop gets the same page wider. The run and entry
// columns of the runs (the entry column of the summary) stick to the left while the rest
// scrolls sideways under them; nothing is narrower than the text it holds.
constexpr std::string_view kStyle = R"css(
:root { --run-width: 6em; }
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body { margin: 0 auto; padding: 0.75rem; max-width: 75rem; color: #111; background: #fff;
  font: 1rem/1.4 system-ui, -apple-system, "Segoe UI", Roboto, "Liberation Sans", sans-serif;
  overflow-wrap: anywhere; }
h1 { font-size: 1.5rem; margin: 0 0 0.5rem; }
h2 { font-size: 1.25rem; margin: 1.75rem 0 0.25rem; border-top: 2px solid #222; padding-top: 0.5rem; }
h3 { font-size: 1.05rem; margin: 1rem 0 0.25rem; }
p, ul { margin: 0.25rem 0; }
.search { display: flex; flex-wrap: wrap; align-items: center; gap: 0.5rem; margin: 0.5rem 0 1rem;
  padding: 0.5rem; background: #eef3fb; border-radius: 6px; }
.search[hidden] { display: none; }
.search label { font-weight: bold; }
.search input { font: inherit; font-size: 1rem; padding: 0.4rem 0.5rem; width: 9em; max-width: 100%;
  border: 1px solid #767676; border-radius: 4px; }
.search p { flex-basis: 100%; margin: 0; }
.note { color: #444; font-size: 0.95rem; }
.wrap { overflow-x: auto; max-width: 100%; -webkit-overflow-scrolling: touch; }
table { border-collapse: separate; border-spacing: 0; font-variant-numeric: tabular-nums; }
th, td { padding: 0.3rem 0.5rem; text-align: right; white-space: nowrap; background: #fff;
  border-bottom: 1px solid #ddd; }
th { vertical-align: bottom; white-space: normal; overflow-wrap: normal; background: #e9e9e9; }
th button { font: inherit; font-weight: bold; color: inherit; background: none; border: 0; padding: 0;
  text-align: inherit; cursor: pointer; }
th[aria-sort=ascending] button::after { content: " \25B2"; }
th[aria-sort=descending] button::after { content: " \25BC"; }
tbody tr:nth-child(even) td { background: #f5f5f5; }
tr.win td:not(.c) { font-weight: bold; color: #0a5a0a; }
tr.flag td { background: #fff1c9; }
tr.flag td:first-child::after { content: " \2691"; }
.runs td:nth-child(2), .runs th:nth-child(2), .runs td:nth-child(3), .runs th:nth-child(3),
.summary td:first-child, .summary th:first-child, .c { text-align: left; }
.runs td:first-child, .runs th:first-child { position: sticky; left: 0; z-index: 1;
  min-width: var(--run-width); }
.runs td:nth-child(2), .runs th:nth-child(2) { position: sticky; left: var(--run-width); z-index: 1;
  box-shadow: 1px 0 0 #bbb; }
.summary td:first-child, .summary th:first-child { position: sticky; left: 0; z-index: 1;
  box-shadow: 1px 0 0 #bbb; }
td.c { white-space: normal; min-width: 22em; max-width: 32em; }
.nomatch[hidden] { display: none; }
@media (min-width: 48rem) { body { padding: 1rem 1.5rem; } }
@media print {
  .search, .nomatch { display: none !important; }
  body { max-width: none; padding: 0; font-size: 10pt; }
  .wrap { overflow: visible; }
  th, td { position: static !important; box-shadow: none !important; }
  thead { display: table-header-group; }
  tr { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
}
)css";

// The page's script: it builds the runs' tables from the rows in their <noscript>, a few
// hundred at a time, and answers the search box and the headings.
constexpr std::string_view kScript = R"js(
(function () {
  'use strict';
  var form = document.getElementById('search');
  var input = document.getElementById('entry');
  var found = document.getElementById('found');
  var separator = document.body.getAttribute('data-decimal') || '.';
  var CHUNK = 100;
  var each = Array.prototype.forEach;

  // An entry as a racer types it: the spaces around it, letter case and the zeros in
  // front of a number make no difference. Only a whole entry matches.
  var DIGITS = /^[0-9]+$/, LEADING_ZEROS = /^0+(?=[0-9])/;
  function entryKey(text) {
    var t = text.trim().toUpperCase();
    return DIGITS.test(t) ? t.replace(LEADING_ZEROS, '') : t;
  }
  var NAMED = { amp: '&', lt: '<', gt: '>', quot: '"' };
  function decode(html) {
    if (html.indexOf('&') < 0) return html;
    return html.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot);/g, function (all, e) {
      if (e.charAt(0) !== '#') return NAMED[e];
      var code = e.charAt(1) === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10);
      return String.fromCodePoint(code === 0 ? 0xFFFD : code);
    });
  }
  // The markup of cell `column` of a row as the page holds it: "<tr ...><td>...<td>...".
  function cellHtml(row, column) {
    var at = -1;
    for (var c = 0; c <= column; ++c) {
      at = row.indexOf('<td', at + 1);
      if (at < 0) return '';
    }
    at = row.indexOf('>', at) + 1;
    var end = row.indexOf('<td', at);
    return row.slice(at, end < 0 ? row.length : end);
  }
  function cellText(html) {
    return decode(html.indexOf('<') < 0 ? html : html.replace(/<[^>]*>/g, ''));
  }
  // What a cell sorts by: the number the viewer's text shows, else the text; null when empty.
  function sortValue(text) {
    if (text === '') return null;
    var n = Number(separator === '.' ? text : text.split(separator).join('.'));
    return isNaN(n) ? text : n;
  }
  function compare(a, b) {
    var an = typeof a === 'number', bn = typeof b === 'number';
    if (an && bn) return a - b;
    if (an !== bn) return an ? -1 : 1;
    return a.localeCompare(b, undefined, { numeric: true });
  }
  // Row indices ordered by their values; empty cells last either way, ties in file order.
  function sortIndices(values, descending) {
    var list = values.map(function (v, i) { return i; });
    list.sort(function (i, j) {
      var a = values[i], b = values[j];
      if (a === null || b === null) return a === b ? i - j : (a === null ? 1 : -1);
      var c = compare(a, b);
      return c !== 0 ? (descending ? -c : c) : i - j;
    });
    return list;
  }
  function sortable(table, sortBy) {
    var heads = table.tHead.rows[0].cells;
    each.call(heads, function (th, column) {
      var button = document.createElement('button');
      button.type = 'button';
      while (th.firstChild) button.appendChild(th.firstChild);
      th.appendChild(button);
      button.addEventListener('click', function () {
        var descending = th.getAttribute('aria-sort') === 'ascending';
        each.call(heads, function (h) { h.removeAttribute('aria-sort'); });
        th.setAttribute('aria-sort', descending ? 'descending' : 'ascending');
        sortBy(column, descending);
      });
    });
  }

  // The runs of one file: every row, the rows shown (in order), and how many are built.
  function runsTable(wrap) {
    var text = wrap.querySelector('noscript').textContent;
    var start = text.indexOf('<tbody>\n'), end = text.lastIndexOf('</tbody>');
    var rows = text.slice(start + 8, end).split('\n');
    if (rows[rows.length - 1] === '') rows.pop();
    wrap.insertAdjacentHTML('beforeend', text.slice(0, start) + '<tbody></tbody></table>');
    var table = wrap.lastElementChild;
    var note = wrap.nextElementSibling;
    var t = { table: table, body: table.tBodies[0], shown: 0, list: null, order: null, query: '' };
    var keys = null, values = [];
    t.entryKeys = function () {
      if (!keys) keys = rows.map(function (row) { return entryKey(cellText(cellHtml(row, 1))); });
      return keys;
    };
    t.count = function () { return t.list ? t.list.length : rows.length; };
    t.more = function () {
      var next = Math.min(t.shown + CHUNK, t.count()), html = '';
      for (var k = t.shown; k < next; ++k) html += rows[t.list ? t.list[k] : k];
      t.body.insertAdjacentHTML('beforeend', html);
      t.shown = next;
      table.style.setProperty('--run-width', table.tHead.rows[0].cells[0].offsetWidth + 'px');
    };
    t.apply = function () {
      if (t.query === '') {
        t.list = t.order;
      } else {
        var k = t.entryKeys(), q = t.query, list = [];
        if (t.order) {
          for (var i = 0; i < t.order.length; ++i) if (k[t.order[i]] === q) list.push(t.order[i]);
        } else {
          for (var j = 0; j < k.length; ++j) if (k[j] === q) list.push(j);
        }
        t.list = list;
      }
      t.body.textContent = '';
      t.shown = 0;
      t.more();
      note.hidden = !(t.query !== '' && t.count() === 0);
      note.textContent = note.hidden ? '' : form.getAttribute('data-file-none').replace('%1', input.value.trim());
    };
    sortable(table, function (column, descending) {
      if (column === 0) {
        // The run column is the file's order: the right lane of a pair carries no number.
        t.order = rows.map(function (r, i) { return i; });
        if (descending) t.order.reverse();
      } else {
        if (!values[column])
          values[column] = rows.map(function (row) { return sortValue(cellText(cellHtml(row, column))); });
        t.order = sortIndices(values[column], descending);
      }
      t.apply();
      fill();
    });
    t.apply();
    return t;
  }

  function summaryTable(table) {
    var body = table.tBodies[0], original = Array.prototype.slice.call(body.rows);
    var keys = original.map(function (r) { return entryKey(r.cells[0].textContent); });
    sortable(table, function (column, descending) {
      var values = original.map(function (r) { return sortValue(r.cells[column].textContent); });
      sortIndices(values, descending).forEach(function (i) { body.appendChild(original[i]); });
    });
    return function (q) {
      original.forEach(function (r, i) { r.hidden = q !== '' && keys[i] !== q; });
    };
  }

  var runs = Array.prototype.map.call(document.querySelectorAll('.runs-wrap'), runsTable);
  var summaries = Array.prototype.map.call(document.querySelectorAll('table.summary'), summaryTable);

  // More rows as the reader comes near the end of what is built.
  var asked = false;
  function fill() {
    asked = false;
    runs.forEach(function (t) {
      while (t.shown < t.count() && t.table.getBoundingClientRect().bottom < 2 * window.innerHeight + 400)
        t.more();
    });
  }
  function fillSoon() {
    if (!asked) { asked = true; requestAnimationFrame(fill); }
  }
  window.addEventListener('scroll', fillSoon, { passive: true });
  window.addEventListener('resize', fillSoon);
  window.addEventListener('beforeprint', function () {
    runs.forEach(function (t) { while (t.shown < t.count()) t.more(); });
  });

  function search() {
    var q = entryKey(input.value), total = 0;
    runs.forEach(function (t) { t.query = q; t.apply(); total += t.count(); });
    summaries.forEach(function (filter) { filter(q); });
    found.textContent = q === '' ? ''
      : form.getAttribute(total ? 'data-found' : 'data-none').replace('%1', input.value.trim());
    fill();
  }
  form.addEventListener('submit', function (e) { e.preventDefault(); });
  input.addEventListener('input', search);
  form.hidden = false;
  if (input.value !== '') search(); else fill();
  // The entries are read from the rows while the reader looks, before the first search.
  setTimeout(function () { runs.forEach(function (t) { t.entryKeys(); }); }, 0);
})();
)js";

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
    html.raw(R"(<div class="wrap runs-wrap" style="--run-width: )");
    html.text(runColumnWidth(model.cellText(0, kRunNumberColumn)));
    html.raw(R"("><noscript><table class="runs"><thead><tr>)");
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

void writeHead(Html &html, QChar separator)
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
    html.raw("<style>");
    html.raw(kStyle);
    html.raw("</style>\n</head>\n<body data-decimal=\"");
    html.text(QString(separator));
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
    html.raw("\">\n");
    html.element("<label for=\"entry\">",
                 QCoreApplication::translate("varrow::output::ResultsPage", "Entry number"),
                 "</label>\n");
    html.raw("<input id=\"entry\" type=\"search\" autocomplete=\"off\" spellcheck=\"false\" "
             "enterkeyhint=\"search\">\n"
             "<p id=\"found\" role=\"status\" aria-live=\"polite\"></p>\n</form>\n");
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

} // namespace

Result<void> writeResultsPage(QIODevice &out, const RaceResults &results, QChar decimalSeparator)
{
    Html html(out);
    writeHead(html, decimalSeparator);
    writeTrackAndSkipped(html, results);
    for (const ResultsFile &file : results.files) {
        html.raw("<section class=\"file\">\n");
        html.element("<h2>", file.name, "</h2>\n");
        writeSummary(html, results, file, decimalSeparator);
        if (!writeRuns(html, results, file, decimalSeparator))
            return html.failure();
        html.raw("</section>\n");
    }
    html.element("<p class=\"note\">",
                 QCoreApplication::translate("varrow::output::ResultsPage", "Made with %1.")
                     .arg(QString::fromUtf8(platform::kProgramTitle)),
                 "</p>\n");
    html.raw("<script>");
    html.raw(kScript);
    html.raw("</script>\n</body>\n</html>\n");
    return html.finish();
}

Result<void> writeResultsPageFile(const QString &path, const RaceResults &results,
                                  QChar decimalSeparator)
{
    return writeOutput(path, results.sources, [&](QIODevice &out) {
        return writeResultsPage(out, results, decimalSeparator);
    });
}

} // namespace varrow::racefiles
