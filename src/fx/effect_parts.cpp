/*
 * Moves and animates effects frame by frame, counting time with Time::Delta(). A projectile needs
 * its source and target before its first frame, or it ends there without a burst, and DelayDamage
 * must come after the target and the damage are set. The die spins for roll_duration, then
 * restarts its timer and turns towards its value, while Draw projects its flat faces anew from the
 * one rotation.
 */
#include "fx/effect_parts.h"

#include <QMatrix4x4>
#include <QtMath>

#include "audio/audio_tool.h"
#include "base/game_tool.h"
#include "board/board_card.h"
#include "board/board_slot.h"
#include "fx/fx_tool.h"
#include "hud/player_ui.h"

namespace DravikEngine::FX {
namespace {

// Hit points are held for as long as a flight of this many units takes.
constexpr float kHeldDistance = 8;
constexpr float kHitDistance = 0.2f;

constexpr int kFaces = 6;
constexpr QVector3D kSpinGain{5, 7, 0};
constexpr float kSettleSeconds = 1;
constexpr QVector3D kForward{0, 0, 1};
constexpr QVector3D kUp{0, 1, 0};
constexpr QVector3D kRight{1, 0, 0};

// How the die lies when it shows that face.
QQuaternion Showing(int face) {
  // `face` must be 1 to 6, as it is not checked here. Opposite faces add up to seven: 1 looks
  // along kForward and 6 along -kForward.
  constexpr QVector3D kDirections[kFaces] = {kForward, kUp, kRight, -kRight, -kUp, -kForward};
  const QVector3D dir = kDirections[face - 1];
  return QQuaternion::fromDirection(dir, dir.y() > dir.z() ? -kForward : kUp);
}

}  // namespace

void Projectile::SetSource(Node* node, Vec2 offset) {
  source = node;
  source_offset = offset;
  if (node) Parent()->SetWorldPosition(node->WorldPosition() + source_offset);
}

void Projectile::SetTarget(Node* node, Vec2 offset) {
  target = node;
  target_offset = offset;
}

void Projectile::DelayDamage() {
  // At the default speed of 10 this is 8 / 10 = 0.8 seconds, however far off the target is.
  const float seconds = kHeldDistance / speed;
  if (auto* card = dynamic_cast<Client::BoardCard*>(target.get())) card->DelayDamage(damage, seconds);
  if (const auto* zone = dynamic_cast<Client::BoardSlotPlayer*>(target.get())) {
    if (UI::PlayerUI* frame = UI::PlayerUI::Get(zone->opponent)) frame->DelayDamage(damage, seconds);
  }
}

float Projectile::GetFXRotation(Vec2 direction) { return qRadiansToDegrees(std::atan2(-direction.x, direction.y)); }

void Projectile::OnFrame() {
  Node& body = *Parent();
  timer += Time::Delta();
  if (!source || !target || timer > duration) return body.Destroy();

  // It slows down within the last unit.
  const Vec2 from = body.WorldPosition();
  const Vec2 to = target->WorldPosition() + target_offset;
  const float distance = Distance(from, to);
  // Beyond one unit the step is speed * delta; at 0.5 units it is half of that. The steps shrink
  // with the distance, so a hit counts from kHitDistance on rather than at zero.
  body.SetWorldPosition(MoveTowards(from, to, std::min(distance, 1.0f) * speed * Time::Delta()));
  body.SetRotation(GetFXRotation(to - from));
  if (distance >= kHitDistance) return;

  FXTool::DoFX(explode_fx, target->WorldPosition());
  AudioTool::Get()->PlaySFX("fx", explode_audio);
  body.Destroy();
}

void DamageFX::SetValue(const std::string& value) {
  if (text_value) text_value->SetText(value);
}

void DiceRollFX::OnBegin() {
  AudioTool::Get()->PlaySFX("dice", start_audio);
  Draw();
}

void DiceRollFX::OnFrame() {
  const float delta = Time::Delta();
  timer += delta;
  if (ended) {
    if (timer > kSettleSeconds) return Destroy();
    // A value outside 1 to 6 has no face, so the die then stays as it fell.
    if (value >= 1 && value <= kFaces) rotation_ = QQuaternion::slerp(rotation_, Showing(value), roll_speed * delta);
  } else if (timer < roll_duration) {
    spin_ += kSpinGain * delta;
    rotation_ = (rotation_ * QQuaternion::fromEulerAngles(spin_ * roll_speed)).normalized();
  } else {
    ended = true;
    timer = 0;
    AudioTool::Get()->PlaySFX("dice", end_audio);
  }
  Draw();
}

// Each face starts at the front of the cube, is turned to its side, and is flattened onto the screen.
void DiceRollFX::Draw() {
  for (int i = 0; i < std::min(dice.size(), kFaces); ++i) {
    Node& face = *dice[i];
    // Undoes the face's own lie before the die's rotation: with rotation_ equal to Showing(3),
    // face 3 gets no turn at all and lies flat to the front.
    const QQuaternion turn = rotation_ * Showing(i + 1).conjugated();
    const float facing = turn.rotatedVector(kForward).z();
    face.SetActive(facing > 0.01f);
    face.SetNumber("light", facing);

    const float half = face.Size().x / 2;
    const QVector3D across = turn.rotatedVector(kRight);
    const QVector3D down = turn.rotatedVector(kUp);
    // Where the item's top left corner lands. Unturned and 100 wide, it is (50, 50) + (-50, -50) =
    // (0, 0), so the item stays where it is.
    const QVector3D corner = QVector3D(half, half, 0) + turn.rotatedVector({-half, -half, half});
    face.Item().setProperty("pose",
                            QMatrix4x4(QTransform(across.x(), across.y(), down.x(), down.y(), corner.x(), corner.y())));
  }
}

void RPMat::OnBegin() {
  if (!GameTool::IsFxPipeline()) return;
  if (render) render->SetMaterial(mat_fx);
  if (image) image->SetMaterial(mat_fx);
}

}  // namespace DravikEngine::FX
