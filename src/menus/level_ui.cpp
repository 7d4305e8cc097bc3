/*
 * Fills each level button from its LevelData and starts that level on a click. CampaignPanel
 * creates the buttons and hands each its level through SetLevel; a button that begins without one
 * hides itself.
 */
#include "menus/level_ui.h"

#include "accounts/authenticator.h"
#include "match/data/content_data.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {
namespace {

std::string PortraitOf(const DeckData* deck) {
  if (!deck || deck->cards.empty()) return "";
  // Pairs compare team first and mana second, so a 2-mana character of the hero's team beats a
  // 9-mana one of another. Null entries and cards that are no characters get (false, -1) and rank
  // lowest.
  const auto standing = [team = deck->hero ? deck->hero->team : nullptr](const CardData* card) {
    return card && card->IsCharacter() ? std::pair(card->team == team, card->mana) : std::pair(false, -1);
  };
  const CardData* dearest = std::ranges::max(deck->cards, {}, standing);
  return dearest ? dearest->art_full : "";
}

}  // namespace

void LevelUI::OnBegin() {
  button->onClick.Subscribe(*this, &LevelUI::OnClick);
  // Cleared before the refresh, which leaves the mark alone when there is no user record.
  completed->SetActive(false);
  level ? RefreshLevel() : Hide();
}

void LevelUI::SetLevel(const LevelData* data) {
  level = data;
  RefreshLevel();
}

void LevelUI::RefreshLevel() {
  if (!level) return;
  title->SetText(level->title);
  subtitle->SetText("LEVEL " + std::to_string(level->level));
  deck->SetDeck(level->player_deck);
  portrait->SetSource(PortraitOf(level->ai_deck));
  SetActive(true);
  if (const UserDataPtr user = Authenticator::Get()->UserData()) completed->SetActive(user->HasReward(level->id));
}

void LevelUI::OnClick() {
  if (level) MainMenu::Get()->StartLevel(*level);
}

void CampaignPanel::OnBegin() {
  _playPanel->onHide.Subscribe(*this, [this] { Hide(); });
}

// Made anew each time, so that the marks follow the latest user record.
void CampaignPanel::Show(bool instant) {
  UIPanel::Show(instant);
  level_row->DestroyChildren();
  for (const LevelData* level : LevelData::GetAll()) level_button.Instantiate(*level_row)->SetLevel(level);
}

}  // namespace DravikEngine::UI
