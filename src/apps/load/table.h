// Table: two players who play one match after another on the server, a command every few seconds, and time its
// replies. Each player, as a game does, chooses from his own copy of the match, once that holds the state that answers
// his previous command. An unruly table's players also drop out and come back, and send messages that the server must
// put up with. A player whose connection is lost comes back as the game does, trying again after a pause for as long
// as his match can be saved: at an unruly table always, and at any table while its match opens.
#pragma once

#include <array>
#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "apps/bot/wire_client.h"
#include "apps/load/figures.h"

namespace DravikEngine::Load {

// The server's grace time for a lost connection, in seconds, as the settings give it.
double GraceSeconds();

class Table : public Owner {
 public:
  // Between two commands, and from a come-back to the next command.
  static constexpr double kCommandSeconds = 4;

  Table(const Bot::Identity& first, const Bot::Identity& second, Tally& tally, bool unruly = false);

  // Ends when the first match has started, or is lost. Play then goes on by itself.
  Task<> Open();

  // Stops playing. The connections end with the table.
  void Resign();

  // For a blink of all the connections of this process, which it has just cut itself, in this frame: the players whose
  // socket is among those cut, sorted, come back, even at a table that is not unruly. Gives how many they are.
  int Blink(const std::vector<int>& cut_sockets);

 private:
  // Why a player's connection ended, where the table knows.
  enum class Away { Unknown, DroppedOut, Blinked };

  Task<bool> StartMatch();
  Task<> Play();
  void SendCommand();
  void SendRubbish(Bot::WireClient& client);
  Task<bool> ComeBack();
  Task<std::optional<std::string>> Rejoin(Bot::WireClient& client, double give_up_at);
  void Misbehave();
  void OnMessage(const Bot::WireClient& client, std::string_view name, ByteView payload);
  bool AreConnected() const;
  bool AreSeated() const;
  bool HasStarted();
  bool HasEnded();
  bool IsIdle() const;
  void Lose(std::string_view why);

  std::array<Bot::WireClient, 2> clients_;
  std::array<Away, 2> away_{};
  Tally& tally_;
  const bool unruly_;
  std::string game_uid_;
  bool started_ = false;                       // The match of game_uid_.
  bool opening_ = false;                       // That match, until it has started.
  const Bot::WireClient* asker_ = nullptr;     // Whose command awaits its first reply.
  const Bot::WireClient* awaiting_ = nullptr;  // Whose copy awaits the full state that answers his command.
  double back_at_ = -std::numeric_limits<double>::infinity();  // When a player who was away was last seated again.
  Clock::time_point asked_at_;
  Clock::time_point heard_at_;
};

}  // namespace DravikEngine::Load
