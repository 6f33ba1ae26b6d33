#include "StatisticsWindow.h"

#include "Application.h"
#include "Dialogs.h"
#include "RunChart.h"
#include "Widgets.h"
#include "racefiles/FilePaths.h"
#include "racefiles/OutputFile.h"
#include "racefiles/RunCheck.h"
#include "racefiles/StatisticsModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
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

namespace {

QString unitText(SpeedUnit unit)
{
    return unit == SpeedUnit::Kph ? QStringLiteral("kilometres per hour")
                                  : QStringLiteral("miles per hour");
}

} // namespace

StatisticsWindow::StatisticsWindow(const QString &folder, const QStringList &names,
                                   QChar decimalSeparator, const QString &saveFolder,
                                   QWidget *parent)
    : QDialog(parent, kDialogFlags)
    , m_folder(folder)
    , m_saveFolder(saveFolder)
    , m_separator(decimalSeparator)
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(QStringLiteral("Race Statistics"));
    setFont(arial(13));
    resize(1120, 760);

    auto *filesCaption = new QLabel(QStringLiteral("Race Files"));
    filesCaption->setObjectName(QStringLiteral("filesCaption"));
    filesCaption->setFont(arial(16, true));
    fileList = tickedFileList(names);
    leaveOutFlaggedBox = new QCheckBox(QStringLiteral("Leave out flagged runs"));
    leaveOutFlaggedBox->setObjectName(QStringLiteral("leaveOutFlaggedBox"));
    leaveOutFlaggedBox->setToolTip(
        QStringLiteral("Count Only the Runs the Run Check Does Not Flag"));
    auto *left = new QVBoxLayout;
    left->addWidget(filesCaption);
    left->addWidget(fileList);
    left->addWidget(leaveOutFlaggedBox);

    unitTabs = new QTabBar;
    unitTabs->setObjectName(QStringLiteral("unitTabs"));
    unitTabs->addTab(QStringLiteral("MPH files"));
    unitTabs->addTab(QStringLiteral("KPH files"));
    unitTabs->hide();

    m_model = new StatisticsModel(this);
    table = new QTableView;
    table->setObjectName(QStringLiteral("statisticsTable"));
    table->setModel(m_model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);

    unitNote = new QLabel;
    unitNote->setObjectName(QStringLiteral("unitNote"));
    unitNote->setWordWrap(true);
    skippedList = new QListWidget;
    skippedList->setObjectName(QStringLiteral("skippedList"));
    skippedList->setMaximumHeight(64);
    skippedList->hide();

    chart = new RunChart(this);

    progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("progress"));
    progress->setFixedWidth(200);
    progress->hide();
    cancelButton = windowButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"));
    cancelButton->hide();
    status = new QLabel;
    status->setObjectName(QStringLiteral("status"));
    exportButton = windowButton(QStringLiteral("exportButton"), QStringLiteral("Export"));
    exportButton->setToolTip(QStringLiteral("Save the Table as a CSV File"));
    exportButton->setEnabled(false);
    saveChartButton = windowButton(QStringLiteral("saveChartButton"), QStringLiteral("Save &Chart"));
    saveChartButton->setToolTip(QStringLiteral("Save the Chart as a PNG Picture"));
    saveChartButton->setEnabled(false);
    closeButton = windowButton(QStringLiteral("closeButton"), QStringLiteral("Close"));

    auto *right = new QVBoxLayout;
    right->addWidget(unitTabs);
    right->addWidget(table, 3);
    right->addWidget(unitNote);
    right->addWidget(skippedList);
    chart->setMinimumHeight(260);
    right->addWidget(chart, 4);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(progress);
    bottom->addWidget(cancelButton);
    bottom->addWidget(status, 1);
    bottom->addWidget(exportButton);
    bottom->addWidget(saveChartButton);
    bottom->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // The arrow keys go through the entries at once.
    table->setFocus();

    connect(fileList, &QListWidget::itemChanged, this, [this] { recompute(); });
    connect(leaveOutFlaggedBox, &QCheckBox::toggled, this, [this] { recompute(); });
    connect(unitTabs, &QTabBar::currentChanged, this, [this] { showUnit(); });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_showingUnit)
            showSelectedEntry();
    });
    onClick(cancelButton, this, [this] { cancel(); });
    onClick(exportButton, this, [this] { exportCsv(); });
    onClick(saveChartButton, this, [this] { saveChart(); });
    onClick(closeButton, this, [this] { close(); });
}

StatisticsWindow::~StatisticsWindow()
{
    m_work.stop();
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_counted && !busy())
        recompute();
}

void StatisticsWindow::done(int result)
{
    // Closing ends the counting: nothing of it is needed any more.
    m_work.stop();
    QDialog::done(result);
}

void StatisticsWindow::recompute()
{
    const QStringList paths = tickedPaths(*fileList, m_folder);
    const bool leaveOut = leaveOutFlaggedBox->isChecked();
    const QChar separator = m_separator;
    // Leaving the flagged runs out reads every file twice: once to check, once to count.
    const int steps = static_cast<int>(paths.size()) * (leaveOut ? 2 : 1);
    progress->setRange(0, steps);
    progress->setValue(0);
    progress->show();
    cancelButton->setEnabled(true);
    cancelButton->show();
    exportButton->setEnabled(false);
    status->setText(QStringLiteral("Counting the runs..."));

    m_work.start<Counted>(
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
        [this](int done, int) { progress->setValue(done); },
        [this, paths](Counted counted) {
            m_countedPaths = paths;
            finished(std::move(counted));
        });
}

void StatisticsWindow::cancel()
{
    if (!busy())
        return;
    m_work.cancel();
    cancelButton->setEnabled(false);
    status->setText(QStringLiteral("Cancelling..."));
}

void StatisticsWindow::finished(Counted counted)
{
    progress->hide();
    cancelButton->hide();

    if (counted.statistics.cancelled) {
        // Figures of some of the files would mislead: show none.
        m_statistics = {};
        m_leftOut = {};
        m_countedPaths.clear();
        skippedList->clear();
        skippedList->hide();
        showUnit();
        status->setText(
            QStringLiteral("Cancelled: no figures shown. Check or uncheck a file to count again."));
        return;
    }
    m_statistics = std::move(counted.statistics);
    m_leftOut = std::move(counted.leftOut);
    m_counted = true;

    const bool both = m_statistics.has(SpeedUnit::Mph) && m_statistics.has(SpeedUnit::Kph);
    unitTabs->setVisible(both);
    skippedList->clear();
    for (const racefiles::SkippedFile &f : m_statistics.skipped)
        skippedList->addItem(QStringLiteral("Skipped: %1 (%2)").arg(f.name, f.reason));
    skippedList->setVisible(skippedList->count() > 0);
    showUnit();

    const qint64 runs =
        std::accumulate(m_statistics.entries.begin(), m_statistics.entries.end(), qint64(0),
                        [](qint64 sum, const EntryFigures &f) { return sum + f.runs; });
    status->setText(QStringLiteral("%1 runs of %2 entries in %3 files%4")
                        .arg(runs)
                        .arg(m_statistics.entries.size())
                        .arg(m_countedPaths.size())
                        .arg(leaveOutFlaggedBox->isChecked()
                                 ? QStringLiteral(", flagged runs left out")
                                 : QString()));
    exportButton->setEnabled(true);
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
        unitNote->setText(QStringLiteral(
            "Times in seconds. The files hold speeds in miles per hour and in kilometres per "
            "hour: each unit's files are counted apart, shown on their own tab."));
    else
        unitNote->setText(QStringLiteral("Times in seconds, speeds in %1.").arg(unitText(unit)));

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
    chart->showRuns(QStringLiteral("Entry %1: ET, dial and RT of each run in file order")
                        .arg(racefiles::entryText(f.entry)),
                    runs);
}

void StatisticsWindow::exportCsv()
{
    if (busy() || !m_counted)
        return;
    const QString path = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("csv"), QStringLiteral("*.csv"), m_saveFolder});
    if (path.isEmpty())
        return;
    if (const Result<void> written = racefiles::writeStatisticsCsv(
            path, m_countedPaths, m_model->entries(), shownUnit(), m_separator);
        !written)
        showOutputFailure(this, written.failure());
}

void StatisticsWindow::saveChart()
{
    if (table->selectionModel()->selectedRows().isEmpty())
        return;
    const QString path = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("png"), QStringLiteral("*.png"), m_saveFolder});
    if (path.isEmpty())
        return;
    const QImage picture = chart->picture();
    const Result<void> saved =
        racefiles::writeOutput(path, m_countedPaths, [&](QIODevice &out) -> Result<void> {
            QImageWriter writer(&out, "png");
            if (!writer.write(picture))
                return runtimeFailure(racefiles::fileFailure(QStringLiteral("Unable to write"),
                                                             path, writer.errorString()));
            return {};
        });
    if (!saved)
        showOutputFailure(this, saved.failure());
}

} // namespace varrow::ui
