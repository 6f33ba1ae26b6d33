/*
 * Builds a comma-separated table in memory and hands it over for writing in one piece. Both addRow
 * overloads encode each field to bytes and pass it to addField, which adds the comma and any
 * quotes; endLine then closes the row.
 */
#include "output/TableCsv.h"

#include "racefiles/OutputFile.h"

#include <QIODevice>

namespace varrow::racefiles {

namespace {

bool needsQuotes(const QByteArray &field)
{
    for (const char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

} // namespace

void TableCsv::addField(const QByteArray &field, bool first)
{
    if (!first)
        m_bytes.append(',');
    if (!needsQuotes(field)) {
        m_bytes.append(field);
        return;
    }
    // The field 3,5"x comes out as "3,5""x".
    m_bytes.append('"');
    for (const char c : field) {
        if (c == '"')
            m_bytes.append('"');
        m_bytes.append(c);
    }
    m_bytes.append('"');
}

void TableCsv::endLine()
{
    m_bytes.append("\r\n", 2);
}

void TableCsv::addRow(const TableCsvRow &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        addField(fields[i].encoded(), i == 0);
    endLine();
}

void TableCsv::addRow(const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        addField(fields[i].toLocal8Bit(), i == 0);
    endLine();
}

Result<void> writeTableCsv(const QString &path, const QStringList &sources, const QByteArray &bytes)
{
    return writeOutput(path, sources, [&](QIODevice &out) -> Result<void> {
        // A short count fails just as -1 does, so a partly written table is reported with the
        // device's error text.
        if (out.write(bytes) != bytes.size())
            return runtimeFailure(out.errorString());
        return {};
    });
}

} // namespace varrow::racefiles
