#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace varrow::ui {

inline const QColor kSilver{192, 192, 192}; // a beam that is not installed
inline const QColor kGreen{0, 128, 0};      // the link is open; a winner's row
inline const QColor kRed{255, 0, 0};        // a status bit that is set

// The program's secondary windows: a title bar with the system menu and a close button,
// no minimise or maximise.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

QFont arial(int pixelSize, bool bold = false, bool italic = false);
QFont tahoma(int pixelSize);

// The background of a panel or window (it must fill its background).
void setPanelColour(QWidget *widget, const QColor &colour);
QColor panelColour(const QWidget *widget);

// A beam square: filled with one colour, thin black outline.
class Shape : public QWidget
{
  public:
    Shape(QWidget *parent, const QString &name, int x, int y, int width, int height);
    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &colour);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor m_brush{Qt::black};
};

// A label that sizes itself to its text, whatever it is given.
class AutoLabel : public QLabel
{
  public:
    AutoLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
              const QFont &font);
    void setText(const QString &text);
    // Caption and text drawn in `colour`.
    void setFontColor(const QColor &colour);
    QColor fontColor() const;
};

} // namespace varrow::ui
