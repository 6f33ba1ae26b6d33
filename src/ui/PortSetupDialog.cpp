#include "PortSetupDialog.h"

#include "Application.h"
#include "MainWindow.h"
#include "Widgets.h"
#include "platform/Runtime.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace varrow::ui {

PortSetupDialog *Form2 = nullptr;

PortSetupDialog::PortSetupDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Setup"));
    setFixedSize(291, 136);
    setFont(tahoma(11));

    // Sized to its text: with some fonts the caption needs a little more than 120 pixels.
    Label1 = new AutoLabel(this, QStringLiteral("Label1"), QStringLiteral("Connection Port:"), 16,
                           34, arial(15, true));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(151, 31, 97, 25);
    Edit1->setFont(arial(15));
    Edit1->setToolTip(QStringLiteral("Halvex COM Port"));
    Edit1->setMaxLength(3);
    Edit1->installEventFilter(this);
    Label1->setBuddy(Edit1);

    const auto button = [this](const char *name, const char *caption, int x) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 76, 75, 37);
        b->setFont(arial(15));
        // Neither button answers Enter or Escape.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    Button1 = button("Button1", "Save", 55);
    Button2 = button("Button2", "Cancel", 159);
    onClick(Button1, this, [this] { Button1Click(); });
    onClick(Button2, this, [this] { Button2Click(); });
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
}

void PortSetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    handle(this, [this] { FormShow(); });
}

void PortSetupDialog::FormShow()
{
    if (Form1 && Form1->comport != 0)
        Edit1->setText(QString::number(Form1->comport));
    Edit1->setFocus();
}

bool PortSetupDialog::Edit1KeyPress(QChar key)
{
    return key == QChar(8) || key == QChar(9) || (key >= QChar('0') && key <= QChar('9'));
}

bool PortSetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys without a character (arrows, Delete) and shortcuts such as paste pass;
        // every typed character the filter refuses, Enter and Escape included, is dropped.
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!key->text().isEmpty() && !shortcut && !Edit1KeyPress(key->text().front()))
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

void PortSetupDialog::Button1Click()
{
    const QString text = Edit1->text();
    if (!text.isEmpty()) {
        // A text that is no number stops here; the dialog stays open.
        const int tempi = strToInt(text);
        if (tempi != 0 && Form1)
            Form1->comport = tempi;
    }
    close();
}

void PortSetupDialog::Button2Click()
{
    close();
}

} // namespace varrow::ui
