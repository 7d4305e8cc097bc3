/*
 * A press on a board card reaches SelectCard, which either answers the match's request for a
 * target or remembers an own card. The next release of the pointer passes that card to Act with
 * the board point, and the selection is dropped whatever comes of it.
 */
#include "board/player_controls.h"

#include "board/board_card.h"
#include "board/board_slot.h"
#include "board/game_board.h"
#include "board/shown_match.h"
#include "hud/ability_button.h"
#include "hud/warning_text.h"

namespace DravikEngine::Client {

// The cast holds because SelectCard alone fills the reference, with a BoardCard.
BoardCard* PlayerControls::GetSelected() const { return static_cast<BoardCard*>(selected_card.get()); }

void PlayerControls::OnFrame() {
  if (!ReadyGame()) return;
  if (Pointer::WasPressed(MouseButton::Right)) UnselectAll();
  if (selected_card && Pointer::WasReleased()) ReleaseClick();
}

void PlayerControls::SelectCard(BoardCard& view) {
  const Game* game = ReadyGame();
  const Card* card = view.GetFocusCard();
  if (!game || !card) return;
  const Player* player = GameClient::Get()->GetPlayer();
  if (game->IsPlayerSelectorTurn(player) && IsTargetMode(*game)) {
    GameClient::Get()->SelectCard(card);
  } else if (game->IsPlayerActionTurn(player) && IsShownPlayers(*card)) {
    selected_card = &view;
  }
}

void PlayerControls::ReleaseClick() {
  const Card* card = selected_card ? GetSelected()->GetCard() : nullptr;
  if (card && GameClient::Get()->IsYourTurn()) Act(*card, GameBoard::Get()->RaycastMouseBoard());
  UnselectAll();
}

void PlayerControls::Act(const Card& card, Vec2 board_pos) {
  // The button knows its caster, which is the equipment for an equipment's ability.
  UI::AbilityButton* button = UI::AbilityButton::GetFocus(board_pos, kButtonReach);
  // Buttons come first, so a release on one never attacks or moves through it.
  if (button && button->IsInteractable()) return button->OnClick();

  const BSlot* zone = BSlot::GetNearest(board_pos);
  if (!zone) return;
  GameClient& client = *GameClient::Get();
  const Player* player = zone->GetPlayer();
  const Card* target = zone->GetSlotCard(board_pos);
  // A player's zone counts before any card. An own card as target leads to neither an attack nor a
  // move.
  if (player || (target && target->player_id != card.player_id)) {
    if (card.exhausted) return UI::WarningText::ShowExhausted();
    player ? client.AttackPlayer(&card, player) : client.AttackTarget(&card, target);
  } else if (!target && qobject_cast<const BoardSlot*>(zone)) {
    client.Move(&card, zone->GetSlot());
  }
}

}  // namespace DravikEngine::Client
