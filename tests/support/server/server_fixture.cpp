/*
 * Spawns the server and its matchmaker in the test's own loop, after laying settings for both ends
 * over this process's. Clients are then made against it, so one of the StartServer methods has to
 * run before Connect, Dial or Join. Each client is kept until the fixture goes, and the references
 * handed out stay good because a deque does not move its elements when it grows at the end.
 */
#include "support/server/server_fixture.h"

#include "accounts/api_client.h"
#include "config/settings.h"
#include "match/data/data_loader.h"
#include "matchmaking/server_matchmaker.h"
#include "net/dravik_network.h"
#include "support/io/loopback.h"

namespace DravikEngine::Testing {

void ServerTest::StartServer(std::string_view settings) {
  const TlsIdentity tls = MakeCertificate(temp.path());
  Trust(tls);
  Settings::Overlay(fmt::format(
      R"({{"NetworkData": {{"url": "127.0.0.1", "port": {}, "api_url": "{}", "auth_type": "LocalSave"}},
           "listen": "127.0.0.1", "cert_file": {}, "key_file": {}}})",
      FreePort(), back_end.Address(), JsonValue::Quote(tls.cert_file.string()),
      JsonValue::Quote(tls.key_file.string())));
  // Laid on last, so the caller's values win: this is how StartServerWithAccounts turns
  // "LocalSave" into "Api".
  Settings::Overlay(settings);

  loop.frame_time = 0.02;
  loop.Spawn<DataLoader>();
  loop.Spawn<ApiClient>(true);
  loop.Spawn<DravikNetwork>();
  loop.Spawn<Server::ServerManager>();
  loop.Spawn<Server::ServerMatchmaker>();
  Settle();
}

void ServerTest::StartServerWithAccounts() {
  back_end.Handle("*", [this](const RecordedRequest& request) -> ScriptedReply {
    if (request.method != "GET") return {};
    const std::string token = request.Header("Authorization").value_or("");
    const bool is_check = request.target == "/auth/validate";
    if (is_check && !token.starts_with("token-")) return {.status = 401};
    // "token-ann" gives "ann", what follows the first dash; for other requests the name is what
    // follows the last slash of the target.
    const std::string name =
        is_check ? token.substr(token.find('-') + 1) : request.target.substr(request.target.rfind('/') + 1);
    // The lookup comes first because operator[] would add a missing name with a rating of 0.
    const int elo = ratings.contains(name) ? ratings[name] : 1000;
    return {.body = fmt::format(R"({{"id": "id-{0}", "username": "{0}", "elo": {1}}})", name, elo)};
  });
  back_end.On("POST /auth", {.body = R"({"id": "0", "username": "server", "access_token": "own", "duration": 3600})"});
  // Set before StartServer, which already settles once; 0.8 s leaves room for four such looks.
  settle_seconds_ = 0.8;  // The account client looks for a reply five times a second.
  StartServer(R"({"NetworkData": {"auth_type": "Api"}})");
}

TestClient& ServerTest::Connect(Bot::Identity identity) {
  TestClient& client = clients_.emplace_back(std::move(identity));
  client.Connect();
  // A failure is recorded but does not stop the test, and the unconnected client is still
  // returned.
  EXPECT_TRUE(loop.RunUntil([&] { return client.IsConnected(); })) << client.Error();
  return client;
}

TestClient& ServerTest::Dial(Bot::Identity identity) {
  TestClient& client = clients_.emplace_back(std::move(identity));
  client.Connect();
  EXPECT_TRUE(loop.RunUntil([&] { return !client.IsConnecting(); }));
  return client;
}

TestClient& ServerTest::Join(const std::string& name, const std::string& game_uid, int nb_players) {
  TestClient& client = Connect(name);
  client.Join(game_uid, nb_players);
  Settle();
  return client;
}

TestClient& ServerTest::Observe(const std::string& name) {
  TestClient& client = Connect(name);
  client.Join(kMatch, 2, true);
  Settle();
  return client;
}

void ServerTest::StartMatch() {
  ann = &Join("ann");
  bob = &Join("bob");
  ann->SendSettings(Deck());
  bob->SendSettings(Deck("test_opponent"));
  // Match() dereferences the game, so both players must have joined before this. If it fails, the
  // assertion leaves only this method.
  ASSERT_TRUE(loop.RunUntil([] { return Match().phase == GamePhase::Main; }));
  Settle();
}

// The id must be that of a loaded deck, as the result of Get is dereferenced unchecked.
UserDeckData ServerTest::Deck(std::string_view id) { return UserDeckData(*DeckData::Get(id)); }

}  // namespace DravikEngine::Testing
