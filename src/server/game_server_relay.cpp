/*
 * Turns the events of the rules engine into messages for the clients of a match. SubscribeRelay
 * ties the events to handlers, which reduce cards and players to ids and seat numbers and pass
 * them to SendToAll. RefreshAll sends the whole match state instead of a single event, and
 * Broadcast hands one finished message to the connections in turn. The start and the end of a
 * match also go to the web API, where ReportsResults allows it.
 */
#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "match/data/ability_data.h"
#include "net/messages.h"
#include "server/game_server.h"

namespace DravikEngine::Server {
namespace {

// An event without a card is still sent, with an empty uid in its place.
std::string UidOf(const Card* card) { return card ? card->uid.str() : ""; }
// Seat -1 stands for no player: a match that ends with a null winner is announced, and reported to
// the API, with -1.
int SeatOf(const Player* player) { return player ? player->player_id : -1; }

}  // namespace

// The rules engine must exist before this call, since its events are reached through `gameplay`.
// Its refresh event leads straight to RefreshAll, the method that the settings code calls too, so
// both send the same message.
void GameServer::SubscribeRelay() {
  gameplay->onGameStart.Subscribe(*this, &GameServer::OnGameStart);
  gameplay->onGameEnd.Subscribe(*this, &GameServer::OnGameEnd);
  gameplay->onTurnStart.Subscribe(*this, &GameServer::OnTurnStart);
  gameplay->onRefresh.Subscribe(*this, &GameServer::RefreshAll);
  gameplay->onCardPlayed.Subscribe(*this, &GameServer::OnCardPlayed);
  gameplay->onCardSummoned.Subscribe(*this, &GameServer::OnCardSummoned);
  gameplay->onCardMoved.Subscribe(*this, &GameServer::OnCardMoved);
  gameplay->onCardTransformed.Subscribe(*this, &GameServer::OnCardTransformed);
  gameplay->onCardDiscarded.Subscribe(*this, &GameServer::OnCardDiscarded);
  gameplay->onCardDrawn.Subscribe(*this, &GameServer::OnCardDraw);
  gameplay->onRollValue.Subscribe(*this, &GameServer::OnValueRolled);
  gameplay->onAbilityStart.Subscribe(*this, &GameServer::OnAbilityStart);
  gameplay->onAbilityTargetCard.Subscribe(*this, &GameServer::OnAbilityTargetCard);
  gameplay->onAbilityTargetPlayer.Subscribe(*this, &GameServer::OnAbilityTargetPlayer);
  gameplay->onAbilityTargetSlot.Subscribe(*this, &GameServer::OnAbilityTargetSlot);
  gameplay->onAbilityEnd.Subscribe(*this, &GameServer::OnAbilityEnd);
  gameplay->onAttackStart.Subscribe(*this, &GameServer::OnAttackStart);
  gameplay->onAttackEnd.Subscribe(*this, &GameServer::OnAttackEnd);
  gameplay->onAttackPlayerStart.Subscribe(*this, &GameServer::OnAttackPlayerStart);
  gameplay->onAttackPlayerEnd.Subscribe(*this, &GameServer::OnAttackPlayerEnd);
  gameplay->onSecretTrigger.Subscribe(*this, &GameServer::OnSecretTriggered);
  gameplay->onSecretResolve.Subscribe(*this, &GameServer::OnSecretResolved);
}

// The size is read again on each pass, so a connection that is appended during a Send gets this
// message too.
void GameServer::Broadcast(const WireWriter& writer) {
  // By index: in offline mode the client's handler runs inside Send, and may join again.
  for (std::size_t i = 0; i < connected_clients.size(); ++i) {
    // Whatever the action, it travels under the one name "refresh"; what tells the actions apart
    // has to be in the writer already.
    Messaging().Send("refresh", connected_clients[i]->client_id, writer);
  }
}

// The message holds a pointer to the live match, not a copy. A DataError ends here, so callers
// such as SetPlayerSettings go on as they would after a successful send; any other exception
// passes through.
void GameServer::RefreshAll() {
  try {
    SendToAll(GameAction::RefreshAll, MsgRefreshAll{game_data.get()});
  } catch (const DataError& error) {
    // Hours of summoning could outgrow a message. That must not end the server's other matches.
    Log::Error("The state of match {} cannot be sent: {}", game_uid, error.what());
  }
}

// The check for an ApiClient comes last, and lets OnGameStart and OnGameEnd use the pointer
// without a test of their own. A match that is not on a dedicated server reports nothing.
bool GameServer::ReportsResults() const {
  return is_dedicated_server && Authenticator::Get()->IsApi() && ApiClient::Get();
}

// The clients are told first, then the API. OnGameEnd keeps the same order and asks ReportsResults
// afresh.
void GameServer::OnGameStart() {
  Log::Info("OnGameStart");
  SendToAll(GameAction::GameStart);
  if (ReportsResults()) ApiClient::Get()->CreateMatch(*game_data);
}

void GameServer::OnGameEnd(Player* winner) {
  Log::Info("On EndGame");
  SendToAll(GameAction::GameEnd, MsgPlayer{SeatOf(winner)});
  if (ReportsResults()) ApiClient::Get()->EndMatch(*game_data, SeatOf(winner));
}

// The event names no player, so the seat is read from the match: current_player must already be
// the new one when the engine raises it.
void GameServer::OnTurnStart() { SendToAll(GameAction::NewTurn, MsgPlayer{game_data->current_player}); }

// Playing, moving and summoning share one message type, a card's uid and a slot; the GameAction
// alone tells a client which of them happened.
void GameServer::OnCardPlayed(Card* card, Slot slot) {
  SendToAll(GameAction::CardPlayed, MsgPlayCard{UidOf(card), slot});
}

void GameServer::OnCardMoved(Card* card, Slot slot) {
  SendToAll(GameAction::CardMoved, MsgPlayCard{UidOf(card), slot});
}

void GameServer::OnCardSummoned(Card* card, Slot slot) {
  SendToAll(GameAction::CardSummoned, MsgPlayCard{UidOf(card), slot});
}

void GameServer::OnCardTransformed(Card* card) { SendToAll(GameAction::CardTransformed, MsgCard{UidOf(card)}); }

void GameServer::OnCardDiscarded(Card* card) { SendToAll(GameAction::CardDiscarded, MsgCard{UidOf(card)}); }

// Just the number goes out: neither the cards nor the seat that drew them.
void GameServer::OnCardDraw(int nb) { SendToAll(GameAction::CardDrawn, MsgInt{nb}); }

void GameServer::OnValueRolled(int value) { SendToAll(GameAction::ValueRolled, MsgInt{value}); }

// Attacker first, then target. Both are uids, so nothing but their order says who attacks whom.
void GameServer::OnAttackStart(Card* attacker, Card* target) {
  SendToAll(GameAction::AttackStart, MsgAttack{UidOf(attacker), UidOf(target)});
}

void GameServer::OnAttackEnd(Card* attacker, Card* target) {
  SendToAll(GameAction::AttackEnd, MsgAttack{UidOf(attacker), UidOf(target)});
}

// A player who is attacked has no uid to send and is named by seat, hence a message type apart
// from OnAttackStart's.
void GameServer::OnAttackPlayerStart(Card* attacker, Player* target) {
  SendToAll(GameAction::AttackPlayerStart, MsgAttackPlayer{UidOf(attacker), SeatOf(target)});
}

void GameServer::OnAttackPlayerEnd(Card* attacker, Player* target) {
  SendToAll(GameAction::AttackPlayerEnd, MsgAttackPlayer{UidOf(attacker), SeatOf(target)});
}

// The ability must not be null, though the caster may be. No target is given here, so that part of
// the message keeps its default; OnAbilityTargetCard uses the same type and fills it.
void GameServer::OnAbilityStart(const AbilityData* ability, Card* caster) {
  SendToAll(GameAction::AbilityTrigger, MsgCastAbility{ability->id, UidOf(caster)});
}

void GameServer::OnAbilityTargetCard(const AbilityData* ability, Card* caster, Card* target) {
  SendToAll(GameAction::AbilityTargetCard, MsgCastAbility{ability->id, UidOf(caster), UidOf(target)});
}

void GameServer::OnAbilityTargetPlayer(const AbilityData* ability, Card* caster, Player* target) {
  SendToAll(GameAction::AbilityTargetPlayer, MsgCastAbilityPlayer{ability->id, UidOf(caster), SeatOf(target)});
}

void GameServer::OnAbilityTargetSlot(const AbilityData* ability, Card* caster, Slot target) {
  SendToAll(GameAction::AbilityTargetSlot, MsgCastAbilitySlot{ability->id, UidOf(caster), target});
}

void GameServer::OnAbilityEnd(const AbilityData* ability, Card* caster) {
  SendToAll(GameAction::AbilityEnd, MsgCastAbility{ability->id, UidOf(caster)});
}

// The secret comes first and the card that set it off second, here and in OnSecretResolved.
void GameServer::OnSecretTriggered(Card* secret, Card* triggerer) {
  SendToAll(GameAction::SecretTriggered, MsgSecret{UidOf(secret), UidOf(triggerer)});
}

void GameServer::OnSecretResolved(Card* secret, Card* triggerer) {
  SendToAll(GameAction::SecretResolved, MsgSecret{UidOf(secret), UidOf(triggerer)});
}

}  // namespace DravikEngine::Server
