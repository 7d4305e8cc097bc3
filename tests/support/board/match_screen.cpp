/*
 * Brings a match scene to a known position and finds its cards on screen. OpenTable starts a real
 * match and then clears it. Put and Board change the server's data directly, past the rules, and
 * nothing is shown until Deal recalculates the ongoing effects, refreshes the clients and lets the
 * loop run.
 */
#include "support/board/match_screen.h"

#include "config/settings.h"
#include "server/local/server_manager_local.h"

namespace DravikEngine::Testing {

using Client::GameClient;

// Looks the server up at every call, so the function stays valid when another scene brings a new
// one.
MatchScreen::MatchScreen() : host([this]() -> auto& { return *loop.Find<Server::ServerManagerLocal>()->GetGame(); }) {
  GameClient::game_settings = GameSettings::Default();
  GameClient::player_settings = PlayerSettings::Default();
  GameClient::ai_settings = PlayerSettings::DefaultAI();
  GameClient::observe_user.clear();
  loop.frame_time = 1.0 / 30;
}

void MatchScreen::StartMatch(const std::string& scene) {
  LoadScene(scene);
  const GameClient& client = *GameClient::Get();
  if (!loop.RunUntil([&] { return client.IsReady() && client.GetGameData()->phase == GamePhase::Main; }, 10)) {
    throw std::runtime_error("the match did not start");
  }
}

void MatchScreen::OpenTable(const std::string& scene) {
  // The settings must be in place before the match starts. The long turn and delays keep the clock
  // and the computer from acting during a test.
  Settings::Overlay(R"({"GameplayData": {"ai_type": "MiniMax", "ai_level": 1, "turn_duration": 900,
                                         "aiDelayInGame": [900, 900]}})");
  StartMatch(scene);
  Match().current_player = kMe;
  for (Player& player : Match().players) {
    while (!player.cards_hand.empty()) player.MoveCardTo(player.cards_deck, player.cards_hand.back());
    player.mana = player.mana_max = 10;
  }
  Deal();
}

Uid MatchScreen::Put(int seat, PileType pile, std::string_view card_id) {
  const CardData* data = CardData::Get(card_id);
  if (!data) throw std::invalid_argument(fmt::format("there is no card \"{}\"", card_id));
  Card* card = Card::Create(data, VariantData::GetDefault(), &Seat(seat));
  Seat(seat).GetPile(pile)->push_back(card);
  return card->uid;
}

Uid MatchScreen::Board(int seat, std::string_view card_id, int x) {
  std::vector<Slot> free;
  // The free slot is found before the card joins the board. If there is none, at(0) throws.
  const Slot slot = x == 0 ? Seat(seat).GetEmptySlots(free).at(0) : Slot(x, 1, seat);
  const Uid uid = Put(seat, PileType::Board, card_id);
  CardOf(uid).slot = slot;
  return uid;
}

void MatchScreen::Deal() {
  Gameplay::GameLogic(&Match()).UpdateOngoing();
  host().RefreshAll();
  loop.RunFor(1.2);
}

Node& MatchScreen::ViewOf(const Uid& uid) {
  if (Node* view = Client::BoardCard::Get(uid)) return *view;
  if (Node* view = Client::HandCard::Get(uid)) return *view;
  throw std::runtime_error(fmt::format("the card {} is not shown", uid));
}

}  // namespace DravikEngine::Testing
