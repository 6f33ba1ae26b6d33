// Writes the table of SeparatorTable.h to standard output as C++: for the name of every
// regional setting the toolkit knows, and for its language alone, each as it stands and
// with the codesets the systems name ("de_DE", "de_DE.UTF-8", "de_DE.utf8", "de" ...), the
// decimal separator the toolkit gives for exactly that text, as the CSV export writes it.
#include "platform/Regional.h"
#include "racefiles/Csv.h"

#include <QLocale>
#include <QString>
#include <cstdio>
#include <map>
#include <string>

int main()
{
    std::map<std::string, std::string> table; // byte order, as the lookup searches it
    const auto add = [&table](const QString &name) {
        const varrow::platform::Regional regional{QLocale(name)};
        table[name.toStdString()] =
            varrow::racefiles::csvSeparatorBytes(regional.decimalSeparator());
    };
    const QStringList codesets{QString(), QStringLiteral(".UTF-8"), QStringLiteral(".utf8")};
    for (const QString &name : {QStringLiteral("C"), QStringLiteral("POSIX")}) {
        for (const QString &codeset : codesets)
            add(name + codeset);
    }
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString name = locale.name();
        for (const QString &base : {name, name.section(u'_', 0, 0)}) {
            for (const QString &codeset : codesets)
                add(base + codeset);
        }
    }

    std::printf("// Made by make-separator-table from the toolkit's regional data.\n"
                "#include \"SeparatorTable.h\"\n\n"
                "namespace varrow::app {\n\n"
                "constinit const LocaleSeparator kLocaleSeparators[] = {\n");
    for (const auto &[name, separator] : table) {
        std::printf("    {\"%s\", \"", name.c_str());
        for (const char c : separator)
            std::printf("\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        std::printf("\"},\n");
    }
    std::printf("};\n\nconst std::size_t kLocaleSeparatorCount = %zu;\n\n"
                "} // namespace varrow::app\n",
                table.size());
    return 0;
}
