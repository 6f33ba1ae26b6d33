#pragma once

#include "racefiles/Fields.h"

#include <QChar>
#include <QString>

// The renderings of record fields as the windows show them, with the regional decimal
// separator.
namespace varrow::racefiles {

// A text field's bytes as characters, each byte the character of its code.
QString fieldCharacters(const std::uint8_t *record, const RecordField &field);

QString renderFixed(std::int32_t field, int fieldDecimals, int precision, int decimals,
                    QChar decimalSeparator);
// A speed field in hundredths: three significant digits, fewer decimals as it grows.
QString renderSpeed(std::int32_t field, QChar decimalSeparator);

QString toQString(const RenderedNumber &number, QChar decimalSeparator);

QString renderValue(std::int32_t value, const RecordField &field, QChar decimalSeparator);
QString renderField(const std::uint8_t *record, const RecordField &field, QChar decimalSeparator);

} // namespace varrow::racefiles
