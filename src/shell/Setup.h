#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace varrow::shell {

// The port setup dialog: the operator types the port number the timing system is on.
class TForm2 : public QDialog
{
  public:
    explicit TForm2(QWidget *parent = nullptr);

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

extern TForm2 *Form2;

} // namespace varrow::shell
