#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QtEndian>
#include <algorithm>

namespace varrow::platform {

namespace {

const QString kProgramFile = QStringLiteral("varrow-connect_");
const QString kToolkitFile = QStringLiteral("qt_");
const QString kSuffix = QStringLiteral(".qm");

// A language code taken apart: "de_AT.UTF-8" is German in Austria, "sr-Latn-RS" Serbian
// in Serbia (the script plays no part in the choice), "C" and "POSIX" are English.
struct Code
{
    QString language; // lower case
    QString region;   // upper case, empty when none is named
};

std::optional<Code> parse(const QString &text)
{
    // Without the character set ("de_DE.UTF-8") and a modifier ("de_DE@euro").
    const QString code = text.trimmed().section(u'.', 0, 0).section(u'@', 0, 0);
    if (code == u"C" || code == u"POSIX")
        return Code{QStringLiteral("en"), {}};
    const QStringList parts = code.split(QRegularExpression(QStringLiteral("[-_]")));
    const QString language = parts.constFirst().toLower();
    const auto letters = [](const QString &s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
    };
    if (language.size() < 2 || language.size() > 3 || !letters(language))
        return std::nullopt;
    Code parsed{language, {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // A region is two letters or three digits; a script ("Latn") is four letters.
        const QString &part = parts[i];
        if ((part.size() == 2 && letters(part))
            || (part.size() == 3
                && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); })))
            parsed.region = part.toUpper();
    }
    return parsed;
}

// A catalogue as lrelease writes it, whole: its magic number, then blocks of a tag, a length
// and that many bytes, up to its end. The toolkit refuses one that holds no translation yet
// (a language just begun) as it refuses a broken one; only the broken one is a fault.
bool wholeCatalogue(const QByteArray &bytes)
{
    static constexpr unsigned char kMagic[] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                               0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    constexpr qsizetype kMagicSize = sizeof kMagic;
    if (!bytes.startsWith(QByteArrayView(kMagic, kMagicSize)))
        return false;
    qsizetype at = kMagicSize;
    while (at < bytes.size()) {
        if (bytes.size() - at < 5)
            return false;
        const auto length = qFromBigEndian<quint32>(bytes.constData() + at + 1);
        at += 5;
        if (length > quint64(bytes.size() - at))
            return false;
        at += qsizetype(length);
    }
    return true;
}

QString availableList(const QStringList &available)
{
    return available.join(QStringLiteral(", "));
}

} // namespace

QStringList translationsIn(const QString &folder)
{
    QStringList languages;
    const QStringList files =
        QDir(folder).entryList({kProgramFile + u'*' + kSuffix}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(kProgramFile.size(),
                              file.size() - kProgramFile.size() - kSuffix.size());
    return languages;
}

std::optional<QString> translationFor(const QString &code, const QStringList &available)
{
    const std::optional<Code> asked = parse(code);
    if (!asked)
        return std::nullopt;
    QStringList sameLanguage;
    QString plain;
    for (const QString &translation : available) {
        const std::optional<Code> offered = parse(translation);
        if (!offered || offered->language != asked->language)
            continue;
        if (offered->region == asked->region)
            return translation;
        if (offered->region.isEmpty())
            plain = translation;
        sameLanguage << translation;
    }
    if (asked->language == u"en")
        return QString();
    if (!plain.isEmpty())
        return plain;
    if (!sameLanguage.isEmpty())
        return sameLanguage.constFirst();
    return std::nullopt;
}

LanguageChoice chooseLanguage(const QString &commandLine, const QString &environment,
                              const QStringList &desktop, const QStringList &available)
{
    for (const QString &asked : {commandLine, environment}) {
        if (asked.isEmpty())
            continue;
        if (const std::optional<QString> translation = translationFor(asked, available))
            return {*translation, {}};
        return {{}, asked};
    }
    for (const QString &preferred : desktop) {
        if (const std::optional<QString> translation = translationFor(preferred, available))
            return {*translation, {}};
    }
    return {};
}

Translation::Translation(const QString &language, const QString &folder)
{
    if (language.isEmpty())
        return;
    // The program's translation is searched first, so it installs last: where it carries a
    // text of the toolkit's that the toolkit's own catalogue lacks, it answers.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QString::fromLatin1(kBuiltInTranslations) + u'/' + kToolkitFile + language
                      + kSuffix)
        && QCoreApplication::installTranslator(toolkit.get()))
        m_toolkit = std::move(toolkit);
    auto program = std::make_unique<QTranslator>();
    const QString file = QDir(folder).filePath(kProgramFile + language + kSuffix);
    if (program->load(file) && QCoreApplication::installTranslator(program.get())) {
        m_program = std::move(program);
        m_loaded = true;
        return;
    }
    QFile catalogue(file);
    m_loaded = catalogue.open(QIODevice::ReadOnly) && wholeCatalogue(catalogue.readAll());
}

Translation::~Translation()
{
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_toolkit)
        QCoreApplication::removeTranslator(m_toolkit.get());
}

std::unique_ptr<Translation>
speakSessionLanguage(const QString &commandLine,
                     const std::function<void(const QString &message)> &tell)
{
    QString folder = qEnvironmentVariable(kTranslationsVariable);
    if (folder.isEmpty())
        folder = QString::fromLatin1(kBuiltInTranslations);
    const QStringList available = translationsIn(folder);
    const LanguageChoice choice =
        chooseLanguage(commandLine, qEnvironmentVariable(kLanguageVariable),
                       QLocale::system().uiLanguages(), available);
    auto translation = std::make_unique<Translation>(choice.language, folder);
    if (!choice.unknown.isEmpty() && available.isEmpty()) {
        tell(QCoreApplication::translate(
                 "varrow::platform::Language",
                 "There is no translation into '%1': the program speaks English.")
                 .arg(choice.unknown));
    } else if (!choice.unknown.isEmpty()) {
        //: %1 is the code asked for, %2 the codes of the translations there are
        tell(QCoreApplication::translate(
                 "varrow::platform::Language",
                 "There is no translation into '%1': the program speaks English. Translations: "
                 "%2.")
                 .arg(choice.unknown, availableList(available)));
    } else if (!choice.language.isEmpty() && !translation->loaded()) {
        tell(QCoreApplication::translate(
                 "varrow::platform::Language",
                 "The translation into '%1' could not be loaded: the program speaks English.")
                 .arg(choice.language));
    }
    return translation;
}

} // namespace varrow::platform
