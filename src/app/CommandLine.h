#pragma once

#include "ExitStatus.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <functional>

class QFile;

// The program's file work without a window: the CSV export, the statistics table and
// the time slips as a PDF. Started when the program is given arguments.
namespace varrow::app {

// What the arguments ask for.
struct Request
{
    enum class Work { Help, Version, Csv, Slips, Stats } work = Work::Help;
    QString raceFile;
    QStringList raceFiles; // --stats
    QString output;        // empty: standard output (CSV only)
    QString paper;         // --slips: as given, empty for the regional settings' paper
};

// The time slips, which need the window libraries: given the program's arguments and
// what they ask for, returns the exit status.
using SlipsCommand = std::function<int(int argc, char **argv, const Request &request)>;

// Parses the arguments, does the work (the slips through `slips`), prints failures on
// standard error and returns the exit status. argv[0] is the program.
int runCommandLine(int argc, char **argv, const SlipsCommand &slips);

// The pieces the slips share with the rest of the file work. Each failure carries the
// text the window would show.
void printError(const QString &text);
void printUsageHint();
// Opens a race file for reading; it must start with a race file's header.
Result<void> openRaceFile(QFile &file);

} // namespace varrow::app
