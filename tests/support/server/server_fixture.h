// A dedicated server and its matchmaker inside the test's process and on its clock, reached over TLS on loopback.
#pragma once

#include <deque>
#include <map>

#include "server/game_server.h"
#include "server/server_manager.h"
#include "support/io/io_fixture.h"
#include "support/io/scripted_http_server.h"
#include "support/server/test_client.h"

namespace DravikEngine::Testing {

class ServerTest : public IoTest {
 protected:
  static constexpr const char* kMatch = "duel";

  // With local accounts, unless `settings` says otherwise.
  void StartServer(std::string_view settings = "{}");

  // With web accounts. `back_end` confirms the token of anyone that Connect makes, and gives `ratings` or 1000.
  void StartServerWithAccounts();

  // Lets the server and the clients say all they have to say.
  void Settle() { loop.RunFor(settle_seconds_); }

  static Bot::Identity IdentityOf(const std::string& name) { return {"id-" + name, name, "token-" + name}; }
  TestClient& Connect(const std::string& name) { return Connect(IdentityOf(name)); }
  TestClient& Connect(Bot::Identity identity);
  // Runs until the connection is up or has failed; the server may close it at once.
  TestClient& Dial(Bot::Identity identity);
  TestClient& Join(const std::string& name, const std::string& game_uid = kMatch, int nb_players = 2);
  TestClient& Observe(const std::string& name);

  // Seats ann and bob, and runs until the first turn can be played.
  void StartMatch();

  static UserDeckData Deck(std::string_view id = "test_player");
  static Server::GameServer* FindMatch(const std::string& uid) { return Server::ServerManager::Get()->GetGame(uid); }

  // The server's own state of kMatch.
  static Game& Match() { return FindMatch(kMatch)->GetGameData(); }

  ScriptedHttpServer back_end;
  std::map<std::string, int> ratings;
  TestClient* ann = nullptr;
  TestClient* bob = nullptr;

 private:
  std::deque<TestClient> clients_;
  double settle_seconds_ = 0.1;
};

}  // namespace DravikEngine::Testing
