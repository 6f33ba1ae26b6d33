/*
 * Builds the small widgets and keyboard behaviour the windows share. The builder functions give
 * each new widget its parent, which owns it from then on, so callers never delete what they get
 * back. Key handling runs through one private event filter: both onKey overloads turn their key
 * into a matcher and hang a filter on the widget, and copying table rows is one such action. The
 * two widget classes keep their look in step with their data, by a repaint or a resize on each
 * change.
 */
#include "Widgets.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <set>

namespace varrow::ui {

QString raceFilesCaption()
{
    //: A heading over a list of race files. Room: about 160 px at 100 % (bold 24 px Arial
    //: in the main window)
    return QCoreApplication::translate("Widgets", "Race Files");
}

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
        // The first widget has no predecessor, so a, b, c makes two links: a to b, then b to c.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

namespace {

// Watches one widget's key presses for one key and runs its action instead.
class KeyAction final : public QObject
{
  public:
    using Matcher = std::function<bool(const QKeyEvent &)>;

    // The filter is a child of the widget it watches, so both go together and the action may hold
    // a pointer to that widget.
    KeyAction(QWidget *widget, Matcher matches, std::function<void()> action)
        : QObject(widget)
        , m_matches(std::move(matches))
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // The type is tested first because the matcher gets the event cast to QKeyEvent, which is
        // valid for these types. Qt sends ShortcutOverride ahead of the shortcut lookup; accepting
        // it makes the key arrive as a plain KeyPress.
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            || !m_matches(*static_cast<QKeyEvent *>(event)))
            return QObject::eventFilter(watched, event);
        // Taken here, before a shortcut of the window could take it.
        event->accept();
        // One press can bring both events, so acting on KeyPress alone runs the action once.
        if (type == QEvent::KeyPress)
            m_action();
        return true;
    }

  private:
    Matcher m_matches;
    std::function<void()> m_action;
};

// The rows of `table` with a selected cell, as copyRowsOnCopyKey copies them.
QString selectedRowsText(const QTableView &table)
{
    const QAbstractItemModel *model = table.model();
    // A set gives each row once and in ascending order: cells in rows 4, 1 and 4 yield 1, 4.
    std::set<int> selectedRows;
    for (const QModelIndex &index : table.selectionModel()->selectedIndexes())
        selectedRows.insert(index.row());
    const QHeaderView *columns = table.horizontalHeader();
    QString text;
    for (const int row : selectedRows) {
        if (table.isRowHidden(row))
            continue;
        QStringList cells;
        // Goes by position on screen and maps back to the model's column, so columns the user has
        // moved are copied as they appear.
        for (int visual = 0; visual < columns->count(); ++visual) {
            const int column = columns->logicalIndex(visual);
            if (table.isColumnHidden(column))
                continue;
            QString cell = model->index(row, column).data().toString();
            cell.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
            cells << cell;
        }
        // Every row ends in a line feed, the last too. With no visible selected row the text stays
        // empty, which the caller tests for.
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

} // namespace

void onKey(QWidget *widget, QKeyCombination key, std::function<void()> action)
{
    // The wanted key and the pressed key are both brought to Return, so either spelling matches
    // either key.
    if (key.key() == Qt::Key_Enter)
        key = QKeyCombination(key.keyboardModifiers(), Qt::Key_Return);
    const auto matches = [key](const QKeyEvent &event) {
        // The keypad's Enter is Return.
        const Qt::Key pressed =
            event.key() == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(event.key());
        // The keypad flag is dropped, but the other modifiers must match exactly: Ctrl+Return does
        // not trigger an action set for Return.
        return pressed == key.key()
               && (event.modifiers() & ~Qt::KeypadModifier) == key.keyboardModifiers();
    };
    new KeyAction(widget, matches, std::move(action));
}

void onKey(QWidget *widget, QKeySequence::StandardKey key, std::function<void()> action)
{
    new KeyAction(
        widget, [key](const QKeyEvent &event) { return event.matches(key); }, std::move(action));
}

void closeOnCloseKey(QDialog *window)
{
    auto *shortcut = new QShortcut(QKeySequence::Close, window);
    // close() sends a close event, as the title bar's button does, so the dialog's own handling of
    // closing still applies.
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
}

void copyRowsOnCopyKey(QTableView *table)
{
    onKey(table, QKeySequence::Copy, [table] {
        // With nothing to copy the clipboard keeps what it had.
        if (const QString text = selectedRowsText(*table); !text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });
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
    // A one-pixel pen draws one pixel beyond the rectangle's width and height. For a box 10 wide
    // the reduced rectangle puts the outline on columns 0 to 9; otherwise the right and bottom
    // edges would be clipped.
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
    // Comes last, because it sizes the label by the font and text format set above.
    setText(text);
}

// Hides QLabel's setText, which is not virtual: a call through a QLabel pointer changes the text
// without resizing the label.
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
