#pragma once

#include "platform/Result.h"

#include <QString>

// Number parsing with the runtime's own error texts: the operator sees them as they are,
// in the default exception box.
namespace varrow {

// Whole number in decimal, optional sign and leading blanks; anything else is a
// Runtime failure "'<text>' is not a valid integer value".
Result<int> parseInt(const QString &text);

// Decimal number written with `decimalSeparator`; anything else is a Runtime failure
// "'<text>' is not a valid floating point value".
Result<double> parseFloat(const QString &text, QChar decimalSeparator);

} // namespace varrow
