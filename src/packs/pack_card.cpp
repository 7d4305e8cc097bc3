/*
 * Finds marked points on the board, and takes a pack card from its deal, face down, through its
 * flip to its exit. SetCard and SetTarget prepare it; Reveal and Remove then set flags, and
 * OnFrame does the moving, turning and destroying that follow. Both phases share one timer.
 */
#include "packs/pack_card.h"

#include "audio/audio_tool.h"
#include "collection/trade.h"
#include "fx/fx_tool.h"

namespace DravikEngine {

BoardRef* BoardRef::Get(BoardRefType type, bool opponent) {
  for (BoardRef* point : GetAll()) {
    if (point->type == type && point->opponent == opponent) return point;
  }
  return nullptr;
}

BoardRef* BoardRef::Get(BoardRefType type, int index) {
  for (BoardRef* point : GetAll()) {
    if (point->type == type && point->index == index) return point;
  }
  return nullptr;
}

}  // namespace DravikEngine

namespace DravikEngine::UI {
namespace {

constexpr int kHighestPlainRank = 2;
constexpr float kFaceDown = 180;
constexpr float kSeenSeconds = 0.5f;
constexpr float kLeavingSeconds = 4;
constexpr Vec2 kAboveTheTable{0, 10};

}  // namespace

void PackCard::SetCard(const PackData& pack, const CardData& card, const VariantData& variant) {
  cardback->SetSource(pack.cardback_img);
  card_ui->SetCard(&card, &variant);
  new_card->SetActive(false);
  // Must be read before the opened cards reach the user record, or none would count as new.
  is_new = Trade::OwnedCopies(card, variant) < 1;
  set_rare(card.rarity && card.rarity->rank > kHighestPlainRank);
}

void PackCard::SetTarget(Vec2 world) {
  target = world;
  Turn(kFaceDown);
}

void PackCard::Turn(float degrees) {
  turn_ = degrees;
  // The sides change over at 90 degrees: a turn of 180 shows the back at tilt 0, 100 the back at
  // -80, and 80 the face at 80.
  const bool face_up = turn_ < kFaceDown / 2;
  card_ui->SetActive(face_up);
  cardback->SetActive(!face_up);
  // Each side is drawn as seen from its own front.
  SetTilt({0, face_up ? turn_ : turn_ - kFaceDown});
}

void PackCard::OnFrame() {
  SetWorldPosition(MoveTowards(WorldPosition(), target, move_speed * Time::Delta()));
  if (revealed || removed) timer += Time::Delta();
  if (revealed) Turn(Lerp(turn_, 0, flip_speed * Time::Delta()));
  if (removed && timer > kLeavingSeconds) Destroy();
}

void PackCard::OnPointerDown() {
  if (!Pointer::IsOverLayer("UI")) Reveal();
}

void PackCard::Reveal() {
  if (revealed) return;
  set_revealed(true);
  new_card->SetActive(is_new);
  FX::FXTool::DoFX(rare ? card_rare_flip_fx : card_flip_fx, WorldPosition());
  AudioTool::Get()->PlaySFX("pack_open", rare ? card_rare_flip_audio : card_flip_audio);
  // Where cards share a point, the next press must reach the one beneath, which then comes to the top.
  set_collider(false);
  MoveToLastSibling();
}

void PackCard::Remove() {
  if (std::exchange(removed, true)) return;
  // Restarted so that a card turned long ago still gets its four seconds to leave; a second Remove
  // returns above and cannot put that off.
  timer = 0;
  target = kAboveTheTable;
}

// The half second keeps the press that turns the last card from clearing the table as well. A
// leaving card counts as seen, so it does not hold up the next reveal.
bool PackCard::IsRevealed() const { return removed || (revealed && timer > kSeenSeconds); }

}  // namespace DravikEngine::UI
