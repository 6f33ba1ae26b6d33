#pragma once

#include "platform/Result.h"
#include "racefiles/Download.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace varrow::link {
class Link;
}

// Live download: the download exchange run again and again on a race day, keeping only
// what is new to the store.
namespace varrow::racefiles {

// What one live fetch brought.
struct LiveReport
{
    // How the exchange ended; `saved` holds only the files that were new to the store.
    DownloadReport download;
    int received = 0; // race files the timing system sent whole
    // Runs in the saved files that no earlier version of the same race file holds.
    int newRuns = 0;
    // For each saved file (in the same order), the earlier version in the store that it
    // extends, or an empty text.
    QStringList extends;
};

// The download exchange, saving only the race files whose bytes no race file of
// `storeFolder` holds: a file the store has byte for byte (under any name) is left
// alone; any other is saved as Download saves it, through the one writer, under its
// device name or the first free "-1", "-2", ... variant, never over a file. So a file
// the timing system extended since the last fetch arrives as the next suffixed name
// beside its earlier versions.
//
// New runs: a saved file's runs (a two-lane pair counts two, as the statistics count)
// less those of the largest earlier version it extends, that is a race file of the same
// name (NAME.txt or NAME-N.txt) with the same kind of header whose records are the first
// records of the new one. A file that extends none brings all its runs.
//
// A race file of the store that cannot be listed or read to compare stops the fetch as a
// WriteError with the system's reason: nothing is saved on a guess.
LiveReport fetchNewRaceFiles(link::Link &link, const QString &storeFolder);

// The runs a race file's bytes hold as the viewer shows them, a two-lane pair counting
// two; 0 for anything shorter than a header.
int runsIn(QByteArrayView bytes);

// Whether `later` holds every record of `earlier` first, with the same kind of header:
// the timing system went on writing into the file after `earlier` was taken.
bool extendsRaceFile(QByteArrayView later, QByteArrayView earlier);

} // namespace varrow::racefiles
