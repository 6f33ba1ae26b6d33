/*
 * Pins down which texts count as numbers and what the operator reads when one does not. The
 * integer and floating point parsers each have a table of accepted texts and one of rejected
 * texts, and the rejected ones go through failureOf, which checks the kind of failure and hands
 * back its message. The last test covers the failure built for file and folder errors.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace varrow {
namespace {

template <typename T> QString failureOf(const Result<T> &r)
{
    // A success gives a text that none of the expected messages equals, so a wrongly accepted
    // number fails the comparison and no error is read from a good result.
    if (r.ok())
        return QStringLiteral("<no error>");
    EXPECT_EQ(r.failure().kind, FailureKind::Runtime);
    return r.error();
}

TEST(ParseInt, AcceptsWhatATypedNumberMayLookLike)
{
    // Leading spaces, a sign and leading zeros are allowed, and "007" is decimal. The lowest value
    // is written as a subtraction because 2147483648 does not fit in an int.
    const struct
    {
        const char *text;
        int value;
    } cases[] = {
        {"0", 0},
        {"007", 7},
        {"999", 999},
        {"  42", 42},
        {"+5", 5},
        {"-5", -5},
        {"-0", 0},
        {" -12", -12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto &c : cases) {
        const Result<int> r = parseInt(QString::fromLatin1(c.text));
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(*r, c.value) << c.text;
    }
}

TEST(ParseInt, RejectsEverythingElseNamingTheText)
{
    // Spaces may lead but not trail, and a leading tab is refused. The ten-digit entries lie one
    // past each end of the int range.
    const char16_t *bad[] = {
        u"",
        u" ",
        u"-",
        u"+",
        u"42 ",
        u"4 2",
        u"- 4",
        u"--4",
        u"\t4",
        u"0x10",
        u"$10",
        u"1.0",
        u"1e3",
        u"abc",
        u"2147483648",
        u"-2147483649",
        u"99999999999999999999",
        u"\uff11\uff12", // full-width digits
    };
    for (const char16_t *text : bad) {
        const QString t = QString::fromUtf16(text);
        // The message quotes the text exactly as typed, spaces included.
        EXPECT_EQ(failureOf(parseInt(t)),
                  QStringLiteral("'%1' is not a valid integer value").arg(t))
            << t.toStdString();
    }
}

TEST(ParseFloat, ReadsNumbersWithTheGivenSeparator)
{
    // Digits may be missing on one side of the separator, and an exponent works with either
    // separator: "1,5E-2" is 0.015.
    const struct
    {
        const char *text;
        char separator;
        double value;
    } cases[] = {
        {"1.1", '.', 1.1},   {"1,1", ',', 1.1},      {"1.0", '.', 1.0}, {"10", ',', 10.0},
        {"-2.5", '.', -2.5}, {"+3", '.', 3.0},       {".5", '.', 0.5},  {"2.", '.', 2.0},
        {"1e3", '.', 1e3},   {"1,5E-2", ',', 0.015}, {"  7", '.', 7.0}, {"0.000", '.', 0.0},
    };
    for (const auto &c : cases) {
        const Result<double> r = parseFloat(QString::fromLatin1(c.text), QLatin1Char(c.separator));
        ASSERT_TRUE(r) << c.text;
        EXPECT_DOUBLE_EQ(*r, c.value) << c.text;
    }
}

TEST(ParseFloat, RejectsEverythingElseNamingTheText)
{
    // Only the given separator is accepted, and digits may not be grouped. "1e999" is too large
    // for a double and must fail, not become infinity.
    const struct
    {
        const char *text;
        char separator;
    } cases[] = {
        // The firmware version read where the desktop writes decimals with a comma.
        {"1.1", ','},   {"1,1", '.'},     {"", '.'},    {" ", '.'},     {".", '.'},
        {"-", '.'},     {"1e", '.'},      {"e5", '.'},  {"1.2.3", '.'}, {"1 ", '.'},
        {"1 000", '.'}, {"1,000.5", '.'}, {"inf", '.'}, {"nan", '.'},   {"0x1p3", '.'},
        {"1e999", '.'}, {"1.x", '.'},
    };
    for (const auto &c : cases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(failureOf(parseFloat(t, QLatin1Char(c.separator))),
                  QStringLiteral("'%1' is not a valid floating point value").arg(t))
            << c.text << " with " << c.separator;
    }
}

TEST(InOutFailure, KeepsTheTextWhateverItsCharacters)
{
    // Folder names under the operator's documents may hold any character.
    const QString text = QStringLiteral("Cannot create C:/Users/J\u00fcrgen/\u6587\u6863/Varrow");
    EXPECT_EQ(failureOf(Result<void>(inOutFailure(text))), text);
    // Even an empty text must leave the operator something to read.
    EXPECT_FALSE(failureOf(Result<void>(inOutFailure(QString()))).isEmpty());
}

} // namespace
} // namespace varrow
