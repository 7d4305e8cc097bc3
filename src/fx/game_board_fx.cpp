/*
 * Turns the match client's events into sounds and into effects in the middle of the board. OnBegin
 * subscribes the handlers, which then take names from AssetData or from the card's or ability's
 * own data and spawn through FXTool. Where an effect has to show something, such as a card or a
 * number, ShowInMiddle finds the part of it that takes the value.
 */
#include "fx/game_board_fx.h"

#include "audio/audio_tool.h"
#include "board/shown_match.h"
#include "fx/effect_parts.h"
#include "fx/fx_tool.h"
#include "match/data/gameplay_data.h"
#include "ui/card_ui.h"

namespace DravikEngine::FX {
namespace {

// Spawns the effect in the middle of the board, and gives its part of that type, if it has one.
template <class Part>
Part* ShowInMiddle(const std::string& fx) {
  // Null for two reasons: nothing was spawned, or the template lacks the part. In the second case
  // the effect still plays.
  const Node* effect = FXTool::DoFX(fx, Vec2());
  return effect ? effect->Find<Part>() : nullptr;
}

}  // namespace

void GameBoardFX::OnBegin() {
  Client::GameClient& client = *Client::GameClient::Get();
  client.onNewTurn.Subscribe(*this, &GameBoardFX::OnNewTurn);
  client.onCardPlayed.Subscribe(*this, &GameBoardFX::OnPlayCard);
  client.onAbilityStart.Subscribe(*this, &GameBoardFX::OnAbility);
  client.onSecretTrigger.Subscribe(*this, &GameBoardFX::OnSecret);
  client.onValueRolled.Subscribe(*this, &GameBoardFX::OnRoll);
}

void GameBoardFX::OnNewTurn(int player_id) {
  const AssetData& assets = *AssetData::Get();
  AudioTool::Get()->PlaySFX("turn", assets.new_turn_audio);
  if (auto* banner = ShowInMiddle<TurnBannerFX>(assets.new_turn_fx))
    banner->set_yours(player_id == Client::ShownSeat());
}

void GameBoardFX::OnPlayCard(Card* card, Slot) {
  if (!card) return;
  const AssetData& assets = *AssetData::Get();
  const CardData& data = *card->Data();
  const bool own = Client::IsShownPlayers(*card);
  if (data.type == CardType::Spell) {
    auto* face = ShowInMiddle<UI::CardUI>(own ? assets.play_card_fx : assets.play_card_other_fx);
    if (face) face->SetCard(&data, card->Variant());
  } else if (data.IsSecret()) {
    FXTool::DoFX(own ? assets.play_secret_fx : assets.play_secret_other_fx, Vec2());
  } else {
    // A card of another kind gets neither effect nor sound here; without this return it would
    // reach the sound below.
    return;
  }
  AudioTool::Get()->PlaySFX("card_spell", FXTool::Or(data.spawn_audio, assets.card_spawn_audio));
}

void GameBoardFX::OnAbility(const AbilityData* ability, Card*) {
  if (ability) FXTool::DoFX(ability->board_fx, Vec2());
}

void GameBoardFX::OnSecret(Card* secret, Card*) {
  if (secret) AudioTool::Get()->PlaySFX("card_secret", secret->Data()->attack_audio);
}

void GameBoardFX::OnRoll(int value) {
  // Setting the value after the spawn is early enough, since the die reads it only once the roll
  // has ended.
  if (auto* die = ShowInMiddle<DiceRollFX>(AssetData::Get()->dice_roll_fx)) die->set_value(value);
}

}  // namespace DravikEngine::FX
