// The settings of one web service.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/record.h"
#include "services/namespaces.h"

namespace Assets::Script::Services::API_Service::Common {

struct ApiServicesConfig {
  virtual ~ApiServicesConfig() = default;

  // The settings of that name, or null. Those that give a "GameId" are a MiniGameConfig.
  static std::shared_ptr<const ApiServicesConfig> Load(std::string_view name);

  std::string BaseUrl;                 // Paths are appended as they stand, so it ends with "/".
  bool Debug_URL = false;              // Log each request before it is sent.
  bool Debug_FullDescription = false;  // Log each outcome.
  DRAVIK_FIELDS(BaseUrl, Debug_URL, Debug_FullDescription)
};

// The tournament platform's settings. The pipeline has one slot and the card services take it at start-up, so a
// deployment with tournaments gives these members to "CardGameConfig" too.
struct MiniGameConfig : ApiServicesConfig {
  std::string GameName;
  std::string GameId;  // The platform's number for this game.
  std::string Sign;    // Goes into the digest of a submitted score.
  std::string RegisterUrl;
  DRAVIK_FIELDS(BaseUrl, Debug_URL, Debug_FullDescription, GameName, GameId, Sign, RegisterUrl)
};

using ConfigPtr = std::shared_ptr<const ApiServicesConfig>;

}  // namespace Assets::Script::Services::API_Service::Common
