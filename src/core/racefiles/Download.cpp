#include "racefiles/Download.h"

#include "link/Link.h"
#include "link/Messages.h"
#include "link/Protocol.h"
#include "platform/Numbers.h"
#include "racefiles/OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace varrow::racefiles {

namespace {

QString deleteFailedText()
{
    return QCoreApplication::translate("varrow::racefiles::Download", "Error deleting files");
}

constexpr int kMarkerSize = 2;
constexpr int kCountSize = 3;
constexpr int kNameSize = 8;
constexpr int kSizeSize = 3;
constexpr int kLargestContent = 999; // the most a three-digit size field can announce

// A whole race file is received into the link's buffer before it is saved.
static_assert(link::Link::kBufSize >= kLargestContent);

bool isMarkerOk(const link::Link &link)
{
    return link.text(0, kMarkerSize) == QLatin1String(link::protocol::kOk);
}

// A three-digit count or size field. A negative value is refused along with text that is
// no number at all: a negative count would never run down to 0, and no file has a
// negative size; `negative` is the text that says so, with %1 for the field.
std::optional<int> readNumber(const link::Link &link, int width, const char *negative,
                              DownloadReport &result)
{
    const QString field = link.text(0, width);
    const Result<int> value = parseInt(field);
    if (value && *value >= 0)
        return *value;
    result.message =
        value ? QCoreApplication::translate("varrow::racefiles::Download", negative).arg(field)
              : value.error();
    result.outcome = DownloadReport::Outcome::ConversionError;
    return std::nullopt;
}

// The file as the timing system sent it, under a name where no file stands.
Result<void> saveWhole(const QString &target, const char *bytes, int size)
{
    return writeOutput(
        target, {},
        [&](QIODevice &out) -> Result<void> {
            if (out.write(bytes, size) != size)
                return runtimeFailure(out.errorString());
            return {};
        },
        OutputKind::RaceFile);
}

} // namespace

QString safeFileName(const QString &deviceName)
{
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    QString name = deviceName;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool dotRun =
            c == u'.'
            && ((i > 0 && deviceName[i - 1] == QLatin1Char('.'))
                || (i + 1 < deviceName.size() && deviceName[i + 1] == QLatin1Char('.')));
        if (c < 32 || c == 127 || kForbidden.contains(QChar(c)) || dotRun)
            name[i] = QLatin1Char('_');
    }
    // A file name that begins with a dot is hidden on Linux: the list would never show
    // the download, and the operator would think it missing.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name;
}

QString freeTargetPath(const QString &storeFolder, const QString &name)
{
    const QDir store(storeFolder);
    QString candidate = store.filePath(name + QStringLiteral(".txt"));
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate =
            store.filePath(name + QLatin1Char('-') + QString::number(n) + QStringLiteral(".txt"));
    return candidate;
}

DownloadReport receiveRaceFiles(link::Link &link, const ReceivedFile &received,
                                const DownloadProgress &progress)
{
    DownloadReport result;
    // Every piece of the reply has a fixed length and nothing frames it: each receive
    // must ask for exactly the bytes the timing system sends next, or the rest of the
    // download is read out of step.
    const auto receive = [&](int count) {
        const Result<void> got = link.receive(count);
        if (got)
            return true;
        result.outcome = DownloadReport::Outcome::NoResponse;
        result.message = got.error();
        return false;
    };

    link.send(link::protocol::kRaceFiles);
    link.send(link::protocol::kDownloadAll);
    if (!receive(kMarkerSize))
        return result;
    if (!isMarkerOk(link)) {
        result.outcome = DownloadReport::Outcome::InvalidResponse;
        result.message = link::invalidResponseText();
        return result;
    }
    if (!receive(kCountSize))
        return result;
    const std::optional<int> count = readNumber(
        link, kCountSize,
        QT_TRANSLATE_NOOP("varrow::racefiles::Download", "'%1' is not a valid number of files"),
        result);
    if (!count)
        return result;
    result.announced = *count;

    for (int current = 1; current <= *count; ++current) {
        if (progress)
            progress(current, *count);

        // A marker other than "OK" means no further bytes of this file follow; it still
        // counts as one of the announced files.
        if (!receive(kMarkerSize))
            return result;
        if (!isMarkerOk(link))
            continue;

        if (!receive(kNameSize))
            return result;
        QString deviceName = link.text(0, kNameSize);
        const qsizetype space = deviceName.indexOf(QLatin1Char(' '));
        if (space >= 0)
            deviceName.truncate(space);

        if (!receive(kSizeSize))
            return result;
        const std::optional<int> size = readNumber(
            link, kSizeSize,
            QT_TRANSLATE_NOOP("varrow::racefiles::Download", "'%1' is not a valid file size"),
            result);
        if (!size)
            return result;

        if (!receive(kMarkerSize))
            return result;
        if (!isMarkerOk(link))
            continue;

        // An empty file sends no content; a receive here would take the next file's
        // first byte.
        if (*size > 0 && !receive(*size))
            return result;

        const Result<void> kept = received(
            deviceName, QByteArrayView(reinterpret_cast<const char *>(link.buffer().data()), *size),
            result);
        if (!kept) {
            result.outcome = DownloadReport::Outcome::WriteError;
            result.message = kept.error();
            return result;
        }
    }
    return result;
}

Result<void> saveRaceFile(const QString &storeFolder, const QString &deviceName,
                          QByteArrayView bytes, DownloadReport &report)
{
    const QString target = freeTargetPath(storeFolder, safeFileName(deviceName));
    Result<void> saved = saveWhole(target, bytes.data(), static_cast<int>(bytes.size()));
    if (saved)
        report.saved.append(target);
    return saved;
}

DownloadReport downloadRaceFiles(link::Link &link, const QString &storeFolder,
                                 const DownloadProgress &progress)
{
    return receiveRaceFiles(
        link,
        [&](const QString &deviceName, QByteArrayView bytes, DownloadReport &report) {
            return saveRaceFile(storeFolder, deviceName, bytes, report);
        },
        progress);
}

Result<void> DownloadReport::status() const
{
    switch (outcome) {
    case DownloadReport::Outcome::Done:
        return {};
    case DownloadReport::Outcome::NoResponse:
        return Failure{FailureKind::NoResponse, message};
    case DownloadReport::Outcome::InvalidResponse:
        return refusal(message);
    case DownloadReport::Outcome::ConversionError:
    case DownloadReport::Outcome::WriteError:
        break;
    }
    return runtimeFailure(message);
}

Result<void> deleteAllOnDevice(link::Link &link)
{
    link.send(link::protocol::kRaceFiles);
    link.send(link::protocol::kDeleteAll);
    if (!link.receive(kMarkerSize))
        return link::noResponse();
    if (!isMarkerOk(link))
        return refusal(deleteFailedText());
    return {};
}

} // namespace varrow::racefiles
