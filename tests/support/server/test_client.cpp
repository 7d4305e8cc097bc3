/*
 * A client that copies each message it receives into an inbox and can play or search for a match
 * in the background. The queries read the inbox in order of arrival and remove nothing, so counts
 * cover the client's whole life unless a test clears it.
 */
#include "support/server/test_client.h"

#include <algorithm>

#include "apps/bot/moves.h"
#include "engine/runtime/wait.h"
#include "net/matchmaking_messages.h"

namespace DravikEngine::Testing {
namespace {

// A move chosen from a state that has passed meanwhile is dropped by the server, and the next one fits.
constexpr double kSecondsBetweenMoves = 0.4;

// Of a game that searches for a match.
constexpr double kSecondsBetweenRequests = kMatchmakingRequestSeconds;

}  // namespace

TestClient::TestClient(Bot::Identity identity) : WireClient(std::move(identity)) {
  onMessage.Subscribe(*this, [this](std::string_view name, ByteView payload) {
    WireReader reader(payload);
    // Reading the code moves past its two bytes, so the record begins after it. Other messages get
    // code 0, which Received by name relies on.
    const std::uint16_t code = name == "refresh" ? reader.Read<std::uint16_t>() : 0;
    inbox.push_back({std::string(name), code, {reader.Rest().begin(), reader.Rest().end()}});
  });
}

void TestClient::PlayByItself(UserDeckData deck, GameMode mode) { Start(Play(std::move(deck), mode)); }

Task<> TestClient::Play(UserDeckData deck, GameMode mode) {
  co_await WaitUntil([this] { return Seat().has_value(); });
  SendSettings(deck, mode);
  while (Match() && !Match()->HasEnded()) {
    // Fetched anew in each round, since the match may have changed or gone during the wait.
    Game& game = *Match();
    Player* player = game.GetPlayer(*Seat());
    if (game.phase == GamePhase::Main && game.IsPlayerTurn(player)) Send("action", Bot::ChooseCommand(game, player));
    co_await WaitSeconds(kSecondsBetweenMoves);
  }
}

void TestClient::AskForMatch(const std::string& group, bool refresh, float time, int elo, int players) {
  Send("matchmaking",
       Bot::Encode(MsgMatchmaking{identity.user_id, identity.username, group, players, elo, refresh, time}));
}

Routine TestClient::KeepAskingForMatch(const std::string& group) {
  // The first request has refresh false and time 0 and sets `began`; later ones have refresh true
  // and the time since then, about 2, 4 and 6 s.
  return Start(Repeat(0, kSecondsBetweenRequests, [this, group, refresh = false, began = 0.0]() mutable {
    if (!refresh) began = Time::Now();
    AskForMatch(group, std::exchange(refresh, true), static_cast<float>(Time::Now() - began));
  }));
}

std::vector<std::uint16_t> TestClient::Codes() const {
  std::vector<std::uint16_t> codes;
  for (const Message& message : inbox) {
    if (message.name == "refresh") codes.push_back(message.code);
  }
  return codes;
}

int TestClient::Count(std::uint16_t code) const { return static_cast<int>(std::ranges::count(Codes(), code)); }

}  // namespace DravikEngine::Testing
