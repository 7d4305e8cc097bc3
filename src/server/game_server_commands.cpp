/*
 * Turns the action messages of connected clients into calls of the rules engine. ReceiveAction
 * finds the sender and reads the command type, then runs the command at once or, while the engine
 * is resolving, queues it. Update later takes held commands from the front, one per tick, through
 * the same ExecuteAction. The handlers check the sender's rights when they run, not when the
 * message arrives, so a held command is judged by the state of the match at that later moment.
 */
#include <algorithm>

#include "base/log.h"
#include "match/data/ability_data.h"
#include "net/messages.h"
#include "server/game_server.h"
#include "server/limits.h"

namespace DravikEngine::Server {

// Init calls this once for each match. A type without an entry here is ignored by ExecuteAction,
// so a new command needs both a handler and a line in this table.
void GameServer::RegisterActions() {
  RegisterAction(GameAction::PlayerSettings, &GameServer::ReceivePlayerSettings);
  RegisterAction(GameAction::PlayerSettingsAI, &GameServer::ReceivePlayerSettingsAI);
  RegisterAction(GameAction::GameSettings, &GameServer::ReceiveGameplaySettings);
  RegisterAction(GameAction::PlayCard, &GameServer::ReceivePlayCard);
  RegisterAction(GameAction::Attack, &GameServer::ReceiveAttackTarget);
  RegisterAction(GameAction::AttackPlayer, &GameServer::ReceiveAttackPlayer);
  RegisterAction(GameAction::Move, &GameServer::ReceiveMove);
  RegisterAction(GameAction::CastAbility, &GameServer::ReceiveCastCardAbility);
  RegisterAction(GameAction::SelectCard, &GameServer::ReceiveSelectCard);
  RegisterAction(GameAction::SelectPlayer, &GameServer::ReceiveSelectPlayer);
  RegisterAction(GameAction::SelectSlot, &GameServer::ReceiveSelectSlot);
  RegisterAction(GameAction::SelectChoice, &GameServer::ReceiveSelectChoice);
  RegisterAction(GameAction::SelectCost, &GameServer::ReceiveSelectCost);
  RegisterAction(GameAction::CancelSelect, &GameServer::ReceiveCancelSelection);
  RegisterAction(GameAction::EndTurn, &GameServer::ReceiveEndTurn);
  RegisterAction(GameAction::Resign, &GameServer::ReceiveResign);
  RegisterAction(GameAction::ChatMessage, &GameServer::ReceiveChat);
}

void GameServer::RegisterAction(std::uint16_t tag, Handler handler) {
  // The callback keeps a plain pointer to this server, so it is valid only while the server stays
  // at its address. Since emplace keeps an existing entry, a second handler for the same tag would
  // have no effect.
  registered_commands.emplace(tag, CommandEvent{tag, std::bind_front(handler, this)});
}

void GameServer::ReceiveAction(ClientId client_id, WireReader& reader) {
  const auto found = std::ranges::find(connected_clients, client_id, &ClientData::client_id);
  if (found == connected_clients.end()) return;
  // A copy of the shared pointer, not a reference into the list, because Touch runs the host's
  // code and a handler may change the match before the record is last used.
  const ClientPtr client = *found;
  // Comes before the test for resolving: bringing a sleeping match up to date may finish a
  // resolution or pass the turn, and the command must meet that newer state.
  Touch();

  const auto type = reader.Read<std::uint16_t>();
  if (gameplay->IsResolving()) return HoldBack(type, client, reader);
  SerializedData sdata(reader);
  ExecuteAction(type, *client, sdata);
}

// Limits both the size of one held command and the number held for each connection. The count
// compares pointers, so two connections of one user are counted apart.
void GameServer::HoldBack(std::uint16_t type, const ClientPtr& client, WireReader& reader) {
  if (reader.Rest().size() > kMaxHeldCommandBytes) return;
  if (std::ranges::count(queued_actions, client, &QueuedGameAction::client) >= kMaxHeldCommands) return;
  SerializedData sdata(reader);
  // The command runs in a later tick, while the reader belongs to the caller, so the payload is
  // read now. The queued pointer likewise keeps the sender's record alive if the connection goes
  // first.
  sdata.PreRead();
  queued_actions.push_back({type, client, std::move(sdata)});
}

void GameServer::ExecuteAction(std::uint16_t type, const ClientData& client, SerializedData& sdata) {
  const auto command = registered_commands.find(type);
  if (command != registered_commands.end()) command->second.callback(client, sdata);
}

// Null unless the card is the sender's, and the sender may act now.
Card* GameServer::CardToActWith(const ClientData& client, const std::string& uid) const {
  Player* player = GetPlayer(client);
  // A user without a seat has a null player here, so this test has to come before the player is
  // used.
  if (!game_data->IsPlayerActionTurn(player) || gameplay->IsResolving()) return nullptr;
  Card* card = player->GetCard(uid);
  return card && card->player_id == player->player_id ? card : nullptr;
}

// Selections go by the selector's turn, not by the action turn that CardToActWith asks for.
bool GameServer::MaySelect(const ClientData& client) const {
  return game_data->IsPlayerSelectorTurn(GetPlayer(client)) && !gameplay->IsResolving();
}

void GameServer::ReceivePlayCard(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgPlayCard>();
  if (!msg) return;
  if (Card* card = CardToActWith(iclient, msg->card_uid)) gameplay->PlayCard(card, msg->slot, false);
}

// Only the attacker has to be the sender's. The target is looked up in the whole match, and
// nothing here tests whether it may be attacked.
void GameServer::ReceiveAttackTarget(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgAttack>();
  if (!msg) return;
  Card* attacker = CardToActWith(iclient, msg->attacker_uid);
  Card* target = game_data->GetCard(msg->target_uid);
  if (attacker && target) gameplay->AttackTarget(attacker, target, false);
}

void GameServer::ReceiveAttackPlayer(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgAttackPlayer>();
  if (!msg) return;
  Card* attacker = CardToActWith(iclient, msg->attacker_uid);
  Player* target = game_data->GetPlayer(msg->target_id);
  if (attacker && target) gameplay->AttackPlayer(attacker, target, false);
}

void GameServer::ReceiveMove(const ClientData& iclient, SerializedData& sdata) {
  // Shares its message type with ReceivePlayCard, so a change to MsgPlayCard affects both
  // commands.
  const auto* msg = sdata.Get<MsgPlayCard>();
  if (!msg) return;
  if (Card* card = CardToActWith(iclient, msg->card_uid)) gameplay->MoveCard(card, msg->slot, false);
}

void GameServer::ReceiveCastCardAbility(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgCastAbility>();
  if (!msg) return;
  Card* caster = CardToActWith(iclient, msg->caster_uid);
  if (caster) gameplay->CastAbility(caster, AbilityData::Get(msg->ability_id));
}

void GameServer::ReceiveSelectCard(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgCard>();
  if (msg && MaySelect(iclient)) gameplay->SelectCard(game_data->GetCard(msg->card_uid));
}

void GameServer::ReceiveSelectPlayer(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgPlayer>();
  if (msg && MaySelect(iclient)) gameplay->SelectPlayer(game_data->GetPlayer(msg->player_id));
}

void GameServer::ReceiveSelectSlot(const ClientData& iclient, SerializedData& sdata) {
  // The slot is the whole message, with no wrapper around it, and its values come from the client,
  // hence the validity test.
  const auto* slot = sdata.Get<Slot>();
  if (slot && slot->IsValid() && MaySelect(iclient)) gameplay->SelectSlot(*slot);
}

void GameServer::ReceiveSelectChoice(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgInt>();
  if (msg && MaySelect(iclient)) gameplay->SelectChoice(msg->value);
}

void GameServer::ReceiveSelectCost(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgInt>();
  if (msg && MaySelect(iclient)) gameplay->SelectCost(msg->value);
}

// The command has no payload to read: its type and its sender say everything.
void GameServer::ReceiveCancelSelection(const ClientData& iclient, SerializedData& sdata) {
  if (MaySelect(iclient)) gameplay->CancelSelection();
}

void GameServer::ReceiveEndTurn(const ClientData& iclient, SerializedData& sdata) {
  // The same step that Update takes when the turn timer runs out. If the turn has passed on while
  // this command was held, the test fails and the new player's turn is not cut short.
  if (game_data->IsPlayerTurn(GetPlayer(iclient))) gameplay->NextStep();
}

// Needs no turn, so a player can resign during the opponent's. The test for an ended match keeps a
// late resignation from naming another winner.
void GameServer::ReceiveResign(const ClientData& iclient, SerializedData& sdata) {
  const Player* player = GetPlayer(iclient);
  if (!player || !HasGameStarted() || HasGameEnded()) return;
  Log::Info("ReceiveResign");
  // EndGame takes the winner's id: when player 0 resigns, 1 wins, and when player 1 resigns, 0
  // wins.
  gameplay->EndGame(player->player_id == 0 ? 1 : 0);
}

void GameServer::ReceiveChat(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<MsgChat>();
  const Player* player = GetPlayer(iclient);
  if (!msg || !player || msg->msg.size() > kMaxChatBytes) return;
  // The id comes from the sender's seat, not from the message, so nobody can speak under another
  // player's id. The text goes to everyone connected, the sender included.
  SendToAll(GameAction::ChatMessage, MsgChat{player->player_id, msg->msg});
}

}  // namespace DravikEngine::Server
