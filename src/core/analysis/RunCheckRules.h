#pragma once

#include "analysis/RunCheck.h"
#include "analysis/RunIndex.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// The run check's rules: each one's row (its name, its thresholds and its detail text) and
// its judge stand together in RunCheckRules.cpp. The judges see the runs through the
// index (RunIndex.h) and put what they find into the findings.
namespace varrow::racefiles::runcheck {

enum class CheckUnit : std::uint8_t { None, Thousandths, Percent };

// One rule: its name (the Check column), its threshold and the text it shows, with %1,
// %2, ... for the values.
struct CheckRuleRow
{
    CheckRule rule;
    const char *name;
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
    const char *detail = nullptr;
    const char *fileText = nullptr;
};

const CheckRuleRow &checkRule(CheckRule rule);

// What the judges find, kept until the check ends: the flags with the file each belongs
// to, the track findings in the order found.
class Findings
{
  public:
    Findings(QChar separator, const RunIndex &index)
        : m_separator(separator)
        , m_index(index)
    {
    }

    QChar separator() const { return m_separator; }
    // A time in thousandths as the viewer renders an ET.
    QString time(std::int64_t thousandths) const;

    RunFlag flag(const CheckedFile &file, CheckRule rule, std::int64_t record, int laneIndex,
                 CheckLane lane, QByteArray entry, QString detail) const;
    void add(const CheckedFile &file, RunFlag flag);
    void add(std::size_t file, RunFlag flag) { m_flags.push_back({file, std::move(flag)}); }
    void flagRun(const CheckedFile &file, CheckRule rule, std::int64_t record, const LaneRun &run,
                 QString detail);
    void addTrack(TrackFinding finding) { m_track.push_back(std::move(finding)); }

    // The flags in the order of the files, then by record; a pair's flags before its
    // lanes', the left lane's before the right's, one run's in the order of the rules.
    void moveInto(CheckResult &result);

  private:
    struct Pending
    {
        std::size_t file;
        RunFlag flag;
    };
    QChar m_separator;
    const RunIndex &m_index;
    std::vector<Pending> m_flags;
    std::vector<TrackFinding> m_track;
};

// ---- The judges, in the order of the rules ----------------------------------------------
// Run rules are given each lane that ran; pair rules each pair of a two-lane file that the
// viewer shows a margin for (pairJudged); file rules judge at the end of each file, and
// track rules at the end of the check.

void judgeMissing(Findings &findings, const CheckedFile &file, const LaneRun &run,
                  std::int64_t record);

// Single-lane files only.
void judgeOrder(Findings &findings, const CheckedFile &file, const LaneRun &run,
                std::int64_t record);

class SpeedJudge
{
  public:
    void add(const LaneRun &run, std::int64_t record);
    void judgeFile(Findings &findings, const CheckedFile &file);

  private:
    // ET x speed of one run, in thousandths times hundredths.
    struct Product
    {
        std::int64_t value;
        std::int64_t record;
        const std::uint8_t *entry;
        std::uint8_t laneIndex;
        CheckLane lane;
    };
    std::vector<Product> m_products; // the file at hand's
    // Room for the median of the products, kept from one file to the next.
    std::vector<std::int64_t> m_values;
};

// The viewer shows a margin only under a recorded winner, for two lanes that ran with an
// ET; margin and winner judge only those pairs.
bool pairJudged(const std::uint8_t *rec, const LaneRun &left, const LaneRun &right);

class MarginJudge
{
  public:
    void judge(const Findings &findings, const CheckedFile &file, const std::uint8_t *rec,
               const LaneRun &left, const LaneRun &right, std::int64_t record);
    void judgeFile(Findings &findings, const CheckedFile &file);
    // The files whose margins follow another rule, after the track findings.
    void finish(Findings &findings);

  private:
    std::vector<RunFlag> m_fileFlags;
    std::int64_t m_judged = 0;
    std::vector<TrackFinding> m_notes;
};

void judgeWinner(Findings &findings, const CheckedFile &file, const std::uint8_t *rec,
                 const LaneRun &left, const LaneRun &right, std::int64_t record);

void judgeOutliers(Findings &findings, const RunIndex &index);

void judgeLanes(Findings &findings, const RunIndex &index);

class BeamJudge
{
  public:
    // A lane that ran with a reaction time.
    void add(const CheckedFile &file, const LaneRun &run);
    void finish(Findings &findings) const;

  private:
    // Per lane (left, right) and timing point: the runs with an RT where the file has the
    // point, and those of them that read nothing there.
    std::array<std::array<std::int64_t, kPoints>, 2> m_runs{};
    std::array<std::array<std::int64_t, kPoints>, 2> m_unread{};
};

} // namespace varrow::racefiles::runcheck
