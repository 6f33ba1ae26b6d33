#include "output/SharedResults.h"

#include "output/RaceJson.h"
#include "output/ResultsPage.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>

namespace varrow::racefiles {

SharedResults renderSharedResults(const RaceResults &results, QChar decimalSeparator)
{
    SharedResults shared;
    QBuffer page(&shared.page);
    page.open(QIODevice::WriteOnly);
    (void)writeResultsPage(page, results, decimalSeparator); // a buffer in memory: no failure
    QBuffer json(&shared.json);
    json.open(QIODevice::WriteOnly);
    (void)writeRaceJson(json, results);
    // The version is the data's own fingerprint, so an unchanged store keeps its version.
    const QByteArray version =
        QCryptographicHash::hash(shared.json, QCryptographicHash::Sha256).toHex().left(16);
    shared.live = "{\"version\":\"" + version + "\",\"updated\":\""
                  + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + "\"}\n";
    return shared;
}

} // namespace varrow::racefiles
