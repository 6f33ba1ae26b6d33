#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace varrow::test {

// The text of a PDF page as pdftotext finds it, one entry a word with its box (points).
struct PdfWord
{
    QString text;
    QRectF box;
};
struct PdfPage
{
    QSizeF size; // points
    QList<PdfWord> words;
};
// Every page of the PDF; fails the test when pdftotext cannot read it.
QList<PdfPage> readPdf(const QString &path);

// The slip in `slipMm` of a page, read back by where its words stand: one line of text
// per printed line, the heading first, then each lane's column after a " | "; the file
// name and run number lines carry no columns. So a "WIN" under the right lane reads
// "| | WIN", not just "WIN".
QStringList slipLines(const PdfPage &page, const QRectF &slipMm, int laneCount);

} // namespace varrow::test
