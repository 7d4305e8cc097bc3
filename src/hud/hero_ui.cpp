/*
 * Keeps one side's hero power in step with the match and casts it on a click. OnFrame reads the
 * hero afresh from the game data and sets picture, cost and button. OnClickPower checks the rules
 * again before it sends the cast to the match client.
 */
#include "hud/hero_ui.h"

#include "hud/seats.h"
#include "hud/warning_text.h"

namespace DravikEngine::UI {

HeroUI* HeroUI::Get(bool opponent) {
  return FirstListed<HeroUI>([&](const HeroUI& power) { return power.opponent == opponent; });
}

// An id other than the local player's own counts as the opponent's.
HeroUI* HeroUI::Get(int player_id) { return Get(player_id != MatchClient().GetPlayerID()); }
HeroUI* HeroUI::GetFocus() { return FirstListed<HeroUI>(std::mem_fn(&HeroUI::IsFocus)); }

int HeroUI::GetPlayerID() const { return SeatOfSide(opponent); }
Player* HeroUI::GetPlayer() const { return PlayerOfSide(opponent); }
Card* HeroUI::GetCard() const { return GetPlayer() ? GetPlayer()->hero : nullptr; }

void HeroUI::OnBegin() {
  // Hidden until OnFrame first finds a hero.
  power_area->SetActive(false);
  if (power_button) power_button->onClick.Subscribe(*this, &HeroUI::OnClickPower);
  connect(power_area.get(), &Behaviour::pointerEntered, this, &HeroUI::OnEnterMouse);
  connect(power_area.get(), &Behaviour::pointerExited, this, &HeroUI::OnExitMouse);
}

void HeroUI::OnFrame() {
  const Card* hero = GetCard();
  if (!hero) return;
  const Game& game = *MatchClient().GetGameData();
  const AbilityData* ability = hero->GetAbility(AbilityTrigger::Activate);
  const bool ready = !hero->exhausted && game.IsPlayerTurn(GetPlayer());
  if (ability) {
    power_image->SetSource(hero->Data()->art_board);
    power_image->SetMaterial(hero->exhausted ? inactive_mat : active_mat);
    if (power_mana_slot) power_mana_slot->SetActive(ready);
    power_mana->SetText(ability->mana_cost);
  }
  // Mana is left out of `ready` on purpose of the click: with a cost of 2 and 1 mana the button
  // still works, and OnClickPower answers with the warning.
  if (power_button) power_button->SetInteractable(ability && ready);
  set_castable(!opponent && game.IsPlayerActionTurn(GetPlayer()) && game.CanCastAbility(hero, ability));
  power_area->SetActive(true);
}

void HeroUI::OnClickPower() {
  const Card* hero = opponent ? nullptr : GetCard();
  const AbilityData* ability = hero ? hero->GetAbility(AbilityTrigger::Activate) : nullptr;
  if (!ability) return;
  // An exhausted hero gets no mana warning, since mana is not what stops it.
  if (!hero->exhausted && !GetPlayer()->CanPayAbility(hero, ability)) return WarningText::ShowNoMana();
  const Game& game = *MatchClient().GetGameData();
  if (game.IsPlayerActionTurn(GetPlayer()) && game.CanCastAbility(hero, ability)) {
    MatchClient().CastAbility(hero, ability);
  }
}

}  // namespace DravikEngine::UI
