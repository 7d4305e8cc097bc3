/*
 * Picks the record type by content: settings with a non-empty "GameId" become a MiniGameConfig,
 * which the dynamic_cast in PlatformConfig can then find, and others the plain base.
 */
#include "services/api_services_config.h"

#include "config/settings.h"

namespace Assets::Script::Services::API_Service::Common {

ConfigPtr ApiServicesConfig::Load(std::string_view name) {
  const JsonValue settings = Settings::Value(name);
  if (!settings.IsObject()) return nullptr;
  if (settings["GameId"].ToText().empty()) {
    return std::make_shared<ApiServicesConfig>(Settings::Get<ApiServicesConfig>(name));
  }
  return std::make_shared<MiniGameConfig>(Settings::Get<MiniGameConfig>(name));
}

}  // namespace Assets::Script::Services::API_Service::Common
