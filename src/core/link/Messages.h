#pragma once

#include "platform/Result.h"

#include <QCoreApplication>
#include <QString>

// What the operator is told when an exchange with the timing system fails.
namespace varrow::link {

inline QString noResponseText()
{
    return QCoreApplication::translate("varrow::link::Messages", "No Response from Halvex");
}
inline QString invalidResponseText()
{
    return QCoreApplication::translate("varrow::link::Messages", "Invalid Response from Halvex");
}
inline QString connectFailedText()
{
    return QCoreApplication::translate("varrow::link::Messages", "Error Connecting to Halvex");
}

// The timing system fell silent: the time-out reaction follows.
inline Failure noResponse()
{
    return {FailureKind::NoResponse, noResponseText()};
}
// It answered something it never sends: an error box.
inline Failure invalidResponse()
{
    return refusal(invalidResponseText());
}

} // namespace varrow::link
