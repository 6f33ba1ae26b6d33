// The program in each language: nothing left in English, nothing cut off. The tours take
// the whole program (LanguageTour.h) once in English and once in the language the test is
// registered for; the inspector's own cases first show that it finds what it should.
#include "LanguageTour.h"
#include "TempDir.h"
#include "TextInspector.h"
#include "Widgets.h"
#include "platform/Language.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>
#include <iostream>

using namespace varrow;
using namespace varrow::test;

namespace {

QSet<QString> textsOf(const TourReport &report)
{
    QSet<QString> texts;
    for (const ShownText &shown : report.texts)
        texts.insert(shown.text);
    return texts;
}

QStringList problemsOf(const QList<TextProblem> &problems)
{
    QStringList out;
    for (const TextProblem &p : problems)
        out << QString::fromStdString(describe(p));
    return out;
}

// ---- The inspector ---------------------------------------------------------------------

// A window with a caption, a button and a table whose room the cases set.
struct SmallWindow
{
    SmallWindow()
    {
        window.setObjectName(QStringLiteral("smallWindow"));
        window.resize(400, 300);
        caption = new QLabel(QStringLiteral("Race Data"), &window);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setGeometry(10, 10, 90, 20);
        button = new QPushButton(QStringLiteral("&Connect"), &window);
        button->setObjectName(QStringLiteral("connectButton"));
        button->setGeometry(10, 40, 120, 30);
        model.setHorizontalHeaderLabels({QStringLiteral("Entry"), QStringLiteral("Detail")});
        model.appendRow({new QStandardItem(QStringLiteral("101")),
                         new QStandardItem(QStringLiteral("No reading from the ET beam"))});
        table = new QTableView(&window);
        table->setObjectName(QStringLiteral("table"));
        table->setModel(&model);
        table->setGeometry(10, 80, 380, 200);
        table->setColumnWidth(1, 250);
        window.show();
    }

    QList<TextProblem> cutOff()
    {
        QCoreApplication::processEvents();
        TextInspector inspector;
        inspector.inspect(window, QStringLiteral("smallWindow"));
        return inspector.cutOff();
    }

    QWidget window;
    QLabel *caption;
    QPushButton *button;
    QStandardItemModel model;
    QTableView *table;
};

TEST(TextInspector, FindsEachKindOfTextCutOff)
{
    {
        SmallWindow w;
        EXPECT_EQ(problemsOf(w.cutOff()), QStringList()) << "everything fits at first";
    }
    struct Case
    {
        const char *what;
        std::function<void(SmallWindow &)> squeeze;
        QString where; // the start of the one problem found
    };
    const Case cases[] = {
        {"a caption wider than its label",
         [](SmallWindow &w) { w.caption->setText(QStringLiteral("Rennergebnisse aller Läufe")); },
         QStringLiteral("smallWindow > caption")},
        {"a word-wrapped caption taller than its label",
         [](SmallWindow &w) {
             w.caption->setWordWrap(true);
             w.caption->setText(QStringLiteral("Race data of every run of the day"));
         },
         QStringLiteral("smallWindow > caption")},
        {"a button's text wider than the button",
         [](SmallWindow &w) { w.button->setText(QStringLiteral("Verbindung herstellen")); },
         QStringLiteral("smallWindow > connectButton")},
        {"a cell the view elides", [](SmallWindow &w) { w.table->setColumnWidth(1, 60); },
         QStringLiteral("smallWindow > table (row 1, column 2)")},
        {"a heading wider than its column",
         [](SmallWindow &w) {
             w.model.setHorizontalHeaderLabels(
                 {QStringLiteral("Startnummer des Fahrzeugs"), QStringLiteral("Detail")});
         },
         QStringLiteral("smallWindow > table (heading 1)")},
        {"a caption that grows beyond its window",
         [](SmallWindow &w) {
             w.caption->setText(QStringLiteral("Race Data of every run"));
             w.caption->setGeometry(300, 10, 200, 20);
         },
         QStringLiteral("smallWindow > caption")},
        {"a caption over the button",
         [](SmallWindow &w) { w.caption->setGeometry(10, 35, 200, 20); },
         QStringLiteral("smallWindow > caption")},
    };
    for (const Case &c : cases) {
        SmallWindow w;
        c.squeeze(w);
        const QStringList problems = problemsOf(w.cutOff());
        ASSERT_EQ(problems.size(), 1) << c.what << ": " << problems.join(u'\n').toStdString();
        EXPECT_TRUE(problems[0].startsWith(c.where)) << c.what << ": " << problems[0].toStdString();
    }
}

// A translation that gives two buttons or tabs of one window the same letter leaves one of
// them without its key.
TEST(TextInspector, FindsAKeyboardLetterTwoControlsShare)
{
    struct Case
    {
        const char *what;
        QString second;         // the caption of a second button beside "&Connect"
        QStringList sameLetter; // the controls found sharing a letter
    };
    const Case cases[] = {
        {"another letter", QStringLiteral("&Save"), {}},
        {"no letter", QStringLiteral("Close"), {}},
        {"an ampersand shown", QStringLiteral("C&&lose"), {}},
        {"the same letter",
         QStringLiteral("&Close"),
         {QStringLiteral("smallWindow > connectButton"), QStringLiteral("smallWindow > second")}},
        {"the same letter in the other case",
         QStringLiteral("Ex&cel"),
         {QStringLiteral("smallWindow > connectButton"), QStringLiteral("smallWindow > second")}},
    };
    for (const Case &c : cases) {
        SmallWindow w;
        auto *second = new QPushButton(c.second, &w.window);
        second->setObjectName(QStringLiteral("second"));
        second->setGeometry(140, 40, 120, 30);
        second->show();
        QCoreApplication::processEvents();
        TextInspector inspector;
        inspector.inspect(w.window, QStringLiteral("smallWindow"));
        QStringList found;
        for (const TextProblem &p : inspector.sameLetter())
            found << p.where;
        EXPECT_EQ(found, c.sameLetter) << c.what;
    }
}

TEST(TextInspector, LeftInEnglishIsWhatTheEnglishShowedTooAndIsNotTheSameEverywhere)
{
    const QSet<QString> english{QStringLiteral("Connect"),
                                QStringLiteral("Race Data"),
                                QStringLiteral("MPH"),
                                QStringLiteral("12.345"),
                                QStringLiteral("race.txt"),
                                QStringLiteral("Start"),
                                QStringLiteral("6/15/2019 2:07 PM"),
                                QStringLiteral("HX000001")};
    const QList<ShownText> shown{
        {QStringLiteral("main > connectButton"), QStringLiteral("Verbinden")},
        {QStringLiteral("main > raceDataGroup"), QStringLiteral("Race Data")}, // left over
        {QStringLiteral("main > speedCaption"), QStringLiteral("MPH")},
        {QStringLiteral("viewer > grid"), QStringLiteral("12.345")},
        {QStringLiteral("main > list"), QStringLiteral("race.txt")},
        {QStringLiteral("main > connectedAt"), QStringLiteral("6/15/2019 2:07 PM")},
        {QStringLiteral("main > serialNumber"), QStringLiteral("HX000001")}, // no word
        {QStringLiteral("diag > startCaption"), QStringLiteral("Start")},    // kept on purpose
    };
    const QList<TextProblem> left =
        leftInEnglish(shown, english, QSet<QString>{QStringLiteral("Start")});
    ASSERT_EQ(left.size(), 1) << problemsOf(left).join(u'\n').toStdString();
    EXPECT_EQ(left[0].where, "main > raceDataGroup");
    EXPECT_EQ(left[0].text, "Race Data");
}

TEST(TextInspector, ATranslationKeepsTheTextsItsTranslatorFinishedAsTheEnglish)
{
    TempDir dir;
    dir.writeFile("x.ts", R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>c</name>
    <message numerus="yes"><source>%n runs</source><translation><numerusform>%n Lauf</numerusform><numerusform>%n Läufe</numerusform></translation></message>
    <message><source>Start</source><translation>Start</translation></message>
    <message><source>&amp;Reset</source><translation>&amp;Reset</translation></message>
    <message><source>Export</source><translation type="unfinished">Export</translation></message>
    <message><source>Close</source><translation>Schließen</translation></message>
</context>
</TS>
)");
    EXPECT_EQ(keptInTranslation(dir.filePath("x.ts")),
              (QSet<QString>{QStringLiteral("Start"), QStringLiteral("Reset")}));
}

// ---- The program -----------------------------------------------------------------------

void expectAllTaken(const TourReport &report)
{
    std::cout << "read: " << report.seen.join(QStringLiteral("; ")).toStdString() << '\n';
    EXPECT_EQ(report.failures, QStringList());
    for (const char *window :
         {"mainWindow (two-lane)", "mainWindow (single-lane)", "portSetupDialog",
          "diagnosticsWindow", "raceFileViewer", "statisticsWindow", "runCheckWindow",
          "print preview", "save dialog (*.txt)", "message box 6"})
        EXPECT_TRUE(report.seen.contains(QString::fromLatin1(window)))
            << window << " was not read: " << report.seen.join(u'|').toStdString();
}

// In English every text fits its control, at the scaling the test runs at.
TEST(LanguageTour, EnglishFitsEverywhere)
{
    const TourReport english = tourTheProgram();
    expectAllTaken(english);
    EXPECT_EQ(problemsOf(english.cutOff), QStringList());
    EXPECT_EQ(problemsOf(english.sameLetter), QStringList());
}

// The language of I18N_LANGUAGE: every text the program shows in English is translated
// (or kept as the English on purpose by its translator), and fits.
TEST(LanguageTour, NothingIsLeftInEnglishAndEveryTextFits)
{
    const QString language = qEnvironmentVariable("I18N_LANGUAGE");
    ASSERT_FALSE(language.isEmpty()) << "I18N_LANGUAGE names the language to take the tour in";
    const TourReport english = tourTheProgram();
    // A translator tries a file just released from Qt Linguist by naming its folder, as
    // with the program itself; otherwise the built-in one.
    QString folder = qEnvironmentVariable(platform::kTranslationsVariable);
    if (folder.isEmpty())
        folder = QString::fromLatin1(platform::kBuiltInTranslations);
    const platform::Translation translation(language, folder);
    ASSERT_TRUE(translation.loaded()) << "no translation into " << language.toStdString();
    const TourReport translated = tourTheProgram();
    expectAllTaken(translated);
    EXPECT_EQ(translated.seen, english.seen);

    const QString ts =
        QStringLiteral(VARROW_TRANSLATIONS_SOURCE "/varrow-connect_%1.ts").arg(language);
    const QSet<QString> englishTexts = textsOf(english);
    const QList<TextProblem> left =
        leftInEnglish(translated.texts, englishTexts,
                      keptInTranslation(ts)
                          + keptInToolkitTranslation(
                              QStringLiteral(":/i18n/qt_%1.qm").arg(language), englishTexts));
    // Every problem on a line of its own, the list being long while the windows are not
    // translated.
    for (const QString &p :
         problemsOf(left) + problemsOf(translated.cutOff) + problemsOf(translated.sameLetter))
        std::cout << p.toStdString() << '\n';
    EXPECT_EQ(left.size(), 0) << "texts left in English, listed above";
    EXPECT_EQ(translated.cutOff.size(), 0) << "texts cut off, listed above";
    EXPECT_EQ(translated.sameLetter.size(), 0) << "keyboard letters shared, listed above";
}

// Every text 40 % longer than the English (a pseudo-translation made from the catalogue at
// build time): the tour must find texts of it cut off, or it would find none in a real
// translation either.
TEST(LanguageTour, FindsThePseudoTranslationsOverflows)
{
    const platform::Translation pseudo(QStringLiteral("pseudo"),
                                       QStringLiteral(VARROW_PSEUDO_TRANSLATION_FOLDER));
    ASSERT_TRUE(pseudo.loaded()) << "no pseudo-translation in " VARROW_PSEUDO_TRANSLATION_FOLDER;
    const TourReport translated = tourTheProgram();
    expectAllTaken(translated);
    QList<TextProblem> lengthened;
    for (const TextProblem &p : translated.cutOff) {
        // The pseudo-translation brackets every text it lengthens.
        if (p.text.contains(u'\u27e6'))
            lengthened << p;
    }
    EXPECT_FALSE(lengthened.isEmpty()) << "no lengthened text found cut off; all found: "
                                       << problemsOf(translated.cutOff).join(u'\n').toStdString();
    // For the record: where the program has no room for longer texts yet.
    for (const QString &p : problemsOf(lengthened))
        std::cout << p.toStdString() << '\n';
}

} // namespace
