/*
 * Turns record fields into text for display. Numbers are first rendered to plain characters by the
 * Ascii functions and then pass through toQString, the one place where the regional separator goes
 * in.
 */
#include "racefiles/Format.h"

namespace varrow::racefiles {

QString toQString(const RenderedNumber &number, QChar decimalSeparator)
{
    QString s = QString::fromLatin1(number.chars.data(), number.size);
    // A negative separatorAt marks a number without a separator, which stays as rendered.
    if (number.separatorAt >= 0)
        s[number.separatorAt] = decimalSeparator;
    return s;
}

QString renderFixed(std::int32_t field, int fieldDecimals, int precision, int decimals,
                    QChar decimalSeparator)
{
    return toQString(renderFixedAscii(field, fieldDecimals, precision, decimals), decimalSeparator);
}

QString renderSpeed(std::int32_t field, QChar decimalSeparator)
{
    return toQString(renderSpeedAscii(field), decimalSeparator);
}

QString fieldCharacters(const std::uint8_t *record, const RecordField &field)
{
    // The text starts uninitialized, so the loop has to write every position; a zero byte becomes
    // a character and does not end the text.
    QString s(field.length, Qt::Uninitialized);
    for (int i = 0; i < field.length; ++i)
        s[i] = QChar(static_cast<char16_t>(record[field.offset + i]));
    return s;
}

QString renderValue(std::int32_t value, const RecordField &field, QChar decimalSeparator)
{
    return toQString(renderValueAscii(value, field), decimalSeparator);
}

QString renderField(const std::uint8_t *record, const RecordField &field, QChar decimalSeparator)
{
    return toQString(renderFieldAscii(record, field), decimalSeparator);
}

} // namespace varrow::racefiles
