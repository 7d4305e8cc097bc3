// Table: two players who play one match after another on the server, at a fixed pace, and time its replies.
// An unruly table's players also drop out and come back, and send messages that the server must put up with.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "apps/bot/wire_client.h"
#include "apps/load/figures.h"

namespace DravikEngine::Load {

class Table : public Owner {
 public:
  static constexpr double kCommandSeconds = 4;

  Table(const Bot::Identity& first, const Bot::Identity& second, Tally& tally, bool unruly = false);

  // Ends when the first match has started, or is lost. Play then goes on by itself.
  Task<> Open();

  // Stops playing. The connections end with the table.
  void Resign();

 private:
  Task<bool> StartMatch();
  Task<> Play();
  void SendCommand(Game& game);
  void SendRubbish(Bot::WireClient& client);
  Task<bool> Rejoin(Bot::WireClient& client);
  Task<bool> Misbehave();
  void OnMessage(const Bot::WireClient& client);
  bool AreConnected() const;
  void Lose(std::string_view why);

  std::array<Bot::WireClient, 2> clients_;
  Tally& tally_;
  const bool unruly_;
  std::string game_uid_;
  const Bot::WireClient* asker_ = nullptr;  // Whose command awaits its first reply.
  bool asked_when_idle_ = false;
  Clock::time_point asked_at_;
  Clock::time_point heard_at_;
};

}  // namespace DravikEngine::Load
