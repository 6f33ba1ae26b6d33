#include "racefiles/Merge.h"

#include "platform/Numbers.h"
#include "racefiles/FilePaths.h"
#include "racefiles/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace varrow::racefiles {

namespace {

const QString kMismatch = QStringLiteral("Error Merging Files! File Mismatch.");

Failure fileFailed(const QString &action, const QString &path, const QString &reason)
{
    return inOutFailure(fileFailure(action, path, reason));
}

// A name next to the target that nothing else uses, for writing the merged file before
// it takes the target's place.
QString partialTargetPath(const QString &targetPath)
{
    const QFileInfo target(targetPath);
    const QString base = QStringLiteral(".%1.merging").arg(target.fileName());
    QString candidate = target.dir().filePath(base);
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = target.dir().filePath(base + QString::number(n));
    return candidate;
}

class Files
{
  public:
    explicit Files(const MergeOpener &opener)
        : m_opener(opener)
    {
    }

    // `shownPath` is the path a failure names: the operator's target stands for the
    // hidden file that is written in its place.
    Result<std::unique_ptr<QIODevice>> open(const QString &path, QIODevice::OpenMode mode,
                                            const QString &shownPath = {}) const
    {
        std::unique_ptr<QIODevice> device =
            m_opener ? m_opener(path) : std::make_unique<QFile>(path);
        if (!device || !device->open(mode)) {
            const QString action = (mode & QIODevice::WriteOnly)
                                       ? QStringLiteral("Unable to create")
                                       : QStringLiteral("Unable to open");
            return fileFailed(action, shownPath.isEmpty() ? path : shownPath,
                              device ? device->errorString() : QString());
        }
        return device;
    }

  private:
    const MergeOpener &m_opener;
};

Result<void> readExactly(QIODevice &from, const QString &path, std::uint8_t *into, int size)
{
    if (from.read(reinterpret_cast<char *>(into), size) != size)
        return fileFailed(QStringLiteral("Unable to read"), path, from.errorString());
    return {};
}

Result<void> writeExactly(QIODevice &to, const QString &path, const std::uint8_t *from, int size)
{
    if (to.write(reinterpret_cast<const char *>(from), size) != size)
        return fileFailed(QStringLiteral("Unable to write"), path, to.errorString());
    return {};
}

// Closes a written file once every byte is on the disk: the sources are deleted only
// after this, so the merged file must survive a power cut.
Result<void> finish(QIODevice &device, const QString &path)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file) {
        device.close();
        return {};
    }
    if (!file->flush())
        return fileFailed(QStringLiteral("Unable to write"), path, file->errorString());
    if (!syncToDisk(*file))
        return fileFailed(QStringLiteral("Unable to write"), path, systemReason(errno));
    file->close();
    if (file->error() != QFileDevice::NoError)
        return fileFailed(QStringLiteral("Unable to write"), path, file->errorString());
    return {};
}

// Deletes a file the merge is done with; the operator's text when it stays.
std::optional<QString> removeFile(const QString &path)
{
    QFile file(path);
    if (file.remove())
        return std::nullopt;
    return fileFailure(QStringLiteral("Unable to delete"), path, file.errorString());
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

// Every record through temp.pts, then the merged file under `partialPath`, which takes
// the target's name at the end.
Result<void> writeMerged(const Files &files, const MergePlan &plan, const QString &tempPath,
                         const QString &partialPath, const QString &targetPath,
                         std::span<std::uint8_t> buf)
{
    {
        const auto temp = files.open(tempPath, QIODevice::WriteOnly | QIODevice::Truncate);
        if (!temp)
            return temp.failure();
        for (qsizetype i = 0; i < plan.sources.size(); ++i) {
            const QString &path = plan.sources[i];
            const auto source = files.open(path, QIODevice::ReadOnly);
            if (!source)
                return source.failure();
            if (Result<void> r = readExactly(**source, path, buf.data(), kHeaderSize); !r)
                return r;
            for (qint64 n = 0; n < plan.counts[i]; ++n) {
                if (Result<void> r = readExactly(**source, path, buf.data(), plan.size); !r)
                    return r;
                if (Result<void> r = writeExactly(**temp, tempPath, buf.data(), plan.size); !r)
                    return r;
            }
        }
        if (Result<void> r = finish(**temp, tempPath); !r)
            return r;
    }
    const auto temp = files.open(tempPath, QIODevice::ReadOnly);
    if (!temp)
        return temp.failure();
    const auto target =
        files.open(partialPath, QIODevice::WriteOnly | QIODevice::Truncate, targetPath);
    if (!target)
        return target.failure();
    const QByteArray count = QByteArray::number(plan.runs).rightJustified(5, '0');
    std::copy(count.cbegin(), count.cend(), buf.begin());
    std::copy(plan.modeBytes.cbegin(), plan.modeBytes.cend(), buf.begin() + 5);
    if (Result<void> r = writeExactly(**target, targetPath, buf.data(), kHeaderSize); !r)
        return r;
    for (qint64 n = 0; n < plan.records; ++n) {
        if (Result<void> r = readExactly(**temp, tempPath, buf.data(), plan.size); !r)
            return r;
        if (Result<void> r = writeExactly(**target, targetPath, buf.data(), plan.size); !r)
            return r;
    }
    return finish(**target, targetPath);
}

} // namespace

MergeResult mergeRaceFiles(const QString &folder, const QStringList &selectedInListOrder,
                           const QString &targetPath, std::span<std::uint8_t> buf,
                           const MergeOpener &opener)
{
    if (selectedInListOrder.size() < 2)
        return {MergeStatus::TooFewFiles, {}, 0};
    if (buf.size() < static_cast<std::size_t>(kDualRecordSize))
        return {MergeStatus::Failed, QStringLiteral("The record buffer is too small"), 0};

    const Files files(opener);
    const QDir dir(folder);
    MergePlan plan;
    for (const QString &name : selectedInListOrder)
        plan.sources.append(dir.filePath(name));

    // Everything is checked before anything is written: a refusal changes no file.
    for (qsizetype i = 0; i < plan.sources.size(); ++i) {
        const auto source = files.open(plan.sources[i], QIODevice::ReadOnly);
        if (!source)
            return {MergeStatus::Failed, source.error(), 0};
        const MergeSourceInfo info = inspectMergeSource(**source, buf);
        if (info.readFailed)
            return {MergeStatus::Failed,
                    fileFailed(QStringLiteral("Unable to read"), plan.sources[i],
                               (*source)->errorString())
                        .text,
                    0};
        if (info.whole && i == 0)
            plan.modeBytes = info.modeBytes;
        else if (info.whole && info.modeBytes != plan.modeBytes)
            return {MergeStatus::Mismatch, kMismatch, 0};
        if (!info.whole)
            return {MergeStatus::ShortSource,
                    QStringLiteral("Error Merging Files! Incomplete File: %1.")
                        .arg(selectedInListOrder[i]),
                    0};
        plan.counts.append(info.records);
        plan.records += info.records;
    }
    plan.size = recordSize(modeValue(plan.modeBytes[0]));
    plan.runs = plan.records * (plan.size == kDualRecordSize ? 2 : 1);
    if (plan.runs > kMaxRunCount)
        return {MergeStatus::TooManyRuns,
                QStringLiteral("Error Merging Files! %1 Runs do not fit in one File (at most %2).")
                    .arg(plan.runs)
                    .arg(kMaxRunCount),
                0};

    const QString tempPath = dir.filePath(QStringLiteral("temp.pts"));
    const QString partialPath = partialTargetPath(targetPath);
    Result<void> merged = writeMerged(files, plan, tempPath, partialPath, targetPath, buf);
    // temp.pts goes before the rename, so a target named "temp.pts" survives.
    const std::optional<QString> tempLeft = removeFile(tempPath);
    if (merged) {
        std::error_code ec;
        std::filesystem::rename(fsPath(partialPath), fsPath(targetPath), ec);
        if (ec)
            merged = fileFailed(QStringLiteral("Unable to replace"), targetPath,
                                QString::fromStdString(ec.message()));
    }
    if (!merged) {
        // Nothing but the work files was written; they go, and every other file stays.
        QStringList text{merged.error()};
        if (tempLeft && QFileInfo::exists(tempPath))
            text.append(*tempLeft);
        if (QFileInfo::exists(partialPath)) {
            if (const std::optional<QString> stays = removeFile(partialPath))
                text.append(*stays);
        }
        return {MergeStatus::Failed, text.join(u'\n'), 0};
    }

    // The merged file is whole under its name: only now do the sources go. A file that
    // cannot be deleted stays, and the operator is told which.
    QStringList left;
    if (tempLeft && !sameFile(tempPath, targetPath))
        left.append(*tempLeft);
    for (const QString &path : plan.sources) {
        if (sameFile(path, targetPath))
            continue;
        if (const std::optional<QString> stays = removeFile(path))
            left.append(*stays);
    }
    const int runs = static_cast<int>(plan.runs);
    if (left.isEmpty())
        return {MergeStatus::Merged, {}, runs};
    return {MergeStatus::MergedFilesLeft,
            QStringLiteral("The merged file %1 is complete, but these files are still there:\n%2")
                .arg(QDir::toNativeSeparators(targetPath), left.join(u'\n')),
            runs};
}

Result<void> MergeResult::outcome() const
{
    switch (status) {
    case MergeStatus::Merged:
    case MergeStatus::TooFewFiles:
        return {};
    case MergeStatus::Mismatch:
    case MergeStatus::TooManyRuns:
    case MergeStatus::ShortSource:
        return refusal(message);
    case MergeStatus::Failed:
    case MergeStatus::MergedFilesLeft:
        break;
    }
    return runtimeFailure(message);
}

} // namespace varrow::racefiles
