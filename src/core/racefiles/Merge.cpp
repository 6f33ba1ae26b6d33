#include "racefiles/Merge.h"

#include "platform/Numbers.h"
#include "racefiles/Format.h"
#include "racefiles/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <filesystem>
#include <system_error>

namespace varrow::racefiles {

namespace {

const QString kMismatch = QStringLiteral("Error Merging Files! File Mismatch.");

// A file that could not be used ends the merge at once. It is thrown only inside this
// file and caught by mergeRaceFiles, which reports it as a result.
struct FileFailure
{
    QString text;
};

[[noreturn]] void fileFailed(const QString &action, const QString &path, const QString &reason)
{
    throw FileFailure{inOutFailure(fileFailure(action, path, reason)).text};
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
    std::unique_ptr<QIODevice> open(const QString &path, QIODevice::OpenMode mode,
                                    const QString &shownPath = {}) const
    {
        std::unique_ptr<QIODevice> device =
            m_opener ? m_opener(path) : std::make_unique<QFile>(path);
        if (!device || !device->open(mode)) {
            const QString action = (mode & QIODevice::WriteOnly)
                                       ? QStringLiteral("Unable to create")
                                       : QStringLiteral("Unable to open");
            fileFailed(action, shownPath.isEmpty() ? path : shownPath,
                       device ? device->errorString() : QString());
        }
        return device;
    }

  private:
    const MergeOpener &m_opener;
};

void readExactly(QIODevice &from, const QString &path, std::uint8_t *into, int size)
{
    if (from.read(reinterpret_cast<char *>(into), size) != size)
        fileFailed(QStringLiteral("Unable to read"), path, from.errorString());
}

void writeExactly(QIODevice &to, const QString &path, const std::uint8_t *from, int size)
{
    if (to.write(reinterpret_cast<const char *>(from), size) != size)
        fileFailed(QStringLiteral("Unable to write"), path, to.errorString());
}

// Closes a written file and makes sure everything reached the disk's cache.
void finish(QIODevice &device, const QString &path)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (file && !file->flush())
        fileFailed(QStringLiteral("Unable to write"), path, file->errorString());
    device.close();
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

MergeResult merge(const QString &folder, const QStringList &selectedInListOrder,
                  const QString &targetPath, std::span<std::uint8_t> buf, const MergeOpener &opener)
{
    if (selectedInListOrder.size() < 2)
        return {MergeStatus::TooFewFiles, {}, 0};
    if (buf.size() < static_cast<std::size_t>(kDualRecordSize))
        return {MergeStatus::Failed, QStringLiteral("The record buffer is too small"), 0};

    const Files files(opener);
    const QDir dir(folder);
    QStringList sources;
    for (const QString &name : selectedInListOrder)
        sources.append(dir.filePath(name));

    // Everything is checked before anything is written: a refusal changes no file.
    std::array<std::uint8_t, 3> modeBytes{};
    QList<qint64> counts; // records of each source, as checked
    qint64 records = 0;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const auto source = files.open(sources[i], QIODevice::ReadOnly);
        const MergeSourceInfo info = inspectMergeSource(*source, buf);
        if (info.readFailed)
            fileFailed(QStringLiteral("Unable to read"), sources[i], source->errorString());
        if (info.whole && i == 0)
            modeBytes = info.modeBytes;
        else if (info.whole && info.modeBytes != modeBytes)
            return {MergeStatus::Mismatch, kMismatch, 0};
        if (!info.whole)
            return {MergeStatus::ShortSource,
                    QStringLiteral("Error Merging Files! Incomplete File: %1.")
                        .arg(selectedInListOrder[i]),
                    0};
        counts.append(info.records);
        records += info.records;
    }
    const int size = recordSize(modeValue(modeBytes[0]));
    const qint64 runs = records * (size == kDualRecordSize ? 2 : 1);
    if (runs > kMaxRunCount)
        return {MergeStatus::TooManyRuns,
                QStringLiteral("Error Merging Files! %1 Runs do not fit in one File (at most %2).")
                    .arg(runs)
                    .arg(kMaxRunCount),
                0};

    const QString tempPath = dir.filePath(QStringLiteral("temp.pts"));
    const QString partialPath = partialTargetPath(targetPath);
    try {
        {
            const auto temp = files.open(tempPath, QIODevice::WriteOnly | QIODevice::Truncate);
            for (qsizetype i = 0; i < sources.size(); ++i) {
                const QString &path = sources[i];
                const auto source = files.open(path, QIODevice::ReadOnly);
                readExactly(*source, path, buf.data(), kHeaderSize);
                for (qint64 n = 0; n < counts[i]; ++n) {
                    readExactly(*source, path, buf.data(), size);
                    writeExactly(*temp, tempPath, buf.data(), size);
                }
            }
            finish(*temp, tempPath);
        }
        {
            const auto temp = files.open(tempPath, QIODevice::ReadOnly);
            const auto target =
                files.open(partialPath, QIODevice::WriteOnly | QIODevice::Truncate, targetPath);
            const QByteArray count = QByteArray::number(runs).rightJustified(5, '0');
            std::copy(count.cbegin(), count.cend(), buf.begin());
            std::copy(modeBytes.cbegin(), modeBytes.cend(), buf.begin() + 5);
            writeExactly(*target, targetPath, buf.data(), kHeaderSize);
            for (qint64 n = 0; n < records; ++n) {
                readExactly(*temp, tempPath, buf.data(), size);
                writeExactly(*target, targetPath, buf.data(), size);
            }
            finish(*target, targetPath);
        }
        // temp.pts goes before the rename, so a target named "temp.pts" survives.
        QFile::remove(tempPath);
        std::error_code ec;
        std::filesystem::rename(fsPath(partialPath), fsPath(targetPath), ec);
        if (ec)
            fileFailed(QStringLiteral("Unable to replace"), targetPath,
                       QString::fromStdString(ec.message()));
    } catch (...) {
        QFile::remove(tempPath);
        QFile::remove(partialPath);
        throw;
    }

    for (const QString &path : sources) {
        if (!sameFile(path, targetPath))
            QFile::remove(path);
    }
    return {MergeStatus::Merged, {}, static_cast<int>(runs)};
}

} // namespace

MergeResult mergeRaceFiles(const QString &folder, const QStringList &selectedInListOrder,
                           const QString &targetPath, std::span<std::uint8_t> buf,
                           const MergeOpener &opener)
{
    try {
        return merge(folder, selectedInListOrder, targetPath, buf, opener);
    } catch (const FileFailure &failure) {
        return {MergeStatus::Failed, failure.text, 0};
    }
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
        break;
    }
    return runtimeFailure(message);
}

} // namespace varrow::racefiles
