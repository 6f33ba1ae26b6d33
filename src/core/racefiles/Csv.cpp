#include "racefiles/Csv.h"

#include "platform/Runtime.h"
#include "racefiles/Format.h"
#include "racefiles/Store.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace varrow::racefiles {

namespace {

constexpr std::size_t kFlushAt = std::size_t{256} << 10;
constexpr std::size_t kRecordsPerRead = 4096;

// The most text one record can give: three lines of at most eight fields, each field
// at most a rendered number with a separator of up to four bytes, and the commas.
constexpr std::size_t kRecordRoom =
    std::size_t{3} * 8 * (sizeof(RenderedNumber::chars) + 4 + 1) + std::size_t{3} * 2;

// Builds lines straight into memory with room for a whole record: the separator's bytes
// in the system's encoding are worked out once, every digit is plain ASCII.
class LineWriter
{
  public:
    LineWriter(char *at, const std::string &separator)
        : m_at(at)
        , m_separator(separator)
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
            number(renderFieldAscii(rec, F));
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
    const std::string &m_separator;
};

std::string separatorBytes(QChar decimalSeparator)
{
    // At most four bytes in any encoding; anything longer would be no separator.
    return QString(decimalSeparator).toLocal8Bit().left(4).toStdString();
}

char *headerLine(char *at, const std::uint8_t *h)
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

char *singleLaneLine(char *at, const std::uint8_t *rec, const std::string &separator)
{
    using namespace single_lane;
    LineWriter w(at, separator);
    w.line<kLane, kEntry, kReaction, kVrt, kSixtyFoot, kMidEt, kSpeed, kEt>(rec);
    return w.end();
}

char *twoLaneLines(char *at, const std::uint8_t *rec, const std::string &separator)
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

template <typename Lines> QByteArray linesOf(Lines lines)
{
    std::array<char, kRecordRoom> text{};
    return QByteArray(text.data(), lines(text.data()) - text.data());
}

} // namespace

QByteArray csvHeaderLine(const std::uint8_t *header)
{
    return linesOf([&](char *at) { return headerLine(at, header); });
}

QByteArray csvSingleLaneLine(const std::uint8_t *record, QChar decimalSeparator)
{
    const std::string separator = separatorBytes(decimalSeparator);
    return linesOf([&](char *at) { return singleLaneLine(at, record, separator); });
}

QByteArray csvTwoLaneLines(const std::uint8_t *record, QChar decimalSeparator)
{
    const std::string separator = separatorBytes(decimalSeparator);
    return linesOf([&](char *at) { return twoLaneLines(at, record, separator); });
}

Result<void> exportCsv(QIODevice &raceFile, QIODevice &csv, std::span<std::uint8_t> buf,
                       QChar decimalSeparator)
{
    if (buf.size() < static_cast<std::size_t>(kDualRecordSize))
        return inOutFailure(QStringLiteral("The record buffer is too small"));

    // Reads until `room` bytes are in or the file ends; the count read.
    const auto readUpTo = [&](std::uint8_t *to, qint64 room) -> Result<qint64> {
        qint64 got = 0;
        while (got < room) {
            const qint64 n = raceFile.read(reinterpret_cast<char *>(to) + got, room - got);
            if (n < 0)
                return inOutFailure(QStringLiteral("Unable to read the race file: %1")
                                        .arg(raceFile.errorString()));
            if (n == 0)
                break;
            got += n;
        }
        return got;
    };

    const std::string separator = separatorBytes(decimalSeparator);
    // Lines are collected and written in blocks; a block only ever holds whole lines.
    const auto block = std::make_unique<char[]>(kFlushAt + kRecordRoom);
    char *pending = block.get();
    auto flush = [&]() -> Result<void> {
        const auto size = static_cast<qint64>(pending - block.get());
        if (size == 0)
            return {};
        if (csv.write(block.get(), size) != size)
            return inOutFailure(
                QStringLiteral("Unable to write the CSV file: %1").arg(csv.errorString()));
        pending = block.get();
        return {};
    };

    // A read overwrites only the bytes the file delivers: a short header or a short last
    // record is completed by what `buf` held before (the header, or the record before
    // it), as the record-at-a-time reader did.
    if (const Result<qint64> got = readUpTo(buf.data(), kHeaderSize); !got)
        return got.failure();
    pending = headerLine(pending, buf.data());
    const bool single = isSingleLane(modeValue(buf[5]));
    const auto size = static_cast<std::size_t>(single ? kSingleRecordSize : kDualRecordSize);

    // The records are read a fixed number at a time and rendered where they lie, so the
    // memory used does not grow with the file.
    const std::size_t chunkSize = size * kRecordsPerRead;
    const auto chunk = std::make_unique<std::uint8_t[]>(chunkSize);
    for (;;) {
        const Result<qint64> got = readUpTo(chunk.get(), static_cast<qint64>(chunkSize));
        if (!got)
            return got.failure();
        const auto count = static_cast<std::size_t>(*got);
        std::size_t at = 0;
        for (; count - at >= size; at += size) {
            pending = single ? singleLaneLine(pending, chunk.get() + at, separator)
                             : twoLaneLines(pending, chunk.get() + at, separator);
            if (static_cast<std::size_t>(pending - block.get()) >= kFlushAt) {
                if (Result<void> written = flush(); !written)
                    return written;
            }
        }
        if (at > 0) // `buf` ends as the last read left it
            std::copy_n(chunk.get() + at - size, size, buf.begin());
        if (at < count) {
            std::copy_n(chunk.get() + at, count - at, buf.begin());
            pending = single ? singleLaneLine(pending, buf.data(), separator)
                             : twoLaneLines(pending, buf.data(), separator);
        }
        if (count < chunkSize)
            break;
    }
    return flush();
}

Result<void> exportCsvFile(const QString &racePath, const QString &csvPath,
                           std::span<std::uint8_t> buf, QChar decimalSeparator,
                           const CsvTargetOpener &opener)
{
    // Writing into the file being read would leave the race file as a few bytes of CSV.
    if (sameFile(racePath, csvPath))
        return refusal(QStringLiteral("Cannot export a race file onto itself: %1")
                           .arg(QDir::toNativeSeparators(csvPath)));

    QFile race(racePath);
    if (!race.open(QIODevice::ReadOnly))
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to open"), racePath, race.errorString()));
    const std::unique_ptr<QSaveFile> csv =
        opener ? opener(csvPath) : std::make_unique<QSaveFile>(csvPath);
    if (!csv->open(QIODevice::WriteOnly))
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to create"), csvPath, csv->errorString()));
    // Without a commit the temporary file is removed and the target stays as it was.
    if (Result<void> exported = exportCsv(race, *csv, buf, decimalSeparator); !exported)
        return exported;
    if (!csv->commit())
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to write"), csvPath, csv->errorString()));
    return {};
}

} // namespace varrow::racefiles
