/*
 * Asks Qt's standard paths for the writable documents location.
 */
#include "platform/Environment.h"

#include <QStandardPaths>

namespace varrow::platform {

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace varrow::platform
