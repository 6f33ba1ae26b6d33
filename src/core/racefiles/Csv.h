#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>
#include <span>

class QIODevice;

// The race file as comma-separated lines for a spreadsheet: every field of every record,
// whatever the timing-point masks say, numbers with the regional decimal separator, CR LF
// after every line, nothing quoted. Lane letters and entries are copied byte for byte.
namespace varrow::racefiles {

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

// Opens the race file, then creates (or empties) the CSV file, and exports. When the
// race file cannot be opened, no CSV file is created.
Result<void> exportCsvFile(const QString &racePath, const QString &csvPath,
                           std::span<std::uint8_t> buf, QChar decimalSeparator);

} // namespace varrow::racefiles
