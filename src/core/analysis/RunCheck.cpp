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

using namespace runcheck;

// How often the long loops look for a stop request.
constexpr std::int64_t kStopCheckRecords = 8192;

// Reads each file's runs into the index and hands them to the rules' judges.
class Checker
{
  public:
    Checker(QChar separator, CheckResult &result)
        : m_result(result)
        , m_findings(separator, m_index)
    {
    }

    // Checks one file's runs with the rules that look at one file; the index keeps what
    // the rules across the files need.
    bool checkFile(CheckedFile file, const std::uint8_t *data, std::int64_t size,
                   const std::stop_token &stop)
    {
        const Header header = decodeHeader(data);
        file.twoLane = !isSingleLane(header.mode);
        file.shown = {sixtyFootFilled(header), midEtFilled(header), speedFilled(header),
                      etFilled(header)};
        const int recordBytes = recordSize(header.mode);
        const std::int64_t body = size - kHeaderSize;
        const std::int64_t whole = body / recordBytes;
        const std::int64_t inFile = whole + (body % recordBytes != 0 ? 1 : 0);
        const std::int64_t shown = recordsShown(header, body);
        file.firstNumber = firstShownNumber(header, shown);
        file.numberedPairs = file.twoLane ? numberedPairs(header, shown) : 0;
        const CheckedFile &f = m_index.addFile(std::move(file));

        const std::int64_t checked = std::min(whole, shown);
        for (std::int64_t r = 0; r < checked; ++r) {
            if (r % kStopCheckRecords == 0 && stop.stop_requested())
                return false;
            const std::uint8_t *rec = data + kHeaderSize + r * recordBytes;
            if (!f.twoLane) {
                checkLane(f, readSingleLane(f, rec), r);
                continue;
            }
            const LaneRun left = readTwoLane(f, rec, 0);
            const LaneRun right = readTwoLane(f, rec, 1);
            if (pairJudged(rec, left, right)) {
                m_margin.judge(m_findings, f, rec, left, right, r);
                judgeWinner(m_findings, f, rec, left, right, r);
            }
            checkLane(f, left, r);
            checkLane(f, right, r);
        }
        m_speed.judgeFile(m_findings, f);
        m_margin.judgeFile(m_findings, f);

        if (inFile > shown)
            m_result.notChecked.push_back({f.name, text::recordsAfterRunCount(inFile - shown)});
        else if (whole < inFile)
            m_result.notChecked.push_back({f.name, text::shortLastRecord(body % recordBytes)});
        return true;
    }

    // The rules across the files; the track findings in the order the result gives.
    void finish()
    {
        judgeOutliers(m_findings, m_index);
        judgeLanes(m_findings, m_index);
        m_beams.finish(m_findings);
        m_margin.finish(m_findings);
        m_findings.moveInto(m_result);
    }

  private:
    void checkLane(const CheckedFile &f, const LaneRun &run, std::int64_t record)
    {
        if (!run.ran)
            return;
        ++m_result.runsChecked;
        judgeMissing(m_findings, f, run, record);
        m_beams.add(f, run);
        if (!f.twoLane)
            judgeOrder(m_findings, f, run, record);
        m_speed.add(run, record);
        m_index.addRun(f, run, record);
    }

    CheckResult &m_result;
    RunIndex m_index;
    Findings m_findings;
    SpeedJudge m_speed;
    MarginJudge m_margin;
    BeamJudge m_beams;
};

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
    Checker checker(decimalSeparator, result);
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
            result.unreadable.push_back({name, text::cannotBeRead(file.errorString())});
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
