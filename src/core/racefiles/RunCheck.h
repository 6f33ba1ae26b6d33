#pragma once

#include "platform/Result.h"
#include "racefiles/Statistics.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>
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

enum class CheckRule : std::uint8_t { Missing, Order, Speed, Margin, Winner, Outlier, Lane, Beam };

// What a rule is about: one run, the pair of a two-lane record, or the track across the
// files checked.
enum class CheckScope : std::uint8_t { Run, Pair, Track };

enum class CheckUnit : std::uint8_t { None, Thousandths, Percent };

// One rule: its name (the Check column), its threshold and the text it shows, with %1,
// %2, ... for the values.
struct CheckRuleRow
{
    CheckRule rule;
    std::string_view name;
    CheckScope scope;
    // The threshold, in `unit`: a run is flagged (a track finding reported) beyond it.
    std::int32_t limit = 0;
    CheckUnit unit = CheckUnit::None;
    // The fewest values the rule needs to judge at all: speed, runs of the file with ET
    // and speed; outlier, other runs of the entry with an ET; lane, qualifying entries.
    int fewest = 0;
    // lane: the runs an entry needs in each lane, and how many standard errors from zero
    // the mean difference must lie.
    int runsEachLane = 0;
    int standardErrors = 0;
    // margin: a file whose pairs it would flag more than this share of (per cent) records
    // its margins by another rule, and is noted once instead (`fileText`).
    int fileShare = 0;
    std::string_view detail;
    std::string_view fileText = {};
};

// clang-format off
inline constexpr std::array<CheckRuleRow, 8> kCheckRules{{
    // An installed timing point reads zero or nothing on a lane that has a reaction time.
    {.rule = CheckRule::Missing, .name = "missing", .scope = CheckScope::Run,
     .detail = "No reading from the %1"},
    // Single-lane: 60 ft, mid ET and ET (those read) are not strictly increasing.
    {.rule = CheckRule::Order, .name = "order", .scope = CheckScope::Run,
     .detail = "%1 %2 is not after %3 %4"},
    // ET x speed is nearly the same for every car on one track: a run far off the file's
    // median had a speed or ET beam misread, or the driver lifted.
    {.rule = CheckRule::Speed, .name = "speed", .scope = CheckScope::Run,
     .limit = 15, .unit = CheckUnit::Percent, .fewest = 8,
     .detail = "ET \u00d7 speed %1 is %2 % %3 this file's %4"},
    // The recorded margin against |(RT + ET - dial) left - (RT + ET - dial) right|.
    {.rule = CheckRule::Margin, .name = "margin", .scope = CheckScope::Pair,
     .limit = 2, .unit = CheckUnit::Thousandths, .fileShare = 50,
     .detail = "Margin %1 recorded; the times give %2",
     .fileText = "Margins of %1 not judged: they follow another rule"},
    // The recorded winner against the one the times give: a foul loses, then a breakout,
    // the smaller of two breakouts wins, else the smaller RT + ET - dial.
    {.rule = CheckRule::Winner, .name = "winner", .scope = CheckScope::Pair,
     .detail = "%1 recorded as winner; the times give %2: %3"},
    // An ET far from the median ET of the same entry's other runs in the files checked.
    {.rule = CheckRule::Outlier, .name = "outlier", .scope = CheckScope::Run,
     .limit = 1000, .unit = CheckUnit::Thousandths, .fewest = 4,
     .detail = "ET %1 is %2 s %3 than the median %4 of this entry's %5 other runs"},
    // The entries' mean ET in the right lane less that in the left, over the entries that
    // ran in both lanes: reported when large and clearly apart from zero.
    {.rule = CheckRule::Lane, .name = "lane", .scope = CheckScope::Track,
     .limit = 20, .unit = CheckUnit::Thousandths, .fewest = 8, .runsEachLane = 2,
     .standardErrors = 3,
     .detail = "Right lane times %1 s %2 than left (%3 entries)"},
    // The share of a lane's runs that read nothing at one timing point.
    {.rule = CheckRule::Beam, .name = "beam", .scope = CheckScope::Track,
     .limit = 5, .unit = CheckUnit::Percent,
     .detail = "%1 lane %2 beam: %3 of %4 runs without a time"},
}};
// clang-format on

constexpr const CheckRuleRow &checkRule(CheckRule rule)
{
    return kCheckRules[static_cast<std::size_t>(rule)];
}

// The track findings' place when there are none.
inline constexpr std::string_view kNoTrackFinding = "No lane or beam finding";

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
    // the left lane's before the right's, and one run's in the order of kCheckRules.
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

// Reads the race files at `paths` (never writes them) and checks their runs, the texts'
// numbers with `decimalSeparator`. A stop request ends the work soon, with `cancelled`
// set and the findings incomplete.
CheckResult checkRuns(const QStringList &paths, QChar decimalSeparator,
                      const std::stop_token &stop = {}, const CheckProgress &progress = {});

// ---- The table -------------------------------------------------------------------------

enum class CheckColumn { File, Run, Lane, Entry, Check, Detail };
inline constexpr int kCheckColumns = 6;

// "File", "Run", "Lane", "Entry", "Check", "Detail".
QStringList checkHeadings();
// "L", "R", or empty.
QString laneLetter(CheckLane lane);
// A flag's cells, and a track finding's (File, Run and Entry empty but for a margin
// finding's file).
QStringList checkRow(const RunFlag &flag);
QStringList checkRow(const TrackFinding &finding);

// The table as comma-separated lines in the race file export's conventions: the headings,
// one line per flag, then one per track finding; the system's encoding, entries as
// stored, CR LF after every line. A field that holds a comma or a double quote (the
// Detail, with a comma for the decimal separator) is put in double quotes, a double quote
// inside it doubled.
QByteArray checkCsv(const std::vector<RunFlag> &flags, const std::vector<TrackFinding> &track);
// Writes the table as an output of the race files checked (OutputFile.h): never over one
// of them or over any other race file, and only ever whole under its name.
Result<void> writeCheckCsv(const QString &path, const QStringList &raceFiles,
                           const std::vector<RunFlag> &flags,
                           const std::vector<TrackFinding> &track);

} // namespace varrow::racefiles
