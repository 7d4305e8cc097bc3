// The dedicated server's handlers. An input is a session: a few connections come, go, play and talk nonsense while
// time passes. Whatever they do, every match must stay one that its clients can be sent and can read.
#include <array>

#include "apps/bot/moves.h"
#include "apps/bot/wire_client.h"
#include "fuzz/fuzz_support.h"
#include "match/data/ability_data.h"
#include "match/data/gameplay_data.h"
#include "matchmaking/server_matchmaker.h"
#include "net/dravik_network.h"
#include "net/messages.h"
#include "server/game_server.h"
#include "server/server_manager.h"

namespace DravikEngine::Testing {
namespace {

using Bot::Encode;

constexpr const char* kUsers[] = {"ann", "bob", "cid"};
// StartMatch and PlayOn use the first match. The second is reached through join requests, which
// pick either.
constexpr const char* kMatches[] = {"duel", "other"};
constexpr int kMostSteps = 300;

class Session {
 public:
  Session(Loop& loop, FuzzedDataProvider& input) : loop_(loop), input_(input) {
    // The seed comes from the input, so replaying an input repeats its random draws too.
    Random::Seed(input.ConsumeIntegral<std::uint8_t>());
    // The manager and matchmaker were spawned by the member initialisers. This step lets them
    // start before anyone connects.
    loop.Step(0);
    // Counts with the member itself, because Connect acts for whoever user_ names.
    for (user_ = 0; user_ < std::ssize(kUsers); ++user_) Connect();
  }

  // The loop and the network outlive the session. The last step carries out both removals, so the
  // next input does not meet this one's matches.
  ~Session() {
    matchmaker_.Remove();
    manager_.Remove();
    loop_.Step(0);
  }

  void Run() {
    if (input_.ConsumeBool()) StartMatch();
    for (int step = 0; step < kMostSteps && input_.remaining_bytes() > 0; ++step) {
      // Drawn anew for each step, so the users' actions interleave.
      user_ = Number(0, std::size(kUsers) - 1);
      Act();
    }
    for (const char* uid : kMatches) {
      // A match may be missing here, because nobody joined it or because it is already gone.
      if (Server::GameServer* match = manager_.GetGame(uid)) CheckSendable(match->GetGameData());
    }
  }

 private:
  void Act() {
    // Numbers 10 to 15 fall to the default, so 6 of the 16 values play a legal move. Otherwise
    // most sessions would stay in the opening states.
    switch (Number(0, 15)) {
      case 0: return Connect();
      case 1: return Disconnect();
      case 2: return Send("connect", Damaged(JoinRequest(), input_));
      case 3: return Send("action", Damaged(SettingsCommand(), input_));
      case 4: return Send("matchmaking", Damaged(MatchRequest(), input_));
      case 5: return Send(input_.ConsumeBool() ? "match_list" : "matchmaking_list", Damaged(Encode(Name()), input_));
      case 6: return loop_.Step(Number(0, 20));
      case 7: return Send("action", Damaged(AnyCommand(), input_));
      case 8:
      case 9: return Send("action", AnyCommand());
      default: return PlayOn();
    }
  }

  void Connect() {
    // Connecting again replaces the id without a quit for the old one. After the constructor ann
    // holds 1; if she connects once more she holds 4, and the server has been told of both.
    ids_[user_] = ++last_id_;
    network_.checkApproval(last_id_, {Name(), Name()});
    network_.onClientJoin(last_id_);
  }

  void Disconnect() {
    // The exchange leaves 0 behind, so a second disconnect does nothing and Send drops the user's
    // messages until the next Connect.
    if (const ClientId id = std::exchange(ids_[user_], 0)) network_.onClientQuit(id);
  }

  void Send(std::string_view name, const Bytes& payload) {
    // Hands the payload over as if it had just arrived from that connection.
    if (ids_[user_]) network_.Messaging().ReceiveNetMessage(name, ids_[user_], payload);
  }

  // Seats the first two users in one match for two and sends each one's deck, so that an input can
  // reach real play without finding the handshake by chance.
  void StartMatch() {
    for (user_ = 0; user_ < 2; ++user_) {
      Send("connect", Encode(MsgPlayerConnect{Name(), Name(), kMatches[0], 2}));
      if (input_.ConsumeBool()) Send("action", SettingsCommand());
      Send("action", Encode(GameAction::PlayerSettings, PlayerSettings{.deck = AnyDeck()}));
    }
    loop_.Step(0);
  }

  // A legal move, which takes the match to states that chance would not reach.
  void PlayOn() {
    loop_.Step(1);
    Server::GameServer* match = manager_.GetGame(kMatches[0]);
    // Sends at most one command, for the first user found to be on turn. Since user_ is the loop's
    // counter, Send uses that same user's connection. If nobody is on turn, only time passes.
    for (user_ = 0; match && user_ < std::ssize(kUsers); ++user_) {
      Player* player = match->GetPlayer(Name());
      if (match->GetGameData().IsPlayerTurn(player))
        return Send("action", Bot::ChooseCommand(match->GetGameData(), player));
    }
  }

  Bytes JoinRequest() {
    return Encode(
        MsgPlayerConnect{Name(), Name(), input_.PickValueInArray(kMatches), Number(-1, 9), input_.ConsumeBool()});
  }

  Bytes MatchRequest() {
    return Encode(MsgMatchmaking{Name(), Name(), input_.ConsumeBool() ? "u_code" : "ranked", Number(0, 3), AnyNumber(),
                                 input_.ConsumeBool(), static_cast<float>(Number(0, 30))});
  }

  Bytes SettingsCommand() {
    if (input_.ConsumeBool()) {
      // The range includes player counts that do not fit a duel, such as 0 and 9.
      return Encode(GameAction::GameSettings, GameSettings{.nb_players = Number(0, 9),
                                                           .game_type = GameType::Adventure,
                                                           .level = Any(LevelData::GetAll())->id});
    }
    return Encode(input_.ConsumeBool() ? GameAction::PlayerSettings : GameAction::PlayerSettingsAI,
                  PlayerSettings{.deck = AnyDeck()});
  }

  // Well formed, about things that exist, and seldom legal.
  Bytes AnyCommand() {
    switch (Number(0, 13)) {
      case 0: return Encode(GameAction::PlayCard, MsgPlayCard{AnyCard(), AnySlot()});
      case 1: return Encode(GameAction::Move, MsgPlayCard{AnyCard(), AnySlot()});
      case 2: return Encode(GameAction::Attack, MsgAttack{AnyCard(), AnyCard()});
      case 3: return Encode(GameAction::AttackPlayer, MsgAttackPlayer{AnyCard(), AnyNumber()});
      case 4: return Encode(GameAction::CastAbility, MsgCastAbility{Any(AbilityData::GetAll())->id, AnyCard()});
      case 5: return Encode(GameAction::SelectCard, MsgCard{AnyCard()});
      case 6: return Encode(GameAction::SelectPlayer, MsgPlayer{AnyNumber()});
      case 7: return Encode(GameAction::SelectSlot, AnySlot());
      case 8: return Encode(GameAction::SelectChoice, MsgInt{AnyNumber()});
      case 9: return Encode(GameAction::SelectCost, MsgInt{AnyNumber()});
      case 10: return Encode(GameAction::CancelSelect);
      case 11: return Encode(GameAction::EndTurn);
      case 12: return Encode(GameAction::Resign);
      default: return Encode(GameAction::ChatMessage, MsgChat{AnyNumber(), "hello"});
    }
  }

  // The server plays any deck that it is sent, so any card may stand anywhere in one.
  UserDeckData AnyDeck() {
    UserDeckData deck(*Any(DeckData::GetAll()));
    // Half of the choices send a shipped deck as it is.
    if (input_.ConsumeBool()) return deck;
    const auto any_card = [this] { return UserCardData(Any(CardData::GetAll()), VariantData::GetDefault()); };
    deck = UserDeckData("own", "");
    deck.hero = any_card();
    // Gives anything from no cards at all to 4 lines of 20. A line may also have quantity 0.
    for (int lines = Number(0, 4); lines > 0; --lines) deck.cards.emplace_back(any_card()).quantity = Number(0, 20);
    return deck;
  }

  // Looks in the first match only. An empty pile yields the player's hero instead, and without a
  // match or a hero the uid is empty, which the server must cope with as well.
  std::string AnyCard() {
    Server::GameServer* match = manager_.GetGame(kMatches[0]);
    if (!match) return "";
    const Player& player = Any(match->GetGameData().players);
    const Pile& pile = player.*Any(Player::kPiles);
    const Card* card = pile.empty() ? player.hero : Any(pile);
    return card ? card->uid.str() : "";
  }

  // The braces fix the order of the three draws from left to right, so an input means the same
  // slot with any compiler.
  Slot AnySlot() { return {AnyNumber(), Number(0, 1), AnyNumber()}; }
  // Seven of the eight values lead to a number from 0 to 5, which often names something real. The
  // eighth allows any int, negative and huge ones included.
  int AnyNumber() { return Number(0, 7) > 0 ? Number(0, 5) : input_.ConsumeIntegral<int>(); }
  int Number(int min, int max) { return input_.ConsumeIntegralInRange(min, max); }
  std::string Name() const { return kUsers[user_]; }

  // The list must not be empty: the range would then run from 0 to -1, on which FuzzedDataProvider
  // aborts.
  template <class List>
  const typename List::value_type& Any(const List& list) {
    return list[Number(0, static_cast<int>(list.size()) - 1)];
  }

  static void CheckSendable(const Game& game) {
    const WireWriter sent = TaggedMessage(GameAction::RefreshAll, MsgRefreshAll{&game});
    // Skips the 16-bit tag in front, which a client reads first to choose the handler.
    WireReader reader(sent.View().subspan(sizeof(std::uint16_t)));
    Require(reader.Read<MsgRefreshAll>().game_data.Received() != nullptr, "a client can read the match");
  }

  Loop& loop_;
  FuzzedDataProvider& input_;
  // The network must exist before a session is made. ListeningWorld spawns it.
  DravikNetwork& network_ = *DravikNetwork::Get();
  // Initialised from loop_, so it has to stay declared after it, as does the matchmaker.
  Server::ServerManager& manager_ = loop_.Spawn<Server::ServerManager>();
  Server::ServerMatchmaker& matchmaker_ = loop_.Spawn<Server::ServerMatchmaker>();
  std::array<ClientId, std::size(kUsers)> ids_{};  // Each user's latest connection, or 0.
  // Raised before use, so the first id is 1 and 0 stays free to mean no connection.
  ClientId last_id_ = 0;
  int user_ = 0;  // Who acts.
};

// Messages are handled only while the network runs. Nobody ever connects to it, so all replies are dropped.
struct ListeningWorld : FuzzWorld {
  ListeningWorld() { Require(loop.Spawn<DravikNetwork>().StartHost(0), "the network starts"); }
};

}  // namespace
}  // namespace DravikEngine::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace DravikEngine::Testing;
  static ListeningWorld world;
  FuzzedDataProvider input(data, size);
  // The temporary Session ends with this statement, so its cleanup is done before the next input.
  Session(world.loop, input).Run();
  return 0;
}
