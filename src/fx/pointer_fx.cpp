/*
 * Places items by the pointer, a dragged card or another node. The aiming line is worked out as
 * points first and then drawn with dots, so RefreshRender must follow RefreshLine. SnapFX waits
 * until after the frame to copy its target's position, while FaceFX corrects its rotation only
 * once, at the start.
 */
#include "fx/pointer_fx.h"

#include "board/board_card.h"
#include "board/game_board.h"
#include "board/hand_card.h"
#include "board/player_controls.h"
#include "board/shown_match.h"
#include "fx/fx_tool.h"
#include "hud/ability_button.h"

namespace DravikEngine::FX {
namespace {

using namespace Client;

bool NeedsTarget(const HandCard* view) { return view && view->GetCardData() && view->GetCardData()->IsRequireTarget(); }

}  // namespace

void MouseLineFX::OnFrame() {
  RefreshLine();
  RefreshRender();
  set_on_button(!points.empty() && UI::AbilityButton::GetFocus(Pointer::WorldPosition(), PlayerControls::kButtonReach));
}

const Node* MouseLineFX::FindStart(const Game& game) {
  if (const BoardCard* caster = IsTargetMode(game) ? BoardCard::Get(game.selector_caster_uid) : nullptr) return caster;
  // A dragged card that needs no target gives no line, even if a board card is selected.
  if (const HandCard* dragged = HandCard::GetDrag()) return NeedsTarget(dragged) ? dragged : nullptr;
  return PlayerControls::Get()->GetSelected();
}

void MouseLineFX::RefreshLine() {
  points.clear();
  const Game* game = ReadyGame();
  const Node* source = game ? FindStart(*game) : nullptr;
  // A spacing of zero or less could keep the loop below from ever ending.
  if (!source || dot_spacing <= 0) return;

  const Vec2 start = source->WorldPosition();
  const Vec2 line = GameBoard::Get()->RaycastMouseBoard() - start;
  // With a spacing of 0.2 and 0.5 units to the pointer, the dots lie at 0, 0.2 and 0.4.
  for (float i = 0; i * dot_spacing < line.Length(); ++i)
    points.push_back(start + line.Normalized() * (i * dot_spacing));
}

void MouseLineFX::RefreshRender() {
  while (dot_list.size() < points.size()) AddDot();
  for (std::size_t i = 0; i < dot_list.size(); ++i) {
    dot_list[i]->SetActive(i < points.size());
    if (i < points.size()) dot_list[i]->SetWorldPosition(points[i]);
  }
  set_dot_count(static_cast<int>(points.size()));
}

void MouseLineFX::AddDot() { dot_list.push_back(dot_template.Instantiate(*this)); }

void AimTargetFX::OnFrame() {
  const bool aiming = NeedsTarget(HandCard::GetDrag());
  fx->SetActive(aiming);
  if (aiming) SetWorldPosition(GameBoard::Get()->RaycastMouseBoard());
}

void SnapFX::OnAfterFrame() {
  if (!target) return Parent()->Destroy();
  Parent()->SetWorldPosition(target->WorldPosition() + offset);
}

void FaceFX::OnBegin() {
  if (!GameCamera::Get() || (type == FaceBoard && !GameBoard::Get())) return;
  float inherited = 0;
  for (const Node* above = Parent(); above; above = above->Parent()) inherited += above->Rotation();
  // A child turns with its parents, so their sum is taken off: on a board at 180 degrees, under
  // parents at 30, it is set to 150.
  SetRotation((type == FaceBoard ? FXTool::GetFXRotation() : 0) - inherited);
}

}  // namespace DravikEngine::FX
