#pragma once

#include "platform/Result.h"

#include <QChar>
#include <QString>

class QIODevice;

// The race file as comma-separated lines for a spreadsheet: every field of every record
// whatever the timing-point masks say, numbers with the regional decimal separator, CR LF
// after every line, nothing quoted. Lane letters and entries are copied byte for byte; the
// decimal separator is written in the system's 8-bit encoding.
//
//   header        "ccccc,m,a,b": the run count's five characters, the mode and the two
//                 mask characters, as stored (not decoded)
//   single-lane   lane, entry, RT, VRT, 60 ft, mid ET, speed, ET
//   two-lane      left lane, right lane (each: lane, entry, dial, RT, speed, ET), then the
//                 winner byte and the margin, or "FOUL" when either reaction time is below
//                 zero
namespace varrow::racefiles {

// Writes the CSV lines of the race file read from `raceFile` to `csv`. The file is read in
// chunks and its lines written in blocks of whole lines, so the memory used does not grow
// with the file. A record is rendered where it lies; a short header or a short last record
// is completed from the export's record buffer, which holds the record before it (zero
// bytes at the start). A read or write failure is a Runtime failure; `csv` then holds at
// most the lines completed before it.
Result<void> exportCsv(QIODevice &raceFile, QIODevice &csv, QChar decimalSeparator);

// Exports the race file at `racePath` into `csvPath` under the output rule (OutputFile.h):
// never onto the race file itself or over another race file, and through a temporary file
// that takes the target's name only when whole. A race file that cannot be opened is a
// Runtime failure "Unable to open PATH: REASON", and nothing is created.
Result<void> exportCsvFile(const QString &racePath, const QString &csvPath, QChar decimalSeparator);

} // namespace varrow::racefiles
