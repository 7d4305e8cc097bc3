// GameClient: the match scene's only road to the match. It connects as the match settings say, sends the player's
// commands, holds the latest copy of the match, and raises an event for each thing that the server reports.
//
// Every full state replaces the copy, in a solo match even inside a command's call. A Card*, Player* or Game* stays
// good until its holder returns to the frame loop, and no longer: keep uids and seats. Any of them may be null.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/runtime/component.h"
#include "match/model/game.h"
#include "match/model/game_settings.h"
#include "net/network_messaging.h"

namespace DravikEngine {
class SerializedData;
}

namespace DravikEngine::Client {

struct RefreshEvent {
  std::uint16_t tag;
  std::function<void(SerializedData&)> callback;
};

class GameClient : public Component, public Singleton<GameClient> {
 public:
  // What the menus hand to the match scene.
  static inline GameSettings game_settings = GameSettings::Default();
  static inline PlayerSettings player_settings = PlayerSettings::Default();
  static inline PlayerSettings ai_settings = PlayerSettings::DefaultAI();
  static inline std::string observe_user;

  // The id of the match that a player's device hosts. Joining it needs no certificate, and gives away no token.
  static constexpr const char* kPeerMatchId = "test_p2p";

  Event<> onConnectServer;
  Event<> onConnectGame;
  // On coming back to a match that the server no longer has, as after its restart. The connection is closed.
  Event<> onMatchLost;
  // When the server has closed this connection because a newer one of the same account took its seat, or its watch
  // of a match, with the server's sentence of what became of this one. The game does not come back: that would only
  // contest the match with the other window.
  Event<const std::string&> onTakenOver;
  Event<int> onPlayerReady;
  Event<> onGameStart;
  Event<int> onGameEnd;  // The winner's seat, or -1.
  Event<int> onNewTurn;
  Event<Card*, Slot> onCardPlayed;
  Event<Card*, Slot> onCardMoved;
  Event<Slot> onCardSummoned;
  Event<Card*> onCardTransformed;
  Event<Card*> onCardDiscarded;
  Event<int> onCardDraw;
  Event<int> onValueRolled;
  Event<const AbilityData*, Card*> onAbilityStart;
  Event<const AbilityData*, Card*, Card*> onAbilityTargetCard;  // The caster, then the target.
  Event<const AbilityData*, Card*, Player*> onAbilityTargetPlayer;
  Event<const AbilityData*, Card*, Slot> onAbilityTargetSlot;
  Event<const AbilityData*, Card*> onAbilityEnd;
  Event<Card*, Card*> onSecretTrigger;  // The secret, then the card that set it off.
  Event<Card*, Card*> onSecretResolve;
  Event<Card*, Card*> onAttackStart;
  Event<Card*, Card*> onAttackEnd;
  Event<Card*, Player*> onAttackPlayerStart;
  Event<Card*, Player*> onAttackPlayerEnd;
  Event<int, const std::string&> onChatMsg;
  Event<const std::string&> onServerMsg;
  Event<> onRefreshAll;

  // Commands. The views ask the copy what is allowed, and the server drops what is not.
  void PlayCard(const Card* card, Slot slot);
  void AttackTarget(const Card* card, const Card* target);
  void AttackPlayer(const Card* card, const Player* target);
  void Move(const Card* card, Slot slot);
  void CastAbility(const Card* card, const AbilityData* ability);
  void SelectCard(const Card* card);
  void SelectPlayer(const Player* player);
  void SelectSlot(Slot slot);
  void SelectChoice(int c);
  void SelectCost(int c);
  void CancelSelection();
  void EndTurn();
  void Resign();
  void SendChatMsg(const std::string& msg);

  void SendGameplaySettings(const GameSettings& settings);
  void SendPlayerSettingsAI(const PlayerSettings& psettings);
  void SendPlayerSettings(const PlayerSettings& psettings);

  template <class... Records>
  void SendAction(std::uint16_t code, const Records&... record) {
    Messaging().Send("action", ServerID(), TaggedMessage(code, record...));
  }

  void Disconnect();

  // Null until the server has answered.
  Game* GetGameData() const { return game_data.get(); }
  bool IsReady() const;
  bool IsYourTurn() const;
  bool HasEnded() const { return game_data && game_data->state == GameState::GameEnded; }
  // Once the match is lost to this window, as after a restart of the server or a newer window: it does not come back.
  bool HasLeftMatch() const { return match_lost_; }

  // The seat that the views show as their own. An observer starts on that of `observe_user`, or else on seat 0.
  int GetPlayerID() const { return observe_mode ? observe_player_id : player_id; }
  int GetOpponentPlayerID() const { return GetPlayerID() == 0 ? 1 : 0; }
  Player* GetPlayer() const { return FindPlayer(GetPlayerID()); }
  Player* GetOpponentPlayer() const { return FindPlayer(GetOpponentPlayerID()); }

  bool IsObserveMode() const { return observe_mode; }
  void SetObserverMode(int player_id);
  // Chooses that user's seat for observe mode, without turning the mode on.
  void SetObserverMode(const std::string& username);

  // Notes the uids of a table of cards in `player2card`, and in `player1card` if that is still empty.
  template <class CardsByUid>
  void UpdateList(const CardsByUid& cards) {
    const bool first = player1card.empty();
    for (const auto& [uid, card] : cards) {
      player2card.push_back(uid);
      if (first) player1card.push_back(uid);
    }
  }
  std::vector<std::string> player1card;
  std::vector<std::string> player2card;

  static NetworkMessaging& Messaging() { return *NetworkMessaging::Get(); }
  static constexpr ClientId ServerID() { return kServerId; }
  bool IsHost() const;

  // The handler of "refresh". Throws DataError for a message that cannot be read.
  void OnReceiveRefresh(ClientId client_id, WireReader& reader);

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnRemove() override;

 private:
  void ConnectToAPI();
  Task<> ConnectToServer();
  void StartHosting();
  void OnConnectedServer();
  void OnDisconnectedServer();
  Task<> ConnectToGame(std::string uid);
  void OnConnectedToGame(SerializedData& sdata);
  void SendGameSettings();
  void WatchConnection();
  void GiveUp();

  void RegisterRefresh(std::uint16_t tag, std::function<void(SerializedData&)> callback);
  template <class Message, class Handler>
  void Relay(std::uint16_t tag, Handler handler);
  void RegisterMatchRefreshes();
  void RegisterCardRefreshes();
  void RegisterAbilityRefreshes();
  void ReplaceCopy(std::shared_ptr<Game> game);
  Card* FindCard(const std::string& uid) const { return game_data ? game_data->GetCard(uid) : nullptr; }
  Player* FindPlayer(int seat) const { return game_data ? game_data->GetPlayer(seat) : nullptr; }

  int player_id = 0;
  std::shared_ptr<Game> game_data;
  bool observe_mode = false;
  int observe_player_id = 0;
  float timer = 0;
  bool match_lost_ = false;
  std::map<std::uint16_t, RefreshEvent> registered_commands;
  std::vector<std::shared_ptr<Game>> replaced_copies_;  // Kept until the next frame for whoever still points into them.
};

}  // namespace DravikEngine::Client
