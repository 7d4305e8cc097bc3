#include "apps/load/table.h"

#include <algorithm>
#include <cstring>

#include "apps/bot/moves.h"
#include "base/game_tool.h"
#include "base/log.h"
#include "base/random.h"
#include "config/settings.h"
#include "engine/runtime/wait.h"
#include "match/data/game_action.h"
#include "match/data/gameplay_data.h"
#include "server/game_server.h"

namespace DravikEngine::Load {
namespace {

using namespace std::chrono_literals;
using Bot::WireClient;

// After this long without a start, or without a reply, a match counts as lost.
constexpr double kPatienceSeconds = 30;

// Longer than any pause between two steps of the rules engine: a table that has heard nothing for this long has all
// that the server had to say.
constexpr auto kIdleAfter = 1500ms;

// How often an unruly table misbehaves instead of playing.
constexpr double kMischiefShare = 0.5;

// Between two tries to come back, as the game waits. Many players who lost their connections at once come back
// together, and the server may turn some of them away at first.
constexpr double kRejoinPauseSeconds = 5;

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

bool IsFullState(std::string_view name, ByteView payload) {
  return name == "refresh" && payload.size() >= sizeof(std::uint16_t) &&
         WireReader(payload).Read<std::uint16_t>() == GameAction::RefreshAll;
}

// From a lost connection until the match can no longer be saved: the server keeps the seat for its grace time, and
// then gives the match to the other player once the seat has shown empty for a while.
double SecondsToComeBack() { return GraceSeconds() + Server::GameServer::win_expire_time; }

}  // namespace

double GraceSeconds() {
  return Settings::Value("ServerManager")["MaxTimeToRemoveDisconnectedUser"].AsNumber().value_or(0);
}

Table::Table(const Bot::Identity& first, const Bot::Identity& second, Tally& tally, bool unruly)
    : clients_{WireClient(first), WireClient(second)}, tally_(tally), unruly_(unruly) {
  for (WireClient& client : clients_) {
    client.onMessage.Subscribe(
        *this, [this, &client](std::string_view name, ByteView payload) { OnMessage(client, name, payload); });
  }
}

// A player whose first connection is refused or cut comes back as one who lost it later in the opening does.
Task<> Table::Open() {
  for (WireClient& client : clients_) client.Connect();
  co_await WaitUntil([this] { return std::ranges::none_of(clients_, &WireClient::IsConnecting); });
  if (co_await StartMatch()) Start(Play());
}

// A player who is away while it opens, whether he had joined it yet or not, comes back and joins it, and both send
// their settings again: the server keeps those that it had.
Task<bool> Table::StartMatch() {
  game_uid_ = "load" + GameTool::GenerateRandomID(12, 15);
  started_ = false;
  opening_ = true;
  for (WireClient& client : clients_) {
    if (client.IsConnected()) client.Join(game_uid_);
  }
  while (co_await ComeBack()) {
    co_await Within(kPatienceSeconds, [this] { return AreSeated() || !AreConnected(); });
    if (AreConnected() && AreSeated()) {
      for (WireClient& client : clients_)
        client.SendSettings(UserDeckData(*Random::Pick(GameplayData::Get()->starter_decks)));
      co_await Within(kPatienceSeconds, [this] { return HasStarted() || !AreConnected(); });
      if (HasStarted()) {
        started_ = true;
        break;
      }
    }
    if (AreConnected()) {
      Lose("it did not start");
      break;
    }
  }
  opening_ = false;
  co_return started_;
}

// A command chosen from an older state than the server's may be one that it drops without a reply, and the match
// would then wait for a command that never comes. So, as in the game, each player chooses from his own copy, and only
// once it holds the state that answers his previous command and the rules engine has done with it. Like a player, a
// table does not make up for the commands that it missed while someone was away: it plays on a pace after he is back.
Task<> Table::Play() {
  // Tables that were opened together would otherwise keep in step.
  co_await WaitSeconds(Random::Value() * kCommandSeconds);
  for (double due = Time::Now();;) {
    co_await WaitSeconds(due - Time::Now());
    if (unruly_) Misbehave();
    if (!co_await ComeBack()) co_return;
    // A connection lost meanwhile takes the reply to its command with it.
    co_await Within(kPatienceSeconds, [this] { return !awaiting_ || !AreConnected(); });
    if (!AreConnected()) continue;
    if (awaiting_) co_return Lose("a command got no reply");
    co_await WaitUntil([this] { return IsIdle() || !AreConnected(); });
    if (!AreConnected()) continue;

    if (const double after_come_back = back_at_ + kCommandSeconds; Time::Now() < after_come_back) {
      due = after_come_back;
    } else if (HasEnded()) {
      ++tally_.matches_finished;
      if (!co_await StartMatch()) co_return;
      due = Time::Now();
    } else {
      SendCommand();
      due = Time::Now() + kCommandSeconds;
    }
  }
}

// By the player whose turn his own copy shows. One copy may lag behind the other, and then show nobody's.
void Table::SendCommand() {
  for (WireClient& client : clients_) {
    Game& game = *client.Match();
    Player* player = game.GetPlayer(*client.Seat());
    if (!game.IsPlayerTurn(player)) continue;
    const Bytes command = Bot::ChooseCommand(game, player);
    ++tally_.commands;
    asker_ = awaiting_ = &client;
    asked_at_ = Clock::now();
    return client.Send("action", command);
  }
}

// Now and then, in place of a command: a message that the server must put up with, or a player who drops out. He
// comes back with ComeBack.
void Table::Misbehave() {
  // A player who comes back to a match that has been dropped would open a new one. One whose connection was cut in
  // this very frame still shows as connected, and must not drop out instead.
  const Game* game = clients_[0].Match();
  if (!AreConnected() || std::ranges::any_of(away_, [](Away away) { return away != Away::Unknown; }) || !game ||
      !game->HasStarted() || game->HasEnded() || Random::Value() >= kMischiefShare)
    return;

  WireClient& client = Random::Pick(clients_);
  if (Random::Next(4) > 0) return SendRubbish(client);
  ++tally_.drop_outs;
  away_[&client - clients_.data()] = Away::DroppedOut;
  client.Disconnect();
}

// Ends with both players connected, those who were away seated again, or with the match lost. Each player comes back
// from the moment that he is away, also while the other is still on his way back, so that each has all the time that
// the server gives him. Only an unruly table's players come back from a connection that ended by itself, but for
// those of a match that opens.
Task<bool> Table::ComeBack() {
  std::array<Routine, 2> rejoins;
  std::array<std::optional<std::string>, 2> failed;
  const auto lose = [&](std::string_view why) {
    for (const Routine& rejoin : rejoins) rejoin.Stop();
    Lose(why);
    return false;
  };
  for (;;) {
    // Before anyone is sent back again: a rejoin that failed had all the time that there was, and its player was
    // counted away already.
    for (const std::optional<std::string>& why : failed) {
      if (why) co_return lose(*why);
    }
    for (std::size_t i = 0; i < clients_.size(); ++i) {
      WireClient& client = clients_[i];
      if (rejoins[i].IsRunning() || client.IsConnected() || client.IsConnecting()) continue;
      if (away_[i] == Away::Unknown && !unruly_ && !opening_) co_return lose("a connection was dropped");
      if (away_[i] == Away::Unknown) ++tally_.cut_off;
      // His copy is the state that he is given when he is seated again.
      if (asker_ == &client) asker_ = nullptr;
      if (awaiting_ == &client) awaiting_ = nullptr;
      rejoins[i] = Start([this, &failed, &client, i, give_up_at = Time::Now() + SecondsToComeBack()]() -> Task<> {
        // One who was not seated yet has just seen a try fail.
        if (!client.Seat()) co_await WaitSeconds(kRejoinPauseSeconds);
        failed[i] = co_await Rejoin(client, give_up_at);
        if (failed[i]) co_return;
        ++tally_.seats_regained;
        back_at_ = Time::Now();
        if (std::exchange(away_[i], Away::Unknown) == Away::Blinked) ++tally_.regained_after_blink;
      });
    }
    if (AreConnected() && std::ranges::none_of(rejoins, &Routine::IsRunning)) co_return true;
    co_await NextFrame();
  }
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

// Gives nothing once the player has his seat in the match again, or why he has not when it is too late: like the game,
// he tries again after a pause while the connection is refused or lost before he is seated.
Task<std::optional<std::string>> Table::Rejoin(WireClient& client, double give_up_at) {
  for (;;) {
    client.Connect();
    co_await WaitUntil([&] { return !client.IsConnecting(); });
    std::string why = "no connection again: " + client.Error();
    if (client.IsConnected()) {
      client.Join(game_uid_);
      co_await WaitUntil([&] { return client.Seat() || !client.IsConnected() || Time::Now() > give_up_at; });
      if (client.Seat()) {
        const Game* game = client.Match();
        // Dropped, it would be opened afresh under its id.
        if (started_ && (!game || !game->HasStarted())) co_return "the match was gone";
        // Nobody resigns: a match that ended with nobody beaten was given to the player who stayed.
        if (game && game->HasEnded() && std::ranges::none_of(game->players, &Player::IsDead))
          co_return "it was given to the other player";
        co_return std::nullopt;
      }
      why = client.IsConnected() ? "the seat was not regained" : "the connection was lost again: " + client.Error();
    }
    if (Time::Now() + kRejoinPauseSeconds > give_up_at) co_return why;
    co_await WaitSeconds(kRejoinPauseSeconds);
  }
}

// The first message that the sender hears after his command is its reply, for its time; his command is answered once
// he has been sent the whole state again.
void Table::OnMessage(const WireClient& client, std::string_view name, ByteView payload) {
  heard_at_ = Clock::now();
  if (awaiting_ == &client && IsFullState(name, payload)) awaiting_ = nullptr;
  if (asker_ != &client) return;
  asker_ = nullptr;
  tally_.NoteReply(asked_at_, heard_at_);
}

void Table::Resign() {
  StopRoutines();
  clients_[0].Command(GameAction::Resign);
}

// A socket that had not yet reached the server is not among them: it goes on connecting.
int Table::Blink(const std::vector<int>& cut_sockets) {
  int cut = 0;
  for (std::size_t i = 0; i < clients_.size(); ++i) {
    const std::optional<int> socket = clients_[i].Socket();
    if (!socket || !std::ranges::binary_search(cut_sockets, *socket)) continue;
    away_[i] = Away::Blinked;
    ++cut;
  }
  return cut;
}

bool Table::AreConnected() const { return std::ranges::all_of(clients_, &WireClient::IsConnected); }

bool Table::AreSeated() const {
  return std::ranges::all_of(clients_, [](const WireClient& client) { return client.Seat().has_value(); });
}

bool Table::HasStarted() { return clients_[0].Match() && clients_[0].Match()->HasStarted(); }

// As soon as either copy shows it: the other player's may lag behind.
bool Table::HasEnded() {
  return std::ranges::any_of(clients_, [](WireClient& client) { return client.Match()->HasEnded(); });
}

bool Table::IsIdle() const { return Clock::now() - heard_at_ > kIdleAfter; }

void Table::Lose(std::string_view why) {
  Log::Error("The match of {} is lost: {}", clients_[0].identity.username, why);
  ++tally_.matches_lost;
}

}  // namespace DravikEngine::Load
