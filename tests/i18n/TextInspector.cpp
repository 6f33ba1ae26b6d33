/*
 * Collects the texts a window shows and measures whether each has the room it needs on the screen.
 * inspect() walks the window and its visible children, and inspectControl() picks the measure by
 * control type, passing item views to inspectView() and charts to inspectChart(). The findings are
 * appended to the inspector's lists, so one inspector can gather several windows. Measurements use
 * the geometry of the moment, so a window must be shown and laid out before it is inspected. The
 * free functions at the end then compare the collected texts with those of an English run and
 * leave out what may rightly be the same in both.
 */
#include "TextInspector.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemDelegate>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <QtMath>
#include <qcustomplot.h>
#include <typeinfo>

namespace varrow::test {

namespace {

// Where a control stands: its window's name, then the controls that hold it, each by its
// object name or, without one, by its class.
QString pathOf(const QWidget &control, const QWidget &window, const QString &name)
{
    // Walks up from the control and prepends each holder, so the path reads from the outside in: a
    // label directly in the window gives "smallWindow > caption". For the window itself the loop
    // does not run and the path is the name alone.
    QStringList parts;
    for (const QWidget *w = &control; w && w != &window; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    parts.prepend(name);
    return parts.join(QStringLiteral(" > "));
}

// Width of the widest line, splitting only at explicit line breaks; wrapping is left to the
// callers. An empty text gives 0.
int widthOf(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// findChildren() also returns dialogs that are parented to the window but are windows of their
// own; the window() test keeps them out. isVisible() is false when a holder is hidden as well, so
// a page that is not in front is read only if inspect() is called while it is.
bool controlIsShown(const QWidget &control, const QWidget &window)
{
    return control.window() == &window && control.isVisible();
}

// The room a button gives its text, by the style's own measure.
int buttonRoom(const QAbstractButton &button)
{
    // The style works out the contents rectangle from this option, so it needs the button's size
    // and state (initFrom) as well as its text and icon.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // Check boxes and radio buttons lose the width of their indicator, which the push button's
    // measure would not take off.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (button.inherits("QCheckBox"))
        contents = QStyle::SE_CheckBoxContents;
    else if (button.inherits("QRadioButton"))
        contents = QStyle::SE_RadioButtonContents;
    // An icon shares the contents rectangle with the text, so its width and a 4 px gap come off:
    // 100 px of contents with a 16 px icon leaves 80 px for the text.
    int room = button.style()->subElementRect(contents, &option, &button).width();
    if (!button.icon().isNull())
        room -= button.iconSize().width() + 4;
    return room;
}

} // namespace

std::string describe(const TextProblem &problem)
{
    QString kind = QStringLiteral("in English");
    if (problem.kind == TextProblem::Kind::CutOff)
        kind = QStringLiteral("cut off");
    else if (problem.kind == TextProblem::Kind::SameLetter)
        kind = QStringLiteral("shares its keyboard letter");
    // The three values go in with a single arg() call, so a place marker such as "%2" inside a
    // shown text is not itself replaced.
    QString line = QStringLiteral("%1: \"%2\" %3").arg(problem.where, problem.text, kind);
    if (!problem.detail.isEmpty())
        line += QStringLiteral(" (%1)").arg(problem.detail);
    return line.toStdString();
}

// The text as the operator sees it: "&Connect" becomes "Connect" and "C&&lose" becomes "C&lose".
// An ampersand at the very end has nothing to mark and is kept.
QString withoutMnemonic(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] == u'&') {
                out += u'&';
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void TextInspector::add(const QString &where, const QString &text)
{
    // Dropping blank texts here lets callers pass tool tips, titles and placeholders without
    // testing them first.
    const QString shown = text.trimmed();
    if (!shown.isEmpty())
        m_texts.append({where, shown});
}

void TextInspector::needsRoom(const QString &where, const QString &text, int need, int room,
                              const QString &what)
{
    // A text that needs exactly the room it has counts as fitting.
    if (need > room) {
        m_cutOff.append(
            {TextProblem::Kind::CutOff, where, text,
             QStringLiteral("needs %1 px of %2, has %3").arg(need).arg(what).arg(room)});
    }
}

void TextInspector::inspect(const QWidget &window, const QString &name)
{
    add(name + QStringLiteral(" (title)"), window.windowTitle());
    // The window goes first in the list, as it may itself be a control with text to read;
    // findChildren() returns only what is below it.
    QList<const QWidget *> controls{&window};
    for (const QWidget *child : window.findChildren<QWidget *>())
        controls.append(child);
    // Keyboard letter -> the buttons and tabs that carry it, as shown.
    QMap<QString, QList<std::pair<QString, QString>>> letters;
    // QKeySequence::mnemonic() gives an empty sequence for a caption without a letter and for
    // "&&", and an upper-case letter otherwise, so "&Close" and "Ex&cel" both land under Alt+C.
    const auto letterOf = [&](const QString &where, const QString &caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            letters[key.toString()].append({where, withoutMnemonic(caption)});
    };
    for (const QWidget *control : controls) {
        if (!controlIsShown(*control, window))
            continue;
        const QString where = pathOf(*control, window, name);
        // Tool tips are collected for the language check but not measured.
        if (control != &window)
            add(where + QStringLiteral(" (tool tip)"), control->toolTip());
        inspectControl(*control, where);
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            letterOf(where, button->text());
        if (const auto *tabs = qobject_cast<const QTabBar *>(control)) {
            for (int i = 0; i < tabs->count(); ++i)
                letterOf(where + QStringLiteral(" (tab %1)").arg(i + 1), tabs->tabText(i));
        }
    }
    for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
        if (it->size() < 2)
            continue;
        // The first pass gathers every place with the letter, so that in the second each control
        // gets a problem of its own whose detail names them all. Two buttons sharing Alt+C make
        // two problems.
        QStringList all;
        for (const auto &[where, text] : *it)
            all << where;
        for (const auto &[where, text] : *it)
            m_sameLetter.append({TextProblem::Kind::SameLetter, where, text,
                                 QStringLiteral("%1: %2").arg(it.key(), all.join(u'|'))});
    }
}

// Collects and measures the text of one control; the first type that matches decides how, and the
// branch returns. Children are not visited from here, because inspect() has them in its own list.
void TextInspector::inspectControl(const QWidget &control, const QString &where)
{
    const QFontMetrics metrics = control.fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        const QString text = label->text();
        // Without a text there is nothing that could be cut off, so the label's placement is not
        // looked at either.
        if (text.isEmpty())
            return;
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        // An AutoText label decides by mightBeRichText() whether to render markup, so the same
        // test is used here. Markup measured as plain text would count its tags as shown
        // characters.
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument document;
            // The document must use the label's font, and no margin of its own, or it would ask
            // for more room than the label does.
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            add(where, document.toPlainText());
            // With wrapping the width is given and the height is what may run out, so the text
            // width must be set before the size is asked for. Without wrapping, idealWidth() is
            // the width of the longest line.
            if (label->wordWrap()) {
                document.setTextWidth(room.width());
                needsRoom(where, document.toPlainText(), qCeil(document.size().height()),
                          room.height(), QStringLiteral("height"));
            } else {
                needsRoom(where, document.toPlainText(), qCeil(document.idealWidth()),
                          room.width());
            }
        } else {
            const QString shown = withoutMnemonic(text);
            add(where, shown);
            if (label->wordWrap()) {
                // Wrapping breaks between words only, so the result can outgrow the room both
                // ways: in height with too many lines, in width with a single word longer than a
                // line. Both are tested, and one label can report both.
                const QRect used =
                    metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), shown);
                needsRoom(where, shown, used.height(), room.height(), QStringLiteral("height"));
                needsRoom(where, shown, used.width(), room.width());
            } else {
                needsRoom(where, shown, widthOf(metrics, shown), room.width());
            }
        }
        inspectPlacement(control, where, text);
        return;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        const QString shown = withoutMnemonic(button->text());
        if (shown.isEmpty())
            return;
        // The text is collected before the icon-only case leaves, so that it is still checked for
        // its language though its width does not matter.
        add(where, shown);
        // A tool button that shows its icon alone shows its text as its tool tip.
        const auto *tool = qobject_cast<const QToolButton *>(button);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        needsRoom(where, shown, widthOf(metrics, shown), buttonRoom(*button));
        inspectPlacement(control, where, shown);
        return;
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(&control)) {
        const QString shown = withoutMnemonic(group->title());
        add(where + QStringLiteral(" (title)"), shown);
        // Compared with the whole width of the box: a title 100 px wide needs a box of at least
        // 116 px.
        if (!shown.isEmpty())
            needsRoom(where + QStringLiteral(" (title)"), shown, widthOf(metrics, shown) + 16,
                      group->width());
        return;
    }
    if (const auto *tabs = qobject_cast<const QTabBar *>(&control)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QString shown = withoutMnemonic(tabs->tabText(i));
            const QString tab = where + QStringLiteral(" (tab %1)").arg(i + 1);
            add(tab, shown);
            // Tool tips set on single tabs belong to the tab bar's tabs, not to a widget, so the
            // tool tip read in inspect() does not include them.
            add(tab + QStringLiteral(" (tool tip)"), tabs->tabToolTip(i));
            // The tab gives its text the room left beside the style's padding.
            const int padding =
                tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            needsRoom(tab, shown, widthOf(metrics, shown), tabs->tabRect(i).width() - padding);
        }
        return;
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(&control)) {
        // Only the placeholder is read; the line's contents are not collected.
        add(where + QStringLiteral(" (placeholder)"), edit->placeholderText());
        return;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(&control)) {
        // Every item is read, not just the current one, so a text left in English is found without
        // opening the list. Widths are not measured.
        for (int i = 0; i < combo->count(); ++i)
            add(where + QStringLiteral(" (item %1)").arg(i + 1), combo->itemText(i));
        return;
    }
    // QHeaderView is itself a QAbstractItemView, so this test must come before the next one, or a
    // heading row would be read as a view of cells.
    if (qobject_cast<const QHeaderView *>(&control))
        return; // read with its view
    if (qobject_cast<const QAbstractItemView *>(&control)) {
        inspectView(control, where);
        return;
    }
    if (qobject_cast<const QCustomPlot *>(&control))
        inspectChart(control, where);
}

void TextInspector::inspectView(const QWidget &control, const QString &where)
{
    // The cast holds because inspectControl() calls this only after qobject_cast has found an item
    // view.
    const auto &view = static_cast<const QAbstractItemView &>(control);
    const QAbstractItemModel *model = view.model();
    if (!model)
        return;
    // Reads the headings of one header, skipping hidden sections. Numbers in the path start at 1
    // and count hidden sections too, so they match the model's columns or rows.
    const auto headingsOf = [&](const QHeaderView *header, Qt::Orientation orientation) {
        if (!header || !header->isVisible())
            return;
        const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < count; ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString heading = model->headerData(section, orientation).toString();
            if (heading.isEmpty())
                continue;
            const QString at = where + QStringLiteral(" (heading %1)").arg(section + 1);
            add(at, heading);
            // The heading's text between the style's margins, beside the sort indicator
            // where it shows; with less room the heading is elided.
            const QStyle *style = header->style();
            const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // With a text of 80 px, a margin of 4 and a mark of 12, a heading needs 88 px, or 104
            // px while it carries the sort indicator.
            int need = widthOf(header->fontMetrics(), heading) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                need += style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
            needsRoom(at, heading, need, header->sectionSize(section));
        }
    };
    if (const auto *table = qobject_cast<const QTableView *>(&view)) {
        headingsOf(table->horizontalHeader(), Qt::Horizontal);
        headingsOf(table->verticalHeader(), Qt::Vertical);
    } else if (const auto *tree = qobject_cast<const QTreeView *>(&view)) {
        headingsOf(tree->header(), Qt::Horizontal);
    }

    // The file dialog's lists show the file system: folders, files, dates, the user's name.
    // They must fit, but they are no texts of a language.
    const bool fileSystem = view.window()->inherits("QFileDialog");
    const QRect viewport = view.viewport()->rect();
    // Only the model's top-level rows are visited. Each text is collected even when its cell is
    // out of sight, since its language can be checked without a place on the screen; only the
    // measuring below needs a visible cell.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QString at =
                where + QStringLiteral(" (row %1, column %2)").arg(row + 1).arg(column + 1);
            if (!fileSystem)
                add(at, text);
            const QRect cell = view.visualRect(index);
            if (!cell.isValid() || !viewport.intersects(cell))
                continue; // scrolled out of sight: the operator scrolls to read it
            // A delegate of the program's own paints the text itself, from 2 pixels in and
            // clipped at the cell's edge.
            const QAbstractItemDelegate *delegate = view.itemDelegateForIndex(index);
            // The exact types are compared because a delegate of the program's own may derive from
            // QStyledItemDelegate, and a qobject_cast would then take it for the toolkit's.
            if (typeid(*delegate) != typeid(QStyledItemDelegate)
                && typeid(*delegate) != typeid(QItemDelegate)) {
                // A model can give a cell its own font, for instance a bold one, which makes the
                // text wider than the view's font would. The toolkit's delegates look this role up
                // themselves.
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics cellMetrics(font.isValid() ? font.value<QFont>() : view.font());
                needsRoom(at, text, widthOf(cellMetrics, text) + 2, cell.width());
                continue;
            }
            // The toolkit's delegate's measure of what the cell needs: the text with its
            // margins, beside a tick box or an icon where the cell has one. Less room:
            // elided.
            QStyleOptionViewItem option;
            // sizeHint() knows the view only through this option, so the font and icon size are
            // filled in by hand; without them the need would be worked out for other sizes than
            // the view paints.
            option.initFrom(view.viewport());
            option.font = view.font();
            option.rect = cell;
            option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
            option.features = QStyleOptionViewItem::HasDisplay;
            if (index.data(Qt::CheckStateRole).isValid())
                option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QSize need = delegate->sizeHint(option, index);
            needsRoom(at, text, need.width(), cell.width());
        }
    }
}

void TextInspector::inspectChart(const QWidget &control, const QString &where)
{
    const auto &chart = static_cast<const QCustomPlot &>(control);
    // An axis label runs along its axis, so its room is the length of that side of the axis
    // rectangle: the width for a horizontal axis, the height for a vertical one.
    for (QCPAxisRect *rect : chart.axisRects()) {
        for (QCPAxis *axis : rect->axes()) {
            if (!axis->visible() || axis->label().isEmpty())
                continue;
            const QString at = where + QStringLiteral(" (axis)");
            add(at, axis->label());
            const int length =
                axis->orientation() == Qt::Horizontal ? rect->width() : rect->height();
            needsRoom(at, axis->label(),
                      QFontMetrics(axis->labelFont()).horizontalAdvance(axis->label()), length,
                      QStringLiteral("the axis"));
        }
    }
    if (chart.legend && chart.legend->visible()) {
        for (int i = 0; i < chart.legend->itemCount(); ++i) {
            // A legend may hold other kinds of items; only those standing for a plottable have a
            // name to read.
            if (auto *item = qobject_cast<QCPPlottableLegendItem *>(chart.legend->item(i)))
                add(where + QStringLiteral(" (legend)"), item->plottable()->name());
        }
        // The legend grows with its names, so it is measured as a whole: its right edge must stay
        // within the chart. No single name is at fault, hence the fixed text in the problem.
        const QRect legend = chart.legend->outerRect();
        needsRoom(where + QStringLiteral(" (legend)"), QStringLiteral("the legend"), legend.right(),
                  chart.width());
    }
}

// A control that reaches beyond the control holding it is cut off there; one that lies over
// a sibling with a text hides part of one of them.
void TextInspector::inspectPlacement(const QWidget &control, const QString &where,
                                     const QString &text)
{
    // A window has no holder to be cut off by, and its geometry is in screen coordinates, which
    // would not compare with a parent's rectangle.
    const QWidget *holder = control.parentWidget();
    if (!holder || control.isWindow())
        return;
    const QRect at = control.geometry();
    // Only the direct holder is tested. A label at x 300 that is 200 px wide ends at 500 and so
    // reaches beyond a window 400 px wide.
    if (!holder->rect().contains(at)) {
        m_cutOff.append({TextProblem::Kind::CutOff, where, text,
                         QStringLiteral("reaches beyond %1: %2,%3 %4x%5 in %6x%7")
                             .arg(holder->objectName())
                             .arg(at.x())
                             .arg(at.y())
                             .arg(at.width())
                             .arg(at.height())
                             .arg(holder->width())
                             .arg(holder->height())});
    }
    // Siblings share the holder's coordinates, so their geometries can be compared directly. Of
    // two that overlap, the one earlier in the holder's children makes the report and names the
    // later one: a caption created before the button it covers is reported as "lies over
    // connectButton".
    for (const QWidget *sibling : holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (sibling == &control || !sibling->isVisible())
            continue;
        const auto *label = qobject_cast<const QLabel *>(sibling);
        const auto *button = qobject_cast<const QAbstractButton *>(sibling);
        const bool hasText = (label && !label->text().isEmpty() && label->pixmap().isNull())
                             || (button && !button->text().isEmpty());
        // Each pair once: the sibling after this one in the list reports it.
        if (hasText && sibling->geometry().intersects(at)
            && holder->children().indexOf(sibling) > holder->children().indexOf(&control)) {
            m_cutOff.append({TextProblem::Kind::CutOff, where, text,
                             QStringLiteral("lies over %1").arg(sibling->objectName())});
        }
    }
}

// True for a text that needs no translation, so that finding it in both runs is no sign of a gap.
// The texts listed here must match as a whole: "MPH" passes, "MPH limit" does not.
bool sameInEveryLanguage(const QString &text)
{
    static const QSet<QString> kSame{QStringLiteral("MPH"),
                                     QStringLiteral("KPH"),
                                     QStringLiteral("ET"),
                                     QStringLiteral("RT"),
                                     QStringLiteral("OK"),
                                     QStringLiteral("N/C"),
                                     QStringLiteral("Varrow Connect")};
    const QString shown = withoutMnemonic(text).trimmed();
    if (kSame.contains(shown))
        return true;
    // No word of two letters or more but the times of day's AM and PM: numbers, times,
    // dates, a lane's letter, a serial number's letters run into its digits (HX000001).
    static const QRegularExpression word(
        QStringLiteral("(?<![\\p{L}\\d])\\p{L}{2,}(?![\\p{L}\\d])"));
    // "6/15/2019 2:07 PM" has only PM and "HX000001" has no match, as its letters touch a digit,
    // so both pass. "Race Data" has two words and goes on to the file name test.
    bool words = false;
    for (auto it = word.globalMatch(shown); it.hasNext();) {
        const QString w = it.next().captured();
        if (w != u"AM" && w != u"PM")
            words = true;
    }
    if (!words)
        return true;
    // A file's name, as the lists and the viewer show them.
    static const QRegularExpression file(QStringLiteral("^[^\\s/\\\\]+\\.(txt|csv|pdf|png|pts)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The name may hold no space or slash, so a sentence that merely ends in a file name is still
    // taken for text: "race.txt" passes, "Open race.txt" does not.
    return file.match(shown).hasMatch();
}

// The sources whose finished translation equals them, as shown on screen, without the ampersand. A
// file that cannot be opened gives an empty set, so nothing is then excused as kept.
QSet<QString> keptInTranslation(const QString &tsFile)
{
    QSet<QString> kept;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // readNextStartElement() returns false at each closing tag, which is no reason to stop:
        // the loop goes on to the next message. It ends at the end of the file or at a syntax
        // error, with what was gathered so far.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"source") {
            // Remembered until the translation that follows it in the same message is read.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Must be read before readElementText(), which moves the reader on past this element's
            // attributes.
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == u"unfinished";
            // A plural's forms are elements of their own: no plural is kept as the English.
            const QString translation = xml.readElementText(QXmlStreamReader::SkipChildElements);
            // Compared with ampersands in place and stored without them: "&Reset" kept as "&Reset"
            // is stored as "Reset", the form in which the inspector collects it.
            if (!unfinished && translation == source)
                kept.insert(withoutMnemonic(source).trimmed());
        }
    }
    return kept;
}

QSet<QString> keptInToolkitTranslation(const QString &qmFile, const QSet<QString> &texts)
{
    // The contexts of the toolkit's dialogs and buttons the program shows.
    static const char *const kContexts[] = {
        "QFileDialog",  "QFileSystemModel",     "QPlatformTheme",         "QDialogButtonBox",
        "QMessageBox",  "QPrintPreviewDialog",  "QPrintDialog",           "QPageSetupWidget",
        "QPrintWidget", "QAbstractPrintDialog", "QPrintPropertiesWidget", "QPageSetupDialog"};
    QSet<QString> kept;
    QTranslator toolkit;
    if (!toolkit.load(qmFile))
        return kept;
    // translate() returns a null string for a source it does not have, which never equals a
    // collected text. So only a text the toolkit's catalogue really gives back unchanged counts as
    // kept.
    for (const QString &text : texts) {
        const QByteArray source = text.toUtf8();
        for (const char *context : kContexts) {
            if (toolkit.translate(context, source.constData()) == text)
                kept.insert(text);
        }
    }
    return kept;
}

// Picks from the translated run the texts that the English run showed too, in the order they were
// read. The place does not matter for the match: a text counts if English showed it anywhere.
QList<TextProblem> leftInEnglish(const QList<ShownText> &shown, const QSet<QString> &english,
                                 const QSet<QString> &kept)
{
    QList<TextProblem> left;
    QSet<QString> reported;
    for (const ShownText &s : shown) {
        if (!english.contains(s.text) || sameInEveryLanguage(s.text) || kept.contains(s.text))
            continue;
        // A window read several times in one tour repeats its texts; the same text at the same
        // place is reported once, while at another place it is reported again.
        if (reported.contains(s.where + s.text))
            continue;
        reported.insert(s.where + s.text);
        left.append({TextProblem::Kind::English, s.where, s.text, {}});
    }
    return left;
}

} // namespace varrow::test
