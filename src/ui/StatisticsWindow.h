#pragma once

#include "FileWork.h"
#include "analysis/Statistics.h"

#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabBar;
class QTableView;

namespace varrow::racefiles {
class StatisticsModel;
}

namespace varrow::ui {

class RunChart;

// Race statistics: the figures of each entry across the race files that are checked in
// the list, a chart of the selected entry's runs, and the table's export as CSV. The
// figures are counted on a worker thread; the window answers, and can be closed, while
// they are. With "Leave out flagged runs" ticked, the run check goes over the same files
// first and the figures and the chart leave out the runs it flags.
class StatisticsWindow : public FileWorkWindow
{
    Q_DECLARE_TR_FUNCTIONS(StatisticsWindow)

  public:
    // `names` are race files in `folder`, all checked at first; the export and the
    // chart's picture are offered in `saveFolder`.
    StatisticsWindow(const QString &folder, const QStringList &names, QChar decimalSeparator,
                     const QString &saveFolder, QWidget *parent = nullptr);

    // Counts the checked files again (checking or unchecking one, or the box, does it too).
    void recompute() { workOverTickedFiles(); }
    void exportCsv();
    void saveChart();

    QTabBar *unitTabs;
    QTableView *table;
    QLabel *unitNote;
    QCheckBox *leaveOutFlaggedBox;
    RunChart *chart;
    QPushButton *saveChartButton;

  protected:
    void workOverTickedFiles() override;

  private:
    // The figures of the counted files, and the runs they leave out.
    struct Counted
    {
        racefiles::Statistics statistics;
        racefiles::RunsLeftOut leftOut;
    };
    void finished(Counted counted);
    void showUnit();
    void showSelectedEntry();
    racefiles::SpeedUnit shownUnit() const;

    racefiles::StatisticsModel *m_model;
    racefiles::Statistics m_statistics;
    racefiles::RunsLeftOut m_leftOut; // the flagged runs m_statistics leaves out
    QStringList m_countedPaths;       // the files of m_statistics
    bool m_showingUnit = false;       // the table is being refilled
};

} // namespace varrow::ui
