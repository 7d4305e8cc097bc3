/*
 * Draws one player's frame: name, mana, health, avatar and secrets. OnFrame copies the plain
 * values from the match data and leaves the secrets to the slower SlowUpdate. Health is shown
 * through `prev_hp`, which DelayDamage can hold back for a while. Triggered secrets and clicks on
 * the avatar arrive as events between frames.
 */
#include "hud/player_ui.h"

#include "audio/audio_tool.h"
#include "fx/fx_tool.h"
#include "hud/seats.h"
#include "match/ai/ai_config.h"
#include "match/data/content_data.h"
#include "ui/icon_bar.h"
#include "ui/identity_ui.h"

namespace DravikEngine::UI {
namespace {

// A secret gained or spent may take this long to show.
constexpr float kSlowUpdateSeconds = 0.4f;

}  // namespace

// Stores the uid, and null clears it; GetCard looks the card up in the match at each call.
void SecretIconUI::SetCard(const Card* secret) { card = secret ? secret->uid : Uid(); }
Card* SecretIconUI::GetCard() const { return MatchCard(card); }

Card* SecretIconUI::GetHoverCard() {
  // A hovered icon whose card is not found is passed over. SlowUpdate gives the opponent's icons
  // no card.
  const auto* icon = FirstListed<SecretIconUI>([](const SecretIconUI& one) { return one.is_hover && one.GetCard(); });
  return icon ? icon->GetCard() : nullptr;
}

PlayerUI* PlayerUI::Get(bool opponent) {
  return FirstListed<PlayerUI>([&](const PlayerUI& frame) { return frame.is_opponent == opponent; });
}

Player* PlayerUI::GetPlayer() const { return PlayerOfSide(is_opponent); }

void PlayerUI::OnBegin() {
  for (Label* label : {pname.get(), hp_txt.get(), hp_max_txt.get()}) label->SetText("");
  for (TriggerAnimator* icon : secrets) icon->SetActive(false);
  avatar->onClick.Subscribe(*this, &PlayerUI::OnClickAvatar);
  MatchClient().onSecretTrigger.Subscribe(*this, &PlayerUI::OnSecretTrigger);
}

void PlayerUI::OnFrame() {
  const Player* player = GetPlayer();
  if (!player) return;
  const Game& game = *MatchClient().GetGameData();
  set_has_turn(game.state == GameState::Play && game.current_player == player->player_id);
  pname->SetText(ShownName(*player));
  mana_bar->set_value(player->mana);
  mana_bar->set_max_value(player->mana_max);
  hp_txt->SetText(prev_hp);
  hp_max_txt->SetText("/" + std::to_string(player->hp_max));
  if (!killed) RefreshAvatar(*player);

  delayed_damage_timer -= Time::Delta();
  // If health falls from 20 to 17 during a delay, the text stays at 20 until the delay ends.
  // DelayDamage must therefore be called before a frame sees the new health.
  if (!IsDamagedDelayed()) prev_hp = player->hp;

  timer += Time::Delta();
  if (timer > kSlowUpdateSeconds) {
    timer = 0;
    SlowUpdate(*player);
  }
}

// With no such avatar, the default picture: an observer who changes seats must not keep the other player's.
void PlayerUI::RefreshAvatar(const Player& player) {
  avatar->SetAvatar(AvatarData::Get(HasDrawnIdentity(player) ? AI::AIConfig::avatar : player.avatar));
}

void PlayerUI::SlowUpdate(const Player& player) {
  for (int i = 0; i < secrets.size(); ++i) {
    TriggerAnimator& icon = *secrets[i];
    const bool shown = i < std::ssize(player.cards_secret);
    // The triggers fire on a change, so an icon that stays shown does not restart its animation.
    if (shown != icon.IsActive()) {
      icon.SetActive(shown);
      icon.SetTrigger(shown ? "appear" : "reset");
    }
    // Anew each time, since the secrets move up when an earlier one is spent.
    if (shown && !is_opponent) icon.Find<SecretIconUI>()->SetCard(player.cards_secret[i]);
  }
}

void PlayerUI::OnSecretTrigger(Card* secret, Card* triggerer) {
  const Player* player = GetPlayer();
  if (!player || !secret || secret->player_id != player->player_id) return;
  // Three secrets give index 2, the last icon in use. No secrets give -1, and more secrets than
  // icons run past the end; in both cases nothing plays.
  const int last = static_cast<int>(player->cards_secret.size()) - 1;
  if (last >= 0 && last < secrets.size()) secrets[last]->SetTrigger("reveal");
}

void PlayerUI::OnClickAvatar(const AvatarData* clicked) {
  Client::GameClient& client = MatchClient();
  const Game* game = client.GetGameData();
  // The click counts as an answer while the match waits for this client to pick a target, and is
  // otherwise ignored.
  if (game && game->selector == SelectorType::SelectTarget && game->selector_player_id == client.GetPlayerID()) {
    client.SelectPlayer(GetPlayer());
  }
}

void PlayerUI::DelayDamage(int damage, float duration) {
  // Zero damage leaves a running delay alone; other damage replaces the time left instead of
  // adding to it.
  if (damage != 0) delayed_damage_timer = duration;
}

void PlayerUI::Kill() {
  // Stops OnFrame from refreshing the avatar, which would put the living picture back over the
  // dead one.
  killed = true;
  avatar->SetImage(avatar_dead);
  AudioTool::Get()->PlaySFX("fx", dead_audio);
  FX::FXTool::DoFX(dead_fx, avatar->WorldPosition());
}

}  // namespace DravikEngine::UI
