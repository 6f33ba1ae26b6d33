#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QTranslator;

// The language the program speaks. English is its own; every other language is a
// translation, one file per language ("varrow-connect_de.qm", "varrow-connect_pt_BR.qm")
// built into the program beside the toolkit's own translation of its dialogs and buttons
// ("qt_de.qm"). Adding a language is adding its file: nothing here names one.
namespace varrow::platform {

// Where the translations built into the program are.
inline constexpr const char *kBuiltInTranslations = ":/i18n";
// Names another folder for the program's own translation files (not the toolkit's), so
// that a translator can try a file Qt Linguist released without building the program.
inline constexpr const char *kTranslationsVariable = "VARROW_TRANSLATIONS";
// Chooses the language for a session, as --language does; the command line wins.
inline constexpr const char *kLanguageVariable = "VARROW_LANGUAGE";

// The languages `folder` holds a translation of, by their codes ("de", "pt_BR"), sorted.
QStringList translationsIn(const QString &folder);

// The translation that serves a language as the operator or the desktop names it: "de",
// "de_AT.UTF-8", "de-CH", "pt-BR", "sv_FI@euro". That language in that region if there is
// a translation for it, else the language's own translation (one without a region, or its
// only one: "pt" and "pt_PT" get "pt_BR"). English ("en", "en_GB", "C", "POSIX") is the
// program's own: an empty code. Nothing when no translation serves the language.
std::optional<QString> translationFor(const QString &code, const QStringList &available);

struct LanguageChoice
{
    QString language; // the translation to load; empty for English
    // A code the operator asked for (command line or environment) that no translation
    // serves; the program then speaks English.
    QString unknown;
};

// The session's language. The command line's code wins over the environment's
// (VARROW_LANGUAGE), which wins over the desktop's languages in its order of preference
// (QLocale::uiLanguages()); an empty code counts as none. The first of the desktop's
// languages that is English or has a translation decides, and English when none does. A
// code asked for that no translation serves gives English, not the next choice down: the
// operator asked for this session's language and is told.
LanguageChoice chooseLanguage(const QString &commandLine, const QString &environment,
                              const QStringList &desktop, const QStringList &available);

// The program's translation into one language, and the toolkit's, installed on the
// running application while it lives. A file that is missing or does not load leaves its
// texts in English: the program never stops for a translation.
class Translation
{
  public:
    // `language` empty: English, nothing is installed. `folder` holds the program's own
    // files; the toolkit's always come from the built-in ones.
    explicit Translation(const QString &language,
                         const QString &folder = QString::fromLatin1(kBuiltInTranslations));
    ~Translation();
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

    // The program's own translation was read: it is in use, or it is whole but has nothing
    // translated yet (a language just begun). False for English, and for a file that is
    // missing or broken.
    bool loaded() const { return m_loaded; }

  private:
    std::unique_ptr<QTranslator> m_toolkit;
    std::unique_ptr<QTranslator> m_program;
    bool m_loaded = false;
};

// The language of this session from the command line's code (empty when none was given),
// the environment and the desktop, installed; what the operator should know about the
// choice (a code no translation serves, a translation that did not load) is handed to
// `tell`, already in the language chosen.
std::unique_ptr<Translation>
speakSessionLanguage(const QString &commandLine,
                     const std::function<void(const QString &message)> &tell);

} // namespace varrow::platform
