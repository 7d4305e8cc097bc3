/*
 * Scores positions and moves with plain integer sums. A position is worth the computer's side
 * minus the opponent's, plus a large term once a player is dead and a random blur that depends on
 * the level. Moves get two unrelated numbers: a score, which picks the promising ones when there
 * are too many, and a sort key, which fixes their order within a turn.
 */
#include "match/ai/ai_heuristic.h"

#include <array>

#include "match/model/game.h"

namespace DravikEngine::AI {
namespace {

// IsWin uses half of this as its threshold, so ordinary side values have to stay well below 50000.
constexpr int kWinValue = 100000;
constexpr int kValuePerTurn = 1000;  // Makes an early win, and a late loss, the better one.

constexpr std::array kNoiseByLevel = {200, 100, 75, 50, 40, 30, 20, 10, 5, 0};

// A turn's moves in the order tried. A band leaves room for two digits of each card's hash.
enum class Band { Other = 0, PlayOther = 1, Cast = 2, Move = 3, Attack = 4, AttackPlayer = 5, PlayOnBoard = 7 };
constexpr int kHashRange = 100;

Band BandOf(const AIAction& action, const Card* card) {
  switch (action.type) {
    case GameAction::PlayCard: return card && card->Data()->IsBoardCard() ? Band::PlayOnBoard : Band::PlayOther;
    case GameAction::CastAbility: return Band::Cast;
    case GameAction::Move: return Band::Move;
    case GameAction::Attack: return Band::Attack;
    case GameAction::AttackPlayer: return Band::AttackPlayer;
    default: return Band::Other;
  }
}

int HashPart(const Uid& uid) { return uid.empty() ? 0 : uid.Hash() % kHashRange; }

int Count(const Pile& pile) { return static_cast<int>(pile.size()); }

int StatusWorth(const std::vector<CardStatus>& list) {
  int worth = 0;
  for (const CardStatus& status : list) {
    if (const StatusData* data = status.Data()) worth += data->hvalue;
  }
  return worth;
}

// With attack 3 and 4 HP against attack 2 and 3 HP, the attacker survives and kills: 100 + 200 +
// 10 = 310. Dying to a target of attack 5 without killing it gives 100 - 200 + 25 = -75, less than
// ending the turn.
int AttackScore(const Card& attacker, const Card& target) {
  const bool survives = target.GetAttack() < attacker.GetHP();
  const bool kills = attacker.GetAttack() >= target.GetHP();
  return 100 + (survives ? 200 : 0) - (kills ? 0 : 200) + 5 * target.GetAttack();
}

int AttackScore(const Card& attacker, const Player& target) {
  // Attack 4 against 20 hp gives 40 + 200 - 20 = 220; against 4 hp it kills, for 40 + 500 - 4 =
  // 536.
  const bool kills = attacker.GetAttack() >= target.hp;
  return 10 * attacker.GetAttack() + (kills ? 500 : 200) - target.hp;
}

}  // namespace

// The modifier is computed from `ai_level`, so it must stay declared after that field.
AIHeuristic::AIHeuristic(int player_id, int level)
    : ai_player_id(player_id), ai_level(level), heuristic_modifier(GetHeuristicModifier()) {}

int AIHeuristic::GetHeuristicModifier() const {
  // Level 3 reads index 2, which is 75. Levels below 1 count as 1, and those above 10 as 10, where
  // the blur is 0.
  return kNoiseByLevel[std::clamp<int>(ai_level, 1, kNoiseByLevel.size()) - 1];
}

bool AIHeuristic::IsWin(const NodeState& node) { return std::abs(node.hvalue) > kWinValue / 2; }

int AIHeuristic::CalculateHeuristic(const Game& data, const NodeState& node) const {
  return CalculateHeuristic(data, node, *data.GetPlayer(ai_player_id), *data.GetOpponentPlayer(ai_player_id));
}

int AIHeuristic::CalculateHeuristic(const Game& data, const NodeState& node, const Player& ai,
                                    const Player& opponent) const {
  // A win before any turn has ended adds 100000, one after two turn ends 98000. If both players
  // are dead, the two terms cancel out.
  const int win = kWinValue - kValuePerTurn * node.tdepth;
  int value = SideValue(ai) - SideValue(opponent);
  if (ai.IsDead()) value -= win;
  if (opponent.IsDead()) value += win;
  if (heuristic_modifier > 0) value += Random::Next(-heuristic_modifier, heuristic_modifier);
  return value;
}

int AIHeuristic::SideValue(const Player& player) const {
  int value = player_hp_value * player.hp + kill_value * player.kill_count +
              hand_card_value * Count(player.cards_hand) + secret_card_value * Count(player.cards_secret) +
              board_card_value * (Count(player.cards_board) + Count(player.cards_equip));
  // Equipment counts by number only; attack, HP and statuses are added just for cards on the
  // board.
  for (const Card* card : player.cards_board) value += BoardCardValue(*card);
  return value;
}

int AIHeuristic::BoardCardValue(const Card& card) const {
  return card_attack_value * card.GetAttack() + card_hp_value * card.GetHP() +
         card_status_value * (StatusWorth(card.status) + StatusWorth(card.ongoing_status));
}

int AIHeuristic::CalculateActionScore(const Game& data, const AIAction& action) const {
  switch (action.type) {
    // The lookups are dereferenced unchecked, so the action must have been listed for this same
    // position.
    case GameAction::PlayCard: return PlayScore(data, *data.GetHandCard(action.card_uid));
    case GameAction::Attack:
      return AttackScore(*data.GetBoardCard(action.card_uid), *data.GetBoardCard(action.target_uid));
    case GameAction::AttackPlayer:
      return AttackScore(*data.GetBoardCard(action.card_uid), *data.GetPlayer(action.target_player_id));
    case GameAction::CastAbility: return 200;
    case GameAction::CancelSelect:
    case GameAction::EndTurn: return 0;
    default: return 100;
  }
}

// Dear cards first, and fewer of a kind that the computer already has many of in play.
int AIHeuristic::PlayScore(const Game& data, const Card& card) const {
  // A board card of mana 4 with two already on the board scores 200 + 20 - 60 = 160.
  const Player& ai = *data.GetPlayer(ai_player_id);
  int in_play = 0;
  if (card.Data()->IsBoardCard()) in_play = Count(ai.cards_board);
  if (card.Data()->IsEquipment()) in_play = Count(ai.cards_equip);
  return 200 + 5 * card.GetMana() - 30 * in_play;
}

int AIHeuristic::CalculateActionSort(const Game& data, const AIAction& action) {
  if (action.type == GameAction::EndTurn || data.selector != SelectorType::None) return 0;
  const Card* played = action.type == GameAction::PlayCard ? data.GetHandCard(action.card_uid) : nullptr;
  const int band = static_cast<int>(BandOf(action, played));
  // An attack (band 4) with hash parts 37 and 5 gives 1 + (400 + 37) * 100 + 5 = 43706. The
  // leading 1 keeps every ordered move above 0, the value that fits anywhere.
  return 1 + (band * kHashRange + HashPart(action.card_uid)) * kHashRange + HashPart(action.target_uid);
}

}  // namespace DravikEngine::AI
