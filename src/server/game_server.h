// GameServer: the authority on one match. It seats connections, turns their commands into calls of the rules engine,
// and relays what the engine announces to everyone who is connected. A host owns it, routes messages to it and ticks
// it.
//
// Whatever fails a check is dropped without a reply.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/owner.h"
#include "engine/runtime/loop.h"
#include "match/data/game_action.h"
#include "match/model/game.h"
#include "match/rules/game_logic.h"
#include "net/network_messaging.h"
#include "net/serialized_data.h"
#include "server/client_data.h"

namespace DravikEngine::AI {
class AIPlayer;
}

namespace DravikEngine::Server {

struct GameServerRow;

struct CommandEvent {
  std::uint16_t tag = 0;
  std::function<void(const ClientData&, SerializedData&)> callback;
};

// A command that came while the rules engine was resolving.
struct QueuedGameAction {
  std::uint16_t type = 0;
  ClientPtr client;
  SerializedData sdata;
};

class GameServer : public Owner {
 public:
  static constexpr float game_expire_time = 10;
  static constexpr float win_expire_time = 10;

  // `online` is true on a dedicated server, which has no computer seats, ends abandoned matches and reports results.
  GameServer(const std::string& uid, int players, bool online);
  ~GameServer();

  // The frame tick. A host that does not tick the match in every frame gives the time since its last tick.
  void Update() { Update(Time::Delta()); }
  void Update(float delta);

  // Until the next tick that can change anything: 0 while something happens in every frame (a held command that can
  // run, a computer seat, a start), else the time left on the first timer to end (a pause of the rules engine, the
  // turn, an absence), and infinity while the match waits for its players.
  float SecondsToNextTick() const;

  // Called before anything from outside changes the match (a command, a join, a departure, a dealt deck), so that a
  // host which lets it sleep can tick it up to date first.
  std::function<void()> beforeChange;

  // One "action" message.
  void ReceiveAction(ClientId client_id, WireReader& reader);

  // Adds to those who get the broadcasts.
  void AddClient(const ClientPtr& client);
  // The user's seat stays reserved. It counts as empty unless another connection of the same user plays here: one
  // that only watches does not count.
  void RemoveClient(const ClientData& client);

  // Gives the user's own seat, or else the next one.
  int AddPlayer(const ClientPtr& client);
  // Lets a returning user's new connection take the old one's places. A window of the same user that watches stays.
  void ReplaceUser(const std::string& username, const ClientPtr& client);
  bool HasSeatFor(const std::string& user_id) const { return IsPlayer(user_id) || CountPlayers() < nb_players; }

  // -1 or null for a user without a seat.
  int FindPlayerID(const std::string& user_id) const;
  Player* GetPlayer(const std::string& user_id) const;
  Player* GetPlayer(const ClientData& client) const { return GetPlayer(client.user_id); }

  bool IsPlayer(const std::string& user_id) const { return GetPlayer(user_id) != nullptr; }
  // Whether this very connection is the one that holds its user's seat.
  bool HoldsSeat(const ClientData& client) const;
  bool IsConnectedPlayer(const std::string& user_id) const;
  int CountPlayers() const { return static_cast<int>(players.size()); }
  int CountConnectedClients() const;

  // What the match comes to, as the rules have it now, once the user's seat shows empty. A seat whose connection is
  // lost still shows connected for its grace time, and so it counts for the rules, but its player may never come back:
  // `grace_left` gives what is left of a lost connection's grace, and nothing for one that is here.
  struct Departure {
    enum class Outcome {
      AfterTheEnd,
      BeforeTheStart,
      NobodyLeft,
      OthersPlayOn,
      OpponentWins,        // In `seconds`, whether or not he is here: earlier absences count.
      OpponentWinsIfBack,  // His connection is lost: he wins if he is back within `seconds`, else it is dropped.
      OthersMustBeBack,    // All the others' connections are lost: it is dropped unless one is back within `seconds`.
    };
    Outcome outcome = Outcome::AfterTheEnd;
    // Whole seconds: those of a win rounded up, those to be back within rounded down. Nothing for a deadline too far
    // off to count.
    std::optional<int> seconds;
  };
  using GraceLeft = std::function<std::optional<float>(ClientId)>;
  Departure WithoutSeatOf(const std::string& user_id, const GraceLeft& grace_left);

  // Whoever takes the state may change it, so the match is woken first.
  Game& GetGameData() {
    Touch();
    return *game_data;
  }
  const std::string& GetUid() const { return game_uid; }
  bool HasGameStarted() const { return gameplay->IsGameStarted(); }
  bool HasGameEnded() const { return gameplay->IsGameEnded(); }
  bool IsGameExpired() const { return expiration > game_expire_time; }
  bool IsWinExpired() const { return win_expiration > win_expire_time; }

  // Sends the whole match to everyone.
  void RefreshAll();

  static NetworkMessaging& Messaging() { return *NetworkMessaging::Get(); }
  static ClientId ServerID() { return kServerId; }

 private:
  friend class GameServerData;
  using Handler = void (GameServer::*)(const ClientData&, SerializedData&);

  // game_server.cpp: life, the tick and seats.
  void Init(const std::string& uid, int players, bool online);
  void Clear();
  void CountAbsence(float delta);
  // What Update does with this many connected; SecondsToNextTick asks the same.
  bool HasWorkInEveryFrame(int connected) const;
  bool CountsExpiration(int connected) const;
  bool CountsWinExpiration(int connected) const;
  bool EndsAbandoned(int connected) const;
  void Touch() const {
    if (beforeChange) beforeChange();
  }
  void StartGame();
  void EndExpiredGame();

  // game_server_setup.cpp: settings and decks.
  void ReceivePlayerSettings(const ClientData& iclient, SerializedData& sdata);
  void ReceivePlayerSettingsAI(const ClientData& iclient, SerializedData& sdata);
  void ReceiveGameplaySettings(const ClientData& iclient, SerializedData& sdata);
  void SetPlayerSettings(int player_id, const PlayerSettings& psettings);
  void SetPlayerSettingsAI(int player_id, const PlayerSettings& psettings);
  void SetGameSettings(const GameSettings& settings);
  Task<> SetPlayerDeck(int player_id, std::string username, UserDeckData deck);
  bool DealDeck(Player* player, const UserDeckData& deck, bool user_known);
  void SendPlayerReady(const Player* player);

  // game_server_commands.cpp: play.
  void RegisterActions();
  void RegisterAction(std::uint16_t tag, Handler handler);
  void HoldBack(std::uint16_t type, const ClientPtr& client, WireReader& reader);
  void ExecuteAction(std::uint16_t type, const ClientData& client, SerializedData& sdata);
  Card* CardToActWith(const ClientData& client, const std::string& uid) const;
  bool MaySelect(const ClientData& client) const;
  void ReceivePlayCard(const ClientData& iclient, SerializedData& sdata);
  void ReceiveAttackTarget(const ClientData& iclient, SerializedData& sdata);
  void ReceiveAttackPlayer(const ClientData& iclient, SerializedData& sdata);
  void ReceiveMove(const ClientData& iclient, SerializedData& sdata);
  void ReceiveCastCardAbility(const ClientData& iclient, SerializedData& sdata);
  void ReceiveSelectCard(const ClientData& iclient, SerializedData& sdata);
  void ReceiveSelectPlayer(const ClientData& iclient, SerializedData& sdata);
  void ReceiveSelectSlot(const ClientData& iclient, SerializedData& sdata);
  void ReceiveSelectChoice(const ClientData& iclient, SerializedData& sdata);
  void ReceiveSelectCost(const ClientData& iclient, SerializedData& sdata);
  void ReceiveCancelSelection(const ClientData& iclient, SerializedData& sdata);
  void ReceiveEndTurn(const ClientData& iclient, SerializedData& sdata);
  void ReceiveResign(const ClientData& iclient, SerializedData& sdata);
  void ReceiveChat(const ClientData& iclient, SerializedData& sdata);

  // game_server_relay.cpp: the rules engine's events.
  void SubscribeRelay();
  void OnGameStart();
  void OnGameEnd(Player* winner);
  void OnTurnStart();
  void OnCardPlayed(Card* card, Slot slot);
  void OnCardMoved(Card* card, Slot slot);
  void OnCardSummoned(Card* card, Slot slot);
  void OnCardTransformed(Card* card);
  void OnCardDiscarded(Card* card);
  void OnCardDraw(int nb);
  void OnValueRolled(int value);
  void OnAttackStart(Card* attacker, Card* target);
  void OnAttackEnd(Card* attacker, Card* target);
  void OnAttackPlayerStart(Card* attacker, Player* target);
  void OnAttackPlayerEnd(Card* attacker, Player* target);
  void OnAbilityStart(const AbilityData* ability, Card* caster);
  void OnAbilityTargetCard(const AbilityData* ability, Card* caster, Card* target);
  void OnAbilityTargetPlayer(const AbilityData* ability, Card* caster, Player* target);
  void OnAbilityTargetSlot(const AbilityData* ability, Card* caster, Slot target);
  void OnAbilityEnd(const AbilityData* ability, Card* caster);
  void OnSecretTriggered(Card* secret, Card* triggerer);
  void OnSecretResolved(Card* secret, Card* triggerer);
  bool ReportsResults() const;

  // The message is written once, however many get it.
  template <class... Data>
  void SendToAll(std::uint16_t tag, const Data&... data) {
    Broadcast(TaggedMessage(tag, data...));
  }
  void Broadcast(const WireWriter& writer);

  std::string game_uid;
  int nb_players = 0;
  std::unique_ptr<Game> game_data;
  std::unique_ptr<Gameplay::GameLogic> gameplay;
  float expiration = 0;                      // Seconds in all with nobody here, or after the end.
  float win_expiration = 0;                  // Seconds in all with one player alone in a running match.
  GameServerRow* diagnostics_row = nullptr;  // Set by GameServerData::Add.
  bool is_dedicated_server = false;
  ClientList players;  // By seat.
  ClientList connected_clients;
  std::vector<std::unique_ptr<AI::AIPlayer>> ai_list;
  std::deque<QueuedGameAction> queued_actions;
  std::map<std::uint16_t, CommandEvent> registered_commands;
};

}  // namespace DravikEngine::Server
