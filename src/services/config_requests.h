// The card services' configuration, and the report to their administrator.
#pragma once

#include <optional>

#include "config/settings.h"
#include "services/api_services.h"
#include "services/replies.h"

namespace Assets::Script::Services::API_Service::CardGame {

// Members carry the names of their JSON keys, so renaming one changes what is read from the reply.
struct GetServerConfig : IApiCommands {
  GetServerConfig() : IApiCommands("ForceUpdate", {.URL = "configs"}) {}

  struct Latest {
    std::string version;
    std::string download;  // Where the update is fetched.
    std::string description;
    DRAVIK_FIELDS(version, download, description)
  };

  // ForceUpdateData parses both version texts, and throws DataError when a part is not a whole
  // number.
  struct VERSIONINFO {
    Latest latest;
    std::string force_update;  // The oldest version that may still run.
    DRAVIK_FIELDS(latest, force_update)
  };

  // AI_DIFFICULTY_LEVEL comes as text, which the version check turns into a number. `register` is
  // a C++ keyword, so that member has an underscore and DRAVIK_JSON_KEY restores its JSON name.
  struct Result {
    std::string nftContractAddressEth, AI_DIFFICULTY_LEVEL, OracleAddress, register_, forget_password;
    VERSIONINFO VERSION_INFO;
    std::string withdraw_limit;
    std::vector<std::string> PAYABLE_COINS_IN_GAME;
    DRAVIK_FIELDS(nftContractAddressEth, AI_DIFFICULTY_LEVEL, OracleAddress, register_, forget_password, VERSION_INFO,
                  withdraw_limit, PAYABLE_COINS_IN_GAME)
    DRAVIK_JSON_KEY(register_, "register")
  };

  using ServerConfig = CodedEnvelope<Result>;

  // Kept here by the version check.
  static std::optional<ServerConfig> LastConfig;
};

// Being inline, this definition may be included by several sources and still make one object. It
// is empty until a first reply is stored.
inline std::optional<GetServerConfig::ServerConfig> GetServerConfig::LastConfig;

// The address is read from the settings whenever a report is built, and stands as a full one.
struct AdminReport : IApiCommands {
  AdminReport()
      : IApiCommands("admin/report",
                     {.URL = Settings::Get<std::string>("card_report_url"),
                      .method = kPost,
                      .RawBody = R"({"issue":"not connected to the server"})"},
                     Address::Full) {}

  struct AdminReportResponse {
    bool success = false;
    std::string result, message;
    DRAVIK_FIELDS(success, result, message)
  };
};

}  // namespace Assets::Script::Services::API_Service::CardGame
