// Spawns effects. An effect is named by its template: "FireBurst" is templates/FireBurst.qml. Each of these gives null,
// and does nothing, for an empty name or a missing node.
#pragma once

#include <string>

#include "engine/view/node.h"

namespace DravikEngine::FX::FXTool {

inline constexpr float kEffectSeconds = 5;

// It lasts as long as the scene does: among the board's effects, or, where there is no board, on top of the scene.
Node* Spawn(const std::string& fx, Vec2 world);

Node* DoFX(const std::string& fx, Vec2 world, float duration = kEffectSeconds);
// It follows `target`, and ends with it at the latest.
Node* DoSnapFX(const std::string& fx, Node* target, Vec2 offset = {});
// The target goes on showing its old hit points while the projectile flies.
Node* DoProjectileFX(const std::string& fx, Node* source, Node* target, int damage);

// A card's own effect or sound, or else the one that all share.
inline const std::string& Or(const std::string& own, const std::string& shared) { return own.empty() ? shared : own; }

// The board's, in degrees.
float GetFXRotation();

}  // namespace DravikEngine::FX::FXTool
