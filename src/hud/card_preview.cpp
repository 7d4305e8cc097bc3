/*
 * Finds the card under the pointer in each frame, waits out a delay and then fills the panel.
 * PointedCard asks the hand first, then the board, the turn history, the secret icons and the hero
 * power, and the first answer wins. The card's own text goes into one label; gained abilities and
 * statuses go into the status lines, which are hidden and filled again from frame to frame.
 */
#include "hud/card_preview.h"

#include "base/text.h"
#include "board/board_card.h"
#include "board/hand_card.h"
#include "hud/game_ui.h"
#include "hud/hero_ui.h"
#include "hud/player_ui.h"
#include "hud/seats.h"
#include "hud/turn_history.h"
#include "ui/card_ui.h"

namespace DravikEngine::UI {
namespace {

const Card* PointedCard() {
  const Client::HandCard* in_hand = Client::HandCard::GetFocus();
  if (in_hand && in_hand->GetCard()) return in_hand->GetCard();
  const Client::BoardCard* on_board = Client::BoardCard::GetFocus();
  if (on_board && on_board->GetFocusCard()) return on_board->GetFocusCard();
  if (const Card* card = TurnHistoryLine::GetHoverCard()) return card;
  if (const Card* card = SecretIconUI::GetHoverCard()) return card;
  const HeroUI* power = HeroUI::GetFocus();
  return power ? power->GetCard() : nullptr;
}

bool IsPlayerBusy() {
  if (Client::HandCardArea::Get()->IsDragging()) return true;
  return Pointer::IsHeld() || GameUI::IsUIOpened();
}

}  // namespace

void StatusLine::SetLine(const CardData* icard, const AbilityData& ability) {
  if (!Text::IsBlank(ability.desc)) Show(ability.title, ability.GetDesc(icard));
}

void StatusLine::SetLine(const StatusData& effect, int value) {
  if (!Text::IsBlank(effect.desc)) Show(effect.title, effect.GetDesc(value));
}

void StatusLine::SetLine(StatusType effect, int value) {
  if (const StatusData* data = StatusData::Get(effect)) SetLine(*data, value);
}

void StatusLine::Show(const std::string& heading, const std::string& text) {
  title->SetText(heading);
  desc->SetText(text);
  Renew();
}

void CardPreviewUI::OnBegin() {
  for (const Node* row : side_rows) start_pos.push_back(row->Position());
}

void CardPreviewUI::OnFrame() {
  if (!MatchClient().IsReady()) return;
  for (StatusLine* line : status_lines) line->Hide();

  const Card* card = IsPlayerBusy() ? nullptr : PointedCard();
  // Any frame without a card sets it back to zero. Passing straight from one card to the next does
  // not, so the wait is not begun anew.
  preview_timer = card ? preview_timer + Time::Delta() : 0;
  const bool shown = card && preview_timer >= GetDelay();
  ui_panel->SetVisible(shown);
  if (!shown) return;
  set_source(Pointer::Position());
  ShowCard(*card);
  ShowGains(*card);
}

float CardPreviewUI::GetDelay() const {
  if (GameTool::IsMobile()) return hover_delay_mobile;
  if (Client::HandCard::GetFocus()) return hover_delay_hand;
  return hover_delay_board;
}

void CardPreviewUI::ShowCard(const Card& card) {
  const CardData& data = *card.Data();
  card_ui->SetCard(&data, card.Variant());
  const bool flavour_told = Text::IsBlank(data.desc) || card_ui->ShowsFlavour();
  // Without ability text the two line breaks are left at the end, which is why it is trimmed.
  const std::string text = (flavour_told ? "" : data.desc + "\n\n") + data.GetAbilitiesDesc();
  desc->SetText(Text::Trim(text));
}

void CardPreviewUI::ShowGains(const Card& card) {
  int used = 0;
  for (const AbilityData* ability : card.GetAbilities()) {
    // Abilities come first, so statuses get only the lines they leave.
    if (used == status_lines.size()) return;
    // Abilities that the card has by its data are already told in the description, so only gained
    // ones take a line.
    if (card.Data()->HasAbility(ability) || Text::IsBlank(ability->desc)) continue;
    status_lines[used++]->SetLine(card.Data(), *ability);
  }
  // The number given is the greater of the value and half the duration, rounded up: value 0 with
  // duration 3 gives (3 + 1) / 2 = 2.
  for (const CardStatus& status : card.GetAllStatus()) {
    if (used == status_lines.size()) return;
    const StatusData* data = status.Data();
    if (!data || Text::IsBlank(data->desc)) continue;
    // A duration counts both players' turns.
    status_lines[used++]->SetLine(*data, std::max(status.value, (status.duration + 1) / 2));
  }
}

}  // namespace DravikEngine::UI
