#pragma once

#include "platform/Result.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

// Joining race files of one kind into a single race file. Every record passes through
// "temp.pts" in the store before the target is written, so the target may be one of the
// sources. The merged file is written through the one writer (OutputFile.h, a merged
// file), which puts it in place only once complete, and the sources are only deleted
// after that: a merge that fails leaves every file as it was, and a source that cannot
// be deleted stays beside the whole merged file and is named to the operator.
namespace varrow::racefiles {

// How a merge ended, and what the operator is told.
struct MergeReport
{
    enum class Outcome {
        Merged,          // the target holds all records; the other sources are deleted
        TooFewFiles,     // fewer than two files selected: nothing done
        Mismatch,        // the sources differ in mode or timing-point masks: nothing changed
        TooManyRuns,     // the run count would not fit its five digits: nothing changed
        ShortSource,     // a source is not a header followed by whole records: nothing changed
        Failed,          // a file could not be opened, read or written: nothing changed
        MergedFilesLeft, // the target holds all records, but files that should have gone
                         // are still there (a source, temp.pts): the message names each
    };

    Outcome outcome = Outcome::Merged;
    QString message; // what the operator is told; empty when merged
    int runs = 0;    // the run count written into the target

    // The merged file is in place (whether or not every file that should go went).
    bool merged() const
    {
        return outcome == Outcome::Merged || outcome == Outcome::MergedFilesLeft;
    }
    // Refused for the three refusals (an error box), Runtime for a file that could not
    // be used or deleted (the default exception box).
    Result<void> status() const;
};

// How the merge gets a device for a source or for "temp.pts"; it opens and closes the
// device itself. The program uses plain files; a test can hand out devices that fail
// part-way. The merged file itself is written by the one writer.
using MergeOpener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;

// What the merge needs to know of one source before anything is written.
struct MergeSourceInfo
{
    bool whole = false;                      // a full header followed by whole records
    bool readFailed = false;                 // the device would not deliver the header it holds
    std::array<std::uint8_t, 3> modeBytes{}; // header bytes 5, 6 and 7 as stored
    qint64 records = 0;
};

// Reads the header of an open source into `buf` and checks the source's length.
MergeSourceInfo inspectMergeSource(QIODevice &source, std::span<std::uint8_t> buf);

// Merges the files `selectedInListOrder` (bare names in `folder`, in the list's order)
// into `targetPath`, which may lie outside the folder or be one of the sources. One
// header or record at a time passes through a buffer of the merge's own. When a file
// cannot be opened, read or written the outcome is Failed: the temporary files are gone,
// no file is open and the sources and an existing target are untouched. When the merged
// file is in place but a file the merge should delete cannot be, the outcome is
// MergedFilesLeft.
MergeReport mergeRaceFiles(const QString &folder, const QStringList &selectedInListOrder,
                           const QString &targetPath, const MergeOpener &opener = {});

} // namespace varrow::racefiles
