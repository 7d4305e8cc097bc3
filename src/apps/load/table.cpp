#include "apps/load/table.h"

#include <algorithm>
#include <cstring>

#include "apps/bot/moves.h"
#include "base/game_tool.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/runtime/wait.h"
#include "match/data/game_action.h"
#include "match/data/gameplay_data.h"

namespace DravikEngine::Load {
namespace {

using namespace std::chrono_literals;
using Bot::WireClient;

// After this long without a start, or without a reply, a match counts as lost.
constexpr double kPatienceSeconds = 30;

// Longer than any pause between two steps of the rules engine.
constexpr auto kIdleAfter = 1500ms;

// How often an unruly table misbehaves instead of playing.
constexpr double kMischiefShare = 0.5;

// The server's own limits are far smaller, and the transport's is this.
constexpr std::size_t kOversizedBytes = kMaxPayloadBytes;
constexpr std::size_t kMostRubbishBytes = 300;

// Names that the server listens to besides "action".
constexpr std::string_view kKnownNames[] = {"matchmaking", "matchmaking_list", "match_list"};

// Commands that take a card, cut short; no command's code lies at or beyond the other.
constexpr std::uint16_t kCutShort[] = {GameAction::PlayCard, GameAction::Attack, GameAction::SelectCard};
constexpr int kShortestCard = 4;  // The count of its uid.
constexpr int kNoCommand = 10'000;

// Eight bytes a draw: a megabyte must not hold up the other tables for long.
Bytes RandomBytes(std::size_t count) {
  Bytes bytes(count);
  for (std::size_t i = 0; i < count; i += sizeof(std::uint64_t)) {
    const std::uint64_t draw = Random::Bits();
    std::memcpy(bytes.data() + i, &draw, std::min(sizeof draw, count - i));
  }
  return bytes;
}

std::string UnknownName() {
  std::string name = "x";
  for (int i = Random::Next(1, 40); i > 0; --i) name += static_cast<char>('a' + Random::Next(26));
  return name;
}

Task<bool> Within(double seconds, std::function<bool()> condition) {
  const double end = Time::Now() + seconds;
  if (!condition()) co_await WaitUntil([&] { return condition() || Time::Now() > end; });
  co_return condition();
}

}  // namespace

Table::Table(const Bot::Identity& first, const Bot::Identity& second, Tally& tally, bool unruly)
    : clients_{WireClient(first), WireClient(second)}, tally_(tally), unruly_(unruly) {
  for (WireClient& client : clients_) {
    client.onMessage.Subscribe(*this, [this, &client](std::string_view, ByteView) { OnMessage(client); });
  }
}

Task<> Table::Open() {
  for (WireClient& client : clients_) client.Connect();
  co_await WaitUntil([this] { return std::ranges::none_of(clients_, &WireClient::IsConnecting); });
  if (!AreConnected()) co_return Lose("no connection: " + clients_[clients_[0].IsConnected()].Error());
  if (co_await StartMatch()) Start(Play());
}

Task<bool> Table::StartMatch() {
  game_uid_ = "load" + GameTool::GenerateRandomID(12, 15);
  for (WireClient& client : clients_) client.Join(game_uid_);
  co_await Within(kPatienceSeconds, [this] { return clients_[0].Seat() && clients_[1].Seat(); });

  for (WireClient& client : clients_)
    client.SendSettings(UserDeckData(*Random::Pick(GameplayData::Get()->starter_decks)));
  const bool started =
      co_await Within(kPatienceSeconds, [this] { return clients_[0].Match() && clients_[0].Match()->HasStarted(); });
  if (!started) Lose("it did not start");
  co_return started;
}

Task<> Table::Play() {
  // Tables that were opened together would otherwise keep in step.
  co_await WaitSeconds(Random::Value() * kCommandSeconds);
  for (double due = Time::Now();; due += kCommandSeconds) {
    co_await WaitSeconds(due - Time::Now());
    if (unruly_ && !co_await Misbehave()) co_return;
    if (!AreConnected()) co_return Lose("a connection was dropped");
    if (!co_await Within(kPatienceSeconds, [this] { return !asker_; })) co_return Lose("a command got no reply");

    if (Game& game = *clients_[0].Match(); !game.HasEnded()) {
      SendCommand(game);
    } else {
      ++tally_.matches_finished;
      if (!co_await StartMatch()) co_return;
    }
  }
}

void Table::SendCommand(Game& game) {
  for (WireClient& client : clients_) {
    Player* player = game.GetPlayer(*client.Seat());
    if (!game.IsPlayerTurn(player)) continue;
    const Bytes command = Bot::ChooseCommand(game, player);
    ++tally_.commands;
    asker_ = &client;
    asked_at_ = Clock::now();
    asked_when_idle_ = asked_at_ - heard_at_ > kIdleAfter;
    client.Send("action", command);
  }
}

// Ends with both players seated, or with the match lost.
Task<bool> Table::Misbehave() {
  for (WireClient& client : clients_) {
    if (client.IsConnected()) continue;
    ++tally_.cut_off;
    if (asker_ == &client) asker_ = nullptr;
    if (!co_await Rejoin(client)) co_return false;
  }
  // A player who comes back to a match that has been dropped would open a new one.
  const Game* game = clients_[0].Match();
  if (!game || !game->HasStarted() || game->HasEnded() || Random::Value() >= kMischiefShare) co_return true;

  WireClient& client = Random::Pick(clients_);
  if (Random::Next(4) > 0) {
    SendRubbish(client);
    co_return true;
  }
  ++tally_.drop_outs;
  if (asker_ == &client) asker_ = nullptr;
  client.Disconnect();
  co_return co_await Rejoin(client);
}

// Never a command that could be carried out, which would change the match behind the table's back.
Bytes MalformedCommand(std::size_t size) {
  const bool cut_short = Random::Next(2) == 0;
  const auto tag = cut_short ? Random::Pick(kCutShort) : static_cast<std::uint16_t>(Random::Next(kNoCommand, 1 << 16));
  Bytes command = Bot::Encode(tag);
  const Bytes rest = RandomBytes(cut_short ? Random::Next(kShortestCard) : size);
  command.insert(command.end(), rest.begin(), rest.end());
  return command;
}

void Table::SendRubbish(WireClient& client) {
  ++tally_.rubbish;
  const std::size_t size = Random::Next(kMostRubbishBytes);
  switch (Random::Next(5)) {
    case 0: return client.Send("action", MalformedCommand(size));
    case 1: return client.Send("action", MalformedCommand(kOversizedBytes - 2));
    case 2: return client.Send(Random::Pick(kKnownNames), RandomBytes(size));
    case 3: return client.Send(Random::Pick(kKnownNames), RandomBytes(kOversizedBytes));
    default: return client.Send(UnknownName(), RandomBytes(size));
  }
}

Task<bool> Table::Rejoin(WireClient& client) {
  client.Connect();
  co_await WaitUntil([&] { return !client.IsConnecting(); });
  if (!client.IsConnected()) {
    Lose("no connection again: " + client.Error());
    co_return false;
  }
  client.Join(game_uid_);
  if (!co_await Within(kPatienceSeconds, [&] { return client.Seat().has_value(); })) {
    Lose("the seat was not regained");
    co_return false;
  }
  ++tally_.seats_regained;
  co_return true;
}

void Table::OnMessage(const WireClient& client) {
  heard_at_ = Clock::now();
  if (asker_ != &client) return;
  asker_ = nullptr;
  if (asked_when_idle_) tally_.NoteReply(asked_at_, heard_at_);
}

void Table::Resign() {
  StopRoutines();
  clients_[0].Command(GameAction::Resign);
}

bool Table::AreConnected() const { return std::ranges::all_of(clients_, &WireClient::IsConnected); }

void Table::Lose(std::string_view why) {
  Log::Error("The match of {} is lost: {}", clients_[0].identity.username, why);
  ++tally_.matches_lost;
}

}  // namespace DravikEngine::Load
