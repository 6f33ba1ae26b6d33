#pragma once

#include "platform/Regional.h"

#include <QCoreApplication>
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTableView;

namespace varrow::racefiles {
class RaceFileStore;
class ViewerModel;
struct Slip;
} // namespace varrow::racefiles

namespace varrow::ui {

class AutoLabel;
using racefiles::ViewerModel;

// The race file viewer: the store's selected file, as a table. It reads the file every
// time it is shown.
class RaceFileViewer : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(RaceFileViewer)

  public:
    RaceFileViewer(const racefiles::RaceFileStore &store, platform::Regional regional,
                   QWidget *parent = nullptr);

    ViewerModel &model() const { return *m_model; }
    bool dual() const;
    // The next time the viewer is shown, the table's row `row` (counted from 1 after the
    // headings) is selected and scrolled to, instead of the table showing its top.
    void selectRowWhenShown(int row) { m_rowToSelect = row; }
    // The file shown, empty before the first.
    const QString &shownPath() const { return m_path; }
    // Reads the store's selected file again while shown, the selected row kept.
    void reload();

    QLabel *viewingCaption;
    AutoLabel *fileNameLabel;
    QTableView *raceFileGrid;
    QPushButton *closeButton;
    // The slip of the selected row's run (a two-lane file: its pair), or of every run.
    QPushButton *printSlipButton;
    QPushButton *printAllButton;
    // Every run's slip as a PDF file, as the command line's --slips writes it.
    QPushButton *savePdfButton;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void onActivate();
    int selectedRow() const;
    void updatePrintButtons();
    void printSlip();
    void printAll();
    // The print preview of these slips, which may print them or save them as a PDF.
    void preview(const QList<racefiles::Slip> &slips);
    void savePdf();

    const racefiles::RaceFileStore &m_store;
    platform::Regional m_regional;
    ViewerModel *m_model;
    QString m_path; // of the file shown
    QString m_fileName;
    int m_rowToSelect = 0; // none
};

} // namespace varrow::ui
