#pragma once

#include "FileWork.h"
#include "racefiles/Statistics.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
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
class StatisticsWindow : public QDialog
{
  public:
    // `names` are race files in `folder`, all checked at first; the export and the
    // chart's picture are offered in `saveFolder`.
    StatisticsWindow(const QString &folder, const QStringList &names, QChar decimalSeparator,
                     const QString &saveFolder, QWidget *parent = nullptr);
    ~StatisticsWindow() override;

    // True while figures are being counted.
    bool busy() const { return m_work.busy(); }
    // Counts the checked files again (checking or unchecking one, or the box, does it too).
    void recompute();
    void cancel();
    void exportCsv();
    void saveChart();

    QListWidget *fileList;
    QTabBar *unitTabs;
    QTableView *table;
    QLabel *unitNote;
    QListWidget *skippedList;
    QCheckBox *leaveOutFlaggedBox;
    RunChart *chart;
    QProgressBar *progress;
    QPushButton *cancelButton;
    QLabel *status;
    QPushButton *exportButton;
    QPushButton *saveChartButton;
    QPushButton *closeButton;

  protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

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

    QString m_folder;
    QString m_saveFolder;
    QChar m_separator;
    racefiles::StatisticsModel *m_model;
    racefiles::Statistics m_statistics;
    racefiles::RunsLeftOut m_leftOut; // the flagged runs m_statistics leaves out
    QStringList m_countedPaths;       // the files of m_statistics
    bool m_counted = false;           // figures were counted at least once
    bool m_showingUnit = false;       // the table is being refilled
    FileWork m_work{this};
};

} // namespace varrow::ui
