#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPushButton;
class QTimer;

namespace varrow {
class TimingSystemSession;
}

namespace varrow::ui {

class LayoutPanel;

// The diagnostics window: the track's layout with larger squares, polled every 150 ms.
// It shows the session's diagnostics layout and its latest status: a square is red while
// its status bit is set, black while it is clear, and silver while its beam is not
// installed.
class DiagnosticsWindow : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(DiagnosticsWindow)

  public:
    static constexpr int kPollInterval = 150; // milliseconds

    explicit DiagnosticsWindow(TimingSystemSession &session, QWidget *parent = nullptr);

    // One poll; false when the timing system fell silent (the window is then closing).
    bool poll();

    // The panel of the diagnostics layout shows; the other is hidden.
    LayoutPanel *twoLanePanel;
    LayoutPanel *singleLanePanel;
    QPushButton *exitButton;
    QTimer *pollTimer;

  protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    // Which panel, and the captions the layout names.
    void showLayout();
    // What each square shows, from the layout and the latest status.
    void showSquares();
    void onActivate();
    void onClose();

    TimingSystemSession &m_session;
};

} // namespace varrow::ui
