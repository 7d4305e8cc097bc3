#include "menus/test_p2p.h"

#include "accounts/authenticator.h"
#include "base/text.h"
#include "client/game_client.h"
#include "engine/io/key_value_store.h"

namespace DravikEngine {

using Client::GameClient;

void TestP2P::OnBegin() {
  GameClient::game_settings = GameSettings::Default();
  GameClient::player_settings = PlayerSettings::Default();
  GameClient::game_settings.game_uid = GameClient::kPeerMatchId;
  deck_selector->onChange.Subscribe(*this, &TestP2P::OnChangeDeck);
  error->SetText("");
}

void TestP2P::OnClickLogin() {
  if (!waiting && !username->GetText().empty()) Start(Login());
}

Task<> TestP2P::Login() {
  error->SetText("");
  set_waiting(true);
  const bool signed_in = co_await Authenticator::Get()->Login(username->GetText(), password->GetText());
  if (!signed_in) {
    error->SetText(Authenticator::Get()->GetError());
    co_return set_waiting(false);
  }

  const UserDataPtr user = co_await Authenticator::Get()->LoadUserData();
  if (user) {
    GameClient::player_settings.avatar = user->GetAvatar();
    GameClient::player_settings.cardback = user->GetCardback();
  }
  set_waiting(false);
  deck_panel->Show();
  RefreshDeckList();
}

void TestP2P::RefreshDeckList() {
  // Refilling the list selects its first deck.
  const std::string chosen = GameClient::player_settings.deck.tid;
  deck_selector->RefreshDeckList();
  deck_selector->SelectDeck(chosen);
  RefreshDeck(deck_selector->GetDeckID());
}

void TestP2P::RefreshDeck(const std::string& tid) {
  deck_preview->SetDeck(tid);
  set_has_deck(deck_selector->GetDeck().has_value());
}

void TestP2P::OnChangeDeck(const std::string& tid) {
  TakeSelectedDeck();
  KeyValueStore::SetString("dravik_deck", tid);
  RefreshDeck(tid);
}

void TestP2P::TakeSelectedDeck() {
  GameClient::player_settings.deck = deck_selector->GetDeck().value_or(UserDeckData());
}

void TestP2P::OnClickHost() {
  GameClient::game_settings.game_type = GameType::HostP2P;
  GameClient::game_settings.server_url = "127.0.0.1";
  TakeSelectedDeck();
  StartGame();
}

void TestP2P::OnClickGoJoin() {
  TakeSelectedDeck();
  deck_panel->Hide();
  join_panel->Show();
}

void TestP2P::OnClickJoin() {
  const std::string address(Text::Trim(join_ip->GetText()));
  if (address.empty()) return;
  GameClient::game_settings.game_type = GameType::Multiplayer;
  GameClient::game_settings.server_url = address;
  StartGame();
}

void TestP2P::OnClickBack() {
  deck_panel->SetVisible(join_panel->IsVisible());
  join_panel->Hide();
}

void TestP2P::StartGame() {
  if (!std::exchange(starting, true)) SceneNav::GoTo(GameClient::game_settings.GetScene());
}

}  // namespace DravikEngine
