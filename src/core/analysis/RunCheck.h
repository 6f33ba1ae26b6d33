#pragma once

#include "analysis/Statistics.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>
#include <utility>
#include <vector>

// The run check: the runs that cannot be right as the files record them, each with the
// reason, and what a day's files say about the track (a lane that times slower, a beam
// that often reads nothing). Timing beams get knocked out of line, eyes fog up, cables
// work loose, and the timing system records what it saw; a flag is a question for the
// operator, not a verdict.
//
// The check reads only what the viewer shows: the runs it lists (in a two-lane file none
// after the run count), and a time or speed only where the file's timing point is
// installed and the value is above zero. A lane with a blank entry and no reaction time
// did not run and is not checked. A reaction time below zero is a foul.
namespace varrow::racefiles {

// The rules, each with its thresholds, its texts and its judge in RunCheckRules.cpp.
enum class CheckRule : std::uint8_t { Missing, Order, Speed, Margin, Winner, Outlier, Lane, Beam };

// What a rule is about: one run, the pair of a two-lane record, or the track across the
// files checked.
enum class CheckScope : std::uint8_t { Run, Pair, Track };

inline constexpr int kCheckRuleCount = 8;

// The rule's name as the CSV writes it, the same in every language so that scripts can
// read it: "missing", "order", ...
std::string_view checkRuleName(CheckRule rule);
// The rule's name as the Check column of the window and the terminal show it: in English
// the CSV's, else translated.
QString checkRuleTitle(CheckRule rule);
CheckScope checkRuleScope(CheckRule rule);

// The track findings' place when there are none: untranslated, and translated.
inline constexpr std::string_view kNoTrackFinding =
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "No lane or beam finding");
QString noTrackFindingText();

enum class CheckLane : std::uint8_t { None, Left, Right };

// One flagged run, or a flagged pair (margin, winner).
struct RunFlag
{
    CheckRule rule = CheckRule::Missing;
    QString path;     // the race file as given
    QString fileName; // without its folder
    // The number the viewer shows for the run (single-lane) or the pair (two-lane, on both
    // lanes); none when the viewer shows none.
    std::optional<std::int64_t> runNumber;
    // The run's row in the viewer's table, counted from 1 after the headings; a pair's
    // left row for margin and winner.
    int viewerRow = 0;
    // The record and the lane in it; for margin and winner the record with lane 0.
    RunPlace place;
    CheckLane lane = CheckLane::None; // None for margin and winner
    // The entry's five characters as stored; for a pair the left's and the right's with
    // " / " between them.
    QByteArray entry;
    QString detail;
};

// A finding about the track (lane, beam), or a file whose margins are not judged
// (margin).
struct TrackFinding
{
    CheckRule rule = CheckRule::Lane;
    // lane: the slower lane; beam: the beam's lane; margin: none.
    CheckLane lane = CheckLane::None;
    QString fileName; // margin only
    QString detail;
};

struct CheckResult
{
    // In the order of the files given, then by record; a pair's flags before its lanes',
    // the left lane's before the right's, and one run's in the order of CheckRule.
    std::vector<RunFlag> flags;
    // The lane finding, then the beams (left lane first, timing points in the viewer's
    // order), then the files whose margins are not judged.
    std::vector<TrackFinding> track;
    // Files not checked at all: they cannot be read, or are not race files.
    std::vector<SkippedFile> unreadable;
    // Records of checked files that were not checked: a two-lane file's records after its
    // run count (the viewer does not show them), a short last record.
    std::vector<SkippedFile> notChecked;
    std::int64_t runsChecked = 0;
    // Runs not checked again because an earlier file given holds them (RunCopies.h).
    std::int64_t copies = 0;
    bool cancelled = false;

    // The runs of the flags, for figures that leave them out: a flagged pair leaves out
    // both its runs.
    RunsLeftOut flaggedRuns() const;
    // Everything the check passed over, for one list: the files not checked, then the
    // records not checked.
    std::vector<SkippedFile> skipped() const;
};

// Called after each file with the number of files done and the number given.
using CheckProgress = std::function<void(int done, int total)>;

// Reads the race files at `paths` (never writes them) and checks their runs, each run once
// however many of the files hold it (RunCopies.h), the texts' numbers with
// `decimalSeparator`. A stop request ends the work soon, with `cancelled`
// set and the findings incomplete.
CheckResult checkRuns(const QStringList &paths, QChar decimalSeparator,
                      const std::stop_token &stop = {}, const CheckProgress &progress = {});

// Checks race files already read, each its path as given and its bytes as they are on the
// disk, as checkRuns checks the files it reads.
CheckResult checkRuns(const std::vector<std::pair<QString, QByteArray>> &files,
                      QChar decimalSeparator);

// ---- The table -------------------------------------------------------------------------

enum class CheckColumn { File, Run, Lane, Entry, Check, Detail };
inline constexpr int kCheckColumns = 6;

// "File", "Run", "Lane", "Entry", "Check", "Detail" as the window and the terminal show
// them, translated; and as the CSV writes them, the same in every language.
QStringList checkHeadings();
QStringList checkCsvHeadings();
// "L", "R", or empty: as the CSV writes them, and as shown, translated.
QString laneLetter(CheckLane lane);
QString laneLetterText(CheckLane lane);
// A flag's cells as shown, and a track finding's (File, Run and Entry empty but for a
// margin finding's file).
QStringList checkRow(const RunFlag &flag);
QStringList checkRow(const TrackFinding &finding);

// The table as comma-separated lines (TableCsv.h): the CSV's headings, one line per flag,
// then one per track finding; entries as stored, the names and lane letters as the CSV
// writes them, the details in the operator's language.
QByteArray checkCsv(const std::vector<RunFlag> &flags, const std::vector<TrackFinding> &track);
// Writes the table as an output of the race files checked (OutputFile.h): never over one
// of them or over any other race file, and only ever whole under its name.
Result<void> writeCheckCsv(const QString &path, const QStringList &raceFiles,
                           const std::vector<RunFlag> &flags,
                           const std::vector<TrackFinding> &track);

} // namespace varrow::racefiles
