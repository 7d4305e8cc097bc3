// What the game client does with each code of a "refresh" message.
#include "client/game_client.h"
#include "match/data/ability_data.h"
#include "net/messages.h"
#include "net/serialized_data.h"

namespace DravikEngine::Client {

// Takes the code off the head of the message and hands the rest to the handler registered for that
// code, which runs inside this call.
void GameClient::OnReceiveRefresh(ClientId client_id, WireReader& reader) {
  // A host's guest can reach this handler too, and must not be able to pose as the server.
  if (client_id != ServerID()) return;
  // The code must be read first, since SerializedData takes the reader as it then stands. A code
  // without a handler is dropped without an error, its payload unread.
  const auto command = registered_commands.find(reader.Read<std::uint16_t>());
  if (command == registered_commands.end()) return;
  SerializedData sdata(reader);
  command->second.callback(sdata);
}

// std::exchange puts the new copy in place and yields the old one, which moves to the list instead
// of being freed here, as a caller further up the stack may still hold a Card* into it. On the
// first state the old pointer is null, and that null is stored.
void GameClient::ReplaceCopy(std::shared_ptr<Game> game) {
  replaced_copies_.push_back(std::exchange(game_data, std::move(game)));
}

// There is one handler for each code: registering a code again replaces the earlier one.
void GameClient::RegisterRefresh(std::uint16_t tag, std::function<void(SerializedData&)> callback) {
  registered_commands[tag] = {tag, std::move(callback)};
}

// Wraps a handler that wants a decoded message. Message cannot be deduced, so each call names it,
// and it must be the type that the server packs for that code. The handler must not keep its
// reference past the call.
template <class Message, class Handler>
void GameClient::Relay(std::uint16_t tag, Handler handler) {
  RegisterRefresh(tag, [handler](SerializedData& sdata) { handler(*sdata.Get<Message>()); });
}

void GameClient::RegisterMatchRefreshes() {
  RegisterRefresh(GameAction::Connected, std::bind_front(&GameClient::OnConnectedToGame, this));
  // The new copy goes in before the event, so that a listener that calls GetGameData sees the new
  // state.
  Relay<MsgRefreshAll>(GameAction::RefreshAll, [this](auto& msg) {
    ReplaceCopy(msg.game_data.Received());
    onRefreshAll();
  });
  Relay<MsgInt>(GameAction::PlayerReady, [this](auto& msg) { onPlayerReady(msg.value); });
  RegisterRefresh(GameAction::GameStart, [this](SerializedData&) { onGameStart(); });
  Relay<MsgPlayer>(GameAction::GameEnd, [this](auto& msg) { onGameEnd(msg.player_id); });
  Relay<MsgPlayer>(GameAction::NewTurn, [this](auto& msg) { onNewTurn(msg.player_id); });
  Relay<MsgInt>(GameAction::ValueRolled, [this](auto& msg) { onValueRolled(msg.value); });
  Relay<MsgChat>(GameAction::ChatMessage, [this](auto& msg) { onChatMsg(msg.player_id, msg.msg); });
  RegisterRefresh(GameAction::ServerMessage, [this](SerializedData& sdata) { onServerMsg(sdata.GetString()); });
}

void GameClient::RegisterCardRefreshes() {
  // The message carries a uid, which FindCard looks up in the copy as it stands when the message
  // arrives. Before the first full state each lookup gives null.
  Relay<MsgPlayCard>(GameAction::CardPlayed, [this](auto& msg) { onCardPlayed(FindCard(msg.card_uid), msg.slot); });
  Relay<MsgPlayCard>(GameAction::CardMoved, [this](auto& msg) { onCardMoved(FindCard(msg.card_uid), msg.slot); });
  // Listeners get the slot alone, though this message type has a card uid too.
  Relay<MsgPlayCard>(GameAction::CardSummoned, [this](auto& msg) { onCardSummoned(msg.slot); });
  Relay<MsgCard>(GameAction::CardTransformed, [this](auto& msg) { onCardTransformed(FindCard(msg.card_uid)); });
  Relay<MsgCard>(GameAction::CardDiscarded, [this](auto& msg) { onCardDiscarded(FindCard(msg.card_uid)); });
  Relay<MsgInt>(GameAction::CardDrawn, [this](auto& msg) { onCardDraw(msg.value); });

  Relay<MsgAttack>(GameAction::AttackStart,
                   [this](auto& msg) { onAttackStart(FindCard(msg.attacker_uid), FindCard(msg.target_uid)); });
  Relay<MsgAttack>(GameAction::AttackEnd,
                   [this](auto& msg) { onAttackEnd(FindCard(msg.attacker_uid), FindCard(msg.target_uid)); });
  Relay<MsgAttackPlayer>(GameAction::AttackPlayerStart, [this](auto& msg) {
    onAttackPlayerStart(FindCard(msg.attacker_uid), FindPlayer(msg.target_id));
  });
  Relay<MsgAttackPlayer>(GameAction::AttackPlayerEnd, [this](auto& msg) {
    onAttackPlayerEnd(FindCard(msg.attacker_uid), FindPlayer(msg.target_id));
  });
}

// Abilities are looked up by id in AbilityData, but cards and players in the match copy. Without a
// copy the event is still raised, with null for the caster and for any target card or player.
void GameClient::RegisterAbilityRefreshes() {
  Relay<MsgCastAbility>(GameAction::AbilityTrigger, [this](auto& msg) {
    onAbilityStart(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid));
  });
  Relay<MsgCastAbility>(GameAction::AbilityTargetCard, [this](auto& msg) {
    onAbilityTargetCard(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid), FindCard(msg.target_uid));
  });
  Relay<MsgCastAbilityPlayer>(GameAction::AbilityTargetPlayer, [this](auto& msg) {
    onAbilityTargetPlayer(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid), FindPlayer(msg.target_id));
  });
  Relay<MsgCastAbilitySlot>(GameAction::AbilityTargetSlot, [this](auto& msg) {
    onAbilityTargetSlot(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid), msg.slot);
  });
  Relay<MsgCastAbility>(GameAction::AbilityEnd, [this](auto& msg) {
    onAbilityEnd(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid));
  });

  Relay<MsgSecret>(GameAction::SecretTriggered,
                   [this](auto& msg) { onSecretTrigger(FindCard(msg.secret_uid), FindCard(msg.triggerer_uid)); });
  Relay<MsgSecret>(GameAction::SecretResolved,
                   [this](auto& msg) { onSecretResolve(FindCard(msg.secret_uid), FindCard(msg.triggerer_uid)); });
}

}  // namespace DravikEngine::Client
