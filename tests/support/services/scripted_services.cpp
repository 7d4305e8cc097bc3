/*
 * Points the process-wide settings at the fixture's own server and empties the request pipeline
 * before a test and again after it, so that no test inherits another's address or server config.
 */
#include "support/services/scripted_services.h"

#include <fmt/core.h>

#include "config/settings.h"
#include "services/config_requests.h"

namespace DravikEngine::Testing {

ScriptedServices::ScriptedServices() {
  API_Service::ApiServices::Reset();
  const auto service = [this](const std::string& prefix) {
    return fmt::format(R"({{"BaseUrl": "{}", "Debug_URL": true, "Debug_FullDescription": true}})", server.Url(prefix));
  };
  Settings::Overlay(fmt::format(
      R"({{"CardGameConfig": {}, "MiniGameConfig": {}, "KervanConfig": {}, "BackgammonConfig": {},
           "card_report_url": "{}", "cards_for_sale_url": "{}"}})",
      service("/cards/"), service("/platform/"), service("/kervan/"), service("/backgammon/"),
      server.Url("/admin/report"), server.Url("/api/mythars-for-sale")));
}

ScriptedServices::~ScriptedServices() {
  API_Service::ApiServices::Reset();
  // Kept in a static, so it would outlive this fixture if it were not dropped here.
  API_Service::CardGame::GetServerConfig::LastConfig.reset();
}

}  // namespace DravikEngine::Testing
