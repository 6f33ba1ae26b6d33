#include "PortSetupDialog.h"

#include "Application.h"
#include "Dialogs.h"
#include "Widgets.h"
#include "platform/Numbers.h"
#include "server/ShareServer.h"
#include "session/TimingSystemSession.h"

#include "Accessibility.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace varrow::ui {

PortSetupDialog::PortSetupDialog(TimingSystemSession &session, QWidget *parent)
    : QDialog(parent, kDialogFlags)
    , m_session(session)
    , m_sharePort(server::kDefaultSharePort)
{
    setObjectName(QStringLiteral("portSetupDialog"));
    //: The title of the dialog that sets the communication port
    setWindowTitle(tr("Setup"));
    setFixedSize(291, 171);
    setFont(tahoma(11));

    // Sized to its text: with some fonts the caption needs a little more than 120 pixels.
    //: Room: about 130 px at 100 % (bold 15 px Arial, the port number's field follows)
    portCaption = new AutoLabel(this, QStringLiteral("portCaption"), tr("Connection Port:"), 16, 34,
                                arial(15, true));

    portEdit = new QLineEdit(this);
    portEdit->setObjectName(QStringLiteral("portEdit"));
    portEdit->setGeometry(151, 31, 97, 25);
    portEdit->setFont(arial(15));
    //: Halvex is the timing system; COM is the name of a serial port on Windows
    portEdit->setToolTip(tr("Halvex COM Port"));
    nameControl(portEdit, tr("Connection port number"));
    portEdit->setMaxLength(3);
    portEdit->installEventFilter(this);
    portCaption->setBuddy(portEdit);

    // The shared results' port, under the timing system's.
    //: Room: about 130 px at 100 % (bold 15 px Arial, the port number's field follows)
    sharePortCaption = new AutoLabel(this, QStringLiteral("sharePortCaption"), tr("Share Port:"),
                                     16, 69, arial(15, true));
    sharePortEdit = new QLineEdit(this);
    sharePortEdit->setObjectName(QStringLiteral("sharePortEdit"));
    sharePortEdit->setGeometry(151, 66, 97, 25);
    sharePortEdit->setFont(arial(15));
    sharePortEdit->setToolTip(tr("The port phones reach the shared results on (%1 to %2)")
                                  .arg(kLowestSharePort)
                                  .arg(65535));
    nameControl(sharePortEdit, tr("Share port number"));
    sharePortEdit->setMaxLength(5);
    sharePortEdit->installEventFilter(this);
    sharePortCaption->setBuddy(sharePortEdit);

    const auto button = [this](const char *name, const QString &caption, int x) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 111, 75, 37);
        b->setFont(arial(15));
        // Neither button answers Enter or Escape.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    //: Room: about 67 px at 100 % (a 75 px button)
    saveButton = button("saveButton", tr("&Save"), 55);
    //: Room: about 67 px at 100 % (a 75 px button)
    cancelButton = button("cancelButton", tr("&Cancel"), 159);
    onClick(saveButton, this, [this] { onSaveClicked(); });
    onClick(cancelButton, this, [this] { onCancelClicked(); });
    setTabOrder(portEdit, sharePortEdit);
    setTabOrder(sharePortEdit, saveButton);
    setTabOrder(saveButton, cancelButton);
    addLiveIntervalRow();
    // Escape is no way out here, but the platform's Close key is, as the title bar's is.
    closeOnCloseKey(this);
}

void PortSetupDialog::addLiveIntervalRow()
{
    // A row of its own where the buttons were; they and the dialog's foot move down.
    constexpr int kRow = 40;
    const int y = saveButton->y();
    setFixedSize(width(), height() + kRow);
    for (QPushButton *b : {saveButton, cancelButton})
        b->move(b->x(), b->y() + kRow);
    //: Room: about 130 px at 100 % (bold 15 px Arial, the interval's field follows)
    liveIntervalCaption = new AutoLabel(this, QStringLiteral("liveIntervalCaption"),
                                        tr("Li&ve interval (s):"), 16, y + 3, arial(15, true));
    liveIntervalEdit = new QSpinBox(this);
    liveIntervalEdit->setObjectName(QStringLiteral("liveIntervalEdit"));
    liveIntervalEdit->setGeometry(151, y, 97, 25);
    liveIntervalEdit->setFont(arial(15));
    liveIntervalEdit->setRange(TimingSystemSession::kLiveIntervalMin,
                               TimingSystemSession::kLiveIntervalMax);
    liveIntervalEdit->setValue(TimingSystemSession::kLiveIntervalDefault);
    liveIntervalEdit->setToolTip(tr("Seconds between two fetches of Live download"));
    nameControl(liveIntervalEdit, tr("Live interval in seconds"));
    liveIntervalCaption->setBuddy(liveIntervalEdit);
    setTabOrder(sharePortEdit, liveIntervalEdit);
    setTabOrder(liveIntervalEdit, saveButton);
}

void PortSetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    handle(this, [this] { showKnownPort(); });
}

void PortSetupDialog::showKnownPort()
{
    // With no number known the field keeps whatever it held.
    if (m_session.portNumber() != 0)
        portEdit->setText(QString::number(m_session.portNumber()));
    liveIntervalEdit->setValue(m_session.liveInterval());
    sharePortEdit->setText(QString::number(m_sharePort));
    portEdit->setFocus();
}

bool PortSetupDialog::acceptsKey(QChar key)
{
    return key == QChar(8) || key == QChar(9) || (key >= QChar('0') && key <= QChar('9'));
}

bool PortSetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == portEdit || watched == sharePortEdit) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys without a character (arrows, Delete), shortcuts such as paste and the way
        // out by Tab or Shift+Tab pass; every typed character the filter refuses, Enter
        // and Escape included, is dropped.
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!key->text().isEmpty() && !shortcut && !tab && !acceptsKey(key->text().front()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PortSetupDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore(); // no default or cancel button in this dialog
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PortSetupDialog::onSaveClicked()
{
    // The share port first: a wrong one keeps the dialog open with nothing saved.
    const Result<int> share = parseInt(sharePortEdit->text());
    if (!share || *share < kLowestSharePort || *share > 65535) {
        errorBox(
            this,
            tr("The share port must be a number from %1 to %2.").arg(kLowestSharePort).arg(65535));
        sharePortEdit->setFocus();
        return;
    }
    const QString text = portEdit->text();
    if (!text.isEmpty()) {
        const Result<int> number = parseInt(text);
        if (!number) {
            // A text that is no number (pasted past the key filter): the dialog stays open.
            stopBox(this, number.error());
            return;
        }
        if (*number != 0)
            m_session.setPortNumber(*number);
    }
    m_session.setLiveInterval(liveIntervalEdit->value());
    m_sharePort = static_cast<quint16>(*share);
    close();
}

void PortSetupDialog::onCancelClicked()
{
    close();
}

} // namespace varrow::ui
