#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

namespace varrow::ui {

class AutoLabel;
class Shape;

// The diagnostics window: the main window's layout with larger squares, polled every
// 150 ms; a square is red while its status bit is set, black while it is clear, and a
// beam that is not installed stays silver.
class DiagnosticsWindow : public QDialog
{
  public:
    explicit DiagnosticsWindow(QWidget *parent = nullptr);

    // The last status reply.
    std::uint8_t sensor = 0;
    std::uint8_t switch_ = 0; // the start and reset switches
    std::uint8_t stage = 0;

    void TrackSetup();
    // One poll; false when the timing system fell silent (the window is then closing).
    bool DiagCheck();
    void FormActivate();
    void FormClose();
    void Timer1Timer();

    QWidget *Panel1; // two-lane
    QWidget *Panel3; // single-lane
    QPushButton *Button1, *Button2;
    QTimer *Timer1;

    ui::Shape *square(std::string_view name) const;
    ui::AutoLabel *label(std::string_view name, QWidget *panel) const;

  protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void buildTwoLanePanel();
    void buildSingleLanePanel();
};

extern DiagnosticsWindow *Form3;

} // namespace varrow::ui
