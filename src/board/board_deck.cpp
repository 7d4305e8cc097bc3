/*
 * Shows the sizes of one player's deck and discard pile, read anew in each frame, and opens either
 * pile in the card selector. A right click while the pointer is over it opens the discard pile.
 */
#include "board/board_deck.h"

#include "board/shown_match.h"
#include "hud/card_selector.h"
#include "match/data/content_data.h"
#include "ui/ui_panel.h"

namespace DravikEngine::Client {

void BoardDeck::OnBegin() {
  // There is no hovering on mobile: the panel is shown from the start, and ShowHover leaves it
  // alone.
  if (GameTool::IsMobile()) hover_panel->Show(true);
}

void BoardDeck::OnFrame() {
  Refresh();
  if (hover && Pointer::WasPressed(MouseButton::Right)) ShowDiscardCards();
}

void BoardDeck::Refresh() {
  const Player* player = GetPlayer();
  if (!player) return;
  // An unknown card back leaves the picture as it was.
  if (const CardbackData* back = CardbackData::Get(player->cardback)) deck_render->SetSource(back->deck);
  deck_value->SetText(static_cast<int>(player->cards_deck.size()));
  discard_value->SetText(static_cast<int>(player->cards_discard.size()));
}

void BoardDeck::ShowDeckCards() {
  if (const Player* player = GetPlayer(); player && !opponent) {
    UI::CardSelector::Get()->Show(player->cards_deck, "DECK");
  }
}

void BoardDeck::ShowDiscardCards() {
  if (const Player* player = GetPlayer()) UI::CardSelector::Get()->Show(player->cards_discard, "DISCARD");
}

void BoardDeck::ShowHover(bool shown) {
  hover = shown;
  if (!GameTool::IsMobile()) hover_panel->SetVisible(shown);
}

const Player* BoardDeck::GetPlayer() const {
  if (!ReadyGame()) return nullptr;
  return opponent ? GameClient::Get()->GetOpponentPlayer() : GameClient::Get()->GetPlayer();
}

}  // namespace DravikEngine::Client
