#pragma once

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace varrow {
class TimingSystemSession;
}

namespace varrow::ui {

// The port setup dialog: the operator types the port number the timing system is on.
class PortSetupDialog : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(PortSetupDialog)

  public:
    PortSetupDialog(TimingSystemSession &session, QWidget *parent = nullptr);

    QLabel *portCaption;
    QLineEdit *portEdit;
    // The port the shared results are served on (kept while the program runs).
    QLabel *sharePortCaption;
    QLineEdit *sharePortEdit;
    quint16 sharePort() const { return m_sharePort; }
    static constexpr int kLowestSharePort = 1024; // below: ports the system reserves
    QPushButton *saveButton;
    QPushButton *cancelButton;
    // How often Live download fetches, in seconds.
    QLabel *liveIntervalCaption;
    QSpinBox *liveIntervalEdit;

    // Typed characters: only backspace, tab and the digits reach the field.
    static bool acceptsKey(QChar key);
    void onSaveClicked();
    void onCancelClicked();

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void showKnownPort();
    // The Live interval's row, put in above the buttons.
    void addLiveIntervalRow();

    TimingSystemSession &m_session;
    quint16 m_sharePort;
};

} // namespace varrow::ui
