/*
 * Tests whether a score can be signed and computes the hash that is sent with it.
 */
#include "platform/tournament_requests.h"

#include "base/log.h"

namespace Assets::Script::Services::API_Service::MiniGame::JoinedTournaments {

bool SetScore::CanSign() {
  if (ApiServices::PlatformConfig()) return true;
  Log::Error("No score is sent: the active web service's settings have no \"GameId\" and \"Sign\"");
  return false;
}

// The parts are joined without separators, in this order: tournament 12, user 5 and last id 9 give
// "125", then Sign, then "9".
std::string SetScore::GenerateHash(int tournamentId, std::string_view UserId, std::string_view LastId) {
  const MiniGameConfig* config = ApiServices::PlatformConfig();
  return ApiServices::GetMD5(fmt::format("{}{}{}{}", tournamentId, UserId, config ? config->Sign : "", LastId));
}

}  // namespace Assets::Script::Services::API_Service::MiniGame::JoinedTournaments
