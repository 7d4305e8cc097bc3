/*
 * Runs the fan of packs: HandPackArea spawns the HandPacks from the user record and sets their
 * places, and each HandPack eases towards its place, or towards the pointer while dragged. A
 * release high enough hands the pack to OpenPackMenu, which later calls LoadPacks to bring the fan
 * back in line with the record; a lower one re-sorts the fan. The record decides what is owned,
 * while the number shown on a pack is a copy made when it was spawned.
 */
#include "packs/hand_pack.h"

#include "accounts/authenticator.h"
#include "audio/audio_tool.h"
#include "collection/trade.h"
#include "fx/fx_tool.h"
#include "match/data/gameplay_data.h"
#include "packs/open_pack_menu.h"

namespace DravikEngine::UI {
namespace {

// A pack that is let go above this height of the world is opened.
constexpr float kDropLine = -2.5f;

constexpr float kFocusSeconds = 0.5f;
constexpr Vec2 kFocusLift{0, 40};
constexpr float kDragScale = 0.8f;
constexpr float kDragAlpha = 0.8f;
constexpr float kDragMoveSpeed = 9;
constexpr float kLeanDegreesPerUnit = 90;
constexpr float kScaleSpeed = 4;
constexpr float kFadeSpeed = 2;
constexpr float kGlowAlpha = 0.8f;

constexpr Vec2 kPacksComeFrom{0, -100};
constexpr Vec2 kLockedDrop{0, -200};
constexpr float kFanSpeed = 200;

}  // namespace

void HandPack::OnCreate() {
  Enlist();
  start_scale = Scale();
}

void HandPack::SetPack(const UserCardData& pack) {
  pack_tid = pack.tid;
  quantity = pack.quantity;
  if (GetPackData()) pack_sprite->SetSource(GetPackData()->pack_img);
}

void HandPack::OnFrame() {
  const float dt = Time::Delta();
  focus_timer += dt;
  Vec2 target = deck_position + (focus && focus_timer > kFocusSeconds ? kFocusLift : Vec2());
  if (drag) {
    target = GetTargetPosition();
    move_speed = kDragMoveSpeed;
    Lean();
  } else {
    target_rotate = current_rotate = {};
  }

  // Each frame covers a share of what is left, so the motion slows as it arrives: at 0.02 s and a
  // speed of 10, a fifth of the distance.
  SetPosition(Lerp(Position(), target, dt * move_speed));
  SetRotation(Lerp(Rotation(), drag ? 0 : deck_angle, dt * (drag ? move_rotate_speed : move_speed)));
  tilt_ = Lerp(tilt_, current_rotate, dt * move_speed);
  SetTilt(tilt_);
  SetScale(Lerp(Scale(), start_scale * (drag ? kDragScale : 1), dt * kScaleSpeed));

  // A new pack starts at alpha 0 and is opaque after half a second; dragging it then fades it to
  // 0.8 in a tenth of a second.
  current_alpha = MoveTowards(current_alpha, drag ? kDragAlpha : 1, dt * kFadeSpeed);
  pack_sprite->SetColor(Color().WithAlpha(current_alpha));
  pack_glow->SetActive(drag || (focus && !HandPackArea::Get()->IsDragging()));
  pack_glow->SetAlpha(current_alpha * kGlowAlpha);
  pack_quantity->SetText(quantity);
  prev_pos = Lerp(prev_pos, WorldPosition(), dt);
}

void HandPack::Lean() {
  const float share = move_rotate_speed * Time::Delta();
  // prev_pos trails the pack, so the gap grows with its speed. With a gap of 1, the default speed
  // of 4 and a frame of 0.02 s, the push is 1 * 90 * 0.08 = 7.2 degrees; a second such frame is
  // held at the limit of 10.
  const Vec2 push = (WorldPosition() - prev_pos) * kLeanDegreesPerUnit * share;
  target_rotate.x = std::clamp(target_rotate.x + push.y, -move_max_rotate, move_max_rotate);
  target_rotate.y = std::clamp(target_rotate.y - push.x, -move_max_rotate, move_max_rotate);
  current_rotate = Lerp(current_rotate, target_rotate, share);
}

void HandPack::OnMouseEnterCard() {
  if (!HandPackArea::Get()->IsLocked()) focus = true;
}

void HandPack::OnMouseExitCard() {
  focus = false;
  focus_timer = 0;
}

void HandPack::OnMouseDownCard() {
  if (HandPackArea::Get()->IsLocked()) return;
  drag = true;
  AudioTool::Get()->PlaySFX("hand_card", AssetData::Get()->hand_card_click_audio);
}

void HandPack::OnMouseUpCard() {
  // A press refused by the locked fan did not set drag, so its release does nothing here.
  if (!std::exchange(drag, false)) return;
  Pointer::WorldPosition().y > kDropLine ? OpenPack() : HandPackArea::Get()->SortCards();
}

void HandPack::OpenPack() {
  FX::FXTool::DoFX(pack_open_fx, WorldPosition());
  AudioTool::Get()->PlaySFX("pack_open", pack_open_audio);
  Kill();
  OpenPackMenu::Get()->OpenPack(pack_tid);
}

void HandPack::Remove() {
  if (--quantity <= 0) Kill();
}

void HandPack::Kill() {
  // OpenPack and RefreshPacks may both end the same pack; the flag lets Destroy run once, and
  // hides the pack from FindFirst straight away.
  if (!std::exchange(destroyed, true)) Destroy();
}

int HandPack::GetPackQuantity() const { return GetPackData() ? Trade::OwnedPacks(*GetPackData()) : 0; }

HandPack* HandPack::FindFirst(const std::function<bool(const HandPack&)>& matches) {
  for (HandPack* pack : GetAll()) {
    if (!pack->destroyed && matches(*pack)) return pack;
  }
  return nullptr;
}

HandPack* HandPack::GetDrag() { return FindFirst(&HandPack::IsDrag); }
HandPack* HandPack::GetFocus() { return FindFirst(&HandPack::IsFocus); }

HandPack* HandPack::Get(const std::string& tid) {
  return FindFirst([&](const HandPack& pack) { return pack.pack_tid == tid; });
}

void HandPackArea::OnBegin() {
  start_pos = hand_area->Position();
  Start(Authenticator::Get()->IsConnected() ? Load() : RefreshLogin());
}

Task<> HandPackArea::RefreshLogin() {
  const bool signed_in = co_await Authenticator::Get()->RefreshLogin();
  signed_in ? LoadPacks() : SceneNav::GoTo("LoginMenu");
}

Task<> HandPackArea::Load() {
  set_loading(true);
  const UserDataPtr user = co_await Authenticator::Get()->LoadUserData();
  RefreshPacks();
  set_load_failed(!user);
  set_loading(false);
}

void HandPackArea::RefreshPacks() {
  const UserDataPtr user = Trade::User();
  if (!user) return;
  for (const UserCardData& line : user->packs) {
    // HasPack passes over killed packs, so after one of three copies is opened, a fresh HandPack
    // is spawned here with the count of 2.
    if (line.quantity > 0 && PackData::Get(line.tid) && !HasPack(line.tid)) SpawnNewPack(line);
  }
  for (HandPack* pack : HandPack::GetAll()) {
    if (pack->GetPackQuantity() < 1) pack->Kill();
  }
  std::erase_if(packs, [](const HandPack* pack) { return !pack || pack->IsRemoved(); });
  set_has_packs(!packs.empty());
}

void HandPackArea::SpawnNewPack(const UserCardData& pack) {
  HandPack* placed = packs.emplace_back(pack_template.Instantiate(*hand_area));
  placed->SetPack(pack);
  placed->SetPosition(kPacksComeFrom);
}

void HandPackArea::OnFrame() {
  const Vec2 target = start_pos + (is_locked ? kLockedDrop : Vec2());
  hand_area->SetPosition(MoveTowards(hand_area->Position(), target, kFanSpeed * Time::Delta()));
  for (int i = 0; i < std::ssize(packs); ++i) {
    if (!packs[i]) continue;
    // With three packs and the default values, place is -1.5, -0.5 and 0.5: x is -150, -50 and 50,
    // y is -22.5, -2.5 and -2.5, and the angle is 15, 5 and -5. Empty slots still count, so the
    // neighbours stay put.
    const float place = i - packs.size() * 0.5f;
    packs[i]->deck_position = {place * card_spacing, -place * place * card_offset_y};
    packs[i]->deck_angle = -place * card_angle;
  }
  set_is_dragging(HandPack::GetDrag());
}

void HandPackArea::SortCards() {
  // The sort below dereferences its entries, so the empty ones must go first.
  std::erase(packs, nullptr);
  std::ranges::stable_sort(packs, {}, [](const HandPack* pack) { return pack->WorldPosition().x; });
  for (HandPack* pack : packs) pack->MoveToLastSibling();
}

}  // namespace DravikEngine::UI
