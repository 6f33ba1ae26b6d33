#include "racefiles/Fields.h"

#include <algorithm>

namespace varrow::racefiles {

namespace {

// v in decimal, most significant digit first; returns the number of digits.
int toDigits(std::uint64_t v, char *out)
{
    char tmp[24];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = 0; i < n; ++i)
        out[i] = tmp[n - 1 - i];
    return n;
}

// Adds one unit in the last place of the digits; a carry out of the first digit puts
// a "1" in front. Returns the new number of digits.
int increment(char *digits, int n)
{
    for (int i = n - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return n;
        }
        digits[i] = '0';
    }
    std::copy_backward(digits, digits + n, digits + n + 1);
    digits[0] = '1';
    return n + 1;
}

class Writer
{
  public:
    explicit Writer(RenderedNumber &out)
        : m_out(out)
    {
    }
    void put(char c)
    {
        if (m_out.size < static_cast<int>(m_out.chars.size()))
            m_out.chars[static_cast<std::size_t>(m_out.size++)] = c;
    }
    void separator()
    {
        m_out.separatorAt = m_out.size;
        put('.');
    }
    void append(const char *chars, int count)
    {
        for (int i = 0; i < count; ++i)
            put(chars[i]);
    }
    // v in decimal, at least minDigits digits.
    void number(std::uint64_t v, int minDigits = 1)
    {
        char digits[24];
        const int n = toDigits(v, digits);
        for (int i = n; i < minDigits; ++i)
            put('0');
        append(digits, n);
    }

  private:
    RenderedNumber &m_out;
};

constexpr std::array<std::uint64_t, 19> kPowersOfTen = [] {
    std::array<std::uint64_t, 19> powers{};
    std::uint64_t v = 1;
    for (std::uint64_t &power : powers) {
        power = v;
        v *= 10;
    }
    return powers;
}();

// The common case, which needs no rounding: a field with no more significant digits than
// the rendering keeps, shown with as many decimals as it has. Its digits are written as
// they are, the separator `decimals` digits from the end, zeros filled in before it.
void plainFixed(RenderedNumber &out, bool negative, std::uint64_t magnitude, int decimals)
{
    char reversed[24];
    int n = 0;
    const bool sign = negative && magnitude != 0;
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n <= decimals)
        reversed[n++] = '0';

    char *to = out.chars.data();
    int size = 0;
    if (sign)
        to[size++] = '-';
    for (int i = n - 1; i >= decimals; --i)
        to[size++] = reversed[i];
    if (decimals > 0) {
        out.separatorAt = size;
        to[size++] = '.';
        for (int i = decimals - 1; i >= 0; --i)
            to[size++] = reversed[i];
    }
    out.size = size;
}

} // namespace

bool couldBeRaceFileHeader(const std::uint8_t *bytes, std::size_t size)
{
    const auto digit = [](std::uint8_t c) { return c >= '0' && c <= '9'; };
    const auto maskDigit = [&](std::uint8_t c) { return digit(c) || (c >= 'A' && c <= 'F'); };
    if (size < static_cast<std::size_t>(kHeaderSize))
        return false;
    for (std::size_t i = 0; i < 5; ++i) {
        if (!digit(bytes[i]))
            return false;
    }
    // Any printable mode character from "0" on: the readers look at bits 0 to 4 only,
    // and what the timing system keeps in the others is its own business.
    return bytes[5] >= '0' && bytes[5] <= '~' && maskDigit(bytes[6]) && maskDigit(bytes[7]);
}

Header decodeHeader(const std::uint8_t *eightBytes)
{
    auto mask = [](std::uint8_t byte) {
        auto v = static_cast<std::uint8_t>(byte - 48);
        if (v > 9)
            v = static_cast<std::uint8_t>(v - 7);
        return v;
    };
    Header h;
    h.numRuns = fieldValue(eightBytes, 0, 4);
    h.mode = modeValue(eightBytes[5]);
    h.sensorMsk1 = mask(eightBytes[6]);
    h.sensorMsk2 = mask(eightBytes[7]);
    return h;
}

RenderedNumber renderFixedAscii(std::int32_t field, int fieldDecimals, int precision, int decimals)
{
    // One object for every way out, built where the caller wants it.
    RenderedNumber out;
    bool negative = field < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(field))
                 : static_cast<std::uint64_t>(field);
    // Most fields are shown with their own decimals and need no rounding at all.
    if (decimals == fieldDecimals && fieldDecimals >= 0 && fieldDecimals <= 9 && precision >= 2
        && precision <= 18 && magnitude < kPowersOfTen[static_cast<std::size_t>(precision)]) {
        plainFixed(out, negative, magnitude, fieldDecimals);
        return out;
    }

    const int p = std::clamp(precision, 2, 18);
    const int d = std::clamp(decimals, 0, 18);
    const int k = std::clamp(fieldDecimals, 0, 9);

    // The rounding works on the field's own decimal digits, so a half is decided on the
    // exact value: the rounded magnitude is the digits `r` times 10^q.
    char field10[24];
    const int n = toDigits(magnitude, field10);
    char r[24];
    int rn = 0;
    int q = -d;
    if (magnitude != 0) {
        const int leading = n - 1 - k; // power of ten of the first digit
        q = std::max(leading - p + 1, -d);
        const int shift = q + k; // digits of the field that are dropped
        if (shift <= 0) {
            std::copy(field10, field10 + n, r);
            rn = n;
            q = -k;
        } else if (shift <= n) {
            rn = n - shift;
            std::copy(field10, field10 + rn, r);
            if (field10[rn] >= '5') // the dropped part is at least half a unit: away from zero
                rn = increment(r, rn);
        }
    }
    if (rn == 0) {
        // Nothing left after rounding: a plain zero with all its decimals, no sign.
        negative = false;
        q = -d;
    }
    const int intDigits = std::max(rn + q, 0);

    Writer w(out);
    if (negative)
        w.put('-');

    if (intDigits > p) {
        int significant = rn;
        while (significant > 1 && r[significant - 1] == '0')
            --significant;
        w.put(r[0]);
        if (significant > 1) {
            w.separator();
            w.append(r + 1, significant - 1);
        }
        w.put('E');
        w.number(static_cast<std::uint64_t>(intDigits - 1), d <= 4 ? d : 1);
        return out;
    }

    const int fractionDigits = q < 0 ? -q : 0;
    const int intLen = rn - fractionDigits; // digits of r before the separator
    if (intLen <= 0) {
        w.put('0');
    } else {
        w.append(r, intLen);
        for (int i = 0; i < q; ++i)
            w.put('0');
    }
    if (d > 0) {
        w.separator();
        for (int i = intLen; i < 0; ++i)
            w.put('0');
        if (rn > 0)
            w.append(r + std::max(intLen, 0), std::min(rn, fractionDigits));
        for (int i = fractionDigits; i < d; ++i)
            w.put('0');
    }
    return out;
}

RenderedNumber renderSpeedAscii(std::int32_t field)
{
    // The usual speeds round without carrying into another digit: their digits are
    // written at once (the general rule below gives the same text).
    RenderedNumber out;
    if (const char *end = writePlainSpeed(out.chars.data(), field, "."); end) {
        out.size = static_cast<int>(end - out.chars.data());
        out.separatorAt = field <= 9999 ? out.size - 2 : -1;
        return out;
    }
    if (field > 9999)
        return renderFixedAscii(field, 2, 3, 0);
    if (field > 999)
        return renderFixedAscii(field, 2, 3, 1);
    return renderFixedAscii(field, 2, 3, 2);
}

bool isFoul(const std::uint8_t *twoLaneRecord)
{
    return leftEarly(fieldValue(twoLaneRecord, two_lane::kReaction))
           || leftEarly(fieldValue(twoLaneRecord, two_lane::kReaction.at(two_lane::kRightLane)));
}

bool etFilled(const Header &h)
{
    namespace bits = header_bits;
    return isSet(h, isSingleLane(h.mode) ? bits::single_lane::kEt : bits::two_lane::kEt);
}

bool speedFilled(const Header &h)
{
    namespace bits = header_bits;
    if (isSingleLane(h.mode))
        return isSet(h, bits::single_lane::kSpeed);
    return isSet(h, bits::kSpeedAlways)
           || (!isSet(h, bits::kNoVrtOrSpeed) && isSet(h, bits::two_lane::kSpeed));
}

bool vrtFilled(const Header &h)
{
    namespace bits = header_bits;
    return isSingleLane(h.mode) && isSet(h, bits::single_lane::kVrt)
           && !isSet(h, bits::kNoVrtOrSpeed);
}

bool sixtyFootFilled(const Header &h)
{
    return isSingleLane(h.mode) && isSet(h, header_bits::single_lane::kSixtyFoot);
}

bool midEtFilled(const Header &h)
{
    return isSingleLane(h.mode) && isSet(h, header_bits::single_lane::kMidEt);
}

std::int64_t recordsShown(const Header &h, std::int64_t bodySize)
{
    const int size = recordSize(h.mode);
    const std::int64_t inFile = (std::max<std::int64_t>(bodySize, 0) + size - 1) / size;
    // Two runs per record; records after the run count is reached are not shown.
    return isSingleLane(h.mode) ? inFile : std::min(inFile, twoLaneRecordsRead(h.numRuns));
}

std::int64_t firstShownNumber(const Header &h, std::int64_t recordsShown)
{
    const std::int64_t numRuns = h.numRuns;
    if (isSingleLane(h.mode))
        return numRuns - recordsShown + 1;
    // Integer division truncating toward zero, as the pair numbers always were.
    return (numRuns - 2 * recordsShown) / 2 + 1;
}

std::int64_t numberedPairs(const Header &h, std::int64_t pairsShown)
{
    const std::int64_t last = std::int64_t(h.numRuns) / 2;
    return std::clamp<std::int64_t>(last - firstShownNumber(h, pairsShown) + 1, 0, pairsShown);
}

RenderedNumber renderFieldAscii(const std::uint8_t *record, const RecordField &field)
{
    if (field.rendering == Rendering::Fixed) {
        RenderedNumber out;
        if (const char *end = writePlainField(out.chars.data(), record, field, "."); end) {
            out.size = static_cast<int>(end - out.chars.data());
            out.separatorAt = field.scale > 0 ? out.size - field.scale - 1 : -1;
            return out;
        }
    }
    return renderValueAscii(fieldValue(record, field), field);
}

RenderedNumber renderValueAscii(std::int32_t value, const RecordField &field)
{
    if (field.rendering == Rendering::Speed)
        return renderSpeedAscii(value);
    return renderFixedAscii(value, field.scale, field.precision, field.scale);
}

} // namespace varrow::racefiles
