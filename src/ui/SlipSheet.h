#pragma once

#include "output/Slip.h"
#include "platform/Result.h"

#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QIODevice;
class QPagedPaintDevice;

// Time slips on paper. A slip is 3 inches wide, the width of a slip printer's roll; on
// a sheet (A4, Letter) as many slips as fit stand in columns and rows, each inside a
// thin cut line, so the page can be cut into slips of the same size. The text is drawn
// as text, so a PDF of the slips can be searched and copied from.
namespace varrow::ui {

using racefiles::Slip;
using racefiles::SlipLine;

enum class SlipPaper { Roll, A4, Letter };

// The sheet of the operator's regional settings: Letter where they measure in inches, A4
// elsewhere.
SlipPaper defaultSlipPaper();

// Where a slip's text stands, in millimetres from its top-left corner: the file name,
// the run number and the headings start at the left; each lane's values end at the
// right of the lane's column, so their digits line up.
struct SlipColumns
{
    double left = 0;       // the text's left edge
    double valuesLeft = 0; // the first lane column's left edge
    double laneWidth = 0;
    double top = 0; // the first line's top
    double linePitch = 0;

    double valueRight(int lane) const { return valuesLeft + (lane + 1) * laneWidth; }
};
SlipColumns slipColumns(double slipWidthMm, int laneCount);

// The place of each slip on a page, in millimetres from the paintable area's corner.
class SlipSheet
{
  public:
    SlipSheet(const QSizeF &paintableMm, const QList<Slip> &slips);

    // The size of one slip: the tallest slip of the list sets the height of all.
    static QSizeF slipSizeMm(const QList<Slip> &slips);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int slipsPerPage() const { return m_columns * m_rows; }
    // Slips fill a page row by row, left to right.
    QRectF slipRectMm(int indexOnPage) const;

  private:
    QSizeF m_slip;
    int m_columns = 1;
    int m_rows = 1;
};

// Page size and margins for `paper`: a roll page holds exactly one slip.
QPageLayout slipPageLayout(SlipPaper paper, const QList<Slip> &slips);

// Paints the slips on the device's pages (a printer or a PDF writer), in order.
void paintSlips(QPagedPaintDevice &device, const QList<Slip> &slips);

// The slips as a PDF document written to `out` (open for writing).
void writeSlipsPdf(QIODevice &out, const QList<Slip> &slips, SlipPaper paper, const QString &title);

// The slips as a PDF file at `target`, made from the race files `sources`, through the one
// writer (OutputFile.h): never over its race file or another, whole under its name or
// absent. The PDF writer does not say when a write fails; the writer keeps the first
// failure and reports it.
Result<void> saveSlipsPdf(const QString &target, const QStringList &sources,
                          const QList<Slip> &slips, SlipPaper paper, const QString &title);

} // namespace varrow::ui
