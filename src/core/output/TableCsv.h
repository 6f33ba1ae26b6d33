#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The comma-separated tables the program writes of its own figures: the statistics and
// the run check, from the windows and from the command line. A spreadsheet must read
// every line as the headings say, whatever the regional settings put into a field (a
// comma as the decimal separator, a comma or a double quote in a file name or an entry),
// so there is one rule: a field that holds a comma, a double quote or a line end is put
// in double quotes, and each double quote inside it is doubled. Texts are written in the
// system's 8-bit encoding, as the race file export writes its lines; CR LF ends every
// line, the last included.
//
// The race file export is no such table: its lines are never quoted (Csv.h).
namespace varrow::racefiles {

// One field of a line: a text, or bytes copied as they are (an entry as the race file
// stores it).
class TableCsvField
{
  public:
    // Not explicit, so that a row reads as the list of its texts.
    TableCsvField(const QString &text)
        : m_bytes(text.toLocal8Bit())
    {
    }
    static TableCsvField bytes(QByteArray stored) { return TableCsvField(std::move(stored)); }

    const QByteArray &encoded() const { return m_bytes; }

  private:
    explicit TableCsvField(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    QByteArray m_bytes;
};

using TableCsvRow = QList<TableCsvField>;

// A table's lines, one row at a time.
class TableCsv
{
  public:
    void addRow(const TableCsvRow &fields);
    void addRow(const QStringList &fields);

    const QByteArray &bytes() const { return m_bytes; }

  private:
    void addField(const QByteArray &field, bool first);
    void endLine();

    QByteArray m_bytes;
};

// Writes a table's bytes as an output of the files it is made from (OutputFile.h):
// never over one of them or over any other race file, and only ever whole under its name.
Result<void> writeTableCsv(const QString &path, const QStringList &sources,
                           const QByteArray &bytes);

} // namespace varrow::racefiles
