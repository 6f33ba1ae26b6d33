// Writes the table of SeparatorTable.h as C++ to the file given: for the name of every
// regional setting the toolkit knows, and for its language alone, each as it stands and
// with the codesets the systems name ("de_DE", "de_DE.UTF-8", "de_DE.utf8", "de" ...), the
// decimal separator the toolkit gives for exactly that text, as the CSV export writes it.
#include "platform/Regional.h"
#include "racefiles/Csv.h"

#include <QFile>
#include <QLocale>
#include <QString>
#include <map>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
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

    QByteArray text = "// Made by make-separator-table from the toolkit's regional data.\n"
                      "#include \"SeparatorTable.h\"\n\n"
                      "namespace varrow::app {\n\n"
                      "constinit const LocaleSeparator kLocaleSeparators[] = {\n";
    for (const auto &[name, separator] : table) {
        text += "    {\"" + QByteArray::fromStdString(name) + "\", \"";
        for (const char c : separator)
            text += "\\x"
                    + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        text += "\"},\n";
    }
    text += "};\n\nconst std::size_t kLocaleSeparatorCount = " + QByteArray::number(table.size())
            + ";\n\n} // namespace varrow::app\n";

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush())
        return 1;
    return 0;
}
