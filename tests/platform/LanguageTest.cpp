// The session's language: which translation serves a language as the operator or the
// desktop names it, which choice wins, and that a translation missing or broken leaves the
// program in English.
#include "platform/Language.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace varrow;
using namespace varrow::platform;

namespace {

const QStringList kAvailable{"de", "es", "fr", "pt_BR", "sv"};

TEST(Language, ATranslationServesItsLanguageInAnyRegionAndSpelling)
{
    struct Case
    {
        QString code;
        std::optional<QString> translation; // empty: English; none: no translation
    };
    const Case cases[] = {
        {"de", "de"},
        {"de_DE", "de"},
        {"de-AT", "de"},
        {"de_CH.UTF-8", "de"},
        {"de_DE@euro", "de"},
        {"DE", "de"},
        {"sv_FI", "sv"},
        {"es-419", "es"},
        {"es_MX.UTF-8", "es"},
        {"fr-CA", "fr"},
        {"pt_BR", "pt_BR"},
        {"pt-BR", "pt_BR"},
        {"pt", "pt_BR"}, // the language's only translation
        {"pt_PT", "pt_BR"},
        {"en", QString()}, // the program's own
        {"en_GB.UTF-8", QString()},
        {"en-US", QString()},
        {"C", QString()},
        {"POSIX", QString()},
        {"C.UTF-8", QString()},
        {"nb_NO", std::nullopt},
        {"zh-Hans-CN", std::nullopt},
        {"xx", std::nullopt},
        {"german", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(translationFor(c.code, kAvailable), c.translation) << c.code.toStdString();
        EXPECT_EQ(translationFor(c.code, {}),
                  c.translation && c.translation->isEmpty() ? c.translation : std::nullopt)
            << "without translations only English serves: " << c.code.toStdString();
    }
    // Of two translations of a language, the region's, else the one without a region.
    EXPECT_EQ(translationFor("pt_PT", {"pt", "pt_BR"}), "pt");
    EXPECT_EQ(translationFor("pt_PT", {"pt_BR", "pt_PT"}), "pt_PT");
    EXPECT_EQ(translationFor("sr-Latn-RS", {"sr_RS"}), "sr_RS");
}

TEST(Language, TheCommandLineWinsOverTheEnvironmentWhichWinsOverTheDesktop)
{
    struct Case
    {
        const char *what;
        QString commandLine, environment;
        QStringList desktop;
        QString language, unknown;
    };
    const Case cases[] = {
        {"the desktop's first", {}, {}, {"sv-SE", "sv", "de"}, "sv", {}},
        {"the desktop's first with a translation", {}, {}, {"nb-NO", "nb", "de-DE"}, "de", {}},
        {"the desktop's English before a translation", {}, {}, {"en-US", "de"}, {}, {}},
        {"no desktop language served", {}, {}, {"ja-JP"}, {}, {}},
        {"no desktop language", {}, {}, {}, {}, {}},
        {"the environment over the desktop", {}, "fr", {"de"}, "fr", {}},
        {"the command line over both", "pt_BR", "fr", {"de"}, "pt_BR", {}},
        {"English asked for on the command line", "en", "fr", {"de"}, {}, {}},
        {"an empty environment is none", {}, "", {"es"}, "es", {}},
        {"an unknown code on the command line: English, not the next choice",
         "xx",
         "fr",
         {"de"},
         {},
         "xx"},
        {"an unknown code in the environment", {}, "klingon", {"de"}, {}, "klingon"},
    };
    for (const Case &c : cases) {
        const LanguageChoice choice =
            chooseLanguage(c.commandLine, c.environment, c.desktop, kAvailable);
        EXPECT_EQ(choice.language, c.language) << c.what;
        EXPECT_EQ(choice.unknown, c.unknown) << c.what;
    }
}

TEST(Language, TheBuiltInTranslationsAreEveryCatalogue)
{
    const QStringList builtIn = translationsIn(QString::fromLatin1(kBuiltInTranslations));
    // One per catalogue in translations/, whatever languages they are.
    QStringList catalogues;
    for (const QString &ts : QDir(QStringLiteral(VARROW_TRANSLATIONS_SOURCE))
                                 .entryList({"varrow-connect_*.ts"}, QDir::Files, QDir::Name))
        catalogues << ts.mid(15, ts.size() - 18);
    EXPECT_EQ(builtIn, catalogues);
    EXPECT_TRUE(builtIn.contains("de")) << builtIn.join(u' ').toStdString();
}

// What the program says for a failed open, in the language installed.
QString unableToOpen()
{
    return QCoreApplication::translate("varrow::racefiles::FilePaths", "Unable to open %1: %2");
}

TEST(Language, ATranslationSpeaksWhileItLivesAndAMissingOrBrokenOneLeavesEnglish)
{
    const QString english = QStringLiteral("Unable to open %1: %2");
    ASSERT_EQ(unableToOpen(), english);
    {
        const Translation german(QStringLiteral("de"));
        EXPECT_TRUE(german.loaded());
        EXPECT_EQ(unableToOpen(), "%1 kann nicht geöffnet werden: %2");
        // The toolkit's own texts come with it.
        EXPECT_EQ(QCoreApplication::translate("QCommandLineParser", "Options:"), "Optionen:");
    }
    EXPECT_EQ(unableToOpen(), english) << "gone with the translation";

    test::TempDir dir;
    dir.writeFile("varrow-connect_de.qm", QByteArray("not a translation at all"));
    QByteArray truncated;
    {
        QFile good(QStringLiteral(":/i18n/varrow-connect_de.qm"));
        ASSERT_TRUE(good.open(QIODevice::ReadOnly));
        truncated = good.readAll().left(40);
    }
    dir.writeFile("varrow-connect_sv.qm", truncated);
    for (const QString language : {"de", "sv", "fr_CA"}) {
        const Translation broken(language, dir.path());
        EXPECT_FALSE(broken.loaded()) << language.toStdString();
        EXPECT_EQ(unableToOpen(), english) << language.toStdString();
    }
    const Translation none{QString()};
    EXPECT_FALSE(none.loaded());
    EXPECT_EQ(unableToOpen(), english);

    // A catalogue lrelease made of a language just begun holds nothing yet: the toolkit
    // refuses it, but it is no fault; the program speaks English.
    dir.writeFile("varrow-connect_it.qm",
                  QByteArray("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd"
                             "\xa7\x00\x00\x00\x02it",
                             23));
    const Translation begun(QStringLiteral("it"), dir.path());
    EXPECT_TRUE(begun.loaded());
    EXPECT_EQ(unableToOpen(), english);
}

} // namespace
