#include "Widgets.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

namespace varrow::ui {

QFont arial(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont tahoma(int pixelSize)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixelSize);
    return f;
}

void setPanelColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, QRect place,
                        const QString &hint)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(arial(15));
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QGroupBox *groupBox(QWidget *parent, const QString &name, const QString &title, QRect place)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(place);
    g->setFont(arial(16, true));
    return g;
}

void chainTabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

FilledBox::FilledBox(QWidget *parent, const QString &name, int x, int y, int width, int height)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(x, y, width, height);
}

void FilledBox::setBrushColor(const QColor &colour)
{
    if (m_brush == colour)
        return;
    m_brush = colour;
    update();
}

void FilledBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_brush);
    p.setPen(kBlack);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

AutoLabel::AutoLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
                     const QFont &font)
    : QLabel(parent)
{
    setObjectName(name);
    // Texts from the timing system are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
    setFont(font);
    move(x, y);
    setText(text);
}

void AutoLabel::setText(const QString &text)
{
    QLabel::setText(text);
    adjustSize();
}

void AutoLabel::setFontColor(const QColor &colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

} // namespace varrow::ui
