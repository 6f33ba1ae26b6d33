#include "StatisticsWindow.h"

#include "Accessibility.h"
#include "Application.h"
#include "RunChart.h"
#include "Widgets.h"
#include "analysis/RunCheck.h"
#include "analysis/StatisticsModel.h"
#include "racefiles/OutputFile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include <numeric>

namespace varrow::ui {

using racefiles::EntryFigures;
using racefiles::SpeedUnit;
using racefiles::StatisticsModel;

StatisticsWindow::StatisticsWindow(const QString &folder, const QStringList &names,
                                   QChar decimalSeparator, const QString &saveFolder,
                                   QWidget *parent)
    : FileWorkWindow(folder, names, decimalSeparator, saveFolder, parent)
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("Race Statistics"));

    leaveOutFlaggedBox = new QCheckBox(tr("&Leave out flagged runs"));
    leaveOutFlaggedBox->setObjectName(QStringLiteral("leaveOutFlaggedBox"));
    leaveOutFlaggedBox->setToolTip(tr("Count Only the Runs the Run Check Does Not Flag"));
    filesColumn->addWidget(leaveOutFlaggedBox);

    unitTabs = new QTabBar;
    unitTabs->setObjectName(QStringLiteral("unitTabs"));
    //: The tab of the race files that hold speeds in miles per hour (MPH stays as it is)
    unitTabs->addTab(tr("&MPH files"));
    //: The tab of the race files that hold speeds in kilometres per hour (KPH stays as it is)
    unitTabs->addTab(tr("&KPH files"));
    unitTabs->hide();
    nameControl(unitTabs, tr("Speed unit"));

    m_model = new StatisticsModel(this);
    table = findingsTable(QStringLiteral("statisticsTable"), m_model);
    nameControl(table, tr("Figures of each entry"));

    unitNote = new QLabel;
    unitNote->setObjectName(QStringLiteral("unitNote"));
    unitNote->setWordWrap(true);

    chart = new RunChart(this);

    saveChartButton = windowButton(QStringLiteral("saveChartButton"), tr("Save &Chart"));
    saveChartButton->setToolTip(tr("Save the Chart as a PNG Picture"));
    saveChartButton->setEnabled(false);

    auto *right = new QVBoxLayout;
    right->addWidget(unitTabs);
    right->addWidget(table, 3);
    right->addWidget(unitNote);
    right->addWidget(skippedList);
    chart->setMinimumHeight(260);
    right->addWidget(chart, 4);
    layOut(right, {saveChartButton});
    // Tab reads the window as it is laid out: the files, the figures, the buttons.
    chainTabOrder({fileList, leaveOutFlaggedBox, unitTabs, table, skippedList, cancelButton,
                   exportButton, saveChartButton, closeButton});
    copyRowsOnCopyKey(table);

    // The arrow keys go through the entries at once.
    table->setFocus();

    connect(leaveOutFlaggedBox, &QCheckBox::toggled, this, [this] { recompute(); });
    connect(unitTabs, &QTabBar::currentChanged, this, [this] { showUnit(); });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_showingUnit)
            showSelectedEntry();
    });
    onClick(exportButton, this, [this] { exportCsv(); });
    onClick(saveChartButton, this, [this] { saveChart(); });
}

void StatisticsWindow::workOverTickedFiles()
{
    const QStringList paths = tickedPaths();
    const bool leaveOut = leaveOutFlaggedBox->isChecked();
    const QChar separator = m_separator;
    // Leaving the flagged runs out reads every file twice: once to check, once to count.
    const int steps = static_cast<int>(paths.size()) * (leaveOut ? 2 : 1);
    startWork<Counted>(
        tr("Counting the runs..."), steps,
        [paths, leaveOut, separator](const std::stop_token &stop, const WorkProgress &report) {
            Counted counted;
            int checked = 0;
            if (leaveOut) {
                const racefiles::CheckResult check =
                    racefiles::checkRuns(paths, separator, stop, [&](int done, int total) {
                        checked = done;
                        report(done, 2 * total);
                    });
                if (check.cancelled) {
                    counted.statistics.cancelled = true;
                    return counted;
                }
                counted.leftOut = check.flaggedRuns();
                checked = static_cast<int>(paths.size());
            }
            counted.statistics = racefiles::computeStatistics(
                paths, stop, [&](int done, int total) { report(checked + done, checked + total); },
                counted.leftOut);
            return counted;
        },
        [this, paths](Counted counted) {
            m_countedPaths = paths;
            finished(std::move(counted));
        });
}

void StatisticsWindow::finished(Counted counted)
{
    if (counted.statistics.cancelled) {
        // Figures of some of the files would mislead: show none.
        m_statistics = {};
        m_leftOut = {};
        m_countedPaths.clear();
        showSkipped({});
        showCopies(0);
        showUnit();
        status->setText(tr("Cancelled: no figures shown. Check or uncheck a file to count again."));
        showOutcome(false);
        return;
    }
    m_statistics = std::move(counted.statistics);
    m_leftOut = std::move(counted.leftOut);

    const bool both = m_statistics.has(SpeedUnit::Mph) && m_statistics.has(SpeedUnit::Kph);
    unitTabs->setVisible(both);
    showSkipped(m_statistics.skipped);
    showCopies(m_statistics.copies);
    showUnit();

    const qint64 runs =
        std::accumulate(m_statistics.entries.begin(), m_statistics.entries.end(), qint64(0),
                        [](qint64 sum, const EntryFigures &f) { return sum + f.runs; });
    // Each count has its own plural: the sentence takes the counted words whole.
    //: An entry is a car's number in the race files
    const QString entries =
        tr("%n entries", nullptr, static_cast<int>(m_statistics.entries.size()));
    const QString files = filesText(m_countedPaths.size());
    if (leaveOutFlaggedBox->isChecked()) {
        //: What the statistics counted. %1 is "%n runs", %2 is "%n entries", %3 is
        //: "%n files"; the runs the run check flags were not counted.
        status->setText(
            tr("%1 of %2 in %3, flagged runs left out").arg(runsText(runs), entries, files));
    } else {
        //: What the statistics counted. %1 is "%n runs", %2 is "%n entries", %3 is
        //: "%n files".
        status->setText(tr("%1 of %2 in %3").arg(runsText(runs), entries, files));
    }
    showOutcome(true);
}

SpeedUnit StatisticsWindow::shownUnit() const
{
    const bool mph = m_statistics.has(SpeedUnit::Mph);
    const bool kph = m_statistics.has(SpeedUnit::Kph);
    if (mph && kph)
        return unitTabs->currentIndex() == 1 ? SpeedUnit::Kph : SpeedUnit::Mph;
    return kph ? SpeedUnit::Kph : SpeedUnit::Mph;
}

void StatisticsWindow::showUnit()
{
    // The selected entry stays selected when it is in the table shown.
    std::optional<racefiles::EntryKey> selected;
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    if (!rows.isEmpty())
        selected = m_model->entries()[std::size_t(rows.first().row())].entry;

    // The chart is drawn once, at the end.
    m_showingUnit = true;
    const auto drawn = qScopeGuard([this] {
        m_showingUnit = false;
        showSelectedEntry();
    });
    const SpeedUnit unit = shownUnit();
    m_model->setEntries(m_statistics.entriesIn(unit), unit, m_separator);
    if (m_statistics.has(SpeedUnit::Mph) && m_statistics.has(SpeedUnit::Kph))
        unitNote->setText(
            tr("Times in seconds. The files hold speeds in miles per hour and in kilometres per "
               "hour: each unit's files are counted apart, shown on their own tab."));
    else if (unit == SpeedUnit::Kph)
        unitNote->setText(tr("Times in seconds, speeds in kilometres per hour."));
    else
        unitNote->setText(tr("Times in seconds, speeds in miles per hour."));

    // The chart always shows someone: the entry selected before, else the first.
    const int row = selected ? m_model->rowOf(*selected) : -1;
    if (row >= 0)
        table->selectRow(row);
    else if (m_model->rowCount() > 0)
        table->selectRow(0);
}

void StatisticsWindow::showSelectedEntry()
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    saveChartButton->setEnabled(!rows.isEmpty());
    if (rows.isEmpty()) {
        chart->clear();
        return;
    }
    const EntryFigures &f = m_model->entries()[std::size_t(rows.first().row())];
    const std::vector<racefiles::EntryRun> runs =
        racefiles::entryRuns(m_countedPaths, f.entry, f.unit, {}, m_leftOut);
    //: The chart's title; %1 is the entry, a car's number
    chart->showRuns(tr("Entry %1: ET, dial and RT of each run in file order")
                        .arg(racefiles::entryText(f.entry)),
                    runs);
}

void StatisticsWindow::exportCsv()
{
    if (!canSave())
        return;
    saveAs(QStringLiteral("csv"), [this](const QString &path) {
        return racefiles::writeStatisticsCsv(path, m_countedPaths, m_model->entries(), shownUnit(),
                                             m_separator);
    });
}

void StatisticsWindow::saveChart()
{
    if (table->selectionModel()->selectedRows().isEmpty())
        return;
    const QImage picture = chart->picture();
    saveAs(QStringLiteral("png"), [this, &picture](const QString &path) {
        return racefiles::writeOutput(path, m_countedPaths, [&](QIODevice &out) -> Result<void> {
            QImageWriter writer(&out, "png");
            if (!writer.write(picture)) {
                //: %1 is the picture's path, %2 the system's reason
                return runtimeFailure(
                    tr("Unable to write %1: %2")
                        .arg(QDir::toNativeSeparators(path), writer.errorString()));
            }
            return {};
        });
    });
}

} // namespace varrow::ui
