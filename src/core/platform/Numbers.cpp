/*
 * Turns text into an int or a double, or into a failure that quotes the whole text. Both parsers
 * skip leading blanks, walk the text once by index and refuse whatever is left over, trailing
 * blanks included. parseFloat checks the form and rebuilds the text; Qt's C locale then converts
 * it.
 */
#include "platform/Numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <limits>

namespace varrow {

namespace {

// ASCII digits only: parseInt subtracts '0' from the character, which would give wrong values for
// the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

Failure notInteger(const QString &text)
{
    return runtimeFailure(QCoreApplication::translate("varrow::platform::Numbers",
                                                      "'%1' is not a valid integer value")
                              .arg(text));
}

Failure notFloat(const QString &text)
{
    return runtimeFailure(QCoreApplication::translate("varrow::platform::Numbers",
                                                      "'%1' is not a valid floating point value")
                              .arg(text));
}

// Index of the first character after the leading blanks.
qsizetype skipBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

} // namespace

Result<int> parseInt(const QString &text)
{
    qsizetype i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Stops empty text, blanks alone and a lone sign, which would otherwise come out as 0.
    if (i == text.size())
        return notInteger(text);

    // Accumulate as a negative number so that the most negative value fits too.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<int>::min())
                                        : std::int64_t(std::numeric_limits<int>::max());
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return notInteger(text);
        value = value * 10 + (text[i].unicode() - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        // 2147483648 is refused, yet with a minus sign it just meets the limit.
        if (value > limit)
            return notInteger(text);
    }
    return static_cast<int>(negative ? -value : value);
}

Result<double> parseFloat(const QString &text, QChar decimalSeparator)
{
    // Checked here rather than left to a locale parser, which would also accept
    // group separators, "inf", "nan" and the like.
    QString plain;
    plain.reserve(text.size());
    qsizetype i = skipBlanks(text);
    auto take = [&](QChar c) {
        plain.append(c);
        ++i;
    };
    auto takeDigits = [&] {
        qsizetype n = 0;
        for (; i < text.size() && isDigit(text[i]); ++n)
            take(text[i]);
        return n;
    };
    auto takeSign = [&] {
        if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            take(text[i]);
    };

    takeSign();
    qsizetype digits = takeDigits();
    // The C locale expects a point, so with a comma as separator "3,5" becomes "3.5".
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        plain.append(QLatin1Char('.'));
        digits += takeDigits();
    }
    // Digits on either side suffice: ".5" and "5." pass with a point as separator, "." does not.
    if (digits == 0)
        return notFloat(text);
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        take(QLatin1Char('e'));
        takeSign();
        if (takeDigits() == 0)
            return notFloat(text);
    }
    if (i != text.size())
        return notFloat(text);

    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // "1e999" has the right form but no finite value, so it fails here.
    if (!ok || !std::isfinite(value))
        return notFloat(text);
    return value;
}

} // namespace varrow
