#pragma once

// The results page read back as a browser without scripts reads it: the runs' table of
// each race file (inside its <noscript>), and the summary tables.
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace varrow::test {

// A cell's markup as its text: the tags left out (a line break kept as a line end), the
// character references resolved.
inline QString pageText(QString html)
{
    html.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    static const QRegularExpression reference(
        QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|amp|lt|gt|quot);"));
    QString text;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += html.mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        if (name == u"amp")
            text += u'&';
        else if (name == u"lt")
            text += u'<';
        else if (name == u"gt")
            text += u'>';
        else if (name == u"quot")
            text += u'"';
        else if (name.startsWith(u"#x"))
            text += QChar(static_cast<char16_t>(name.mid(2).toUInt(nullptr, 16)));
        else
            text += QChar(static_cast<char16_t>(name.mid(1).toUInt()));
        from = m.capturedEnd();
    }
    return text + html.mid(from);
}

struct PageRow
{
    QString classes; // the row's class attribute: "win", "flag", "win flag" or empty
    QStringList cells;
};

struct PageTable
{
    QStringList headings;
    QList<PageRow> rows;
};

// The tables of `kind` ("runs" or "summary") in the page, in order: one per race file.
inline QList<PageTable> pageTables(const QByteArray &page, const QString &kind)
{
    const QString html = QString::fromUtf8(page);
    QList<PageTable> tables;
    const QString start = QStringLiteral("<table class=\"%1\">").arg(kind);
    for (qsizetype at = html.indexOf(start); at >= 0; at = html.indexOf(start, at + 1)) {
        const qsizetype bodyAt = html.indexOf(QStringLiteral("<tbody>\n"), at);
        const qsizetype end = html.indexOf(QStringLiteral("</tbody>"), bodyAt);
        if (bodyAt < 0 || end < 0)
            break;
        PageTable table;
        static const QRegularExpression heading(QStringLiteral("<th[^>]*>(.*?)</th>"));
        for (auto it = heading.globalMatch(html.mid(at, bodyAt - at)); it.hasNext();)
            table.headings << pageText(it.next().captured(1));
        const QString body = html.mid(bodyAt + 8, end - bodyAt - 8);
        for (const QString &line : body.split(u'\n', Qt::SkipEmptyParts)) {
            PageRow row;
            static const QRegularExpression classes(QStringLiteral("^<tr class=\"([^\"]*)\">"));
            if (const QRegularExpressionMatch m = classes.match(line); m.hasMatch())
                row.classes = m.captured(1);
            QStringList parts = line.split(QStringLiteral("<td"));
            parts.removeFirst();
            for (QString cell : parts) {
                cell = cell.mid(cell.indexOf(u'>') + 1);
                cell.remove(QStringLiteral("</td>"));
                cell.remove(QStringLiteral("</tr>"));
                row.cells << pageText(cell);
            }
            table.rows << row;
        }
        tables << table;
    }
    return tables;
}

} // namespace varrow::test
