/*
 * Parses version texts into three comparable numbers and holds the server's two versions beside
 * the game's own.
 */
#include "startup/force_update_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace DravikEngine {
namespace {

constexpr std::size_t kParts = 3;
constexpr std::size_t kDigits = 4;

}  // namespace

ForceUpdateData::VersionParser::VersionParser(std::string_view version) {
  std::vector<std::string> parts = Text::Split(version, '.');
  // "2" becomes 2.0.0, and a fourth part is dropped.
  parts.resize(kParts, "0");

  const auto read = [&](const std::string& part) {
    if (const std::optional<int> number = Text::Parse(part)) return *number;
    throw DataError(fmt::format("\"{}\" is not a version", version));
  };
  // The display text is made before the zeros are added, so "1.10" shows as 1.10.0 but compares as
  // 1000, 1000, 0.
  Version = fmt::format("{0}.{1}.{2}", read(parts[0]), read(parts[1]), read(parts[2]));

  // A part already longer than four digits keeps its length.
  for (std::string& part : parts) part.resize(std::max(part.size(), kDigits), '0');
  _majorVersion = read(parts[0]);
  _minorversion = read(parts[1]);
  _buildNumber = read(parts[2]);
}

// CanUpdate and ForceUpdate are initialised by comparing the parsed versions, so those must stay
// declared before them.
ForceUpdateData::ForceUpdateData(const API_Service::CardGame::GetServerConfig::VERSIONINFO& serverData,
                                 std::string_view clientVersion)
    : _serverCurrentVersionData(serverData.latest.version),
      _serverForceUpdateVersionData(serverData.force_update),
      _clientVersionData(clientVersion),
      UpdateUrl(serverData.latest.download),
      description(serverData.latest.description) {}

bool VersionParserTest::Passes() {
  // 1.0.9 is 1000, 0, 9000 and 1.1 is 1000, 1000, 0, so the second number decides.
  constexpr std::pair<const char*, const char*> kOlderAndNewer[] = {
      {"1.0.0", "1.0.1"}, {"1.0.9", "1.1"}, {"1.9.9", "2"}, {"1.10", "1.9"}};
  return std::ranges::all_of(kOlderAndNewer, [](const auto& pair) {
    const ForceUpdateData::VersionParser older(pair.first), newer(pair.second);
    return older < newer && older <= newer && newer > older && newer >= older && !(newer <= older);
  });
}

}  // namespace DravikEngine
