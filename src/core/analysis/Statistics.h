#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <tuple>
#include <vector>

class QIODevice;

// Figures for each entry across many race files, as bracket racers keep them: how often
// a car ran, won, fouled and broke out, and how quick and how consistent it was.
//
// Definitions (the README's user guide repeats them for the operator):
// - A run is one lane of a two-lane record, or one single-lane record.
// - Wins and losses: two-lane runs whose record names this lane, or the other lane, as
//   the winner. Single-lane runs count in neither.
// - Fouls: runs whose reaction time is below zero, the viewer's foul rule.
// - Best and average RT: over the runs that are not fouls.
// - Best ET, average ET and the ET deviation (population standard deviation): over the
//   ETs above zero of the files whose ET column the viewer fills (its timing point is
//   installed). Best speed: the largest speed above zero, under the same rule for the
//   speed column.
// - Breakouts: two-lane runs with a dial above zero and an ET that counts (as above)
//   below the dial.
// - Files in miles per hour and files in kilometres per hour are counted apart: an
//   entry that ran in both has one set of figures per unit.
// - Two-lane records after a file's run count are not counted, as the viewer does not
//   show them; a short last record is not counted either. Both are reported.
//
// Means and the deviation are worked out from the integer fields exactly and rounded
// half away from zero to the digits the viewer's rendering shows, so a mean never shows
// a binary rounding artefact.
namespace varrow::racefiles {

enum class SpeedUnit { Mph, Kph };

// The five entry characters as stored in the record.
using EntryKey = std::array<std::uint8_t, 5>;

__extension__ using WideSum = unsigned __int128; // sums of squares of many ETs

struct EntryFigures
{
    EntryKey entry{};
    SpeedUnit unit = SpeedUnit::Mph;
    std::int64_t runs = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t fouls = 0;
    std::int64_t breakouts = 0;
    // Reaction times of the runs that are not fouls, thousandths of a second.
    std::int64_t rtCount = 0;
    std::int64_t rtSum = 0;
    std::int32_t rtBest = 0;
    // ETs that count, thousandths of a second.
    std::int64_t etCount = 0;
    std::int64_t etSum = 0;
    WideSum etSumOfSquares = 0;
    std::int32_t etBest = 0;
    // Speeds that count, hundredths.
    std::int64_t speedCount = 0;
    std::int32_t speedBest = 0;
};

struct SkippedFile
{
    QString name; // the file name without its folder
    QString reason;
};

struct Statistics
{
    // One element per entry and unit, ordered by unit (MPH first), then by entry.
    std::vector<EntryFigures> entries;
    // Files, or parts of files, that were not counted, in the order of the paths given.
    std::vector<SkippedFile> skipped;
    // Runs not counted again because an earlier file given holds them (RunCopies.h).
    std::int64_t copies = 0;
    bool cancelled = false;

    // The units of the counted runs; with both, each unit's figures stand apart.
    bool has(SpeedUnit unit) const;
    std::vector<EntryFigures> entriesIn(SpeedUnit unit) const;
};

// Called after each file with the number of files done and the number given.
using StatisticsProgress = std::function<void(int done, int total)>;

// A run's place in its file: the record's index among the file's records and the lane in
// it (0 for a single-lane record and for the left lane of a two-lane record, 1 for the
// right lane).
struct RunPlace
{
    std::int64_t record = 0;
    int lane = 0;

    bool operator==(const RunPlace &) const = default;
    bool operator<(const RunPlace &other) const
    {
        return std::tie(record, lane) < std::tie(other.record, other.lane);
    }
};

// Runs for the figures to leave out (the runs a run check flagged, say), by the path of
// their file as it is given to the figures.
class RunsLeftOut
{
  public:
    void add(const QString &path, RunPlace place);
    // The places of one file, in order; none for a file with none.
    std::span<const RunPlace> in(const QString &path) const;
    bool empty() const { return m_places.isEmpty(); }

  private:
    QHash<QString, std::vector<RunPlace>> m_places;
};

// Reads the race files at `paths` (never writes them) and sums up each entry's runs,
// each run once however many of the files hold it (RunCopies.h), except those in `leftOut`. A stop
// request ends the work soon, with `cancelled` set and the figures incomplete.
Statistics computeStatistics(const QStringList &paths, const std::stop_token &stop = {},
                             const StatisticsProgress &progress = {},
                             const RunsLeftOut &leftOut = {});

// The figures of one race file already read: its path as given and its bytes as they are
// on the disk; the runs in `leftOut` (by that path) are not counted.
Statistics computeStatistics(const QString &path, const QByteArray &bytes,
                             const RunsLeftOut &leftOut = {});

// One run of an entry, for its chart.
struct EntryRun
{
    std::int32_t rt = 0; // thousandths; below zero for a foul
    bool foul = false;
    std::optional<std::int32_t> et;   // thousandths, when it counts
    std::optional<std::int32_t> dial; // hundredths, two-lane runs with a dial above zero
};

// The runs of one entry in one unit, in file order (the files in the order of `paths`,
// in each record the left lane first), under the same rules as computeStatistics: a run
// that several files hold is shown once, where it is counted.
std::vector<EntryRun> entryRuns(const QStringList &paths, const EntryKey &entry, SpeedUnit unit,
                                const std::stop_token &stop = {}, const RunsLeftOut &leftOut = {});

// ---- The table ---------------------------------------------------------------------------

enum class StatisticsColumn {
    Entry,
    Runs,
    Wins,
    Losses,
    Fouls,
    BestRt,
    AvgRt,
    BestEt,
    AvgEt,
    EtSd,
    BestSpeed,
    Breakouts,
};
inline constexpr int kStatisticsColumns = 12;

// "Entry", "Runs", ..., "Best MPH" or "Best KPH", "Breakouts": as the window and the
// terminal show them, translated; and as the CSV writes them, the same in every language.
QStringList statisticsHeadings(SpeedUnit unit);
QStringList statisticsCsvHeadings(SpeedUnit unit);
// The entry's characters as the viewer shows them.
QString entryText(const EntryKey &entry);
// One cell as the table shows it; an empty text for a statistic with no runs to it.
QString statisticsCell(const EntryFigures &figures, StatisticsColumn column,
                       QChar decimalSeparator);
QStringList statisticsRow(const EntryFigures &figures, QChar decimalSeparator);

// Orders the entries by a column, the entry breaking ties; empty cells go last in
// either order.
void sortEntries(std::vector<EntryFigures> &entries, StatisticsColumn column, Qt::SortOrder order);

// The table as comma-separated lines (TableCsv.h): the CSV's headings, then one line per entry
// in the order given; the entry's bytes as stored, numbers with the regional decimal
// separator.
QByteArray statisticsCsv(const std::vector<EntryFigures> &entries, SpeedUnit unit,
                         QChar decimalSeparator);
// Writes the table as an output of the race files it counts (OutputFile.h): never over one
// of them or over any other race file, and only ever whole under its name.
Result<void> writeStatisticsCsv(const QString &path, const QStringList &raceFiles,
                                const std::vector<EntryFigures> &entries, SpeedUnit unit,
                                QChar decimalSeparator);

} // namespace varrow::racefiles
