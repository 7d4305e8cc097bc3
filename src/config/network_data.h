// Where the program's peers are, and how it signs in and hosts.
#pragma once

#include <cstdint>
#include <string>

#include "base/json_value.h"
#include "base/record.h"

namespace DravikEngine {

// How a match that the app hosts itself runs: over sockets, or by direct calls.
DRAVIK_ENUM(SoloType, UseNetwork = 0, Offline = 10);

DRAVIK_ENUM(AuthenticatorType, LocalSave = 0, Api = 10);

struct NetworkData {
  std::string url;  // The matchmaker, and the match server unless a match names another.
  std::uint16_t port = 0;
  std::string api_url;  // The account back end, without its scheme.
  bool api_https = false;
  SoloType solo_type = SoloType::Offline;
  AuthenticatorType auth_type = AuthenticatorType::LocalSave;
  DRAVIK_FIELDS(url, port, api_url, api_https, solo_type, auth_type)

  // The setting "NetworkData" for id 0, and "NetworkData2" for any other.
  static const NetworkData& Get(int id = 0);

  // Called by Settings whenever they change. Throws DataError.
  static void Load(const JsonValue& settings);
};

}  // namespace DravikEngine
