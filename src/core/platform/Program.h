#pragma once

// The program's name as the operator sees it: window captions, message boxes, --version.
namespace varrow::platform {

inline constexpr const char *kProgramTitle = "Varrow Connect";

} // namespace varrow::platform
