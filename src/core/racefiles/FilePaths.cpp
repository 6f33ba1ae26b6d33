#include "racefiles/FilePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <system_error>

namespace varrow::racefiles {

std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString fromFsPath(const std::filesystem::path &path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

bool sameFile(const QString &a, const QString &b)
{
    std::error_code ec;
    const bool same = std::filesystem::equivalent(fsPath(a), fsPath(b), ec);
    return !ec && same;
}

QString fileFailure(FileAction action, const QString &path, const QString &reason)
{
    const char *text = nullptr;
    switch (action) {
    case FileAction::Open:
        //: %1 is the file or folder, %2 the system's reason
        text = QT_TRANSLATE_NOOP("varrow::racefiles::FilePaths", "Unable to open %1: %2");
        break;
    case FileAction::Read:
        //: %1 is the file or folder, %2 the system's reason
        text = QT_TRANSLATE_NOOP("varrow::racefiles::FilePaths", "Unable to read %1: %2");
        break;
    case FileAction::Write:
        //: %1 is the file or folder, %2 the system's reason
        text = QT_TRANSLATE_NOOP("varrow::racefiles::FilePaths", "Unable to write %1: %2");
        break;
    case FileAction::Create:
        //: %1 is the file or folder, %2 the system's reason
        text = QT_TRANSLATE_NOOP("varrow::racefiles::FilePaths", "Unable to create %1: %2");
        break;
    case FileAction::Delete:
        //: %1 is the file or folder, %2 the system's reason
        text = QT_TRANSLATE_NOOP("varrow::racefiles::FilePaths", "Unable to delete %1: %2");
        break;
    case FileAction::List:
        //: %1 is the file or folder, %2 the system's reason
        text = QT_TRANSLATE_NOOP("varrow::racefiles::FilePaths", "Unable to list %1: %2");
        break;
    }
    return QCoreApplication::translate("varrow::racefiles::FilePaths", text)
        .arg(QDir::toNativeSeparators(path), reason);
}

QString systemReason(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

} // namespace varrow::racefiles
