#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "QtPrinters.h"

namespace varrow::test {

// A folder that lives as long as the test; writeFile/readFile work relative to it.
class TempDir
{
  public:
    TempDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes) const;
    // Writes each (name, bytes) and returns their paths in the order given.
    QStringList writeFiles(const std::vector<std::pair<QString, QByteArray>> &files) const;
    QByteArray readFile(const QString &name) const;

    // Whether names in this folder that differ only in letter case are different files
    // (Linux) or the same file (Windows).
    bool namesKeepLetterCase() const;
    // The system's own text for opening `name` (relative to the folder) in `mode`, for
    // tests of messages that carry it: "No such file or directory" on Linux, "File not
    // found." or "Path not found." on Windows.
    QString openErrorText(const QString &name, QIODevice::OpenMode mode) const;

  private:
    QTemporaryDir m_dir;
};

} // namespace varrow::test
