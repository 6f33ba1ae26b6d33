#include "RunCheckWindow.h"

#include "Accessibility.h"
#include "Application.h"
#include "Widgets.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace varrow::ui {

using racefiles::RunFlag;

RunCheckWindow::RunCheckWindow(const QString &folder, const QStringList &names,
                               QChar decimalSeparator, const QString &saveFolder, OpenRun openRun,
                               QWidget *parent)
    : FileWorkWindow(folder, names, decimalSeparator, saveFolder, parent)
    , m_openRun(std::move(openRun))
{
    setObjectName(QStringLiteral("runCheckWindow"));
    setWindowTitle(tr("Run Check"));

    trackList = new QListWidget;
    trackList->setObjectName(QStringLiteral("trackList"));
    trackList->setMaximumHeight(96);
    trackList->setSelectionMode(QAbstractItemView::NoSelection);
    trackList->setFocusPolicy(Qt::NoFocus);
    nameControl(trackList, tr("Track findings"));

    m_model = new racefiles::CheckModel(this);
    table = findingsTable(QStringLiteral("checkTable"), m_model);
    table->horizontalHeader()->setStretchLastSection(true);
    // Sorted by file, the table shows the flags in the order they were found: file by
    // file, run by run.
    table->setToolTip(tr("Double-click a Run to See It in the Race File"));
    nameControl(table, tr("Flagged runs"));

    auto *right = new QVBoxLayout;
    //: A heading: what the race files tell about the track (a slower lane, a silent beam)
    right->addWidget(sectionCaption(QStringLiteral("trackCaption"), tr("Track")));
    right->addWidget(trackList);
    right->addWidget(sectionCaption(QStringLiteral("flagsCaption"), tr("Flagged Runs")));
    right->addWidget(table, 1);
    right->addWidget(skippedList);
    layOut(right);
    // Tab reads the window as it is laid out: the files, the findings, the buttons.
    chainTabOrder({fileList, table, skippedList, cancelButton, exportButton, closeButton});
    copyRowsOnCopyKey(table);
    // Enter on a flagged run shows it in the viewer, as a double click does.
    onKey(table, Qt::Key_Return,
          [this] { handle(this, [this] { openRow(table->currentIndex().row()); }); });

    table->setFocus();

    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        handle(this, [this, index] { openRow(index.row()); });
    });
    onClick(exportButton, this, [this] { exportCsv(); });
}

void RunCheckWindow::workOverTickedFiles()
{
    const QStringList paths = tickedPaths();
    const QChar separator = m_separator;
    startWork<racefiles::CheckResult>(
        tr("Checking the runs..."), static_cast<int>(paths.size()),
        [paths, separator](const std::stop_token &stop, const WorkProgress &report) {
            return racefiles::checkRuns(paths, separator, stop, report);
        },
        [this, paths](racefiles::CheckResult result) {
            m_checkedPaths = paths;
            finished(std::move(result));
        });
}

void RunCheckWindow::finished(racefiles::CheckResult result)
{
    if (result.cancelled) {
        // Findings of some of the files would mislead: show none.
        m_result = {};
        m_checkedPaths.clear();
        showResult();
        trackList->clear();
        status->setText(
            tr("Cancelled: no findings shown. Check or uncheck a file to check again."));
        showOutcome(false);
        return;
    }
    m_result = std::move(result);
    showResult();
    // Each count has its own plural: the sentence takes the counted words whole.
    //: The run check's outcome. %1 is "%n runs", %2 is "%n files", %3 the number of
    //: flagged runs.
    status->setText(
        tr("%1 checked in %2: %3 flagged")
            .arg(runsText(m_result.runsChecked),
                 filesText(m_checkedPaths.size() - qsizetype(m_result.unreadable.size())))
            .arg(m_result.flags.size()));
    showOutcome(true);
}

void RunCheckWindow::showResult()
{
    trackList->clear();
    for (const racefiles::TrackFinding &finding : m_result.track)
        trackList->addItem(finding.detail);
    if (m_result.track.empty())
        trackList->addItem(racefiles::noTrackFindingText());

    showSkipped(m_result.skipped());
    showCopies(m_result.copies);

    m_model->setFlags(m_result.flags);
    fitDetailColumn();
}

void RunCheckWindow::fitDetailColumn()
{
    // The Detail column takes the room the others leave; a finding longer than that room
    // (a breakout verdict, a longer language) widens it, and the table scrolls sideways
    // rather than cutting the sentence short.
    constexpr int detail = static_cast<int>(racefiles::CheckColumn::Detail);
    static_assert(detail == racefiles::kCheckColumns - 1, "the stretched column is the last");
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(false);
    header->resizeSections(QHeaderView::ResizeToContents);
    int others = 0;
    for (int column = 0; column < detail; ++column)
        others += header->sectionSize(column);
    const int room = table->viewport()->width() - others;
    header->setStretchLastSection(header->sectionSize(detail) <= room);
}

std::vector<RunFlag> RunCheckWindow::shownFlags() const
{
    return m_model->shownFlags();
}

void RunCheckWindow::openRow(int row)
{
    if (row < 0 || row >= m_model->rowCount() || !m_openRun)
        return;
    const RunFlag &flag = m_model->flagAt(row);
    m_openRun(flag.fileName, flag.viewerRow);
}

void RunCheckWindow::exportCsv()
{
    if (!canSave())
        return;
    saveAs(QStringLiteral("csv"), [this](const QString &path) {
        return racefiles::writeCheckCsv(path, m_checkedPaths, shownFlags(), m_result.track);
    });
}

} // namespace varrow::ui
