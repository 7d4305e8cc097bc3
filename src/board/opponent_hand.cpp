/*
 * Adds or removes at most one card back in a frame until their number matches the opponent's hand,
 * and eases them into a fan whose curve and angles are the reverse of the shown player's.
 */
#include "board/opponent_hand.h"

#include "board/shown_match.h"
#include "match/data/content_data.h"

namespace DravikEngine::Client {
namespace {

constexpr Vec2 kDrawnFrom{0, 100};
constexpr float kGlideSpeed = 4;

}  // namespace

void HandCardBack::SetCardback(const CardbackData* back) {
  if (back) card_sprite->SetSource(back->cardback);
}

void OpponentHand::OnFrame() {
  const Player* player = ReadyGame() ? GameClient::Get()->GetOpponentPlayer() : nullptr;
  if (!player) return;

  const std::size_t held = player->cards_hand.size();
  if (cards.size() < held) {
    cards.push_back(card_prefab.Instantiate(*card_area));
    cards.back()->SetPosition(kDrawnFrom);
  } else if (cards.size() > held) {
    // The vector holds plain pointers, so the node is destroyed before its entry is dropped.
    cards.back()->Destroy();
    cards.pop_back();
  }

  // Surplus backs are left where they are: with 5 backs for 3 cards, one goes now, three are laid
  // out and the fourth waits for the next frame.
  const std::size_t count = std::min(cards.size(), held);
  const float share = kGlideSpeed * Time::Delta();
  for (std::size_t i = 0; i < count; ++i) {
    cards[i]->SetCardback(CardbackData::Get(player->cardback));  // It changes when an observer changes sides.
    Node& back = cards[i]->GetRect();
    const float from_middle = static_cast<float>(i) - static_cast<float>(count) / 2;
    const Vec2 place{from_middle * card_spacing, from_middle * from_middle * card_offset_y};
    back.SetPosition(Lerp(back.Position(), place, share));
    back.SetRotation(Lerp(back.Rotation(), from_middle * card_angle, share));
  }
}

}  // namespace DravikEngine::Client
