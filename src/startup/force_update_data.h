// Whether this version of the game may, or must, be updated.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <tuple>

#include "services/config_requests.h"

namespace DravikEngine {

class ForceUpdateData {
 public:
  // Each of the first three parts is filled up with zeros on the right to four digits before it is compared, so 1.10
  // equals 1.1 and is older than 1.9. The service numbers its versions with that in mind.
  class VersionParser {
   public:
    // Throws DataError unless those parts are whole numbers.
    explicit VersionParser(std::string_view version);

    std::weak_ordering operator<=>(const VersionParser& other) const { return Numbers() <=> other.Numbers(); }

    std::string Version;  // For display: always three parts.

   private:
    std::tuple<int, int, int> Numbers() const { return {_majorVersion, _minorversion, _buildNumber}; }

    int _majorVersion = 0;
    int _minorversion = 0;
    int _buildNumber = 0;
  };

  // Throws as VersionParser does.
  ForceUpdateData(const API_Service::CardGame::GetServerConfig::VERSIONINFO& serverData,
                  std::string_view clientVersion);

  const std::string& GetCurrentVersion() const { return _clientVersionData.Version; }
  // The one that the player is asked to reach.
  const std::string& GetServerVersion() const {
    return (ForceUpdate ? _serverForceUpdateVersionData : _serverCurrentVersionData).Version;
  }

  const VersionParser _serverCurrentVersionData;
  const VersionParser _serverForceUpdateVersionData;
  const VersionParser _clientVersionData;
  const std::string UpdateUrl;
  const bool CanUpdate = _clientVersionData < _serverCurrentVersionData;
  const bool ForceUpdate = _clientVersionData < _serverForceUpdateVersionData;
  const bool NoUpdate = !ForceUpdate;
  const std::string description;
};

// A developer's self-check of the four comparisons.
struct VersionParserTest {
  static bool Passes();
};

}  // namespace DravikEngine
