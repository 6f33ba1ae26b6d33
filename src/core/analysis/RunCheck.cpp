#include "analysis/RunCheck.h"

#include "analysis/RunCheckRules.h"
#include "analysis/RunCheckTexts.h"
#include "analysis/RunIndex.h"
#include "output/TableCsv.h"
#include "racefiles/RaceFileCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace varrow::racefiles {

namespace {

QByteArray ruleName(CheckRule rule)
{
    const std::string_view name = checkRuleName(rule);
    return {name.data(), static_cast<qsizetype>(name.size())};
}

// The table's headings: the CSV writes them as they stand, the window and the terminal
// translated.
constexpr std::array<const char *, kCheckColumns> kHeadings{
    //: Run check table heading: the race file; the window's columns are narrow
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "File"),
    //: Run check table heading: the run (or pair) number the viewer shows
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "Run"),
    //: Run check table heading: the lane's letter
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "Lane"),
    //: Run check table heading: the car's entry
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "Entry"),
    //: Run check table heading: the name of the check that flagged the run
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "Check"),
    //: Run check table heading: what the check found
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "Detail"),
};

// The rules' names as the Check column shows them (the CSV's are checkRuleName's), in
// the order of CheckRule.
constexpr std::array<const char *, kCheckRuleCount> kRuleTitles{
    //: The check's name in the Check column: a timing point read nothing. One short word:
    //: the CSV keeps the English name
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "missing"),
    //: The check's name: a single-lane run's times out of order. One short word
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "order"),
    //: The check's name: ET times speed far from the file's median. One short word
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "speed"),
    //: The check's name: the recorded margin of victory does not match the times
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "margin"),
    //: The check's name: the recorded winner is not the one the times give
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "winner"),
    //: The check's name: an ET far from the entry's other runs
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "outlier"),
    //: The check's name of a track finding: one lane times slower
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "lane"),
    //: The check's name of a track finding: a beam often reads nothing
    QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "beam"),
};

} // namespace

std::vector<SkippedFile> CheckResult::skipped() const
{
    std::vector<SkippedFile> all = unreadable;
    all.insert(all.end(), notChecked.begin(), notChecked.end());
    return all;
}

RunsLeftOut CheckResult::flaggedRuns() const
{
    RunsLeftOut runs;
    for (const RunFlag &flag : flags) {
        if (checkRuleScope(flag.rule) == CheckScope::Pair) {
            runs.add(flag.path, {flag.place.record, 0});
            runs.add(flag.path, {flag.place.record, 1});
        } else {
            runs.add(flag.path, flag.place);
        }
    }
    return runs;
}

CheckResult checkRuns(const QStringList &paths, QChar decimalSeparator, const std::stop_token &stop,
                      const CheckProgress &progress)
{
    CheckResult result;
    runcheck::Checker checker(decimalSeparator, result);
    QByteArray bytes;
    const int total = static_cast<int>(paths.size());
    for (int i = 0; i < total; ++i) {
        if (stop.stop_requested()) {
            result.cancelled = true;
            return result;
        }
        const QString name = QFileInfo(paths[i]).fileName();
        QFile file(paths[i]);
        bool read = file.open(QIODevice::ReadOnly);
        if (read) {
            bytes.resize(file.size());
            read = file.read(bytes.data(), bytes.size()) == bytes.size()
                   && file.error() == QFileDevice::NoError;
        }
        if (!read) {
            result.unreadable.push_back({name, runcheck::text::cannotBeRead(file.errorString())});
        } else if (const Result<void> raceFile = checkRaceFileHeader(bytes); !raceFile) {
            result.unreadable.push_back({name, raceFile.error()});
        } else if (!checker.checkFile({paths[i], name},
                                      reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                      bytes.size(), stop)) {
            result.cancelled = true;
            return result;
        }
        if (progress)
            progress(i + 1, total);
    }
    checker.finish();
    return result;
}

CheckResult checkRuns(const std::vector<std::pair<QString, QByteArray>> &files,
                      QChar decimalSeparator)
{
    CheckResult result;
    runcheck::Checker checker(decimalSeparator, result);
    for (const auto &[path, bytes] : files) {
        const QString name = QFileInfo(path).fileName();
        if (const Result<void> raceFile = checkRaceFileHeader(bytes); !raceFile)
            result.unreadable.push_back({name, raceFile.error()});
        else
            (void)checker.checkFile({path, name},
                                    reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                    bytes.size(), {});
    }
    checker.finish();
    return result;
}

QString checkRuleTitle(CheckRule rule)
{
    return QCoreApplication::translate("varrow::analysis::RunCheck",
                                       kRuleTitles.at(static_cast<std::size_t>(rule)));
}

QString noTrackFindingText()
{
    return QCoreApplication::translate("varrow::analysis::RunCheck", kNoTrackFinding.data());
}

QStringList checkHeadings()
{
    QStringList headings;
    for (const char *heading : kHeadings)
        headings << QCoreApplication::translate("varrow::analysis::RunCheck", heading);
    return headings;
}

QStringList checkCsvHeadings()
{
    QStringList headings;
    for (const char *heading : kHeadings)
        headings << QString::fromLatin1(heading);
    return headings;
}

QString laneLetter(CheckLane lane)
{
    switch (lane) {
    case CheckLane::Left:
        return QStringLiteral("L");
    case CheckLane::Right:
        return QStringLiteral("R");
    case CheckLane::None:
        break;
    }
    return {};
}

QString laneLetterText(CheckLane lane)
{
    switch (lane) {
    case CheckLane::Left:
        //: The left lane in the run check's Lane column: one letter (the CSV keeps "L")
        return QCoreApplication::translate("varrow::analysis::RunCheck", "L");
    case CheckLane::Right:
        //: The right lane in the run check's Lane column: one letter (the CSV keeps "R")
        return QCoreApplication::translate("varrow::analysis::RunCheck", "R");
    case CheckLane::None:
        break;
    }
    return {};
}

QStringList checkRow(const RunFlag &flag)
{
    return {flag.fileName,
            flag.runNumber ? QString::number(*flag.runNumber) : QString(),
            laneLetterText(flag.lane),
            QString::fromLatin1(flag.entry),
            checkRuleTitle(flag.rule),
            flag.detail};
}

QStringList checkRow(const TrackFinding &finding)
{
    return {finding.fileName,
            QString(),
            laneLetterText(finding.lane),
            QString(),
            checkRuleTitle(finding.rule),
            finding.detail};
}

QByteArray checkCsv(const std::vector<RunFlag> &flags, const std::vector<TrackFinding> &track)
{
    TableCsv table;
    table.addRow(checkCsvHeadings());
    for (const RunFlag &flag : flags) {
        // The entry is copied byte for byte, as the race file export copies it.
        table.addRow({flag.fileName, flag.runNumber ? QString::number(*flag.runNumber) : QString(),
                      laneLetter(flag.lane), TableCsvField::bytes(flag.entry),
                      TableCsvField::bytes(ruleName(flag.rule)), flag.detail});
    }
    for (const TrackFinding &finding : track) {
        table.addRow({finding.fileName, QString(), laneLetter(finding.lane), QString(),
                      TableCsvField::bytes(ruleName(finding.rule)), finding.detail});
    }
    return table.bytes();
}

Result<void> writeCheckCsv(const QString &path, const QStringList &raceFiles,
                           const std::vector<RunFlag> &flags,
                           const std::vector<TrackFinding> &track)
{
    return writeTableCsv(path, raceFiles, checkCsv(flags, track));
}

} // namespace varrow::racefiles
