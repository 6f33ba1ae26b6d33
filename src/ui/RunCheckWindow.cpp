#include "RunCheckWindow.h"

#include "Application.h"
#include "Dialogs.h"
#include "Widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

namespace varrow::ui {

using racefiles::CheckColumn;
using racefiles::RunFlag;

namespace {

// Which flag of the result a row shows (on its first cell), and what a cell sorts by.

QLabel *caption(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(arial(16, true));
    return label;
}

} // namespace

RunCheckWindow::RunCheckWindow(const QString &folder, const QStringList &names,
                               QChar decimalSeparator, const QString &saveFolder, OpenRun openRun,
                               QWidget *parent)
    : QDialog(parent, kDialogFlags)
    , m_folder(folder)
    , m_saveFolder(saveFolder)
    , m_separator(decimalSeparator)
    , m_openRun(std::move(openRun))
{
    setObjectName(QStringLiteral("runCheckWindow"));
    setWindowTitle(QStringLiteral("Run Check"));
    setFont(arial(13));
    resize(1120, 760);

    fileList = tickedFileList(names);
    auto *left = new QVBoxLayout;
    left->addWidget(caption(QStringLiteral("filesCaption"), QStringLiteral("Race Files")));
    left->addWidget(fileList);

    trackList = new QListWidget;
    trackList->setObjectName(QStringLiteral("trackList"));
    trackList->setMaximumHeight(96);
    trackList->setSelectionMode(QAbstractItemView::NoSelection);
    trackList->setFocusPolicy(Qt::NoFocus);

    m_model = new racefiles::CheckModel(this);
    table = new QTableView;
    table->setObjectName(QStringLiteral("checkTable"));
    table->setModel(m_model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // Sorted by file, the table shows the flags in the order they were found: file by
    // file, run by run.
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    table->setToolTip(QStringLiteral("Double-click a Run to See It in the Race File"));

    skippedList = new QListWidget;
    skippedList->setObjectName(QStringLiteral("skippedList"));
    skippedList->setMaximumHeight(64);
    skippedList->hide();

    auto *right = new QVBoxLayout;
    right->addWidget(caption(QStringLiteral("trackCaption"), QStringLiteral("Track")));
    right->addWidget(trackList);
    right->addWidget(caption(QStringLiteral("flagsCaption"), QStringLiteral("Flagged Runs")));
    right->addWidget(table, 1);
    right->addWidget(skippedList);
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);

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
    closeButton = windowButton(QStringLiteral("closeButton"), QStringLiteral("Close"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(progress);
    bottom->addWidget(cancelButton);
    bottom->addWidget(status, 1);
    bottom->addWidget(exportButton);
    bottom->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    table->setFocus();

    connect(fileList, &QListWidget::itemChanged, this, [this] { recheck(); });
    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        handle(this, [this, index] { openRow(index.row()); });
    });
    onClick(cancelButton, this, [this] { cancel(); });
    onClick(exportButton, this, [this] { exportCsv(); });
    onClick(closeButton, this, [this] { close(); });
}

RunCheckWindow::~RunCheckWindow()
{
    m_work.stop();
}

void RunCheckWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_checked && !busy())
        recheck();
}

void RunCheckWindow::done(int result)
{
    // Closing ends the check: nothing of it is needed any more.
    m_work.stop();
    QDialog::done(result);
}

void RunCheckWindow::recheck()
{
    const QStringList paths = tickedPaths(*fileList, m_folder);
    const QChar separator = m_separator;
    progress->setRange(0, static_cast<int>(paths.size()));
    progress->setValue(0);
    progress->show();
    cancelButton->setEnabled(true);
    cancelButton->show();
    exportButton->setEnabled(false);
    status->setText(QStringLiteral("Checking the runs..."));

    m_work.start<racefiles::CheckResult>(
        [paths, separator](const std::stop_token &stop, const WorkProgress &report) {
            return racefiles::checkRuns(paths, separator, stop, report);
        },
        [this](int done, int) { progress->setValue(done); },
        [this, paths](racefiles::CheckResult result) {
            m_checkedPaths = paths;
            finished(std::move(result));
        });
}

void RunCheckWindow::cancel()
{
    if (!busy())
        return;
    m_work.cancel();
    cancelButton->setEnabled(false);
    status->setText(QStringLiteral("Cancelling..."));
}

void RunCheckWindow::finished(racefiles::CheckResult result)
{
    progress->hide();
    cancelButton->hide();
    if (result.cancelled) {
        // Findings of some of the files would mislead: show none.
        m_result = {};
        m_checkedPaths.clear();
        showResult();
        trackList->clear();
        status->setText(QStringLiteral(
            "Cancelled: no findings shown. Check or uncheck a file to check again."));
        return;
    }
    m_result = std::move(result);
    m_checked = true;
    showResult();
    status->setText(QStringLiteral("%1 runs checked in %2 files: %3 flagged")
                        .arg(m_result.runsChecked)
                        .arg(m_checkedPaths.size() - qsizetype(m_result.unreadable.size()))
                        .arg(m_result.flags.size()));
    exportButton->setEnabled(true);
}

void RunCheckWindow::showResult()
{
    trackList->clear();
    for (const racefiles::TrackFinding &finding : m_result.track)
        trackList->addItem(finding.detail);
    if (m_result.track.empty()) {
        trackList->addItem(QString::fromUtf8(racefiles::kNoTrackFinding.data(),
                                             qsizetype(racefiles::kNoTrackFinding.size())));
    }

    skippedList->clear();
    for (const auto *files : {&m_result.unreadable, &m_result.notChecked}) {
        for (const racefiles::SkippedFile &f : *files)
            skippedList->addItem(QStringLiteral("Skipped: %1 (%2)").arg(f.name, f.reason));
    }
    skippedList->setVisible(skippedList->count() > 0);

    m_model->setFlags(m_result.flags);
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
    if (busy() || !m_checked)
        return;
    const QString path = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("csv"), QStringLiteral("*.csv"), m_saveFolder});
    if (path.isEmpty())
        return;
    if (const Result<void> written =
            racefiles::writeCheckCsv(path, m_checkedPaths, shownFlags(), m_result.track);
        !written)
        showOutputFailure(this, written.failure());
}

} // namespace varrow::ui
