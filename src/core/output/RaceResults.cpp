/*
 * Reads each given race file once into memory and sorts it into the files kept or the files left
 * out with a reason. Once all are read, the run check and the search for repeated runs both work
 * on those same bytes. The flag lookups then filter the check's findings by path, while the copy
 * lookup searches the recorded places.
 */
#include "output/RaceResults.h"

#include "analysis/RunCheckTexts.h"
#include "racefiles/FilePaths.h"
#include "racefiles/RaceFileCheck.h"
#include "racefiles/RunCopies.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace varrow::racefiles {

namespace {

// The lists hold pointers into `check.flags`, so the returned hash must not outlive `check` or be
// used after its flags change.
QHash<qint64, QList<const RunFlag *>> flagsOf(const CheckResult &check, const QString &path,
                                              CheckScope scope)
{
    QHash<qint64, QList<const RunFlag *>> flags;
    for (const RunFlag &flag : check.flags) {
        if (flag.path != path
            || (checkRuleScope(flag.rule) == CheckScope::Pair) != (scope == CheckScope::Pair))
            continue;
        // A pair's flag on record 7 gets key 7; a run's flag on lane 1 of record 7 gets 7 * 2 + 1
        // = 15. The two kinds of key overlap, so one hash never mixes them.
        flags[scope == CheckScope::Pair ? flag.place.record
                                        : placeKey(flag.place.record, flag.place.lane)]
            .append(&flag);
    }
    return flags;
}

// The runs of the files that an earlier one holds, each record as the analyses read it.
RunsLeftOut copiesOf(const std::vector<ResultsFile> &files)
{
    RunsLeftOut copies;
    // One object serves the whole loop, so the order of `files` decides which run is the first and
    // which the copy.
    RunCopies runCopies;
    std::vector<std::uint8_t> copy;
    for (const ResultsFile &file : files) {
        const auto *data = reinterpret_cast<const std::uint8_t *>(file.bytes.constData());
        const Header header = decodeHeader(data);
        const int size = recordSize(header.mode);
        const std::int64_t body = file.bytes.size() - kHeaderSize;
        // The division drops an incomplete record at the end: a body of 250 bytes with records of
        // 100 gives at most 2.
        const std::int64_t read = std::min(body / size, recordsShown(header, body));
        runCopies.readFile(header, data + kHeaderSize, read, copy);
        for (std::int64_t r = 0; r < read; ++r) {
            if (copy[static_cast<std::size_t>(r)] == 0)
                continue;
            copies.add(file.path, {r, 0});
            if (!isSingleLane(header.mode))
                copies.add(file.path, {r, 1});
        }
    }
    return copies;
}

} // namespace

bool RaceResults::isCopy(const QString &path, std::int64_t record) const
{
    const std::span<const RunPlace> places = copies.in(path);
    // Lane 0 is enough for pairs too, since copiesOf() adds it for every copied record. The search
    // needs the places sorted.
    return std::binary_search(places.begin(), places.end(), RunPlace{record, 0});
}

QHash<qint64, QList<const RunFlag *>> RaceResults::runFlags(const QString &path) const
{
    return flagsOf(check, path, CheckScope::Run);
}

QHash<qint64, QList<const RunFlag *>> RaceResults::pairFlags(const QString &path) const
{
    return flagsOf(check, path, CheckScope::Pair);
}

RaceResults readRaceResults(const QStringList &paths, QChar decimalSeparator)
{
    RaceResults results;
    results.sources = paths;
    std::vector<std::pair<QString, QByteArray>> read;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            results.unread.push_back(
                {path,
                 {name, runcheck::text::cannotBeRead(file.errorString())},
                 inOutFailure(fileFailure(FileAction::Open, path, file.errorString()))});
            continue;
        }
        QByteArray bytes(file.size(), Qt::Uninitialized);
        const qint64 got = file.read(bytes.data(), bytes.size());
        // A short read counts as a failure, so a file is never kept in part.
        if (got != bytes.size() || file.error() != QFileDevice::NoError) {
            results.unread.push_back(
                {path,
                 {name, runcheck::text::cannotBeRead(file.errorString())},
                 inOutFailure(fileFailure(FileAction::Read, path, file.errorString()))});
            continue;
        }
        if (const Result<void> raceFile = checkRaceFileHeader(bytes); !raceFile) {
            results.unread.push_back(
                {path,
                 {name, raceFile.error()},
                 runtimeFailure(fileFailure(FileAction::Read, path, raceFile.error()))});
            continue;
        }
        // This must come before the move below, which gives `bytes` away; QByteArray shares its
        // data, so no second copy is made.
        read.emplace_back(path, bytes);
        results.files.push_back({path, name, std::move(bytes)});
    }
    // Every figure from the bytes read once: a file that changes or fails meanwhile cannot
    // make the flags or the summary disagree with the runs.
    results.check = checkRuns(read, decimalSeparator);
    results.copies = copiesOf(results.files);
    return results;
}

} // namespace varrow::racefiles
