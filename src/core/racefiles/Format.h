#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

// The race file as the timing system writes it: an 8-byte header, then fixed-size
// records back to back, with no separators, lengths or checksums. Numeric fields are
// ASCII digits that are decoded without validation; a "-" in front of a reaction time
// is how the timing system marks a foul, and it survives decoding as a negative value.
namespace varrow::racefiles {

inline constexpr int kHeaderSize = 8;
inline constexpr int kSingleRecordSize = 35; // one run
inline constexpr int kDualRecordSize = 56;   // one pair: left lane, right lane, result
inline constexpr int kMaxRunCount = 99999;   // the header's five digits

// Bytes first..last (inclusive) of a record, each contributing its character code less
// 48 as one decimal place. Wraps modulo 2^32, so any byte run has a defined value.
std::int32_t fieldValue(const std::uint8_t *bytes, int first, int last);

// How a field's bytes become text.
enum class Rendering {
    Bytes, // copied as they are (lane letters, entries)
    Fixed, // a number with `scale` decimals, shown with as many
    Speed, // a speed in hundredths: three significant digits, fewer decimals as it grows
};

// One field of a record: where it lies, how many of its digits are decimals, and how
// many significant digits its rendering keeps.
struct RecordField
{
    int offset;
    int length;
    int scale = 0;
    int precision = 0;
    Rendering rendering = Rendering::Bytes;

    constexpr int last() const { return offset + length - 1; }
    // The field of the right lane of a two-lane record, `laneOffset` bytes further on.
    constexpr RecordField at(int laneOffset) const
    {
        return {offset + laneOffset, length, scale, precision, rendering};
    }
};

// The fields of a single-lane record (35 bytes).
namespace single_lane {
inline constexpr RecordField kLane{0, 1};
inline constexpr RecordField kEntry{1, 5};
inline constexpr RecordField kReaction{6, 5, 3, 4, Rendering::Fixed};
inline constexpr RecordField kVrt{11, 4, 3, 4, Rendering::Fixed};
inline constexpr RecordField kSixtyFoot{15, 5, 3, 5, Rendering::Fixed};
inline constexpr RecordField kMidEt{20, 5, 3, 5, Rendering::Fixed};
inline constexpr RecordField kSpeed{25, 5, 2, 3, Rendering::Speed};
inline constexpr RecordField kEt{30, 5, 3, 5, Rendering::Fixed};
} // namespace single_lane

// The fields of a two-lane record (56 bytes): the left lane's fields at these offsets,
// the right lane's the same 25 bytes further on, then the pair's result.
namespace two_lane {
inline constexpr int kRightLane = 25;
inline constexpr RecordField kLane{0, 1};
inline constexpr RecordField kEntry{1, 5};
inline constexpr RecordField kDial{6, 4, 2, 4, Rendering::Fixed};
inline constexpr RecordField kReaction{10, 5, 3, 4, Rendering::Fixed};
inline constexpr RecordField kSpeed{15, 5, 2, 3, Rendering::Speed};
inline constexpr RecordField kEt{20, 5, 3, 5, Rendering::Fixed};
inline constexpr RecordField kWinner{50, 1};
inline constexpr RecordField kMargin{51, 5, 3, 5, Rendering::Fixed};
} // namespace two_lane

inline std::int32_t fieldValue(const std::uint8_t *record, const RecordField &field)
{
    return fieldValue(record, field.offset, field.last());
}

// A lane that left before the green light: the timing system writes its reaction time
// with a "-" in front, so it decodes below zero. In a two-lane record a foul in either
// lane takes the place of the margin of victory.
bool isFoul(const std::uint8_t *twoLaneRecord);

struct Header
{
    std::int32_t numRuns = 0;
    std::uint8_t mode = 0;
    std::uint8_t sensorMsk1 = 0;
    std::uint8_t sensorMsk2 = 0;
};

Header decodeHeader(const std::uint8_t *eightBytes);

// Bit 0 of the mode value picks the record layout for every reader and for the merge.
inline bool isSingleLane(std::uint8_t mode)
{
    return (mode & 1) != 0;
}
inline int recordSize(std::uint8_t mode)
{
    return isSingleLane(mode) ? kSingleRecordSize : kDualRecordSize;
}
// The mode value of a raw header byte 5.
inline std::uint8_t modeValue(std::uint8_t byte5)
{
    return static_cast<std::uint8_t>(byte5 - 48);
}

// A rendering in ASCII with the decimal separator's place noted instead of written, so
// the viewer can put in a QChar and the CSV writer the separator's encoded bytes.
struct RenderedNumber
{
    std::array<char, 64> chars; // the first `size` are written
    int size = 0;
    int separatorAt = -1; // index into chars of the separator placeholder, or -1
};

// field / 10^fieldDecimals rounded to at most `precision` significant digits and at most
// `decimals` digits after the separator, halves away from zero, decided on the exact
// decimal value. Written in scientific form when the integer part has more digits than
// `precision`.
RenderedNumber renderFixedAscii(std::int32_t field, int fieldDecimals, int precision, int decimals);
RenderedNumber renderSpeedAscii(std::int32_t field);

QString renderFixed(std::int32_t field, int fieldDecimals, int precision, int decimals,
                    QChar decimalSeparator);
// A speed field in hundredths: three significant digits, fewer decimals as it grows.
QString renderSpeed(std::int32_t field, QChar decimalSeparator);

QString toQString(const RenderedNumber &number, QChar decimalSeparator);

// The common case of a Fixed field, written straight to `to` with `separator` (at most
// the field's length and the separator's): bytes that are plain digits and fit the
// precision are their own rendering, the leading zeros of the whole part dropped and the
// separator put before the last `scale` digits. Returns the end of what it wrote, or
// nullptr (nothing written) when the field needs the general rendering below.
char *writePlainField(char *to, const std::uint8_t *record, const RecordField &field,
                      std::string_view separator);

// A Fixed or Speed field of a record, rendered by its own rule.
RenderedNumber renderFieldAscii(const std::uint8_t *record, const RecordField &field);
QString renderField(const std::uint8_t *record, const RecordField &field, QChar decimalSeparator);

} // namespace varrow::racefiles
