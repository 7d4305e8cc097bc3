/*
 * Shows one ability, fades in and out, and casts on a click. SetAbility and Hide set a target
 * alpha, which OnFrame approaches; visibility is read from the alpha itself, so it lags behind
 * both calls.
 */
#include "hud/ability_button.h"

#include "board/player_controls.h"
#include "hud/seats.h"

namespace DravikEngine::UI {
namespace {

constexpr float kFadeSpeed = 5;

}  // namespace

void AbilityButton::OnCreate() {
  Enlist();
  SetAlpha(0);
  if (focus_highlight) focus_highlight->SetActive(false);
}

void AbilityButton::OnFrame() {
  // A full fade takes 1 / 5 = 0.2 seconds, so the button counts as visible after about 0.1.
  SetAlpha(MoveTowards(Alpha(), target_alpha, kFadeSpeed * Time::Delta()));
  focus = nextfocus;
  if (focus_highlight && IsVisible()) focus_highlight->SetActive(focus && interactable);
}

void AbilityButton::SetAbility(const Card* caster, const AbilityData* ability) {
  card = caster->uid;
  iability = ability;
  text->SetText(TitleWithCost(*ability));
  set_collider(true);
  target_alpha = 1;
}

void AbilityButton::Hide() {
  card = {};
  iability = nullptr;
  set_collider(false);
  target_alpha = 0;
}

void AbilityButton::OnClick() {
  // Looked up by uid at the click, since the card may have left the match since SetAbility.
  const Card* caster = MatchCard(card);
  if (!caster || !iability) return;
  MatchClient().CastAbility(caster, iability);
  Client::PlayerControls::Get()->UnselectAll();
}

AbilityButton* AbilityButton::GetFocus(Vec2 position, float range) { return FindNearest(position, range, true); }
AbilityButton* AbilityButton::GetNearest(Vec2 position, float range) { return FindNearest(position, range, false); }

AbilityButton* AbilityButton::FindNearest(Vec2 position, float range, bool focused_only) {
  AbilityButton* nearest = nullptr;
  for (AbilityButton* button : GetAll()) {
    if (focused_only && !(button->focus && button->IsVisible())) continue;
    if (const float distance = Distance(button->WorldPosition(), position); distance < range) {
      // Narrowing the range to each hit leaves the nearest; at equal distance the first one stays.
      range = distance;
      nearest = button;
    }
  }
  return nearest;
}

}  // namespace DravikEngine::UI
