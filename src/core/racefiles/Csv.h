#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class QIODevice;
class QSaveFile;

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

// How the export gets the device for the CSV file; the program uses a plain QSaveFile,
// a test can hand out one that fails part-way.
using CsvTargetOpener = std::function<std::unique_ptr<QSaveFile>(const QString &path)>;

// Exports the race file at `racePath` into `csvPath`. The CSV is written to a temporary
// file beside the target and takes the target's place only when complete, so a failed
// export (a Runtime failure) leaves an earlier file of that name as it was and no partial
// file behind. A target that is the race file itself (by identity: another spelling or a
// link to it) is refused before anything is opened for writing: a Refused failure
// "Cannot export a race file onto itself: PATH".
Result<void> exportCsvFile(const QString &racePath, const QString &csvPath,
                           std::span<std::uint8_t> buf, QChar decimalSeparator,
                           const CsvTargetOpener &opener = {});

} // namespace varrow::racefiles
