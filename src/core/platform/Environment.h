#pragma once

#include <QString>

namespace varrow::platform {

// The user's documents folder, as the desktop reports it; empty when there is none.
QString documentsFolder();

} // namespace varrow::platform
