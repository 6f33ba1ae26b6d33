#include "racefiles/OutputFile.h"

#include "racefiles/Fields.h"
#include "racefiles/FilePaths.h"
#include "racefiles/RaceFileCheck.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace varrow::racefiles {

namespace {

// Writes are collected up to this size before they go to the system, so that writers that
// hand over a few bytes at a time (the PDF and picture writers) cost few system calls.
constexpr qsizetype kHoldAtMost = qsizetype{64} << 10;
// How many links are followed before the target is taken as it stands.
constexpr int kMostLinks = 40;

QString createAction()
{
    return QStringLiteral("Unable to create");
}

QString writeAction()
{
    return QStringLiteral("Unable to write");
}

// The file a link names, links after links followed; the path itself when it is none.
QString followLinks(const QString &path)
{
    QFileInfo info(path);
    for (int n = 0; n < kMostLinks && info.isSymLink(); ++n)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

} // namespace

Result<void> checkOutputTarget(const QString &target, const QStringList &sources)
{
    for (const QString &source : sources) {
        if (sameFile(source, target))
            return refusal(fileFailure(createAction(), target,
                                       QStringLiteral("it is a file this output is made from, "
                                                      "which is never written over")));
    }
    const QFileInfo info(target);
    if (info.isDir())
        return runtimeFailure(
            fileFailure(createAction(), target, QStringLiteral("it is a folder")));
    if (!info.isFile())
        return {}; // nothing there yet, or a device or pipe: no race file
    QFile existing(target);
    if (!existing.open(QIODevice::ReadOnly))
        return runtimeFailure(fileFailure(createAction(), target, existing.errorString()));
    const QByteArray start = existing.read(kHeaderSize);
    if (existing.error() != QFileDevice::NoError)
        return runtimeFailure(fileFailure(createAction(), target, existing.errorString()));
    if (checkRaceFileHeader(start))
        return refusal(
            fileFailure(createAction(), target,
                        QStringLiteral("it is a race file, which is never written over")));
    return {};
}

OutputFile::OutputFile(QString target, QString final, bool inPlace)
    : m_target(std::move(target))
    , m_written(final)
    , m_final(std::move(final))
    , m_inPlace(inPlace)
{
}

Result<std::unique_ptr<OutputFile>> OutputFile::create(const QString &target,
                                                       const QStringList &sources)
{
    if (Result<void> allowed = checkOutputTarget(target, sources); !allowed)
        return allowed.failure();
    const QString final = followLinks(target);
    const QFileInfo existing(final);
    std::optional<QFileDevice::Permissions> permissions;
    if (existing.isFile())
        permissions = existing.permissions(); // the new file is shared as the one it replaces
    const bool inPlace = existing.exists() && !existing.isFile();

    std::unique_ptr<OutputFile> out(new OutputFile(target, final, inPlace));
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
            return runtimeFailure(fileFailure(createAction(), m_target, m_file.errorString()));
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
            return runtimeFailure(fileFailure(createAction(), m_target, m_file.errorString()));
    }
    if (permissions && !m_file.setPermissions(*permissions))
        return removeTemporary(
            runtimeFailure(fileFailure(createAction(), m_target, m_file.errorString())));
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
    m_failure = runtimeFailure(fileFailure(writeAction(), m_target, reason));
    setErrorString(m_failure->text);
    return *m_failure;
}

Result<void> OutputFile::commit()
{
    if (m_done)
        return runtimeFailure(
            fileFailure(writeAction(), m_target, QStringLiteral("already closed")));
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
    if (!m_failure && !m_inPlace) {
        std::error_code ec;
        std::filesystem::rename(fsPath(m_written), fsPath(m_final), ec);
        if (ec)
            writeFailed(QString::fromStdString(ec.message()));
    }
    if (!m_failure)
        return {};
    return m_inPlace ? *m_failure : removeTemporary(*m_failure);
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
        failure.text +=
            fileFailure(QStringLiteral("Unable to delete"), m_written, m_file.errorString());
    }
    return failure;
}

Result<void> writeOutput(const QString &target, const QStringList &sources,
                         const OutputWriter &write)
{
    const Result<std::unique_ptr<OutputFile>> created = OutputFile::create(target, sources);
    if (!created)
        return created.failure();
    OutputFile &out = **created;
    if (Result<void> written = write(out); !written)
        return out.discard(written.failure());
    return out.commit();
}

} // namespace varrow::racefiles
