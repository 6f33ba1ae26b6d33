#pragma once

#include <QString>
#include <stdexcept>

namespace varrow {

// A failure that a handler does not catch itself: a text that is not a number, a file
// that cannot be read or written. The application's default handler shows message().
class RuntimeError : public std::runtime_error
{
  public:
    explicit RuntimeError(const QString &message);
    QString message() const;
};

// Whole number in decimal, optional sign and leading blanks; anything else throws
// RuntimeError("'<text>' is not a valid integer value").
int strToInt(const QString &text);

// Decimal number written with `decimalSeparator`; anything else throws
// RuntimeError("'<text>' is not a valid floating point value").
double strToFloat(const QString &text, QChar decimalSeparator);

// The input/output failure shown when a file or folder operation fails.
[[noreturn]] void throwInOutError(const QString &what);

} // namespace varrow
