#pragma once

#include "racefiles/Fields.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

// The CSV export's lines, apart from any toolkit: the race file as comma-separated lines for
// a spreadsheet, every field of every record whatever the timing-point masks say, numbers
// with the regional decimal separator, CR LF after every line, nothing quoted. Lane letters
// and entries are copied byte for byte. The separator comes as its bytes in the system's
// encoding (at most four).
namespace varrow::racefiles {

// The most text the lines of one record (or the header) can take: three lines of at most
// eight fields, each at most a rendered number with a separator of up to four bytes, and
// the commas.
inline constexpr std::size_t kCsvRecordRoom =
    std::size_t{3} * 8 * (sizeof(RenderedNumber::chars) + 4 + 1) + std::size_t{3} * 2;

// Each writes its lines at `to` and returns their end.
// "ccccc,m,a,b" from the eight header bytes as stored (not decoded).
char *writeCsvHeaderLine(char *to, const std::uint8_t *header);
// The line of one single-lane record (35 bytes).
char *writeCsvSingleLaneLine(char *to, const std::uint8_t *record, std::string_view separator);
// The left-lane, right-lane and result lines of one two-lane record (56 bytes). A negative
// reaction time in either lane puts "FOUL" in place of the margin.
char *writeCsvTwoLaneLines(char *to, const std::uint8_t *record, std::string_view separator);

// Reads at most `room` bytes into `to`: the count read, 0 at the end of the file, below
// zero when the read fails.
using CsvByteReader = std::function<std::int64_t(std::uint8_t *to, std::int64_t room)>;
// Writes all `size` bytes; false when it cannot.
using CsvByteWriter = std::function<bool(const char *bytes, std::int64_t size)>;

enum class CsvStreamEnd { Done, ReadFailed, WriteFailed, BufferTooSmall };
// The message for each way the stream can fail; after a failed read or write its reason
// follows after ": ".
inline constexpr std::string_view kCsvReadFailure = "Unable to read the race file";
inline constexpr std::string_view kCsvWriteFailure = "Unable to write the CSV file";
inline constexpr std::string_view kCsvBufferTooSmall = "The record buffer is too small";
// The command line's words when the lines it sends to standard output cannot be written.
inline constexpr std::string_view kCsvStandardOutputFailure = "Unable to write to standard output";

// Writes the CSV lines of the race file `read` delivers through `write`, in blocks of
// whole lines. Records are read in chunks and rendered where they lie, so the memory used
// does not grow with the file. The last record read is left in `buf` (at least 56 bytes;
// the program passes the link's receive buffer), and only the bytes the file delivers are
// overwritten there: a short header or a short last record is completed by whatever `buf`
// held before. After a failure `write` has been given at most the lines completed before.
CsvStreamEnd streamCsvLines(const CsvByteReader &read, const CsvByteWriter &write,
                            std::span<std::uint8_t> buf, std::string_view separator);

} // namespace varrow::racefiles
