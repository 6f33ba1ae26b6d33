#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <string>

class QWidget;

// What a window shows the operator, read as the operator reads it: every visible text of a
// window and of its controls, and every text wider than the room its control gives it.
// The language tour (LanguageTour.h) reads every window of the program with it, in English
// and in a translation, and finds the texts still in English and those cut off.
namespace varrow::test {

// A text a person can see, and where it stands.
struct ShownText
{
    QString where; // the window, then the control: "raceFileViewer > closeButton"
    QString text;  // as shown: without the mnemonics' "&"
};

// A text that is not as the operator should see it.
struct TextProblem
{
    enum class Kind { English, CutOff, SameLetter };
    Kind kind = Kind::English;
    QString where;
    QString text;
    QString detail; // cut off: the room it needs and the room it has; a shared letter: the
                    // other controls with it
};

std::string describe(const TextProblem &problem);

class TextInspector
{
  public:
    // Reads `window` and the visible controls in it (not the windows it owns): the title,
    // captions, buttons, group titles, tabs, headings, cells, tool tips, the chart's legend
    // and axes. A text is cut off when it needs more room than its control gives it
    // (QFontMetrics against the contents rectangle; a cell the view elides included), or
    // when its control reaches beyond the control that holds it or over a sibling text.
    void inspect(const QWidget &window, const QString &name);

    const QList<ShownText> &texts() const { return m_texts; }
    const QList<TextProblem> &cutOff() const { return m_cutOff; }
    // Buttons and tabs of one window whose keyboard letter (Alt and the underlined letter)
    // is another's too: the key then takes only the first of them.
    const QList<TextProblem> &sameLetter() const { return m_sameLetter; }

  private:
    void add(const QString &where, const QString &text);
    void needsRoom(const QString &where, const QString &text, int need, int room,
                   const QString &what = QStringLiteral("width"));
    void inspectControl(const QWidget &control, const QString &where);
    void inspectView(const QWidget &view, const QString &where);
    void inspectChart(const QWidget &chart, const QString &where);
    void inspectPlacement(const QWidget &control, const QString &where, const QString &text);

    QList<ShownText> m_texts;
    QList<TextProblem> m_cutOff;
    QList<TextProblem> m_sameLetter;
};

// A text as the operator reads it: the mnemonic's "&" left out, "&&" as "&".
QString withoutMnemonic(const QString &text);

// The texts that are the same in every language: the sport's units and abbreviations (MPH,
// KPH, ET, RT), OK, N/C, the program's name, and texts of no words: numbers, times, dates,
// file names.
bool sameInEveryLanguage(const QString &text);

// The texts a translation keeps as the English on purpose: its finished entries whose
// translation is their source ("Start" in German, say).
QSet<QString> keptInTranslation(const QString &tsFile);

// The texts of `texts` the toolkit's translation in `qmFile` keeps as the English in one of
// the contexts of its dialogs and buttons ("Name" in German).
QSet<QString> keptInToolkitTranslation(const QString &qmFile, const QSet<QString> &texts);

// The texts of `shown` still in English: the English tour showed them too, they are not the
// same in every language, and the translation does not keep them on purpose.
QList<TextProblem> leftInEnglish(const QList<ShownText> &shown, const QSet<QString> &english,
                                 const QSet<QString> &kept);

} // namespace varrow::test
