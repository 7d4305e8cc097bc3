/*
 * Takes the settings that clients send before a match starts, and gives the seats their decks. The
 * Receive methods check a message, and the Set methods apply it as long as the match has not
 * started. SetPlayerDeck is a coroutine: it may wait for a look-up of the user, then deals through
 * DealDeck and announces the seat through SendPlayerReady.
 */
#include <algorithm>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "match/data/content_data.h"
#include "net/messages.h"
#include "server/game_server.h"
#include "server/limits.h"

namespace DravikEngine::Server {
namespace {

bool HasShortTexts(const PlayerSettings& settings) {
  return AreShort(settings.username, settings.avatar, settings.cardback, settings.deck.tid, settings.deck.title);
}

bool HasShortTexts(const GameSettings& settings) {
  return AreShort(settings.server_url, settings.game_uid, settings.scene, settings.level);
}

// Negative lines are refused on their own, since they could hide an oversized one in the total:
// 250 and -100 make 150, which is under the limit of 200.
bool HasSaneSize(const UserDeckData& deck) {
  const auto is_negative = [](const UserCardData& line) { return line.quantity < 0; };
  return std::ranges::none_of(deck.cards, is_negative) && deck.GetQuantity() <= kMaxDeckCards;
}

// The name is taken by value, so that it lives in the coroutine while the request runs. Without
// web accounts no request is made, and the name plays no part in the answer.
Task<bool> HasUserRecord(std::string username) {
  if (!Authenticator::Get()->IsApi()) co_return Authenticator::Get()->GetUserData() != nullptr;
  ApiClient* api = ApiClient::Get();
  co_return api&& co_await api->LoadUserData(username);
}

}  // namespace

// The seat follows from the connection, not from the message, so a client sets up its own seat and
// no other.
void GameServer::ReceivePlayerSettings(const ClientData& iclient, SerializedData& sdata) {
  Log::Info("Getting ReceivePlayerSettings");
  const auto* msg = sdata.Get<PlayerSettings>();
  const Player* player = GetPlayer(iclient);
  if (msg && player && HasShortTexts(*msg)) SetPlayerSettings(player->player_id, *msg);
}

// The sender's own seat is passed on; SetPlayerSettingsAI turns from it to the opponent's.
void GameServer::ReceivePlayerSettingsAI(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<PlayerSettings>();
  const Player* player = GetPlayer(iclient);
  if (msg && player && HasShortTexts(*msg)) SetPlayerSettingsAI(player->player_id, *msg);
}

// A client may ask for fewer seats than the match has, but not for more: with nb_players at 4,
// requests for 2 to 4 pass, and 1 or 5 are dropped.
void GameServer::ReceiveGameplaySettings(const ClientData& iclient, SerializedData& sdata) {
  const auto* msg = sdata.Get<GameSettings>();
  if (msg && HasShortTexts(*msg) && msg->nb_players >= kMinSeats && msg->nb_players <= nb_players)
    SetGameSettings(*msg);
}

void GameServer::SetPlayerSettings(int player_id, const PlayerSettings& psettings) {
  Player* player = game_data->GetPlayer(player_id);
  if (HasGameStarted() || !player || player->ready) return;
  player->avatar = psettings.avatar;
  player->cardback = psettings.cardback;
  player->is_ai = false;
  // Set before the deck is dealt, so that a second message which arrives during the user look-up
  // finds the seat taken and changes nothing.
  player->ready = true;
  Start(SetPlayerDeck(player_id, player->username, psettings.deck));
  RefreshAll();
}

void GameServer::SetPlayerSettingsAI(int player_id, const PlayerSettings& psettings) {
  Player* player = game_data->GetOpponentPlayer(player_id);
  if (HasGameStarted() || is_dedicated_server || !player || player->ready) return;
  player->username = psettings.username;
  player->avatar = psettings.avatar;
  player->cardback = psettings.cardback;
  // Must be set before SetPlayerDeck starts, which reads it to skip the account look-up.
  player->is_ai = true;
  player->ready = true;
  player->ai_level = psettings.ai_level;
  Start(SetPlayerDeck(player->player_id, psettings.username, psettings.deck));
  RefreshAll();
}

void GameServer::SetGameSettings(const GameSettings& settings) {
  if (HasGameStarted()) return;
  game_data->settings = settings;
  RefreshAll();
}

Task<> GameServer::SetPlayerDeck(int player_id, std::string username, UserDeckData deck) {
  Log::Info("SetPlayerDeck for {}  {}  {}  {}", username, deck.tid, deck.title, deck.cards.size());
  Player* player = game_data->GetPlayer(player_id);
  if (!player || HasGameStarted()) co_return;

  // A computer seat has no account to look up.
  const bool user_known = player->is_ai || co_await HasUserRecord(username);
  // The match may have started during the look-up. Without this second check a deck would be dealt
  // into a running game.
  if (HasGameStarted()) co_return;

  Touch();
  Log::Info("SetPlayerDeck 1 for {}", username);
  if (!DealDeck(player, deck, user_known)) Log::Warning("Player {} deck not found: {}", player_id, deck.tid);
  SendPlayerReady(player);
}

bool GameServer::DealDeck(Player* player, const UserDeckData& deck, bool user_known) {
  const bool missing = deck == UserDeckData::Default();
  if (!user_known) Log::Error("user == null");
  if (missing) Log::Error(" deck == null");
  if (missing || !HasSaneSize(deck)) return false;

  // A deck record cannot carry a puzzle's board, nor the order of its cards.
  const bool is_puzzle = !is_dedicated_server && DeckPuzzleData::Get(deck.tid);
  // A puzzle, or a user without a record, gets the authored deck of that id; a known user
  // otherwise gets the deck he sent. An unknown user whose id matches no authored deck is dealt
  // his own under the test authenticator, and refused under others.
  const DeckData* authored = user_known && !is_puzzle ? nullptr : DeckData::Get(deck.tid);
  if (authored) {
    gameplay->SetPlayerDeck(player, authored);
  } else if (user_known || Authenticator::Get()->IsTest()) {
    gameplay->SetPlayerDeck(player, deck);
  } else {
    return false;
  }
  return true;
}

// SetPlayerDeck comes here after a refused deck too, so it is IsReady that decides whether the
// clients hear of the seat.
void GameServer::SendPlayerReady(const Player* player) {
  if (player && player->IsReady()) SendToAll(GameAction::PlayerReady, MsgInt{player->player_id});
}

}  // namespace DravikEngine::Server
