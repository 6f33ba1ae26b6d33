#include "racefiles/Merge.h"

#include "platform/Numbers.h"
#include "racefiles/FilePaths.h"
#include "racefiles/Format.h"
#include "racefiles/OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace varrow::racefiles {

namespace {

QString mismatchText()
{
    return QCoreApplication::translate("varrow::racefiles::Merge",
                                       "Error Merging Files! File Mismatch.");
}

Failure fileFailed(FileAction action, const QString &path, const QString &reason)
{
    return inOutFailure(fileFailure(action, path, reason));
}

class Files
{
  public:
    explicit Files(const MergeOpener &opener)
        : m_opener(opener)
    {
    }

    Result<std::unique_ptr<QIODevice>> open(const QString &path, QIODevice::OpenMode mode) const
    {
        std::unique_ptr<QIODevice> device =
            m_opener ? m_opener(path) : std::make_unique<QFile>(path);
        if (!device || !device->open(mode)) {
            const FileAction action =
                (mode & QIODevice::WriteOnly) ? FileAction::Create : FileAction::Open;
            return fileFailed(action, path, device ? device->errorString() : QString());
        }
        return device;
    }

  private:
    const MergeOpener &m_opener;
};

Result<void> readExactly(QIODevice &from, const QString &path, std::uint8_t *into, int size)
{
    if (from.read(reinterpret_cast<char *>(into), size) != size)
        return fileFailed(FileAction::Read, path, from.errorString());
    return {};
}

Result<void> writeExactly(QIODevice &to, const QString &path, const std::uint8_t *from, int size)
{
    if (to.write(reinterpret_cast<const char *>(from), size) != size)
        return fileFailed(FileAction::Write, path, to.errorString());
    return {};
}

// Deletes a file the merge is done with; the operator's text when it stays.
Result<void> removeFile(const QString &path)
{
    QFile file(path);
    if (file.remove())
        return {};
    return fileFailed(FileAction::Delete, path, file.errorString());
}

} // namespace

MergeSourceInfo inspectMergeSource(QIODevice &source, std::span<std::uint8_t> buf)
{
    MergeSourceInfo info;
    const qint64 size = source.size();
    if (buf.size() < static_cast<std::size_t>(kHeaderSize) || size < kHeaderSize)
        return info;
    if (source.read(reinterpret_cast<char *>(buf.data()), kHeaderSize) != kHeaderSize) {
        info.readFailed = true;
        return info;
    }
    info.modeBytes = {buf[5], buf[6], buf[7]};
    const int rs = recordSize(modeValue(buf[5]));
    info.records = (size - kHeaderSize) / rs;
    info.whole = (size - kHeaderSize) % rs == 0;
    return info;
}

namespace {

// What the merge has checked and is about to write.
struct MergePlan
{
    QStringList sources;  // full paths, in list order
    QList<qint64> counts; // records of each source, as checked
    std::array<std::uint8_t, 3> modeBytes{};
    qint64 records = 0;
    qint64 runs = 0;
    int size = 0; // of one record
};

// One header or one record at a time.
using RecordBuffer = std::array<std::uint8_t, kDualRecordSize>;
static_assert(kDualRecordSize >= kHeaderSize && kDualRecordSize >= kSingleRecordSize);

// Every record of the sources, in list order and without their headers, into temp.pts,
// which is handed back open and at its start, to be read.
Result<std::unique_ptr<QIODevice>> fillScratch(const Files &files, const MergePlan &plan,
                                               const QString &tempPath, RecordBuffer &buf)
{
    auto temp = files.open(tempPath, QIODevice::ReadWrite | QIODevice::Truncate);
    if (!temp)
        return temp.failure();
    for (qsizetype i = 0; i < plan.sources.size(); ++i) {
        const QString &path = plan.sources[i];
        const auto source = files.open(path, QIODevice::ReadOnly);
        if (!source)
            return source.failure();
        if (Result<void> r = readExactly(**source, path, buf.data(), kHeaderSize); !r)
            return r.failure();
        for (qint64 n = 0; n < plan.counts[i]; ++n) {
            if (Result<void> r = readExactly(**source, path, buf.data(), plan.size); !r)
                return r.failure();
            if (Result<void> r = writeExactly(**temp, tempPath, buf.data(), plan.size); !r)
                return r.failure();
        }
    }
    // Going back to the start writes out what the device still holds: a failure there is
    // a failed write.
    if (!(*temp)->seek(0))
        return fileFailed(FileAction::Write, tempPath, (*temp)->errorString());
    return std::move(temp).value();
}

// The merged file: a header with the new run count, then the records of temp.pts.
Result<void> copyMerged(QIODevice &temp, const QString &tempPath, const MergePlan &plan,
                        OutputFile &out, RecordBuffer &buf)
{
    const QByteArray count = QByteArray::number(plan.runs).rightJustified(5, '0');
    std::copy(count.cbegin(), count.cend(), buf.begin());
    std::copy(plan.modeBytes.cbegin(), plan.modeBytes.cend(), buf.begin() + 5);
    if (Result<void> r = writeExactly(out, out.target(), buf.data(), kHeaderSize); !r)
        return r;
    for (qint64 n = 0; n < plan.records; ++n) {
        if (Result<void> r = readExactly(temp, tempPath, buf.data(), plan.size); !r)
            return r;
        if (Result<void> r = writeExactly(out, out.target(), buf.data(), plan.size); !r)
            return r;
    }
    return {};
}

} // namespace

MergeReport mergeRaceFiles(const QString &folder, const QStringList &selectedInListOrder,
                           const QString &targetPath, const MergeOpener &opener)
{
    using Outcome = MergeReport::Outcome;
    if (selectedInListOrder.size() < 2)
        return {Outcome::TooFewFiles, {}, 0};

    RecordBuffer buf{};
    const Files files(opener);
    const QDir dir(folder);
    MergePlan plan;
    for (const QString &name : selectedInListOrder)
        plan.sources.append(dir.filePath(name));

    // Everything is checked before anything is written: a refusal changes no file.
    for (qsizetype i = 0; i < plan.sources.size(); ++i) {
        const auto source = files.open(plan.sources[i], QIODevice::ReadOnly);
        if (!source)
            return {Outcome::Failed, source.error(), 0};
        const MergeSourceInfo info = inspectMergeSource(**source, buf);
        if (info.readFailed)
            return {Outcome::Failed,
                    fileFailed(FileAction::Read, plan.sources[i], (*source)->errorString()).text,
                    0};
        if (info.whole && i == 0)
            plan.modeBytes = info.modeBytes;
        else if (info.whole && info.modeBytes != plan.modeBytes)
            return {Outcome::Mismatch, mismatchText(), 0};
        if (!info.whole)
            return {Outcome::ShortSource,
                    //: %1 is the race file's name
                    QCoreApplication::translate("varrow::racefiles::Merge",
                                                "Error Merging Files! Incomplete File: %1.")
                        .arg(selectedInListOrder[i]),
                    0};
        plan.counts.append(info.records);
        plan.records += info.records;
    }
    plan.size = recordSize(modeValue(plan.modeBytes[0]));
    plan.runs = plan.records * (plan.size == kDualRecordSize ? 2 : 1);
    if (plan.runs > kMaxRunCount)
        return {Outcome::TooManyRuns,
                //: %1 is the runs of the files selected, always more than %2 (99999)
                QCoreApplication::translate(
                    "varrow::racefiles::Merge",
                    "Error Merging Files! %1 Runs do not fit in one File (at most %2).")
                    .arg(plan.runs)
                    .arg(kMaxRunCount),
                0};

    // Every record through temp.pts, then the merged file through the writer. temp.pts
    // goes before the merged file takes its name, so a target named "temp.pts" survives.
    const QString tempPath = dir.filePath(QStringLiteral("temp.pts"));
    std::unique_ptr<OutputFile> out;
    Result<void> merged = [&]() -> Result<void> {
        const Result<std::unique_ptr<QIODevice>> temp = fillScratch(files, plan, tempPath, buf);
        if (!temp)
            return temp.failure();
        Result<std::unique_ptr<OutputFile>> created =
            OutputFile::create(targetPath, {}, OutputKind::Merged);
        if (!created)
            return created.failure();
        out = std::move(created).value();
        if (Result<void> copied = copyMerged(**temp, tempPath, plan, *out, buf); !copied)
            return out->discard(copied.failure());
        return {};
    }();
    const Result<void> tempGone = removeFile(tempPath);
    if (merged)
        merged = out->commit();
    if (!merged) {
        // Nothing but the work files was written; they go, and every other file stays.
        QStringList text{merged.error()};
        if (!tempGone && QFileInfo::exists(tempPath))
            text.append(tempGone.error());
        return {Outcome::Failed, text.join(u'\n'), 0};
    }

    // The merged file is whole under its name: only now do the sources go. A file that
    // cannot be deleted stays, and the operator is told which.
    QStringList left;
    if (!tempGone && !sameFile(tempPath, targetPath))
        left.append(tempGone.error());
    for (const QString &path : plan.sources) {
        if (sameFile(path, targetPath))
            continue;
        if (const Result<void> gone = removeFile(path); !gone)
            left.append(gone.error());
    }
    const int runs = static_cast<int>(plan.runs);
    if (left.isEmpty())
        return {Outcome::Merged, {}, runs};
    return {Outcome::MergedFilesLeft,
            //: %1 is the merged file; %2 one line per file left, each with its reason
            QCoreApplication::translate(
                "varrow::racefiles::Merge",
                "The merged file %1 is complete, but these files are still there:\n%2")
                .arg(QDir::toNativeSeparators(targetPath), left.join(u'\n')),
            runs};
}

Result<void> MergeReport::status() const
{
    switch (outcome) {
    case Outcome::Merged:
    case Outcome::TooFewFiles:
        return {};
    case Outcome::Mismatch:
    case Outcome::TooManyRuns:
    case Outcome::ShortSource:
        return refusal(message);
    case Outcome::Failed:
    case Outcome::MergedFilesLeft:
        break;
    }
    return runtimeFailure(message);
}

} // namespace varrow::racefiles
