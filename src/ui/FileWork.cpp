/*
 * Runs work over the ticked race files on a worker thread and keeps a window's controls in step
 * with it. FileWork holds the thread and a generation number; the worker's reports reach the
 * window's thread through post(), which drops those of an older generation. FileWorkWindow starts
 * the work when first shown, when a tick changes or when files are added, and stops it on closing.
 * Its constructor only makes the controls, so layOut() must be called once to place them.
 */
#include "FileWork.h"

#include "Accessibility.h"
#include "Application.h"
#include "Dialogs.h"
#include "Widgets.h"
#include "analysis/Statistics.h"
#include "racefiles/RunCopies.h"
#include "racefiles/TickedFilesModel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace varrow::ui {

// Waits in the calling thread until the worker has ended. The worker cannot be waiting for the
// window meanwhile, as post() only queues. Reports already queued are dropped later: one posted
// with generation 3 finds 4 after this call and does nothing. Without a running worker it only
// moves the generation on.
void FileWork::stop()
{
    if (m_worker.joinable()) {
        m_stop.request_stop();
        m_worker.join();
    }
    ++m_generation; // whatever the stopped work still reports is not wanted
    m_busy = false;
}

void FileWork::post(int generation, std::function<void()> call)
{
    // The comparison runs in the window's thread when the call's turn comes, not when it is
    // posted, so a stop() in between still counts. Qt drops the queued call if the window is gone
    // by then.
    QMetaObject::invokeMethod(
        m_window,
        [this, generation, call = std::move(call)] {
            if (generation == m_generation)
                call();
        },
        Qt::QueuedConnection);
}

// Unlike stop(), this asks for no stop and keeps the generation, so reports still queued are
// delivered. It must not run on the worker, as a thread cannot join itself.
void FileWork::end()
{
    if (m_worker.joinable())
        m_worker.join(); // it has nothing left to do but end
    m_busy = false;
}

namespace {

// The list of `files`, each with a tick box.
QListView *tickedFileList(racefiles::TickedFilesModel *files)
{
    auto *list = new QListView;
    list->setObjectName(QStringLiteral("fileList"));
    list->setFixedWidth(180);
    // The view does not own the model; the window does, as its parent.
    list->setModel(files);
    nameControl(list, QCoreApplication::translate("FileWorkWindow", "Race files to work over"));
    return list;
}

} // namespace

QPushButton *windowButton(const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    // In a dialog, buttons are auto-default unless told otherwise, and Enter could then press one
    // unasked.
    b->setAutoDefault(false);
    return b;
}

QLabel *sectionCaption(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(arial(16, true));
    return label;
}

QTableView *findingsTable(const QString &name, QAbstractItemModel *model)
{
    auto *table = new QTableView;
    table->setObjectName(name);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrows go from row to row.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set before sorting is enabled, because enabling it sorts at once by the current indicator:
    // the table opens in ascending order of its first column.
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    return table;
}

// The file list is built from the model, so the class must declare files before fileList: members
// are initialised in the order of declaration.
FileWorkWindow::FileWorkWindow(const QString &folder, const QStringList &names,
                               QChar decimalSeparator, const QString &saveFolder, QWidget *parent)
    : QDialog(parent, kDialogFlags)
    , files(new racefiles::TickedFilesModel(folder, names, this))
    , fileList(tickedFileList(files))
    , skippedList(new QListWidget)
    , progress(new QProgressBar)
    , cancelButton(windowButton(QStringLiteral("cancelButton"), tr("Ca&ncel")))
    , status(new QLabel)
    , copiesNote(new QLabel)
    , exportButton(windowButton(QStringLiteral("exportButton"), tr("&Export")))
    , closeButton(windowButton(QStringLiteral("closeButton"), tr("Cl&ose")))
    , m_folder(folder)
    , m_saveFolder(saveFolder)
    , m_separator(decimalSeparator)
    , filesColumn(new QVBoxLayout)
{
    setFont(arial(13));
    resize(1120, 760);

    filesColumn->addWidget(sectionCaption(QStringLiteral("filesCaption"), raceFilesCaption()));
    filesColumn->addWidget(fileList);

    skippedList->setObjectName(QStringLiteral("skippedList"));
    skippedList->setMaximumHeight(64);
    skippedList->hide();
    nameControl(skippedList, tr("Skipped files"));

    progress->setObjectName(QStringLiteral("progress"));
    progress->setFixedWidth(200);
    progress->hide();
    nameControl(progress, tr("Progress"));
    cancelButton->hide();
    status->setObjectName(QStringLiteral("status"));
    copiesNote->setObjectName(QStringLiteral("copiesNote"));
    copiesNote->setWordWrap(true);
    copiesNote->hide();
    exportButton->setToolTip(tr("Save the Table as a CSV File"));
    exportButton->setEnabled(false);

    connect(files, &QAbstractItemModel::dataChanged, this, [this] { workOverTickedFiles(); });
    onClick(cancelButton, this, [this] { cancel(); });
    onClick(closeButton, this, [this] { close(); });
    closeOnCloseKey(this);
}

FileWorkWindow::~FileWorkWindow()
{
    // A window can be destroyed without passing through done(), and the worker must have ended
    // before the members it uses go.
    m_work.stop();
}

void FileWorkWindow::layOut(QLayout *findings, std::initializer_list<QPushButton *> ownButtons)
{
    auto *top = new QHBoxLayout;
    // The file column keeps its width; the stretch of 1 gives the findings all extra room.
    top->addLayout(filesColumn);
    top->addLayout(findings, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(progress);
    bottom->addWidget(cancelButton);
    bottom->addWidget(status, 1);
    bottom->addWidget(exportButton);
    for (QPushButton *button : ownButtons)
        bottom->addWidget(button);
    bottom->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(copiesNote);
    layout->addLayout(bottom);
}

void FileWorkWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once findings have been shown, opening the window again keeps them. If it was closed before
    // that, the work starts anew.
    if (!m_worked && !busy())
        workOverTickedFiles();
}

// The title bar's close button, Escape and close() all arrive here, since QDialog turns each into
// a rejection.
void FileWorkWindow::done(int result)
{
    // Closing ends the work: nothing of it is needed any more.
    m_work.stop();
    QDialog::done(result);
}

void FileWorkWindow::addFiles(const QStringList &names)
{
    if (names.isEmpty())
        return;
    files->addNames(names);
    workOverTickedFiles();
}

void FileWorkWindow::cancel()
{
    if (!busy())
        return;
    // Only asks the worker to stop, without waiting as stop() does, so the window stays
    // responsive. The button is disabled until showWorking() enables it for the next work.
    m_work.cancel();
    cancelButton->setEnabled(false);
    status->setText(tr("Cancelling..."));
}

void FileWorkWindow::showWorking(const QString &doing, int steps)
{
    // The range comes first, as the bar ignores a value outside it. With 0 steps the bar shows
    // activity without an amount.
    progress->setRange(0, steps);
    progress->setValue(0);
    progress->show();
    cancelButton->setEnabled(true);
    cancelButton->show();
    m_findingsShown = false;
    exportButton->setEnabled(false);
    status->setText(doing);
}

void FileWorkWindow::showOutcome(bool findingsShown)
{
    m_findingsShown = findingsShown;
    // Stays true once set: if findings were shown and a later work ends without any, export is
    // disabled but showEvent() still does not start over.
    m_worked = m_worked || findingsShown;
    exportButton->setEnabled(findingsShown);
}

void FileWorkWindow::showProgress(int done)
{
    progress->setValue(done);
}

void FileWorkWindow::showWorkEnded()
{
    progress->hide();
    cancelButton->hide();
}

QStringList FileWorkWindow::tickedPaths() const
{
    return files->tickedPaths();
}

void FileWorkWindow::showSkipped(const std::vector<racefiles::SkippedFile> &files)
{
    // The parameter hides the member of the same name, the model. Each call replaces the earlier
    // list, and an empty one hides it.
    skippedList->clear();
    for (const racefiles::SkippedFile &f : files) {
        //: %1 is a race file's name, %2 why it was left out
        skippedList->addItem(tr("Skipped: %1 (%2)").arg(f.name, f.reason));
    }
    skippedList->setVisible(!files.empty());
}

void FileWorkWindow::showCopies(std::int64_t copies)
{
    copiesNote->setText(racefiles::runCopiesText(copies));
    copiesNote->setVisible(copies > 0);
}

QString FileWorkWindow::runsText(qint64 runs)
{
    //: A count of runs, put into a status line's sentence
    return tr("%n runs", nullptr, static_cast<int>(runs));
}

QString FileWorkWindow::filesText(qint64 files)
{
    //: A count of race files, put into a status line's sentence
    return tr("%n files", nullptr, static_cast<int>(files));
}

void FileWorkWindow::saveAs(const QString &extension,
                            const std::function<Result<void>(const QString &)> &write)
{
    // An extension of "csv" gives the default suffix "csv" and the filter "*.csv". An empty path
    // means the operator cancelled, and nothing is written.
    const QString path = dialogs().askSaveFile(
        this, SaveRequest{extension, QStringLiteral("*.") + extension, m_saveFolder});
    if (path.isEmpty())
        return;
    if (const Result<void> written = write(path); !written)
        showFailure(this, written.failure());
}

} // namespace varrow::ui
