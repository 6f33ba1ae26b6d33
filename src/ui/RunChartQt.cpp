// The chart of an entry's runs, drawn with Qt Charts.
#include "Palette.h"
#include "RunChart.h"
#include "racefiles/FilePaths.h"

#include <QChart>
#include <QChartView>
#include <QImageWriter>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace varrow::ui {

namespace {

// Builds a line series that is in no chart yet and has no owner; the constructor passes it to
// addSeries(), which takes ownership. The name serves twice, as the legend text and as the object
// name.
QLineSeries *line(const QString &name, const QColor &colour, Qt::PenStyle style, bool points)
{
    auto *s = new QLineSeries;
    s->setName(name);
    s->setObjectName(name);
    QPen pen(colour, 2, style);
    s->setPen(pen);
    s->setPointsVisible(points);
    return s;
}

QValueAxis *axis(const QString &title, const QString &format)
{
    auto *a = new QValueAxis;
    a->setTitleText(title);
    a->setLabelFormat(format);
    return a;
}

// A round step that puts about `ticks` labels on `span`.
double niceStep(double span, int ticks)
{
    // The floor of 1e-9 keeps log10 away from zero, where it would give minus infinity.
    const double raw = std::max(span / ticks, 1e-9);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        // The first of 1, 2, 5 and 10 times the power of ten that is not below the raw step wins.
        // A span of 1.16 with 6 ticks gives raw 0.193 and magnitude 0.1, so the step is 0.2.
        if (raw <= m * magnitude)
            return m * magnitude;
    }
    // Reached only if rounding in the logarithm leaves the raw step just above ten times the
    // magnitude.
    return 10 * magnitude;
}

// Sets the axis to hold lo..hi with a margin and ticks every `step` (a round one when 0).
// The ticks go first: a wide range with the last chart's fine ticks would make the axis
// lay out thousands of labels.
void fit(QValueAxis *a, double lo, double hi, double step = 0, double anchor = NAN)
{
    // A single value has no width to scale. One run, lo = hi = 1, becomes 0.9..1.1 before the
    // margin is added.
    if (hi <= lo) {
        lo -= 0.1;
        hi += 0.1;
    }
    const double margin = (hi - lo) * 0.08;
    if (step <= 0)
        step = niceStep(hi - lo + 2 * margin, 6);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickInterval(step);
    // Without an anchor the ticks fall on multiples of the step: lo 10.52 with step 0.05 anchors
    // at 10.50. NaN stands for "none given", since zero would be a usable anchor.
    a->setTickAnchor(std::isnan(anchor) ? std::floor(lo / step) * step : anchor);
    a->setRange(lo - margin, hi + margin);
}

// Every change of content goes through showRuns(), which replaces the points of all four series
// and then fits the three axes to them; clear() is the same path with no runs.
class QtRunChart final : public RunChart
{
  public:
    explicit QtRunChart(QWidget *parent)
        : RunChart(parent)
    {
        setObjectName(QStringLiteral("runChart"));
        m_chart = new QChart;
        m_chart->legend()->setAlignment(Qt::AlignBottom);
        m_view = new QChartView(m_chart, this);
        m_view->setObjectName(QStringLiteral("runChartView"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);

        m_runs = axis(QStringLiteral("Run"), QStringLiteral("%d"));
        m_etAxis = axis(QStringLiteral("ET and dial (s)"), QStringLiteral("%.2f"));
        m_rtAxis = axis(QStringLiteral("RT (s)"), QStringLiteral("%.3f"));
        m_chart->addAxis(m_runs, Qt::AlignBottom);
        m_chart->addAxis(m_etAxis, Qt::AlignLeft);
        m_chart->addAxis(m_rtAxis, Qt::AlignRight);

        m_et = line(QStringLiteral("ET"), kChartEt, Qt::SolidLine, true);
        m_dial = line(QStringLiteral("Dial"), kChartDial, Qt::DashLine, false);
        m_rt = line(QStringLiteral("RT"), kChartRt, Qt::SolidLine, true);
        m_fouls = new QScatterSeries;
        m_fouls->setName(QStringLiteral("Foul"));
        m_fouls->setObjectName(QStringLiteral("Foul"));
        m_fouls->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        m_fouls->setMarkerSize(11);
        m_fouls->setColor(kRed);
        m_fouls->setBorderColor(kRed);
        // A series has to be in the chart before attachAxis() can link it to an axis, so
        // addSeries() comes first. ET and dial share the left axis and so can be compared
        // directly.
        for (QXYSeries *s : {static_cast<QXYSeries *>(m_et), static_cast<QXYSeries *>(m_dial)}) {
            m_chart->addSeries(s);
            s->attachAxis(m_runs);
            s->attachAxis(m_etAxis);
        }
        // Fouls sit on the RT axis at zero: a foul's reaction time is no time to plot.
        for (QXYSeries *s : {static_cast<QXYSeries *>(m_rt), static_cast<QXYSeries *>(m_fouls)}) {
            m_chart->addSeries(s);
            s->attachAxis(m_runs);
            s->attachAxis(m_rtAxis);
        }
        // Comes last because it runs showRuns(), which uses the series and the axes created above.
        clear();
    }

    void showRuns(const QString &title, const std::vector<racefiles::EntryRun> &runs) override
    {
        QList<QPointF> et, dial, rt, fouls;
        // The ET bounds start inverted, so that they stay lo > hi when no run has an ET or a dial.
        // The RT range starts at zero to keep the foul markers in view.
        double etLo = INFINITY, etHi = -INFINITY, rtLo = 0, rtHi = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const racefiles::EntryRun &r = runs[i];
            // Runs are numbered from 1 by their place in the list. A run without an ET or dial
            // adds no point there but keeps its number, so the later runs do not shift.
            const auto x = double(i + 1);
            if (r.et) {
                // ET and RT are whole thousandths of a second, the dial whole hundredths: an ET of
                // 10523 plots at 10.523, a dial of 1050 at 10.50.
                et.append({x, *r.et / 1000.0});
                etLo = std::min(etLo, *r.et / 1000.0);
                etHi = std::max(etHi, *r.et / 1000.0);
            }
            if (r.dial) {
                dial.append({x, *r.dial / 100.0});
                etLo = std::min(etLo, *r.dial / 100.0);
                etHi = std::max(etHi, *r.dial / 100.0);
            }
            if (r.foul) {
                fouls.append({x, 0.0});
            } else {
                // A foul gets no RT point, so the RT line runs straight from the run before it to
                // the run after it.
                rt.append({x, r.rt / 1000.0});
                rtHi = std::max(rtHi, r.rt / 1000.0);
            }
        }
        m_et->replace(et);
        m_dial->replace(dial);
        m_rt->replace(rt);
        m_fouls->replace(fouls);
        m_chart->setTitle(title);
        const double n = std::max<double>(double(runs.size()), 1);
        // Run numbers need whole steps of at least 1, anchored at run 1. With 24 runs the step is
        // 5 and the ticks fall on 1, 6, 11, 16 and 21; with 3 runs the raw 0.5 is raised to 1.
        fit(m_runs, 1, n, std::max(1.0, std::round(niceStep(n, 10))), 1);
        if (etLo > etHi)
            fit(m_etAxis, 0, 1);
        else
            fit(m_etAxis, etLo, etHi);
        fit(m_rtAxis, rtLo, rtHi > 0 ? rtHi : 1);
    }

    void clear() override { showRuns(QString(), {}); }

    Result<void> savePng(const QString &path) override
    {
        // The format is fixed as PNG, whatever the ending of the path. The picture is the view as
        // it is drawn now, at its present size.
        QImageWriter writer(path, "png");
        if (!writer.write(m_view->grab().toImage()))
            return runtimeFailure(racefiles::fileFailure(QStringLiteral("Unable to write"), path,
                                                         writer.errorString()));
        return {};
    }

  private:
    // The view owns the chart and the chart owns the series and axes added to it, so these
    // pointers need no deleting.
    QChart *m_chart;
    QChartView *m_view;
    QValueAxis *m_runs, *m_etAxis, *m_rtAxis;
    QLineSeries *m_et, *m_dial, *m_rt;
    QScatterSeries *m_fouls;
};

} // namespace

// The build without Qt Charts defines this same function to return null, so a caller must be ready
// for no chart. Only one of the two definitions can be linked.
RunChart *makeRunChart(QWidget *parent)
{
    return new QtRunChart(parent);
}

} // namespace varrow::ui
