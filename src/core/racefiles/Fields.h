#pragma once

#include <array>
#include <cstddef>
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
inline std::int32_t fieldValue(const std::uint8_t *bytes, int first, int last)
{
    // Unsigned arithmetic gives the 32-bit wrap the timing system's files may need
    // (any byte is accepted) without signed overflow.
    std::uint32_t v = 0;
    for (int i = first; i <= last; ++i)
        v = v * 10U + static_cast<std::uint32_t>(static_cast<int>(bytes[i]) - 48);
    return static_cast<std::int32_t>(v);
}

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

// Whether a file's first bytes can be a race file's header: the run count in five
// digits, a printable mode character from "0" on and two timing-point masks as
// hexadecimal digits. The readers themselves take any bytes; this is for work that should
// not run on some other file given by mistake.
bool couldBeRaceFileHeader(const std::uint8_t *bytes, std::size_t size);

inline std::int32_t fieldValue(const std::uint8_t *record, const RecordField &field)
{
    return fieldValue(record, field.offset, field.last());
}

// A field that holds nothing: only spaces or zero bytes.
inline bool blankField(const std::uint8_t *record, const RecordField &field)
{
    for (int i = field.offset; i <= field.last(); ++i) {
        if (record[i] != ' ' && record[i] != 0)
            return false;
    }
    return true;
}

// A lane that left before the green light: the timing system writes its reaction time
// with a "-" in front, so it decodes below zero.
inline bool leftEarly(std::int32_t reactionTime)
{
    return reactionTime < 0;
}
// In a two-lane record a foul in either lane takes the place of the margin of victory.
bool isFoul(const std::uint8_t *twoLaneRecord);
// A lane that ran quicker than its dial: a dial above zero (hundredths) and an ET above
// zero (thousandths) below it. `et` is 0 where the file's ET is not installed.
inline bool brokeOut(std::int32_t dial, std::int32_t et)
{
    return dial > 0 && et > 0 && std::int64_t(et) < std::int64_t(dial) * 10;
}

struct Header
{
    std::int32_t numRuns = 0;
    std::uint8_t mode = 0;
    std::uint8_t sensorMsk1 = 0;
    std::uint8_t sensorMsk2 = 0;
};

// One bit of the header that a reader tests: the byte it lies in (decoded) and its value.
struct HeaderBit
{
    enum class Byte { Mode, Mask1, Mask2 };
    Byte byte;
    std::uint8_t value;
};

// Every header bit the readers test, by what it says. No other bit is tested: what the
// timing system keeps in the others is its own business.
namespace header_bits {
// Set: single-lane layout, 35-byte records; clear: two-lane layout, 56-byte records.
inline constexpr HeaderBit kSingleLaneLayout{HeaderBit::Byte::Mode, 1};
// Set: no VRT in a single-lane file, no speed in a two-lane file unless kSpeedAlways.
inline constexpr HeaderBit kNoVrtOrSpeed{HeaderBit::Byte::Mode, 2};
// Set: speeds in kilometres per hour; clear: miles per hour.
inline constexpr HeaderBit kKph{HeaderBit::Byte::Mode, 4};
// Set: a two-lane file's speeds are shown whatever kNoVrtOrSpeed and the masks say.
inline constexpr HeaderBit kSpeedAlways{HeaderBit::Byte::Mode, 16};

// The timing points that delivered values, by layout (the fields are in every record).
namespace single_lane {
inline constexpr HeaderBit kMidEt{HeaderBit::Byte::Mask1, 1};
inline constexpr HeaderBit kSpeed{HeaderBit::Byte::Mask1, 2};
inline constexpr HeaderBit kEt{HeaderBit::Byte::Mask1, 4};
inline constexpr HeaderBit kVrt{HeaderBit::Byte::Mask2, 4};
inline constexpr HeaderBit kSixtyFoot{HeaderBit::Byte::Mask2, 8};
} // namespace single_lane
namespace two_lane {
inline constexpr HeaderBit kSpeed{HeaderBit::Byte::Mask1, 4};
inline constexpr HeaderBit kEt{HeaderBit::Byte::Mask1, 8};
} // namespace two_lane
} // namespace header_bits

constexpr bool isSet(const Header &header, HeaderBit bit)
{
    switch (bit.byte) {
    case HeaderBit::Byte::Mode:
        return (header.mode & bit.value) != 0;
    case HeaderBit::Byte::Mask1:
        return (header.sensorMsk1 & bit.value) != 0;
    case HeaderBit::Byte::Mask2:
        return (header.sensorMsk2 & bit.value) != 0;
    }
    return false;
}

Header decodeHeader(const std::uint8_t *eightBytes);

// Which measured values a file holds, by its header: the viewer fills the ET and the
// speed column only when these say so, and the statistics count only those values.
bool etFilled(const Header &header);
bool speedFilled(const Header &header);
// The VRT, the 60 ft time and the mid ET, which only single-lane files hold.
bool vrtFilled(const Header &header);
bool sixtyFootFilled(const Header &header);
bool midEtFilled(const Header &header);
// Kilometres per hour, or miles per hour.
inline bool speedInKph(const Header &header)
{
    return isSet(header, header_bits::kKph);
}
// How many two-lane records are read: the run count counts two runs a record, and
// records after it are not shown.
inline std::int64_t twoLaneRecordsRead(std::int32_t numRuns)
{
    return numRuns > 0 ? (std::int64_t(numRuns) + 1) / 2 : 0;
}

// How many records the viewer shows of a file whose records take `bodySize` bytes after
// the header: every record, a short last one included, and in a two-lane file none after
// the run count.
std::int64_t recordsShown(const Header &header, std::int64_t bodySize);
// The viewer's number of the first record it shows: a single-lane file's run number, a
// two-lane file's pair number. The records count back from the run count, so the last
// one shown carries the number the run count gives it.
std::int64_t firstShownNumber(const Header &header, std::int64_t recordsShown);
// How many of the pairs a two-lane file shows, from the first on, carry a pair number.
std::int64_t numberedPairs(const Header &header, std::int64_t pairsShown);

// Bit 0 of the mode value picks the record layout for every reader and for the merge.
inline bool isSingleLane(std::uint8_t mode)
{
    return (mode & header_bits::kSingleLaneLayout.value) != 0;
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

// A value of a Fixed or Speed field (a mean, say), rendered by the field's rule.
RenderedNumber renderValueAscii(std::int32_t value, const RecordField &field);
// The usual speeds (10.00 to 999.49 in hundredths) round without carrying into another
// digit: their digits are written straight to `to`, one decimal below 100 and none
// above, with `separator`. Returns the end of what it wrote, or nullptr (nothing
// written) for a speed that needs the general rule.
[[gnu::always_inline]] inline char *writePlainSpeed(char *to, std::int32_t field,
                                                    std::string_view separator)
{
    const auto digits3 = [&to](std::uint32_t v) { // 100..999
        *to++ = static_cast<char>('0' + v / 100);
        *to++ = static_cast<char>('0' + v / 10 % 10);
        *to++ = static_cast<char>('0' + v % 10);
    };
    if (field >= 10000 && field <= 99949) {
        digits3(static_cast<std::uint32_t>(field + 50) / 100);
        return to;
    }
    if (field >= 1000 && field <= 9999) {
        const auto tenths = static_cast<std::uint32_t>(field + 5) / 10; // 100..1000
        const std::uint32_t whole = tenths / 10;                        // 10..100
        if (whole >= 100)
            *to++ = static_cast<char>('0' + whole / 100);
        *to++ = static_cast<char>('0' + whole / 10 % 10);
        *to++ = static_cast<char>('0' + whole % 10);
        for (const char c : separator)
            *to++ = c;
        *to++ = static_cast<char>('0' + tenths % 10);
        return to;
    }
    return nullptr;
}

// The common case of a Fixed or Speed field, written straight to `to` with `separator`
// (at most the field's length and the separator's): bytes that are plain digits and fit
// the precision are their own rendering, the leading zeros of the whole part dropped and
// the separator put before the last `scale` digits; a speed by writePlainSpeed. Returns
// the end of what it wrote, or nullptr (nothing written) when the field needs the
// general rendering below.
[[gnu::always_inline]] inline char *writePlainField(char *to, const std::uint8_t *record,
                                                    const RecordField &field,
                                                    std::string_view separator)
{
    const std::uint8_t *digits = record + field.offset;
    for (int i = 0; i < field.length; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return nullptr;
    }
    if (field.rendering == Rendering::Speed)
        return writePlainSpeed(to, fieldValue(record, field.offset, field.last()), separator);
    int first = 0;
    while (first < field.length - field.scale - 1 && digits[first] == '0')
        ++first;
    if (field.rendering != Rendering::Fixed || field.length - first > field.precision)
        return nullptr;
    const int whole = field.length - field.scale;
    for (int i = first; i < whole; ++i)
        *to++ = static_cast<char>(digits[i]);
    if (field.scale > 0) {
        for (const char c : separator)
            *to++ = c;
        for (int i = whole; i < field.length; ++i)
            *to++ = static_cast<char>(digits[i]);
    }
    return to;
}

// A Fixed or Speed field of a record, rendered by its own rule.
RenderedNumber renderFieldAscii(const std::uint8_t *record, const RecordField &field);

} // namespace varrow::racefiles
