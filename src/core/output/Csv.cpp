#include "output/Csv.h"

#include "racefiles/Fields.h"
#include "racefiles/FilePaths.h"
#include "racefiles/OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace varrow::racefiles {

namespace {

// The most text the lines of one record (or the header) can take: three lines of at most
// eight fields, each at most a rendered number with a separator of up to four bytes, and
// the commas.
constexpr std::size_t kRecordRoom =
    std::size_t{3} * 8 * (sizeof(RenderedNumber::chars) + 4 + 1) + std::size_t{3} * 2;
constexpr std::size_t kFlushAt = std::size_t{256} << 10;
constexpr std::size_t kRecordsPerRead = 4096;

// Builds lines straight into memory with room for a whole record: the separator's bytes
// in the system's encoding are worked out once, every digit is plain ASCII.
class LineWriter
{
  public:
    // A separator of more than four bytes would be no separator (and no record's room).
    LineWriter(char *at, std::string_view separator)
        : m_at(at)
        , m_separator(separator.substr(0, 4))
    {
    }

    char *end() const { return m_at; }

    void put(char c) { *m_at++ = c; }
    void put(const char *chars, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            *m_at++ = chars[i];
    }
    void raw(const std::uint8_t *rec, const RecordField &field)
    {
        put(reinterpret_cast<const char *>(rec + field.offset),
            static_cast<std::size_t>(field.length));
    }
    void comma() { put(','); }
    void endLine() { put("\r\n", 2); }
    void text(const char *s) { put(s, std::strlen(s)); }
    void number(const RenderedNumber &n)
    {
        if (n.separatorAt < 0) {
            put(n.chars.data(), static_cast<std::size_t>(n.size));
            return;
        }
        put(n.chars.data(), static_cast<std::size_t>(n.separatorAt));
        put(m_separator.data(), m_separator.size());
        put(n.chars.data() + n.separatorAt + 1,
            static_cast<std::size_t>(n.size - n.separatorAt - 1));
    }
    // Bytes fields as they are, numbers by their field's rendering. The field is a
    // template argument so that each one's offset, length and scale are constants in
    // the export's loop.
    template <RecordField F> void field(const std::uint8_t *rec)
    {
        if constexpr (F.rendering == Rendering::Bytes)
            raw(rec, F);
        else if (char *end = writePlainField(m_at, rec, F, m_separator); end)
            m_at = end;
        else
            number(renderValueAscii(fieldValue(rec, F), F)); // known not to be plain
    }
    // One line: the fields with commas between them.
    template <RecordField First, RecordField... Rest> void line(const std::uint8_t *rec)
    {
        field<First>(rec);
        ((comma(), field<Rest>(rec)), ...);
        endLine();
    }

    // One lane of a two-lane record: lane letter, entry, dial, RT, speed, ET.
    template <int LaneOffset> void laneLine(const std::uint8_t *rec)
    {
        using namespace two_lane;
        line<kLane.at(LaneOffset), kEntry.at(LaneOffset), kDial.at(LaneOffset),
             kReaction.at(LaneOffset), kSpeed.at(LaneOffset), kEt.at(LaneOffset)>(rec);
    }

    void headerLine(const std::uint8_t *h)
    {
        put(reinterpret_cast<const char *>(h), 5);
        for (int i = 5; i < 8; ++i) {
            comma();
            put(static_cast<char>(h[i]));
        }
        endLine();
    }

    void singleLaneLine(const std::uint8_t *rec)
    {
        using namespace single_lane;
        line<kLane, kEntry, kReaction, kVrt, kSixtyFoot, kMidEt, kSpeed, kEt>(rec);
    }

    // A negative reaction time in either lane puts "FOUL" in place of the margin.
    void twoLaneLines(const std::uint8_t *rec)
    {
        laneLine<0>(rec);
        laneLine<two_lane::kRightLane>(rec);
        raw(rec, two_lane::kWinner);
        comma();
        if (isFoul(rec))
            text("FOUL");
        else
            field<two_lane::kMargin>(rec);
        endLine();
    }

  private:
    char *m_at;
    std::string_view m_separator;
};

QString exportFailure(const char *text, const QString &reason)
{
    return QCoreApplication::translate("varrow::output::Csv", text).arg(reason);
}

// Reads until `room` bytes are in or the file ends: the count read, below zero when a read
// fails.
std::int64_t readUpTo(QIODevice &in, std::uint8_t *to, std::int64_t room)
{
    std::int64_t got = 0;
    while (got < room) {
        const std::int64_t n = in.read(reinterpret_cast<char *>(to + got), room - got);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

} // namespace

Result<void> exportCsv(QIODevice &raceFile, QIODevice &csv, QChar decimalSeparator)
{
    const std::string separator = QString(decimalSeparator).toLocal8Bit().left(4).toStdString();
    const auto readFailed = [&] {
        return inOutFailure(exportFailure(
            QT_TRANSLATE_NOOP("varrow::output::Csv", "Unable to read the race file: %1"),
            raceFile.errorString()));
    };

    // Lines are collected and written in blocks; a block only ever holds whole lines.
    const auto block = std::make_unique_for_overwrite<char[]>(kFlushAt + kRecordRoom);
    char *pending = block.get();
    const auto flushed = [&] {
        const auto size = static_cast<std::int64_t>(pending - block.get());
        pending = block.get();
        return size == 0 || csv.write(block.get(), size) == size;
    };
    const auto writeFailed = [&] {
        return inOutFailure(exportFailure(
            QT_TRANSLATE_NOOP("varrow::output::Csv", "Unable to write the CSV file: %1"),
            csv.errorString()));
    };

    // The record buffer: a read overwrites only the bytes the file delivers, so a short
    // header or a short last record is completed by what it held before (zero bytes, or
    // the record before it).
    std::array<std::uint8_t, kDualRecordSize> record{};
    if (readUpTo(raceFile, record.data(), kHeaderSize) < 0)
        return readFailed();
    LineWriter header(pending, separator);
    header.headerLine(record.data());
    pending = header.end();
    const bool single = isSingleLane(modeValue(record[5]));
    const auto size = static_cast<std::size_t>(single ? kSingleRecordSize : kDualRecordSize);
    const auto lines = [&](const std::uint8_t *rec) {
        LineWriter w(pending, separator);
        if (single)
            w.singleLaneLine(rec);
        else
            w.twoLaneLines(rec);
        pending = w.end();
    };

    const std::size_t chunkSize = size * kRecordsPerRead;
    const auto chunk = std::make_unique_for_overwrite<std::uint8_t[]>(chunkSize);
    for (;;) {
        const std::int64_t got = readUpTo(raceFile, chunk.get(), std::int64_t(chunkSize));
        if (got < 0)
            return readFailed();
        const auto count = static_cast<std::size_t>(got);
        std::size_t at = 0;
        for (; count - at >= size; at += size) {
            lines(chunk.get() + at);
            if (static_cast<std::size_t>(pending - block.get()) >= kFlushAt && !flushed())
                return writeFailed();
        }
        if (at > 0) // the record before a short last one
            std::copy_n(chunk.get() + at - size, size, record.begin());
        if (at < count) {
            std::copy_n(chunk.get() + at, count - at, record.begin());
            lines(record.data());
        }
        if (count < chunkSize)
            break;
    }
    if (!flushed())
        return writeFailed();
    return {};
}

Result<void> exportCsvFile(const QString &racePath, const QString &csvPath, QChar decimalSeparator)
{
    QFile race(racePath);
    if (!race.open(QIODevice::ReadOnly))
        return inOutFailure(fileFailure(FileAction::Open, racePath, race.errorString()));
    return writeOutput(csvPath, {racePath},
                       [&](QIODevice &csv) { return exportCsv(race, csv, decimalSeparator); });
}

} // namespace varrow::racefiles
