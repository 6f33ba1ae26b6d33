#include "racefiles/Csv.h"

#include "platform/Runtime.h"
#include "racefiles/Format.h"
#include "racefiles/Store.h"

#include <QFile>
#include <QIODevice>
#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace varrow::racefiles {

namespace {

constexpr std::size_t kFlushAt = std::size_t{256} << 10;
constexpr qint64 kReadChunk = qint64{1} << 20;

// The most text one record can give: three lines of at most eight fields, each field
// at most a rendered number with a separator of up to four bytes, and the commas.
constexpr std::size_t kRecordRoom = 3 * 8 * (sizeof(RenderedNumber::chars) + 4 + 1) + 3 * 2;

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
    // Bytes fields as they are, numbers by their field's rendering.
    void field(const std::uint8_t *rec, const RecordField &field)
    {
        if (field.rendering == Rendering::Bytes)
            raw(rec, field);
        else if (char *end = writePlainField(m_at, rec, field, m_separator); end)
            m_at = end;
        else
            number(renderFieldAscii(rec, field));
    }
    void fields(const std::uint8_t *rec, std::initializer_list<RecordField> list)
    {
        bool first = true;
        for (const RecordField &f : list) {
            if (!first)
                comma();
            first = false;
            field(rec, f);
        }
        endLine();
    }

    // One lane of a two-lane record: lane letter, entry, dial, RT, speed, ET.
    void laneLine(const std::uint8_t *rec, int laneOffset)
    {
        using namespace two_lane;
        fields(rec, {kLane.at(laneOffset), kEntry.at(laneOffset), kDial.at(laneOffset),
                     kReaction.at(laneOffset), kSpeed.at(laneOffset), kEt.at(laneOffset)});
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
    w.fields(rec, {kLane, kEntry, kReaction, kVrt, kSixtyFoot, kMidEt, kSpeed, kEt});
    return w.end();
}

char *twoLaneLines(char *at, const std::uint8_t *rec, const std::string &separator)
{
    LineWriter w(at, separator);
    w.laneLine(rec, 0);
    w.laneLine(rec, two_lane::kRightLane);
    w.raw(rec, two_lane::kWinner);
    w.comma();
    if (isFoul(rec))
        w.text("FOUL");
    else
        w.field(rec, two_lane::kMargin);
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

    // The whole race file first, then one pass over its bytes: whole records are
    // rendered where they lie, only a short last record goes through `buf`.
    QByteArray bytes;
    if (const qint64 size = raceFile.size(); size > 0 && !raceFile.isSequential())
        bytes.reserve(size + kReadChunk);
    for (;;) {
        const qsizetype at = bytes.size();
        bytes.resize(at + kReadChunk);
        const qint64 got = raceFile.read(bytes.data() + at, kReadChunk);
        if (got < 0)
            return inOutFailure(
                QStringLiteral("Unable to read the race file: %1").arg(raceFile.errorString()));
        bytes.resize(at + got);
        if (got == 0 || raceFile.atEnd())
            break;
    }
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    const auto total = static_cast<std::size_t>(bytes.size());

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
    // record is completed by what `buf` held before, as the record-at-a-time reader did.
    const auto readInto = [&](std::size_t from, std::size_t size) {
        std::copy_n(data + from, std::min(size, total - from), buf.begin());
    };
    readInto(0, std::min<std::size_t>(total, kHeaderSize));
    pending = headerLine(pending, buf.data());
    const bool single = isSingleLane(modeValue(buf[5]));
    const std::size_t size = single ? kSingleRecordSize : kDualRecordSize;

    std::size_t at = kHeaderSize;
    for (; at < total; at += size) {
        const std::uint8_t *rec = data + at;
        if (total - at < size) {
            // Before the short record, `buf` held the record before it (or the header).
            if (at > kHeaderSize)
                readInto(at - size, size);
            readInto(at, size);
            rec = buf.data();
        }
        pending = single ? singleLaneLine(pending, rec, separator)
                         : twoLaneLines(pending, rec, separator);
        if (static_cast<std::size_t>(pending - block.get()) >= kFlushAt) {
            if (Result<void> written = flush(); !written)
                return written;
        }
    }
    // `buf` ends as the last read left it.
    if (at > kHeaderSize && total - (at - size) >= size)
        readInto(at - size, size);
    return flush();
}

Result<void> exportCsvFile(const QString &racePath, const QString &csvPath,
                           std::span<std::uint8_t> buf, QChar decimalSeparator)
{
    QFile race(racePath);
    if (!race.open(QIODevice::ReadOnly))
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to open"), racePath, race.errorString()));
    QFile csv(csvPath);
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to create"), csvPath, csv.errorString()));
    if (Result<void> exported = exportCsv(race, csv, buf, decimalSeparator); !exported)
        return exported;
    if (!csv.flush())
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to write"), csvPath, csv.errorString()));
    csv.close();
    if (csv.error() != QFileDevice::NoError)
        return inOutFailure(
            fileFailure(QStringLiteral("Unable to write"), csvPath, csv.errorString()));
    return {};
}

} // namespace varrow::racefiles
