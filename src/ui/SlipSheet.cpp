/*
 * Lays out and paints time slips, on a printer or into a PDF. Places are worked out in millimetres
 * and turned into device pixels only at the moment of drawing. The layout of the page comes first
 * and must be on the device before painting starts; painting then measures the device's paintable
 * area, splits it into a grid of equal slips and draws them in list order, starting a page
 * whenever the grid is full. The slip list sets both the roll page's length and the grid's cell
 * height, so the layout and the painting need the same list.
 */
#include "SlipSheet.h"

#include "Palette.h"
#include "platform/Program.h"
#include "racefiles/OutputFile.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace varrow::ui {

namespace {

constexpr double kSlipWidthMm = 76.2; // 3 inches, the roll of a slip printer
constexpr double kPaddingMm = 3.0;    // inside the cut line
// 9 points are about 3.2 mm, which leaves some 1.4 mm between lines; a larger kPointSize needs a
// larger pitch.
constexpr double kLinePitchMm = 4.6;  // one line of 9-point text and its leading
constexpr double kHeadingWidthMm = 22.0;
constexpr double kSheetMarginMm = 10.0;
constexpr double kPointSize = 9.0;

// The file name and the run number stand above the table.
int lineCount(const Slip &slip)
{
    return 2 + static_cast<int>(slip.lines.size());
}

QFont slipFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kPointSize);
    font.setBold(bold);
    return font;
}

// Millimetres to the device's pixels.
class Scale
{
  public:
    // Dots per inch over 25.4 gives pixels per millimetre, kept per axis because a device's two
    // resolutions may differ: 600 dpi gives about 23.6.
    explicit Scale(const QPaintDevice &device)
        : m_x(device.logicalDpiX() / 25.4)
        , m_y(device.logicalDpiY() / 25.4)
    {
    }
    QRectF rect(const QRectF &mm) const
    {
        return {mm.x() * m_x, mm.y() * m_y, mm.width() * m_x, mm.height() * m_y};
    }
    double x(double mm) const { return mm * m_x; }
    double y(double mm) const { return mm * m_y; }

  private:
    double m_x;
    double m_y;
};

void paintSlip(QPainter &painter, const Scale &scale, const QRectF &cellMm, const Slip &slip)
{
    QPen cut(kSlipCutLine);
    cut.setStyle(Qt::DashLine);
    cut.setWidthF(scale.x(0.2));
    painter.setPen(cut);
    painter.setBrush(Qt::NoBrush);
    // Inside the slip's edges, so a roll page, which is exactly one slip, shows it whole.
    const double inset = 0.2;
    // The pen is centred on the rectangle's edge, so half its 0.2 mm falls outside; the inset
    // still leaves 0.1 mm to the slip's edge.
    painter.drawRect(scale.rect(cellMm.adjusted(inset, inset, -inset, -inset)));
    painter.setPen(kBlack);

    const SlipColumns columns = slipColumns(cellMm.width(), slip.laneCount);
    const double left = cellMm.left() + columns.left;
    double top = cellMm.top() + columns.top;
    // Takes `top` by reference: each step of `top` below moves the next rectangle down one line.
    auto lineRect = [&](double x, double w) { return scale.rect(QRectF(x, top, w, kLinePitchMm)); };
    const double width = cellMm.width() - 2 * kPaddingMm;
    const int align = Qt::AlignVCenter;

    painter.setFont(slipFont(true));
    painter.drawText(lineRect(left, width), align | Qt::AlignLeft, slip.fileName);
    top += kLinePitchMm;
    painter.drawText(lineRect(left, width), align | Qt::AlignLeft,
                     slip.runNumber.isEmpty() ? slip.runHeading
                                              : slip.runHeading + u' ' + slip.runNumber);
    top += kLinePitchMm;

    painter.setFont(slipFont(false));
    for (const SlipLine &line : slip.lines) {
        // The marks ("WIN", "FOUL") stand out in bold.
        const bool marks = line.heading.isEmpty();
        if (marks)
            painter.setFont(slipFont(true));
        painter.drawText(lineRect(left, columns.valuesLeft - columns.left), align | Qt::AlignLeft,
                         line.heading);
        for (int lane = 0; lane < line.values.size(); ++lane) {
            // Starts at the lane column's left edge; the right alignment then puts the value's end
            // at valueRight(lane).
            const double x = cellMm.left() + columns.valueRight(lane) - columns.laneWidth;
            painter.drawText(lineRect(x, columns.laneWidth), align | Qt::AlignRight,
                             line.values.at(lane));
        }
        if (marks)
            painter.setFont(slipFont(false));
        top += kLinePitchMm;
    }
}

} // namespace

// The lanes share what the heading column and the right padding leave. For a 76.2 mm slip with two
// lanes, valuesLeft is 25 and laneWidth (76.2 - 3 - 25) / 2 = 24.1, so the last lane ends at 73.2,
// the padding's edge. A lane count of 0 is taken as 1, which avoids dividing by zero.
SlipColumns slipColumns(double slipWidthMm, int laneCount)
{
    SlipColumns c;
    c.left = kPaddingMm;
    c.valuesLeft = kPaddingMm + kHeadingWidthMm;
    c.laneWidth = (slipWidthMm - kPaddingMm - c.valuesLeft) / std::max(1, laneCount);
    c.top = kPaddingMm;
    c.linePitch = kLinePitchMm;
    return c;
}

SlipSheet::SlipSheet(const QSizeF &paintableMm, const QList<Slip> &slips)
    : m_slip(slipSizeMm(slips))
{
    // Pixel rounding can make a roll page a trifle smaller than its slip; narrowing the slip, and
    // the minimum of one column and one row, keep slipsPerPage() from being 0, by which
    // paintSlips() divides.
    m_slip.setWidth(std::min(m_slip.width(), paintableMm.width()));
    m_columns = std::max(1, static_cast<int>(std::floor(paintableMm.width() / m_slip.width())));
    m_rows = std::max(1, static_cast<int>(std::floor(paintableMm.height() / m_slip.height())));
}

QSizeF SlipSheet::slipSizeMm(const QList<Slip> &slips)
{
    // An empty list still gets a slip's two top lines, 2 * 4.6 + 6 = 15.2 mm, so the page size is
    // never zero.
    int lines = 2;
    for (const Slip &slip : slips)
        lines = std::max(lines, lineCount(slip));
    return {kSlipWidthMm, lines * kLinePitchMm + 2 * kPaddingMm};
}

QRectF SlipSheet::slipRectMm(int indexOnPage) const
{
    // With two columns, index 3 is column 1, row 1.
    const int column = indexOnPage % m_columns;
    const int row = indexOnPage / m_columns;
    return {QPointF(column * m_slip.width(), row * m_slip.height()), m_slip};
}

QPageLayout slipPageLayout(SlipPaper paper, const QList<Slip> &slips)
{
    const QMarginsF sheetMargins(kSheetMarginMm, kSheetMarginMm, kSheetMarginMm, kSheetMarginMm);
    switch (paper) {
    case SlipPaper::A4:
        return {QPageSize(QPageSize::A4), QPageLayout::Portrait, sheetMargins,
                QPageLayout::Millimeter};
    case SlipPaper::Letter:
        return {QPageSize(QPageSize::Letter), QPageLayout::Portrait, sheetMargins,
                QPageLayout::Millimeter};
    case SlipPaper::Roll:
        break;
    }
    // ExactMatch keeps a slip whose size is merely close to a standard paper from being turned
    // into that paper.
    return {QPageSize(SlipSheet::slipSizeMm(slips), QPageSize::Millimeter,
                      //: The name of the slip printer's paper size, shown by the print dialog
                      QCoreApplication::translate("SlipSheet", "Time slip"), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter};
}

void paintSlips(QPagedPaintDevice &device, const QList<Slip> &slips)
{
    QPainter painter(&device);
    const Scale scale(device);
    // The device counts its paintable area in pixels: 4488 across at 600 dpi are 190 mm, an A4
    // sheet within its margins, which holds two columns.
    const QSizeF paintableMm(device.width() * 25.4 / device.logicalDpiX(),
                             device.height() * 25.4 / device.logicalDpiY());
    const SlipSheet sheet(paintableMm, slips);
    for (qsizetype i = 0; i < slips.size(); ++i) {
        const int onPage = static_cast<int>(i % sheet.slipsPerPage());
        // The painter has already opened the first page, so only later pages are asked for. With 6
        // slips a page, 13 slips start new pages at indexes 6 and 12, and a full last page leaves
        // no blank one after it.
        if (i > 0 && onPage == 0)
            device.newPage();
        paintSlip(painter, scale, sheet.slipRectMm(onPage), slips.at(i));
    }
}

SlipPaper defaultSlipPaper()
{
    // Only the US system gets Letter; Qt's separate imperial UK system gets A4.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? SlipPaper::Letter
                                                                              : SlipPaper::A4;
}

void writeSlipsPdf(QIODevice &out, const QList<Slip> &slips, SlipPaper paper, const QString &title)
{
    QPdfWriter pdf(&out);
    pdf.setTitle(title);
    pdf.setCreator(QString::fromLatin1(platform::kProgramTitle));
    // Has to come before paintSlips(), whose painter opens the first page with the layout then in
    // force. That painter ends with the call, which completes the document in `out`.
    pdf.setPageLayout(slipPageLayout(paper, slips));
    paintSlips(pdf, slips);
}

Result<void> saveSlipsPdf(const QString &target, const QStringList &sources,
                          const QList<Slip> &slips, SlipPaper paper, const QString &title)
{
    return racefiles::writeOutput(target, sources, [&](QIODevice &out) -> Result<void> {
        writeSlipsPdf(out, slips, paper, title);
        return {};
    });
}

} // namespace varrow::ui
