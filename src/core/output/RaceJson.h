#pragma once

#include "output/RaceResults.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

class QIODevice;

// The race data as JSON, for anyone who builds on it: per race file its name, its header,
// its layout (lanes, the timing points installed, the speed unit) and every run the viewer
// shows, each field both as recorded and as a number, with the winner, the margin, the
// fouls, the breakouts and the run check's flags. docs/race-data.schema.json describes it.
//
// The numbers are written from the fields' integers with a point, whatever the regional
// settings say (and so are the numbers in the run check's texts); a number is null where
// the file's timing point is not installed or the field holds nothing but spaces.
// Texts are the fields' bytes, each the character of its code, as the viewer shows them.
// The records the viewer does not show (a two-lane file's after its run count) and a short
// last record are not runs: the file says how many and what they hold.
namespace varrow::racefiles {

// The check's texts in the JSON: numbers with a point, as the JSON's own.
inline constexpr QChar kJsonDecimalSeparator = u'.';

// Writes the JSON of `results` (read with kJsonDecimalSeparator) to `out`. A write
// failure is a Runtime failure with the device's reason.
Result<void> writeRaceJson(QIODevice &out, const RaceResults &results);

// Writes it to `path` under the output rule (OutputFile.h): never over one of the race
// files given or any other race file, and only ever whole under its name.
Result<void> writeRaceJsonFile(const QString &path, const RaceResults &results);

} // namespace varrow::racefiles
