#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace varrow::shell {
class AutoLabel;
}

namespace varrow::racefiles {

class ViewerModel;

// The race file viewer: the file selected in the main window's list, as a table. It
// reads the file every time it is shown.
class TForm4 : public QDialog
{
  public:
    explicit TForm4(QWidget *parent = nullptr);

    void FormActivate();
    void Button1Click();
    // The slip of the selected row's run (a two-lane file: its pair), or of every run.
    void printSlipClick();
    void printAllClick();

    ViewerModel &model() const { return *m_model; }
    bool dual() const;

    QLabel *Label1;
    shell::AutoLabel *Label2;
    QTableView *StringGrid1;
    QPushButton *Button1;
    QPushButton *printSlipButton;
    QPushButton *printAllButton;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    int selectedRow() const;
    void updatePrintButtons();

    ViewerModel *m_model;
    QString m_fileName;
};

extern TForm4 *Form4;

} // namespace varrow::racefiles
