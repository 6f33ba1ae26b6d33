#pragma once

#include "platform/Result.h"

#include <QString>

// The runtime's text conversions, with its own error texts: the operator sees them as
// they are, in the default exception box.
namespace varrow {

// Whole number in decimal, optional sign and leading blanks; anything else is a
// Runtime failure "'<text>' is not a valid integer value".
Result<int> parseInt(const QString &text);

// Decimal number written with `decimalSeparator`; anything else is a Runtime failure
// "'<text>' is not a valid floating point value".
Result<double> parseFloat(const QString &text, QChar decimalSeparator);

// The failure of a file or folder operation, with "I/O error" when nothing says more.
Failure inOutFailure(const QString &what);

} // namespace varrow
