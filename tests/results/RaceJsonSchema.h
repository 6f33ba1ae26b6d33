#pragma once

// Every race data JSON the tests make is validated against docs/race-data.schema.json by
// Debian's python3-jsonschema (validate-race-json.py).
#include <QProcess>
#include <QString>
#include <QStringList>

namespace varrow::test {

// What the validator found wrong with the JSON files at `paths`; empty when each of them
// is JSON that the schema accepts.
inline QString raceJsonSchemaErrors(const QStringList &paths)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VARROW_SYSTEM_PYTHON),
            QStringList{QStringLiteral(VARROW_VALIDATE_RACE_JSON),
                        QStringLiteral(VARROW_RACE_JSON_SCHEMA)}
                + paths);
    if (!p.waitForFinished(60000))
        return QStringLiteral("the validator did not finish");
    const QString said = QString::fromUtf8(p.readAll());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return said.isEmpty() ? QStringLiteral("the validator failed") : said;
    return {};
}

} // namespace varrow::test
