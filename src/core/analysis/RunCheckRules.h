#pragma once

#include "analysis/RunCheck.h"
#include "analysis/RunIndex.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>

// The run check's rules: each one's row (its name, its thresholds and its detail text) and
// its judge stand together in RunCheckRules.cpp. The judges see the runs through the
// index (RunIndex.h) and put what they find into the findings; the check (Checker) reads
// the files' runs and hands them to the judges.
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
    // speed, outlier and lane: the text when the finding goes the other way (below the
    // median, faster); `detail` is then above, slower.
    const char *otherWay = nullptr;
    const char *fileText = nullptr;
};

const CheckRuleRow &checkRule(CheckRule rule);

// ---- The check ---------------------------------------------------------------------------
// Reads each file's runs into the index (RunIndex.h) and hands them to the rules' judges,
// which stand in the same file as the check's loop over a season's million runs.
class Checker
{
  public:
    Checker(QChar separator, CheckResult &result);
    ~Checker();
    Checker(const Checker &) = delete;
    Checker &operator=(const Checker &) = delete;

    // Checks one file's runs with the rules that look at one file; the index keeps what
    // the rules across the files need. False when a stop request ended the check.
    bool checkFile(CheckedFile file, const std::uint8_t *data, std::int64_t size,
                   const std::stop_token &stop);
    // The rules across the files; the findings into the result in their order.
    void finish();

  private:
    class Judging;
    std::unique_ptr<Judging> m_judging;
};

} // namespace varrow::racefiles::runcheck
