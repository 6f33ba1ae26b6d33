#pragma once

#include "Palette.h"

#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QDialog;
class QGroupBox;
class QPushButton;
class QTableView;

namespace varrow::ui {

// The program's secondary windows: a title bar with the system menu and a close button,
// no minimise or maximise.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// What a value the timing system reports shows while it is not known.
inline const QString kNotConnected = QStringLiteral("N/C");

// The caption over the race files, the same in the main window and the windows that
// work over several files.
QString raceFilesCaption();

QFont arial(int pixelSize, bool bold = false, bool italic = false);
QFont tahoma(int pixelSize);

// The background of a panel or window (it must fill its background).
void setPanelColour(QWidget *widget, const QColor &colour);

// A button of the main window: its caption in 15-pixel Arial, never pressed by Enter;
// `hint` is its tool tip.
QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, QRect place,
                        const QString &hint = {});
// A group of the main window, its title in bold.
QGroupBox *groupBox(QWidget *parent, const QString &name, const QString &title, QRect place);
// Tab goes from each widget to the next.
void chainTabOrder(std::initializer_list<QWidget *> widgets);

// `action` runs when `key` is pressed while `widget` has the focus, in place of what the
// widget itself would do with that key (an item view's Enter, Delete, Ctrl+A or Ctrl+C).
// The keypad's Enter counts as Return.
void onKey(QWidget *widget, QKeyCombination key, std::function<void()> action);
// The same for a key the platform names (Copy, Select All), in each of its bindings.
void onKey(QWidget *widget, QKeySequence::StandardKey key, std::function<void()> action);
// The platform's Close key (Ctrl+W, Ctrl+F4) closes `window`.
void closeOnCloseKey(QDialog *window);

// The platform's Copy key (Ctrl+C) in `table` puts its rows that hold a selected cell on
// the clipboard, in the table's order, each cell as shown in the columns shown: a line per
// row, the cells apart by tabs, as a spreadsheet takes a paste. A tab or a line break
// inside a cell becomes a space.
void copyRowsOnCopyKey(QTableView *table);

// A box filled with one colour inside a thin black outline: a beam square, the line
// between the lanes.
class FilledBox : public QWidget
{
  public:
    FilledBox(QWidget *parent, const QString &name, int x, int y, int width, int height);

  protected:
    void setBrushColor(const QColor &colour);
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor m_brush = kBlack;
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
};

} // namespace varrow::ui
