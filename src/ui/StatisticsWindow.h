#pragma once

#include "racefiles/Statistics.h"

#include <QDialog>
#include <QStringList>
#include <stop_token>
#include <thread>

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
// they are.
class StatisticsWindow : public QDialog
{
  public:
    // `names` are race files in `folder`, all checked at first; the export and the
    // chart's picture are offered in `saveFolder`.
    StatisticsWindow(const QString &folder, const QStringList &names, QChar decimalSeparator,
                     const QString &saveFolder, QWidget *parent = nullptr);
    ~StatisticsWindow() override;

    // True while figures are being counted.
    bool busy() const { return m_busy; }
    // Counts the checked files again (checking or unchecking one does it too).
    void recompute();
    void cancel();
    void exportCsv();
    void saveChart();

    QListWidget *fileList;
    QTabBar *unitTabs;
    QTableView *table;
    QLabel *unitNote;
    QListWidget *skippedList;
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
    void finished(int generation, racefiles::Statistics statistics);
    void showUnit();
    void showSelectedEntry();
    void stopWorker();
    racefiles::SpeedUnit shownUnit() const;

    QString m_folder;
    QString m_saveFolder;
    QChar m_separator;
    racefiles::StatisticsModel *m_model;
    racefiles::Statistics m_statistics;
    QStringList m_countedPaths; // the files of m_statistics
    bool m_busy = false;
    bool m_counted = false;     // figures were counted at least once
    bool m_showingUnit = false; // the table is being refilled
    int m_generation = 0;       // which computation the worker's reports belong to
    std::stop_source m_stop;
    std::jthread m_worker;
};

} // namespace varrow::ui
