#pragma once

#include "analysis/RunCheck.h"
#include "analysis/Statistics.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// What the results page and the race data as JSON are made of: the race files as read,
// the run check over them together (as the Run Check window checks the files ticked in it)
// and, for each flagged run, where its flags stand.
namespace varrow::racefiles {

// A race file that was read: its bytes as they are on the disk.
struct ResultsFile
{
    QString path; // as given
    QString name; // without its folder
    QByteArray bytes;
};

// A file given that is left out: it cannot be read, or it is no race file.
struct UnreadFile
{
    QString path;
    SkippedFile skipped; // the name and the reason, as the statistics list such a file
    Failure failure;     // "Unable to open PATH: ..." or "Unable to read PATH: not a race file"
};

struct RaceResults
{
    QStringList sources;            // every path given: no output goes over one of them
    std::vector<ResultsFile> files; // the race files read, in the order given
    std::vector<UnreadFile> unread; // the files left out, in the order given
    CheckResult check;              // the run check of `files`, all together
    // The runs of `files` that an earlier file holds (RunCopies.h), both lanes of a pair: the
    // page and the JSON list them with their file, and count them where they are counted.
    RunsLeftOut copies;

    bool isCopy(const QString &path, std::int64_t record) const;

    // The run check's flags of a file: for a single-lane run or a lane of a pair, by its
    // place (record, lane); a pair's own flags (margin, winner) by its record.
    QHash<qint64, QList<const RunFlag *>> runFlags(const QString &path) const;
    QHash<qint64, QList<const RunFlag *>> pairFlags(const QString &path) const;
};

// The key of a run's place in runFlags().
inline qint64 placeKey(std::int64_t record, int lane)
{
    return record * 2 + lane;
}

// Reads the race files at `paths` (never writes them) and checks their runs, the check's
// texts with `decimalSeparator`.
RaceResults readRaceResults(const QStringList &paths, QChar decimalSeparator);

} // namespace varrow::racefiles
