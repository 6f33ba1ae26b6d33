#include "analysis/RunCheck.h"

#include "analysis/RunCheckRules.h"
#include "analysis/RunCheckTexts.h"
#include "analysis/RunIndex.h"
#include "output/TableCsv.h"
#include "racefiles/RaceFileCheck.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace varrow::racefiles {

namespace {

QByteArray ruleName(CheckRule rule)
{
    const std::string_view name = checkRuleName(rule);
    return {name.data(), static_cast<qsizetype>(name.size())};
}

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

QStringList checkHeadings()
{
    return {QStringLiteral("File"),  QStringLiteral("Run"),   QStringLiteral("Lane"),
            QStringLiteral("Entry"), QStringLiteral("Check"), QStringLiteral("Detail")};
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

QStringList checkRow(const RunFlag &flag)
{
    return {flag.fileName,
            flag.runNumber ? QString::number(*flag.runNumber) : QString(),
            laneLetter(flag.lane),
            QString::fromLatin1(flag.entry),
            QString::fromLatin1(ruleName(flag.rule)),
            flag.detail};
}

QStringList checkRow(const TrackFinding &finding)
{
    return {finding.fileName,
            QString(),
            laneLetter(finding.lane),
            QString(),
            QString::fromLatin1(ruleName(finding.rule)),
            finding.detail};
}

QByteArray checkCsv(const std::vector<RunFlag> &flags, const std::vector<TrackFinding> &track)
{
    TableCsv table;
    table.addRow(checkHeadings());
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
