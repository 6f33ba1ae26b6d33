#pragma once

#include "output/RaceResults.h"
#include "platform/Result.h"

#include <QChar>
#include <QString>

class QIODevice;

// The results page: one HTML file for the racers, to post or hand out, that needs nothing
// beside it (no script, style, font or picture from elsewhere), so it opens offline from a
// stick, a share or any web host.
//
// Per race file: the best of each entry (runs, best RT, best ET, best speed, counted as the
// statistics count them, in the file's unit), and every run the viewer shows with the
// viewer's texts (the regional decimal separator, "FOUL", the margin in the winner's row),
// the run check's flags marked on their runs with their detail. Above them, what the run
// check says about the track and the files left out.
//
// The runs are rows of a table inside a <noscript>, so that a browser without scripts
// shows every one of them. With scripts the page builds its own table from that text a few
// hundred rows at a time, as the reader scrolls, so that a season's hundred thousand runs
// open at once: a box at the top shows only the runs of the entry typed in it (the whole
// entry, not a part of another one's), and the headings sort. On a narrow screen the run
// and entry columns stay put while the table scrolls sideways; printed, the box is left
// out and each page repeats the headings.
//
// The page's own texts are the program's (translated); the tables' headings and cells are
// the viewer's and the statistics'.
namespace varrow::racefiles {

// Writes the page of `results` (read with `decimalSeparator`) to `out`. A write failure is
// a Runtime failure with the device's reason.
Result<void> writeResultsPage(QIODevice &out, const RaceResults &results, QChar decimalSeparator);

// The page the share server serves: the same page, updating by itself. Its script polls
// the data file beside it (`live.json`, written by writeLiveData() from the same race
// files) every few seconds, and redraws the race files whose sections changed, keeping the
// entry typed, the sort and the scroll position, lighting the new runs for a moment, and
// saying when the page last changed ("Updated 14:02"). The parts that change stand in the
// page and in the data file as the same markup, each with a version that names its bytes.
Result<void> writeLiveResultsPage(QIODevice &out, const RaceResults &results,
                                  QChar decimalSeparator);
// The data file of the live page: {"notes": {"version", "html"}, "files": [{"name",
// "version", "html"}]}, the notes above the race files and each race file's section as
// the page holds them.
Result<void> writeLiveData(QIODevice &out, const RaceResults &results, QChar decimalSeparator);

// Writes it to `path` under the output rule (OutputFile.h): never over one of the race
// files given or any other race file, and only ever whole under its name.
Result<void> writeResultsPageFile(const QString &path, const RaceResults &results,
                                  QChar decimalSeparator);

} // namespace varrow::racefiles
