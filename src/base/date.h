// Points in time (always UTC) and their ISO 8601 text.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DravikEngine {

using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;

// The machine's clock. Game code asks `Time::Utc()`, which tests control.
DateTime SystemNow();

// Reads "2026-03-01", optionally followed by "T" or a blank, "18:30[:05[.250]]" and "Z" or an offset.
std::optional<DateTime> ParseDate(std::string_view text);

// "2026-03-01T18:30:05.250Z"
std::string FormatDate(DateTime time);

inline std::int64_t UnixSeconds(DateTime time) {
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

}  // namespace DravikEngine
