// What the operator reads follows the language; what the program writes for scripts and
// other tracks does not: the CSV headings, the run check's names and lane letters stay as
// they are under any translation, while the windows' and the terminal's headings, names and
// letters follow it.
#include "analysis/RunCheck.h"
#include "analysis/Statistics.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace varrow;
using namespace varrow::racefiles;

namespace {

// Translates every text of the program into itself in brackets: "Entry" is "[Entry]".
class Brackets final : public QTranslator
{
  public:
    Brackets() { QCoreApplication::installTranslator(this); }
    ~Brackets() override { QCoreApplication::removeTranslator(this); }
    Brackets(const Brackets &) = delete;
    Brackets &operator=(const Brackets &) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!QByteArrayView(context).startsWith("varrow::"))
            return {};
        return u'[' + QString::fromUtf8(source) + u']';
    }
};

RunFlag flag()
{
    RunFlag f;
    f.rule = CheckRule::Missing;
    f.fileName = QStringLiteral("A.txt");
    f.runNumber = 3;
    f.lane = CheckLane::Left;
    f.entry = "  101";
    f.detail = QStringLiteral("No reading from the ET beam");
    return f;
}

TEST(Language, TheCsvFilesAreTheSameInEveryLanguage)
{
    const QByteArray check = checkCsv({flag()}, {{CheckRule::Beam, CheckLane::Right, {}, "d"}});
    const QByteArray statistics = statisticsCsv({EntryFigures{}}, SpeedUnit::Kph, u'.');
    ASSERT_TRUE(check.startsWith("File,Run,Lane,Entry,Check,Detail\r\n")) << check.toStdString();
    ASSERT_TRUE(statistics.startsWith("Entry,Runs,Wins,Losses,Fouls,Best RT,Avg RT,Best ET,Avg "
                                      "ET,ET SD,Best KPH,Breakouts\r\n"))
        << statistics.toStdString();

    const Brackets translation;
    EXPECT_EQ(checkCsv({flag()}, {{CheckRule::Beam, CheckLane::Right, {}, "d"}}), check);
    EXPECT_EQ(statisticsCsv({EntryFigures{}}, SpeedUnit::Kph, u'.'), statistics);
    EXPECT_EQ(checkCsvHeadings(), (QStringList{"File", "Run", "Lane", "Entry", "Check", "Detail"}));
    EXPECT_EQ(statisticsCsvHeadings(SpeedUnit::Mph).at(10), "Best MPH");
    EXPECT_EQ(laneLetter(CheckLane::Right), "R");
}

TEST(Language, TheWindowsAndTheTerminalShowTheTranslation)
{
    const Brackets translation;
    EXPECT_EQ(checkHeadings().constFirst(), "[File]");
    EXPECT_EQ(checkRow(flag()), (QStringList{"A.txt", "3", "[L]", "  101", "[missing]",
                                             "No reading from the ET beam"}));
    EXPECT_EQ(statisticsHeadings(SpeedUnit::Kph).at(10), "[Best KPH]");
    EXPECT_EQ(noTrackFindingText(), "[No lane or beam finding]");
    // Each rule's name in the Check column is its own text to translate, the CSV's name in
    // English.
    for (int i = 0; i < kCheckRuleCount; ++i) {
        const auto rule = static_cast<CheckRule>(i);
        const std::string_view name = checkRuleName(rule);
        EXPECT_EQ(checkRuleTitle(rule),
                  u'[' + QString::fromLatin1(name.data(), qsizetype(name.size())) + u']');
    }
}

} // namespace
