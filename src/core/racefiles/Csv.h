#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class QIODevice;

// The CSV export (see CsvLines.h) from and to the toolkit's files and devices.
namespace varrow::racefiles {

// The decimal separator's bytes as the CSV holds them: the system's encoding, at most four.
std::string csvSeparatorBytes(QChar decimalSeparator);
// The export's message for a failed read or write (CsvLines.h): its words, ": ", the reason.
QString csvFailureText(std::string_view words, const QString &reason);

// "ccccc,m,a,b" from the eight header bytes as stored (not decoded).
QByteArray csvHeaderLine(const std::uint8_t *header);
// The line of one single-lane record (35 bytes).
QByteArray csvSingleLaneLine(const std::uint8_t *record, QChar decimalSeparator);
// The left-lane, right-lane and result lines of one two-lane record (56 bytes). A
// negative reaction time in either lane puts "FOUL" in place of the margin.
QByteArray csvTwoLaneLines(const std::uint8_t *record, QChar decimalSeparator);

// Writes the CSV lines of the race file read from `raceFile` to `csv`. Records are read
// one at a time into `buf` (at least 56 bytes; the program passes the link's receive
// buffer), and only the bytes the file delivers are overwritten: a short header or a
// short last record is completed by whatever `buf` held before. A read or write failure
// is a Runtime failure; `csv` then holds at most the lines completed before it.
Result<void> exportCsv(QIODevice &raceFile, QIODevice &csv, std::span<std::uint8_t> buf,
                       QChar decimalSeparator);

// Exports the race file at `racePath` into `csvPath` under the output rule (OutputFile.h):
// never onto the race file itself or over another race file, and through a temporary file
// that takes the target's name only when whole. The records pass through a buffer of the
// export's own. A race file that cannot be opened is a Runtime failure "Unable to open
// PATH: REASON", and nothing is created.
Result<void> exportCsvFile(const QString &racePath, const QString &csvPath, QChar decimalSeparator);

} // namespace varrow::racefiles
