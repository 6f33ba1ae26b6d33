#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace varrow::ui {

// The port setup dialog: the operator types the port number the timing system is on.
class PortSetupDialog : public QDialog
{
  public:
    explicit PortSetupDialog(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1; // Save
    QPushButton *Button2; // Cancel

    void FormShow();
    // Typed characters: only backspace, tab and the digits reach the field.
    static bool Edit1KeyPress(QChar key);
    void Button1Click();
    void Button2Click();

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern PortSetupDialog *Form2;

} // namespace varrow::ui
