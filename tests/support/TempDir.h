#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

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
    QByteArray readFile(const QString &name) const;

  private:
    QTemporaryDir m_dir;
};

} // namespace varrow::test
