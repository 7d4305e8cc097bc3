// The behaviours inside effect templates.
#pragma once

#include <QQuaternion>

#include "engine/view/behaviour.h"

namespace DravikEngine::FX {

// Flies the item that holds it, head up, to its target, and bursts there.
class Projectile : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(float, speed, 10)
  DRAVIK_VALUE(float, duration, 4)
  DRAVIK_VALUE(std::string, explode_fx)
  DRAVIK_VALUE(std::string, explode_audio)

  // Also takes the projectile there.
  void SetSource(Node* node, Vec2 offset = {});
  void SetTarget(Node* node, Vec2 offset = {});
  void DelayDamage();
  // The degrees at which its top points that way.
  static float GetFXRotation(Vec2 direction);

  int damage = 0;

 private:
  void OnFrame() override;

  Ref<Node> source;
  Ref<Node> target;
  Vec2 source_offset;
  Vec2 target_offset;
  float timer = 0;
};

class DamageFX : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_OPTIONAL_LINK(Label, text_value)

  void SetValue(int value) { SetValue(std::to_string(value)); }
  void SetValue(const std::string& value);
};

// Tells its template whose turn has begun.
class TurnBannerFX : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(bool, yours, false)
};

// A die that spins, settles on `value` and is gone a second later.
class DiceRollFX : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(int, value, 0)
  // The faces 1 to 6, one on top of the other. Each has a matrix `pose` to transform itself by, and a number `light`.
  DRAVIK_LINKS(Node, dice)
  DRAVIK_VALUE(float, roll_speed, 20)
  DRAVIK_VALUE(float, roll_duration, 1)
  DRAVIK_VALUE(std::string, start_audio)
  DRAVIK_VALUE(std::string, end_audio)

 private:
  void OnBegin() override;
  void OnFrame() override;
  void Draw();

  bool ended = false;
  float timer = 0;
  QVector3D spin_;
  QQuaternion rotation_;
};

// Gives pictures another material where the renderer has shaders.
class RPMat : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(Material, mat_fx, Material::Grey)
  DRAVIK_OPTIONAL_LINK(Picture, render)
  DRAVIK_OPTIONAL_LINK(Picture, image)

 private:
  void OnBegin() override;
};

}  // namespace DravikEngine::FX
