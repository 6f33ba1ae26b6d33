#pragma once

#include "FileWork.h"
#include "analysis/CheckModel.h"
#include "analysis/RunCheck.h"

#include <QStringList>
#include <functional>
#include <vector>

class QListWidget;
class QTableView;

namespace varrow::ui {

// The run check of the race files ticked in the list: what the files say about the track
// (a lane that times slower, a beam that often reads nothing) on top, the flagged runs
// below, each with the reason, and the table's export as CSV. Double-clicking a flagged
// run, or Enter on it, shows it in the race file viewer. The files are checked on a worker thread;
// the window answers, and can be closed, while they are.
class RunCheckWindow : public FileWorkWindow
{
    Q_DECLARE_TR_FUNCTIONS(RunCheckWindow)

  public:
    // Shows the run in row `viewerRow` of the viewer's table of the race file `name`.
    using OpenRun = std::function<void(const QString &name, int viewerRow)>;

    // `names` are race files in `folder`, all ticked at first; the export is offered in
    // `saveFolder`.
    RunCheckWindow(const QString &folder, const QStringList &names, QChar decimalSeparator,
                   const QString &saveFolder, OpenRun openRun, QWidget *parent = nullptr);

    // Checks the ticked files again (ticking or unticking one does it too).
    void recheck() { workOverTickedFiles(); }
    void exportCsv();
    // Shows the flagged run of the table's row `row` in the viewer.
    void openRow(int row);
    // The flags in the order the table shows them.
    std::vector<racefiles::RunFlag> shownFlags() const;

    QListWidget *trackList;
    QTableView *table;

  protected:
    void workOverTickedFiles() override;

  private:
    void finished(racefiles::CheckResult result);
    void showResult();
    void fitDetailColumn();

    OpenRun m_openRun;
    racefiles::CheckModel *m_model;
    racefiles::CheckResult m_result;
    QStringList m_checkedPaths; // the files of m_result
};

} // namespace varrow::ui
