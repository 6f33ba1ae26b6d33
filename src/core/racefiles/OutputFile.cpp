#include "racefiles/OutputFile.h"

#include "racefiles/Fields.h"
#include "racefiles/FilePaths.h"
#include "racefiles/RaceFileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace varrow::racefiles {

namespace {

// Writes are collected up to this size before they go to the system, so that writers that
// hand over a few bytes at a time (the PDF and picture writers) cost few system calls.
constexpr qsizetype kHoldAtMost = qsizetype{64} << 10;
// How many links are followed before the target is taken as it stands.
constexpr int kMostLinks = 40;

// The file a link names, links after links followed; the path itself when it is none.
QString followLinks(const QString &path)
{
    QFileInfo info(path);
    for (int n = 0; n < kMostLinks && info.isSymLink(); ++n)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// Puts an open file's bytes on the disk, so that after a power cut a name never stands for
// a file whose data was lost. False with errno set when the system could not.
bool syncToDisk(QFileDevice &file)
{
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fdatasync(file.handle()) == 0;
#endif
}

// Gives `from` the name `to` in one step, only where no file of that name stands: a file
// that appeared there meanwhile is never replaced. The failure's text is the system's
// reason.
Result<void> renameWithoutReplacing(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
        return {};
    return runtimeFailure(
        QString::fromStdString(std::system_category().message(static_cast<int>(::GetLastError()))));
#else
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return runtimeFailure(systemReason(errno));
#endif
    // A volume that cannot rename without replacing: a second name for the file, which
    // the system refuses where a file stands, and then the temporary name goes. Should
    // that last step fail, the file is whole under its name all the same; the hidden
    // temporary name is never listed, and the next output beside it takes another one.
    if (::link(source.constData(), target.constData()) != 0)
        return runtimeFailure(systemReason(errno));
    (void)::unlink(source.constData());
    return {};
#endif
}

} // namespace

Result<void> checkOutputTarget(const QString &target, const QStringList &sources, OutputKind kind)
{
    const QFileInfo info(target);
    if (kind == OutputKind::RaceFile) {
        // A link that names nothing stands there too.
        if (info.exists() || info.isSymLink())
            return runtimeFailure(fileFailure(FileAction::Create, target, systemReason(EEXIST)));
        return {};
    }
    if (info.isDir())
        return runtimeFailure(fileFailure(
            FileAction::Create, target,
            //: Why an output is not written: the name chosen is a folder
            QCoreApplication::translate("varrow::racefiles::OutputFile", "it is a folder")));
    if (kind == OutputKind::Merged)
        return {};
    for (const QString &source : sources) {
        if (sameFile(source, target))
            return refusal(
                fileFailure(FileAction::Create, target,
                            //: Why an output is not written over a file
                            QCoreApplication::translate("varrow::racefiles::OutputFile",
                                                        "it is a file this output is made from, "
                                                        "which is never written over")));
    }
    if (!info.isFile())
        return {}; // nothing there yet, or a device or pipe: no race file
    QFile existing(target);
    if (!existing.open(QIODevice::ReadOnly))
        return runtimeFailure(fileFailure(FileAction::Create, target, existing.errorString()));
    const QByteArray start = existing.read(kHeaderSize);
    if (existing.error() != QFileDevice::NoError)
        return runtimeFailure(fileFailure(FileAction::Create, target, existing.errorString()));
    if (checkRaceFileHeader(start))
        return refusal(fileFailure(
            FileAction::Create, target,
            //: Why an output is not written over a file
            QCoreApplication::translate("varrow::racefiles::OutputFile",
                                        "it is a race file, which is never written over")));
    return {};
}

OutputFile::OutputFile(QString target, QString final, OutputKind kind, bool inPlace)
    : m_target(std::move(target))
    , m_written(final)
    , m_final(std::move(final))
    , m_kind(kind)
    , m_inPlace(inPlace)
{
}

Result<std::unique_ptr<OutputFile>> OutputFile::create(const QString &target,
                                                       const QStringList &sources, OutputKind kind)
{
    if (Result<void> allowed = checkOutputTarget(target, sources, kind); !allowed)
        return allowed.failure();
    const QString final = followLinks(target);
    const QFileInfo existing(final);
    std::optional<QFileDevice::Permissions> permissions;
    if (existing.isFile())
        permissions = existing.permissions(); // the new file is shared as the one it replaces
    const bool inPlace = existing.exists() && !existing.isFile();

    std::unique_ptr<OutputFile> out(new OutputFile(target, final, kind, inPlace));
    if (Result<void> created = out->createFile(permissions); !created) {
        out->m_done = true;
        return created.failure();
    }
    out->QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return out;
}

Result<void> OutputFile::createFile(std::optional<QFileDevice::Permissions> permissions)
{
    if (m_inPlace) {
        m_file.setFileName(m_final);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return runtimeFailure(fileFailure(FileAction::Create, m_target, m_file.errorString()));
        return {};
    }
    // A hidden name beside the target that ends in ".part", so that the store's list
    // (".txt" files) never shows it. A name taken by another output to the same target,
    // or left by one that was cut off, gives way to the next free one.
    const QFileInfo final(m_final);
    const QString base = QLatin1Char('.') + final.fileName();
    for (int n = 0;; ++n) {
        const QString name =
            n == 0 ? base + QStringLiteral(".part") : QStringLiteral("%1.%2.part").arg(base).arg(n);
        m_written = final.dir().filePath(name);
        m_file.setFileName(m_written);
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (n >= 100 || !QFileInfo::exists(m_written))
            return runtimeFailure(fileFailure(FileAction::Create, m_target, m_file.errorString()));
    }
    if (permissions && !m_file.setPermissions(*permissions))
        return removeTemporary(
            runtimeFailure(fileFailure(FileAction::Create, m_target, m_file.errorString())));
    return {};
}

OutputFile::~OutputFile()
{
    if (!m_done)
        (void)discard(runtimeFailure(QString()));
}

qint64 OutputFile::readData(char *, qint64)
{
    return -1;
}

qint64 OutputFile::writeData(const char *data, qint64 size)
{
    if (m_failure || m_done)
        return -1;
    m_held.append(data, size);
    if (m_held.size() >= kHoldAtMost && !writeHeld())
        return -1;
    return size;
}

Result<void> OutputFile::writeHeld()
{
    const char *at = m_held.constData();
    qint64 left = m_held.size();
    while (left > 0) {
        const qint64 n = m_file.write(at, left);
        if (n <= 0) {
            m_held.clear();
            return writeFailed(m_file.errorString());
        }
        at += n;
        left -= n;
    }
    m_held.clear();
    return {};
}

Failure OutputFile::writeFailed(const QString &reason)
{
    m_failure = runtimeFailure(fileFailure(FileAction::Write, m_target, reason));
    setErrorString(m_failure->text);
    return *m_failure;
}

Result<void> OutputFile::commit()
{
    if (m_done)
        return runtimeFailure(fileFailure(
            FileAction::Write, m_target,
            QCoreApplication::translate("varrow::racefiles::OutputFile", "already closed")));
    m_done = true;
    QIODevice::close();
    if (!m_failure)
        (void)writeHeld();
    if (!m_failure && !m_inPlace && !syncToDisk(m_file))
        writeFailed(systemReason(errno));
    if (!m_failure) {
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            writeFailed(m_file.errorString());
    }
    if (!m_failure && !m_inPlace)
        (void)rename();
    if (!m_failure)
        return {};
    return m_inPlace ? *m_failure : removeTemporary(*m_failure);
}

Result<void> OutputFile::rename()
{
    if (m_kind == OutputKind::RaceFile) {
        if (Result<void> renamed = renameWithoutReplacing(m_written, m_final); !renamed)
            return writeFailed(renamed.error());
        return {};
    }
    std::error_code ec;
    std::filesystem::rename(fsPath(m_written), fsPath(m_final), ec);
    if (ec)
        return writeFailed(QString::fromStdString(ec.message()));
    return {};
}

Failure OutputFile::discard(Failure why)
{
    Failure failure = m_failure ? *m_failure : std::move(why);
    m_done = true;
    QIODevice::close();
    if (m_inPlace) {
        m_file.close();
        return failure;
    }
    return removeTemporary(std::move(failure));
}

Failure OutputFile::removeTemporary(Failure failure)
{
    m_file.close();
    if (!m_file.remove()) {
        failure.text += u'\n';
        failure.text += fileFailure(FileAction::Delete, m_written, m_file.errorString());
    }
    return failure;
}

Result<void> writeOutput(const QString &target, const QStringList &sources,
                         const OutputWriter &write, OutputKind kind)
{
    const Result<std::unique_ptr<OutputFile>> created = OutputFile::create(target, sources, kind);
    if (!created)
        return created.failure();
    OutputFile &out = **created;
    if (Result<void> written = write(out); !written)
        return out.discard(written.failure());
    return out.commit();
}

} // namespace varrow::racefiles
