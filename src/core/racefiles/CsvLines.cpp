#include "racefiles/CsvLines.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace varrow::racefiles {

namespace {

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

  private:
    char *m_at;
    std::string_view m_separator;
};

} // namespace

char *writeCsvHeaderLine(char *at, const std::uint8_t *h)
{
    LineWriter w(at, {});
    w.put(reinterpret_cast<const char *>(h), 5);
    for (int i = 5; i < 8; ++i) {
        w.comma();
        w.put(static_cast<char>(h[i]));
    }
    w.endLine();
    return w.end();
}

char *writeCsvSingleLaneLine(char *at, const std::uint8_t *rec, std::string_view separator)
{
    using namespace single_lane;
    LineWriter w(at, separator);
    w.line<kLane, kEntry, kReaction, kVrt, kSixtyFoot, kMidEt, kSpeed, kEt>(rec);
    return w.end();
}

char *writeCsvTwoLaneLines(char *at, const std::uint8_t *rec, std::string_view separator)
{
    LineWriter w(at, separator);
    w.laneLine<0>(rec);
    w.laneLine<two_lane::kRightLane>(rec);
    w.raw(rec, two_lane::kWinner);
    w.comma();
    if (isFoul(rec))
        w.text("FOUL");
    else
        w.field<two_lane::kMargin>(rec);
    w.endLine();
    return w.end();
}

CsvStreamEnd streamCsvLines(const CsvByteReader &read, const CsvByteWriter &write,
                            std::span<std::uint8_t> buf, std::string_view separator)
{
    if (buf.size() < static_cast<std::size_t>(kDualRecordSize))
        return CsvStreamEnd::BufferTooSmall;

    // Reads until `room` bytes are in or the file ends; the count read, below zero when a
    // read fails.
    const auto readUpTo = [&](std::uint8_t *to, std::int64_t room) -> std::int64_t {
        std::int64_t got = 0;
        while (got < room) {
            const std::int64_t n = read(to + got, room - got);
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            got += n;
        }
        return got;
    };

    // Lines are collected and written in blocks; a block only ever holds whole lines.
    const auto block = std::make_unique_for_overwrite<char[]>(kFlushAt + kCsvRecordRoom);
    char *pending = block.get();
    const auto flush = [&] {
        const auto size = static_cast<std::int64_t>(pending - block.get());
        pending = block.get();
        return size == 0 || write(block.get(), size);
    };

    // A read overwrites only the bytes the file delivers: a short header or a short last
    // record is completed by what `buf` held before (the header, or the record before
    // it), as the record-at-a-time reader did.
    if (readUpTo(buf.data(), kHeaderSize) < 0)
        return CsvStreamEnd::ReadFailed;
    pending = writeCsvHeaderLine(pending, buf.data());
    const bool single = isSingleLane(modeValue(buf[5]));
    const auto size = static_cast<std::size_t>(single ? kSingleRecordSize : kDualRecordSize);

    const std::size_t chunkSize = size * kRecordsPerRead;
    const auto chunk = std::make_unique_for_overwrite<std::uint8_t[]>(chunkSize);
    for (;;) {
        const std::int64_t got = readUpTo(chunk.get(), static_cast<std::int64_t>(chunkSize));
        if (got < 0)
            return CsvStreamEnd::ReadFailed;
        const auto count = static_cast<std::size_t>(got);
        std::size_t at = 0;
        for (; count - at >= size; at += size) {
            pending = single ? writeCsvSingleLaneLine(pending, chunk.get() + at, separator)
                             : writeCsvTwoLaneLines(pending, chunk.get() + at, separator);
            if (static_cast<std::size_t>(pending - block.get()) >= kFlushAt && !flush())
                return CsvStreamEnd::WriteFailed;
        }
        if (at > 0) // `buf` ends as the last read left it
            std::copy_n(chunk.get() + at - size, size, buf.begin());
        if (at < count) {
            std::copy_n(chunk.get() + at, count - at, buf.begin());
            pending = single ? writeCsvSingleLaneLine(pending, buf.data(), separator)
                             : writeCsvTwoLaneLines(pending, buf.data(), separator);
        }
        if (count < chunkSize)
            break;
    }
    return flush() ? CsvStreamEnd::Done : CsvStreamEnd::WriteFailed;
}

} // namespace varrow::racefiles
