/*
 * Reads a PDF's text back through the pdftotext program so that slips can be compared as plain
 * strings. readPdf() turns the program's output into pages of words with boxes in points, and
 * slipLines() picks one slip's words by position and sorts them into printed lines and lane
 * columns. The column geometry, in millimetres, comes from ui::slipColumns(), so a change there
 * moves what is read here too.
 */
#include "SlipPdf.h"

#include "SlipSheet.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace varrow::test {

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so 210 mm is about 595 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

QString unescape(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

} // namespace

QList<PdfPage> readPdf(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral(PDFTOTEXT_PROGRAM),
            {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    QList<PdfPage> pages;
    // Groups 1 and 2 are set for a page tag, 3 to 7 for a word: its box, then its text.
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" "
                       "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(u"<page")) {
            pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
            continue;
        }
        if (pages.isEmpty())
            continue;
        const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
        pages.last().words.append({unescape(m.captured(7)), QRectF(topLeft, bottomRight)});
    }
    return pages;
}

QStringList slipLines(const PdfPage &page, const QRectF &slipMm, int laneCount)
{
    const QRectF slip(slipMm.topLeft() * kPointsPerMm, slipMm.size() * kPointsPerMm);
    const ui::SlipColumns columns = ui::slipColumns(slipMm.width(), laneCount);
    const double valuesLeft = slip.left() + columns.valuesLeft * kPointsPerMm;

    // Printed line number -> heading words and each lane's words, left to right.
    struct Line
    {
        QStringList heading;
        QList<QStringList> lanes;
    };
    std::map<int, Line> lines;
    QList<PdfWord> words;
    for (const PdfWord &w : page.words) {
        // The centre decides, so a word belongs to one slip even if its box reaches over the edge.
        if (slip.contains(w.box.center()))
            words.append(w);
    }
    std::sort(words.begin(), words.end(),
              [](const PdfWord &a, const PdfWord &b) { return a.box.left() < b.box.left(); });
    for (const PdfWord &w : words) {
        const double fromTop = (w.box.center().y() - slip.top()) / kPointsPerMm - columns.top;
        Line &line = lines[static_cast<int>(std::floor(fromTop / columns.linePitch))];
        // Gives every line a cell for each lane, so an empty lane still shows, as in "MOV|0.012|".
        line.lanes.resize(laneCount);
        if (w.box.left() < valuesLeft) {
            line.heading.append(w.text);
            continue;
        }
        // Values end at their lane column's right edge.
        int nearest = 0;
        // With one lane the loop does not run and lane 0 takes the value; a tie keeps the lane
        // further left.
        for (int lane = 1; lane < laneCount; ++lane) {
            const double right = slip.left() + columns.valueRight(lane) * kPointsPerMm;
            const double best = slip.left() + columns.valueRight(nearest) * kPointsPerMm;
            if (std::abs(w.box.right() - right) < std::abs(w.box.right() - best))
                nearest = lane;
        }
        line.lanes[nearest].append(w.text);
    }

    QStringList out;
    for (const auto &[number, line] : lines) {
        QStringList cells{line.heading.join(u' ')};
        // The file name and the run number stand alone on their lines.
        if (number >= 2) {
            for (const QStringList &lane : line.lanes)
                cells.append(lane.join(u' '));
        }
        out.append(cells.join(u'|'));
    }
    return out;
}

} // namespace varrow::test
