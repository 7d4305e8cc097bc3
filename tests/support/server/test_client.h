// Another player, or an intruder, for tests: a WireClient that keeps all it is sent, and can play by itself.
//
//   Testing::TestClient bob(services.Register("bob"));
//   bob.Connect();
//   ...
//   bob.Join(game_uid);
//   bob.PlayByItself(deck);
#pragma once

#include <string>
#include <vector>

#include "apps/bot/wire_client.h"
#include "support/standin/stand_in.h"

namespace DravikEngine::Testing {

class TestClient : public Bot::WireClient {
 public:
  explicit TestClient(Bot::Identity identity);
  explicit TestClient(const StandIn::Account& account)
      : TestClient(Bot::Identity{account.id, account.username, account.token}) {}

  // Sends its settings once it is seated, and then makes a random legal move whenever it may.
  void PlayByItself(UserDeckData deck, GameMode mode = GameMode::Casual);

  // Asks the matchmaker once.
  void AskForMatch(const std::string& group, bool refresh = false, float time = 0, int elo = 0, int players = 2);
  // Asks it now and then every 2 s, as a game does for as long as its search runs.
  Routine KeepAskingForMatch(const std::string& group);

  // The codes of the "refresh" messages so far.
  std::vector<std::uint16_t> Codes() const;
  int Count(std::uint16_t code) const;

  // The records of the "refresh" messages with that code, or of the messages with that name.
  template <class T>
  std::vector<T> Received(std::uint16_t code) const {
    return Decode<T>("refresh", code);
  }
  template <class T>
  std::vector<T> Received(std::string_view name) const {
    return Decode<T>(name, 0);
  }

  struct Message {
    std::string name;
    std::uint16_t code = 0;  // Of a "refresh".
    Bytes record;
  };
  std::vector<Message> inbox;

 private:
  Task<> Play(UserDeckData deck, GameMode mode);

  template <class T>
  std::vector<T> Decode(std::string_view name, std::uint16_t code) const {
    std::vector<T> records;
    for (const Message& message : inbox) {
      if (message.name == name && message.code == code) records.push_back(WireReader(message.record).Read<T>());
    }
    return records;
  }
};

}  // namespace DravikEngine::Testing
