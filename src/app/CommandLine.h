#pragma once

#include "ExitStatus.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

class QFile;

// The program's file work without a window: the CSV export, the statistics table, the run
// check, the time slips as a PDF, the results page and the race data as JSON. Started when
// the program is given arguments.
namespace varrow::app {

// What the arguments ask for.
struct Request
{
    enum class Work { Help, Version, Csv, Slips, Stats, Check, Html, Json } work = Work::Help;
    QString raceFile;
    QStringList raceFiles; // --stats, --check, --html, --json
    QString output;        // empty: standard output (CSV only)
    QString paper;         // --slips: as given, empty for the regional settings' paper
};

// Reads the arguments, makes the application object the work needs (the toolkit's core;
// for the slips a graphical one, which opens no window), does the work, prints failures
// on standard error and returns the exit status. argv[0] is the program.
int runCommandLine(int argc, char **argv);

// The pieces the slips share with the rest of the file work. Each failure carries the
// text the window would show.
void printError(const QString &text);
void printUsageHint();
// Opens a race file for reading; it must start with a race file's header.
Result<void> openRaceFile(QFile &file);

} // namespace varrow::app
