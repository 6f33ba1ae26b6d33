#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace varrow::racefiles {
class ViewerModel;
}

namespace varrow::ui {

class AutoLabel;
using racefiles::ViewerModel;

// The race file viewer: the file selected in the main window's list, as a table. It
// reads the file every time it is shown.
class RaceFileViewer : public QDialog
{
  public:
    explicit RaceFileViewer(QWidget *parent = nullptr);

    void FormActivate();
    void Button1Click();

    ViewerModel &model() const { return *m_model; }
    bool dual() const;

    QLabel *Label1;
    ui::AutoLabel *Label2;
    QTableView *StringGrid1;
    QPushButton *Button1;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    ViewerModel *m_model;
};

extern RaceFileViewer *Form4;

} // namespace varrow::ui
