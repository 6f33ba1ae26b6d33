#pragma once

#include "output/RaceResults.h"

#include <QByteArray>
#include <QChar>

// What the share server hands out for a set of race files, made once per change by the
// same writers as the files the program saves: the results page in its live variant (it
// polls `live.json` beside it and redraws itself), the race data as JSON, and the small
// data file the page polls. A request handler only picks one of these buffers.
namespace varrow::racefiles {

struct SharedResults
{
    QByteArray page; // text/html: the results page, live
    QByteArray json; // application/json: the race data as JSON
    QByteArray live; // application/json: what the live page redraws itself from
};

// The three buffers of `results`, the page's numbers with `decimalSeparator`.
SharedResults renderSharedResults(const RaceResults &results, QChar decimalSeparator);

} // namespace varrow::racefiles
