// The chart of an entry's runs, drawn with QCustomPlot.
#include "RunChart.h"
#include "Palette.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace varrow::ui {

namespace {

QCPGraph *line(QCustomPlot *plot, QCPAxis *valueAxis, const QString &name, const QColor &colour,
               Qt::PenStyle style, bool points)
{
    QCPGraph *g = plot->addGraph(plot->xAxis, valueAxis);
    g->setName(name);
    g->setPen(QPen(colour, 2, style));
    if (points)
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, colour, 7));
    return g;
}

void setUpAxis(QCPAxis *axis, const QString &label, int decimals)
{
    axis->setLabel(label);
    axis->setNumberFormat(QStringLiteral("f"));
    axis->setNumberPrecision(decimals);
    QFont bold = axis->labelFont();
    bold.setBold(true);
    axis->setLabelFont(bold);
}

// Sets the value axis to hold lo..hi with a margin, so that no point sits on its edge.
void fit(QCPAxis *axis, double lo, double hi)
{
    if (hi <= lo) {
        lo -= 0.1;
        hi += 0.1;
    }
    const double margin = (hi - lo) * 0.08;
    axis->setRange(lo - margin, hi + margin);
}

} // namespace

RunChart::RunChart(QWidget *parent)
    : QWidget(parent)
    , m_plot(new QCustomPlot(this))
{
    setObjectName(QStringLiteral("runChart"));
    m_plot->setObjectName(QStringLiteral("runChartPlot"));
    // A screen reader cannot read the drawing: it reads what the chart is, and the
    // chart's title as its description.
    m_plot->setAccessibleName(tr("Chart of the entry's runs"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);

    // Rows: the title, the axes, the legend in one line below them.
    QCPLayoutGrid *rows = m_plot->plotLayout();
    rows->insertRow(0);
    m_title = new QCPTextElement(m_plot, QString());
    rows->addElement(0, 0, m_title);
    auto *legendRow = new QCPLayoutGrid;
    rows->addElement(2, 0, legendRow);
    rows->setRowStretchFactor(2, 0.001);
    legendRow->setMargins(QMargins(0, 0, 0, 6));

    //: The chart's bottom axis: the runs of an entry, numbered in file order
    setUpAxis(m_plot->xAxis, tr("Run"), 0);
    //: The chart's left axis: elapsed time and dial-in, in seconds
    setUpAxis(m_plot->yAxis, tr("ET and dial (s)"), 2);
    //: The chart's right axis: reaction time, in seconds
    setUpAxis(m_plot->yAxis2, tr("RT (s)"), 3);
    m_plot->yAxis2->setVisible(true);
    // One tick per run, or per two, five, ten... runs when they would crowd.
    QSharedPointer<QCPAxisTickerFixed> perRun(new QCPAxisTickerFixed);
    perRun->setTickStep(1);
    perRun->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    perRun->setTickCount(10);
    m_plot->xAxis->setTicker(perRun);
    m_plot->xAxis->setSubTicks(false);

    // The legend: ET and RT read the same in every language.
    m_et = line(m_plot, m_plot->yAxis, QStringLiteral("ET"), kChartEt, Qt::SolidLine, true);
    //: The legend's entry for the dial-in of each run
    m_dial = line(m_plot, m_plot->yAxis, tr("Dial"), kChartDial, Qt::DashLine, false);
    m_rt = line(m_plot, m_plot->yAxis2, QStringLiteral("RT"), kChartRt, Qt::SolidLine, true);
    // Fouls sit on the RT axis at zero: a foul's reaction time is no time to plot.
    m_fouls = m_plot->addGraph(m_plot->xAxis, m_plot->yAxis2);
    //: The legend's entry for the runs that fouled (red light)
    m_fouls->setName(tr("Foul"));
    m_fouls->setLineStyle(QCPGraph::lsNone);
    m_fouls->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(kRed), QBrush(kRed), 11));

    // The legend in the middle of its row, as wide as its four entries: empty elements
    // on either side take the rest of the row.
    QCPLegend *legend = m_plot->legend;
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setColumnSpacing(16);
    legend->setBorderPen(Qt::NoPen);
    legend->setVisible(true);
    legendRow->addElement(0, 0, new QCPLayoutElement(m_plot));
    legendRow->addElement(0, 1, legend);
    legendRow->addElement(0, 2, new QCPLayoutElement(m_plot));
    legend->setMaximumSize(legend->minimumOuterSizeHint());
    clear();
}

void RunChart::showRuns(const QString &title, const std::vector<racefiles::EntryRun> &runs)
{
    QVector<double> etX, et, dialX, dial, rtX, rt, foulX;
    double etLo = INFINITY, etHi = -INFINITY, rtHi = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const racefiles::EntryRun &r = runs[i];
        const auto x = double(i + 1);
        if (r.et) {
            etX.append(x);
            et.append(*r.et / 1000.0);
            etLo = std::min(etLo, et.back());
            etHi = std::max(etHi, et.back());
        }
        // A run without a dial has none on the chart, not one at zero.
        if (r.dial) {
            dialX.append(x);
            dial.append(*r.dial / 100.0);
            etLo = std::min(etLo, dial.back());
            etHi = std::max(etHi, dial.back());
        }
        if (r.foul) {
            foulX.append(x);
        } else {
            rtX.append(x);
            rt.append(r.rt / 1000.0);
            rtHi = std::max(rtHi, rt.back());
        }
    }
    m_et->setData(etX, et, true);
    m_dial->setData(dialX, dial, true);
    m_rt->setData(rtX, rt, true);
    m_fouls->setData(foulX, QVector<double>(foulX.size(), 0.0), true);
    m_title->setText(title.simplified()); // the entry's five characters without their padding
    m_plot->setAccessibleDescription(m_title->text());

    m_plot->xAxis->setRange(0.5, std::max<double>(double(runs.size()), 1) + 0.5);
    if (etLo > etHi)
        fit(m_plot->yAxis, 0, 1);
    else
        fit(m_plot->yAxis, etLo, etHi);
    fit(m_plot->yAxis2, 0, rtHi > 0 ? rtHi : 1);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void RunChart::clear()
{
    showRuns(QString(), {});
}

QImage RunChart::picture() const
{
    return m_plot->toPixmap().toImage();
}

} // namespace varrow::ui
