/*
 * Instantiates a template and places it in the world, turned as the board is. DoFX adds a time
 * limit to Spawn, and the snapping and flying effects add a behaviour that moves the item from
 * frame to frame. Callers must check the returned node, which is null when nothing was spawned.
 */
#include "fx/fx_tool.h"

#include "board/game_board.h"
#include "engine/view/screen.h"
#include "fx/effect_parts.h"
#include "fx/pointer_fx.h"

namespace DravikEngine::FX::FXTool {

Node* Spawn(const std::string& fx, Vec2 world) {
  const Client::GameBoard* board = Client::GameBoard::Get();
  Node* effect = Instantiate(fx, board ? *board->effects : Screen::Scene());
  if (!effect) return nullptr;
  effect->SetWorldPosition(world);
  effect->SetRotation(GetFXRotation());
  return effect;
}

Node* DoFX(const std::string& fx, Vec2 world, float duration) {
  Node* effect = Spawn(fx, world);
  if (effect) effect->DestroyAfter(duration);
  return effect;
}

Node* DoSnapFX(const std::string& fx, Node* target, Vec2 offset) {
  Node* effect = target ? DoFX(fx, target->WorldPosition() + offset) : nullptr;
  if (!effect) return nullptr;
  SnapFX* snap = AddBehaviour<SnapFX>(*effect);
  // Must be set before the frame ends, since a SnapFX without a target destroys its item.
  snap->target = target;
  snap->offset = offset;
  return effect;
}

Node* DoProjectileFX(const std::string& fx, Node* source, Node* target, int damage) {
  Node* effect = source && target ? Spawn(fx, source->WorldPosition()) : nullptr;
  if (!effect) return nullptr;
  Projectile* projectile = effect->Find<Projectile>();
  // A template may bring its own Projectile with its speed and burst; otherwise the defaults
  // apply.
  if (!projectile) projectile = AddBehaviour<Projectile>(*effect);
  projectile->SetSource(source);
  projectile->SetTarget(target);
  projectile->damage = damage;
  // After the target and the damage, which it reads.
  projectile->DelayDamage();
  effect->DestroyAfter(projectile->duration);
  return effect;
}

float GetFXRotation() {
  const Client::GameBoard* board = Client::GameBoard::Get();
  return board ? board->GetAngles() : 0;
}

}  // namespace DravikEngine::FX::FXTool
