// The database keeps times as Unix seconds; replies give them as ISO 8601 text.
#pragma once

#include "base/date.h"

namespace DravikEngine::Services {

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

inline std::int64_t Now() { return UnixSeconds(SystemNow()); }

// 0 stands for never, and gives "".
inline std::string DateText(std::int64_t seconds) {
  return seconds == 0 ? "" : FormatDate(DateTime(std::chrono::seconds(seconds)));
}

}  // namespace DravikEngine::Services
