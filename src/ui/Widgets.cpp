#include "Widgets.h"

#include <QPainter>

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

QColor panelColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

Shape::Shape(QWidget *parent, const QString &name, int x, int y, int width, int height)
    : QWidget(parent)
{
    setObjectName(name);
    setAccessibleName(name);
    setGeometry(x, y, width, height);
}

void Shape::setBrushColor(const QColor &colour)
{
    if (m_brush == colour)
        return;
    m_brush = colour;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_brush);
    p.setPen(Qt::black);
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

QColor AutoLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

} // namespace varrow::ui
