/*
 * Wraps a temporary folder for tests and turns setup and file errors into exceptions, so that a
 * test stops at the failing step instead of going on with missing data.
 */
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace varrow::test {

TempDir::TempDir()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

void TempDir::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString full = filePath(name);
    // Creates missing parent folders first, so a name such as "logs/a.txt" works in an empty
    // folder.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + full.toStdString());
}

QStringList TempDir::writeFiles(const std::vector<std::pair<QString, QByteArray>> &files) const
{
    QStringList paths;
    for (const auto &[name, bytes] : files) {
        writeFile(name, bytes);
        paths << filePath(name);
    }
    return paths;
}

QByteArray TempDir::readFile(const QString &name) const
{
    QFile f(filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + filePath(name).toStdString());
    return f.readAll();
}

bool TempDir::namesKeepLetterCase() const
{
    writeFile(QStringLiteral("letter-case-probe"), {});
    // The probe was written in lower case; if the upper-case spelling finds it, both names mean
    // one file and the answer is false.
    const bool kept = !QFileInfo::exists(filePath(QStringLiteral("LETTER-CASE-PROBE")));
    QFile::remove(filePath(QStringLiteral("letter-case-probe")));
    return kept;
}

QString TempDir::openErrorText(const QString &name, QIODevice::OpenMode mode) const
{
    QFile f(filePath(name));
    if (f.open(mode))
        throw std::runtime_error("expected opening " + f.fileName().toStdString() + " to fail");
    return f.errorString();
}

} // namespace varrow::test
