#include "hud/connection_panels.h"

#include "hud/seats.h"

namespace DravikEngine::UI {

void LoadPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
  load_txt->SetText("");
}

void LoadPanel::OnBegin() {
  MatchClient().onConnectGame.Subscribe(*this, &LoadPanel::OnConnect);
  MatchClient().onPlayerReady.Subscribe(*this, &LoadPanel::OnReady);
  MatchClient().onGameStart.Subscribe(*this, &LoadPanel::OnStart);
  MatchClient().onMatchLost.Subscribe(*this, &LoadPanel::OnMatchLost);
  MatchClient().onTakenOver.Subscribe(*this, &LoadPanel::OnTakenOver);
  SetLoadText("Connecting to server...");
}

void LoadPanel::OnReady(int player_id) {
  if (player_id == MatchClient().GetPlayerID()) SetLoadText("Waiting for other player...");
}

void LoadPanel::SetLoadText(std::string_view text) {
  if (IsOnline()) load_txt->SetText(text);
}

void LoadPanel::OnMatchLost() { ShowLost("The match server was restarted, and this match is lost."); }

// The server says what became of this window's match, which may go on in the other window or be given up.
void LoadPanel::OnTakenOver(const std::string& why) { ShowLost(why); }

// Nothing is awaited any more: the sentence says why, and the way out is beneath it.
void LoadPanel::ShowLost(std::string_view why) {
  set_lost(true);
  Show();
  SetLoadText(why);
}

bool LoadPanel::IsOnline() { return Client::GameClient::game_settings.IsOnline(); }

void ConnectionPanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
}

void ConnectionPanel::OnClickQuit() {
  if (Client::GameClient* client = Client::GameClient::Get()) client->Disconnect();
  SceneNav::GoTo("LoginMenu");
}

}  // namespace DravikEngine::UI
