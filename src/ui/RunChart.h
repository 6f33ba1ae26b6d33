#pragma once

#include "analysis/Statistics.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

class QCustomPlot;
class QCPGraph;
class QCPTextElement;

namespace varrow::ui {

// The chart of one entry's runs in file order: the ET and the dial on the left axis, the
// RT on the right one, fouls marked at zero on the RT axis. Drawn with QCustomPlot, the
// same on every platform.
class RunChart : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(RunChart)

  public:
    explicit RunChart(QWidget *parent = nullptr);

    void showRuns(const QString &title, const std::vector<racefiles::EntryRun> &runs);
    void clear();
    // The chart as it is shown, for saving as a picture.
    QImage picture() const;

  private:
    QCustomPlot *m_plot;
    QCPTextElement *m_title;
    QCPGraph *m_et, *m_dial, *m_rt, *m_fouls;
};

} // namespace varrow::ui
