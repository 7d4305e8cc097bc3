// How this run of the stand-in is set up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/record.h"

namespace DravikEngine::Services {

// The fields are the setting "StandIn".
struct Config {
  std::uint16_t port = 0;  // 0 takes any free one.
  int access_seconds = 0;
  int refresh_days = 0;
  bool quick_hashing = false;  // Argon2id at its lowest cost, for tests and load runs.
  int start_coins = 0;
  int start_usdt = 0;
  int start_zkt = 0;
  int longest_match_minutes = 0;  // A match open for longer has been lost by its server. 0 for no limit.
  DRAVIK_FIELDS(port, access_seconds, refresh_days, quick_hashing, start_coins, start_usdt, start_zkt,
                longest_match_minutes)

  std::int64_t LongestMatchSeconds() const { return std::int64_t{longest_match_minutes} * 60; }

  std::filesystem::path data_dir;
  std::string address;  // "http://127.0.0.1:7778", for links.
};

}  // namespace DravikEngine::Services
