#pragma once

#include "output/RaceResults.h"

#include <QByteArray>
#include <QChar>

// What the program serves on the track's network, made of race files: the results page,
// the race data as JSON and the small data file the page polls to learn that something
// changed, each as finished bytes.
namespace varrow::racefiles {

struct SharedResults
{
    QByteArray page; // text/html
    QByteArray json; // application/json
    QByteArray live; // application/json: the small data file the page polls
};

SharedResults renderSharedResults(const RaceResults &results, QChar decimalSeparator);

} // namespace varrow::racefiles
