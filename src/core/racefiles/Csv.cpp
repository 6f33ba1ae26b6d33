/*
 * Wraps the byte-level line writers and streaming loop of CsvLines in Qt strings and devices. The
 * line functions render one header or record into scratch memory and return a copy. A whole export
 * runs from exportCsvFile, which opens the race file, through writeOutput to exportCsv, which
 * supplies the device callbacks and turns the stream's end state into a Result.
 */
#include "racefiles/Csv.h"

#include "platform/Numbers.h"
#include "racefiles/CsvLines.h"
#include "racefiles/Fields.h"
#include "racefiles/FilePaths.h"
#include "racefiles/OutputFile.h"

#include <QFile>
#include <QIODevice>
#include <array>
#include <memory>
#include <string>

namespace varrow::racefiles {

std::string csvSeparatorBytes(QChar decimalSeparator)
{
    return QString(decimalSeparator).toLocal8Bit().left(4).toStdString();
}

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Lines> QByteArray linesOf(Lines lines)
{
    // LineWriter checks no bounds, so the scratch must hold a whole record's lines. The returned
    // end pointer gives the length, and QByteArray copies the text before the scratch is freed.
    const auto text = std::make_unique<char[]>(kCsvRecordRoom);
    return QByteArray(text.get(), lines(text.get()) - text.get());
}

} // namespace

QString csvFailureText(std::string_view words, const QString &reason)
{
    // One arg call fills both places, so a "%1" inside the reason stays plain text.
    return QStringLiteral("%1: %2").arg(latin1(words), reason);
}

QByteArray csvHeaderLine(const std::uint8_t *header)
{
    return linesOf([&](char *at) { return writeCsvHeaderLine(at, header); });
}

QByteArray csvSingleLaneLine(const std::uint8_t *record, QChar decimalSeparator)
{
    const std::string separator = csvSeparatorBytes(decimalSeparator);
    return linesOf([&](char *at) { return writeCsvSingleLaneLine(at, record, separator); });
}

QByteArray csvTwoLaneLines(const std::uint8_t *record, QChar decimalSeparator)
{
    const std::string separator = csvSeparatorBytes(decimalSeparator);
    return linesOf([&](char *at) { return writeCsvTwoLaneLines(at, record, separator); });
}

Result<void> exportCsv(QIODevice &raceFile, QIODevice &csv, std::span<std::uint8_t> buf,
                       QChar decimalSeparator)
{
    // A negative read is a failure and 0 ends the file. A short write counts as a failure, because
    // the rest is never retried.
    const CsvStreamEnd end = streamCsvLines(
        [&](std::uint8_t *to, std::int64_t room) {
            return raceFile.read(reinterpret_cast<char *>(to), room);
        },
        [&](const char *bytes, std::int64_t size) { return csv.write(bytes, size) == size; }, buf,
        csvSeparatorBytes(decimalSeparator));
    switch (end) {
    case CsvStreamEnd::Done:
        return {};
    case CsvStreamEnd::ReadFailed:
        return inOutFailure(csvFailureText(kCsvReadFailure, raceFile.errorString()));
    case CsvStreamEnd::WriteFailed:
        return inOutFailure(csvFailureText(kCsvWriteFailure, csv.errorString()));
    case CsvStreamEnd::BufferTooSmall:
        break;
    }
    return inOutFailure(latin1(kCsvBufferTooSmall));
}

Result<void> exportCsvFile(const QString &racePath, const QString &csvPath, QChar decimalSeparator)
{
    // Just the minimum that streamCsvLines accepts. The zeros complete a short header: one of five
    // bytes gets three zero bytes.
    std::array<std::uint8_t, kDualRecordSize> buf{};
    QFile race(racePath);
    if (!race.open(QIODevice::ReadOnly))
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to open"), racePath, race.errorString()));
    return writeOutput(csvPath, {racePath},
                       [&](QIODevice &csv) { return exportCsv(race, csv, buf, decimalSeparator); });
}

} // namespace varrow::racefiles
