#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

namespace varrow::link {
class Link;
}

namespace varrow::racefiles {

// How a download ended, what it saved, and what the operator is told.
struct DownloadReport
{
    enum class Outcome {
        Done,            // every announced file was received; the list wants a refresh
        NoResponse,      // the timing system fell silent: the time-out reaction follows
        InvalidResponse, // the first reply was not "OK"; nothing was saved, the link stays open
        ConversionError, // a count or size field is not a number; the link stays open
        WriteError,      // a race file could not be saved; the link stays open
    };

    Outcome outcome = Outcome::Done;
    QString message;   // what to tell the operator; empty for Done
    QStringList saved; // full paths of the files saved, in order (they stay on any outcome)
    int announced = 0; // how many files the timing system said it holds

    // The outcome as the one failure that reaches the operator: NoResponse for the
    // time-out reaction, Refused for an invalid reply, Runtime for a count or size that
    // is no number and for a file that could not be saved.
    Result<void> status() const;
};

// Called before each announced file with its number (from 1) and the total.
using DownloadProgress = std::function<void(int current, int total)>;

// What becomes of one race file received whole: `deviceName` as the timing system names
// it, `bytes` its content. A failure stops the download as a WriteError with its text.
using ReceivedFile =
    std::function<Result<void>(const QString &deviceName, QByteArrayView bytes, DownloadReport &)>;

// The download exchange: asks for every race file the timing system holds and hands each
// one received whole to `received`. Every other outcome is the download's.
DownloadReport receiveRaceFiles(link::Link &link, const ReceivedFile &received,
                                const DownloadProgress &progress = {});

// Saves `bytes` as a race file under the first free name for `deviceName` in
// `storeFolder` (see below) and adds its path to the report's saved files.
Result<void> saveRaceFile(const QString &storeFolder, const QString &deviceName,
                          QByteArrayView bytes, DownloadReport &report);

// Fetches every race file the timing system holds into `storeFolder`, the store, and
// leaves the timing system's copies in place. Each file is saved byte for byte under
// its device name plus ".txt", or the first free "-1", "-2", ... variant, through the one
// writer (OutputFile.h, a race file): an existing file is never overwritten, and a file
// only appears under its final name once complete. A file that cannot be saved stops the
// download with the writer's failure ("Unable to create PATH: ...", "Unable to write
// PATH: ...").
DownloadReport downloadRaceFiles(link::Link &link, const QString &storeFolder,
                                 const DownloadProgress &progress = {});

// The device name as a plain file name that stays inside the store and can be created:
// each "\" "/" ":" "*" "?" '"' "<" ">" "|" and each control character (codes 0-31 and
// 127) becomes "_", as does each dot of a run of two or more dots ("../x" -> "___x").
// An empty name, or one that begins with a dot, gets a "_" in front ("" -> "_",
// "." -> "_."), so that no race file is saved as a hidden file.
QString safeFileName(const QString &deviceName);

// The first free target in `storeFolder` for `name`: name.txt, then name-1.txt,
// name-2.txt, ... (the number always goes on the plain name).
QString freeTargetPath(const QString &storeFolder, const QString &name);

// Asks the timing system to delete every race file it holds ("R", "D", then "OK").
// The store is not touched. NoResponse when it fell silent; Refused ("Error deleting
// files") when it answered something other than "OK", with the link left open.
Result<void> deleteAllOnDevice(link::Link &link);

} // namespace varrow::racefiles
