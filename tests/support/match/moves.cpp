/*
 * Lists the moves open in a game state, carries one out through the game logic, and puts one into
 * words. While a selector is open, only answers to it are listed; otherwise hand, board, equipment
 * and hero are gone through, and ending the turn comes last. The code narrows down which slots are
 * tried, and the game's own checks then decide on each play, attack, move and cast. A move names
 * its cards by uid, so they are looked up again when it is applied or described.
 */
#include "support/match/moves.h"

#include <array>
#include <span>

namespace DravikEngine::Testing {
namespace {

using Gameplay::GameLogic;

// The acting seat's slots, looked at once for the whole listing: only a free slot can take a card that is played or
// moves, and only a taken one can take equipment. Each move offered is still one that the rules allow.
class OwnSlots {
 public:
  // A snapshot in fixed arrays: it holds only as long as no card enters, leaves or changes a slot.
  OwnSlots(const Game& game, int player_id) {
    for (const Slot slot : Slot::GetAll(player_id)) {
      Group& group = game.IsCardOnSlot(slot) ? taken_ : free_;
      group.slots[group.count++] = slot;
    }
  }
  // Each in the order of Slot::GetAll.
  std::span<const Slot> Free() const { return free_.View(); }
  std::span<const Slot> Taken() const { return taken_.View(); }

 private:
  struct Group {
    // Points into this object, so the view must not outlive it.
    std::span<const Slot> View() const { return {slots.data(), count}; }
    std::array<Slot, Slot::kPerSide> slots;
    std::size_t count = 0;
  };
  Group free_;
  Group taken_;
};

void ListPlays(const Game& game, const OwnSlots& slots, const Card* card, std::vector<Move>& moves) {
  const auto offer = [&](Slot slot) {
    if (game.CanPlayCard(card, slot)) moves.push_back(Moves::Play(card, slot));
  };
  // Asked once for each card, so that one that cannot be paid for costs no look at the slots.
  if (!game.GetPlayer(card->player_id)->CanPayMana(card)) return;
  const CardData& data = *card->Data();
  if (data.IsRequireTargetSpell()) {
    // A spell can be aimed at a player, written as a slot made from the player's id, or at a slot
    // on the board. The acting seat's own slots would be too few here.
    for (const Player& player : game.players) offer(Slot(player.player_id));
    std::ranges::for_each(Slot::GetAll(), offer);
  } else if (data.IsBoardCard()) {
    std::ranges::for_each(slots.Free(), offer);
  } else if (data.IsEquipment()) {
    std::ranges::for_each(slots.Taken(), offer);
  } else {
    // Any other card needs no place and is offered once, without a slot.
    offer(Slot::None);
  }
}

void ListCasts(const Game& game, const Card* card, std::vector<Move>& moves) {
  for (const AbilityData* ability : card->GetAbilities()) {
    if (game.CanCastAbility(card, ability)) moves.push_back(Moves::Cast(card, ability));
  }
}

void ListBoardMoves(const Game& game, const OwnSlots& slots, const Card* card, std::vector<Move>& moves) {
  // Every attack needs an attacker that may attack at all, so most exhausted cards are done with at once.
  if (card->CanAttack()) {
    const Player& opponent = *game.GetOpponentPlayer(card->player_id);
    if (game.CanAttackTarget(card, &opponent)) moves.push_back(Moves::Attack(card, opponent));
    for (const Card* target : opponent.cards_board) {
      if (game.CanAttackTarget(card, target)) moves.push_back(Moves::Attack(card, target));
    }
  }
  // Outside the test for attacking, because a card that cannot attack may still be able to move.
  for (const Slot slot : slots.Free()) {
    if (game.CanMoveCard(card, slot)) moves.push_back(Moves::MoveTo(card, slot));
  }
  ListCasts(game, card, moves);
}

void ListTargets(const Game& game, const AbilityData& ability, const Card* caster, std::vector<Move>& moves) {
  for (const Player& player : game.players) {
    if (ability.CanTarget(game, caster, &player)) moves.push_back(Moves::Select(player));
    for (const Pile* pile : {&player.cards_board, &player.cards_equip}) {
      for (const Card* card : *pile) {
        if (ability.CanTarget(game, caster, card)) moves.push_back(Moves::Select(card));
      }
    }
  }
  // A card and the slot it lies on are asked about separately, so both can end up in the list.
  for (const Slot slot : Slot::GetAll()) {
    if (ability.CanTarget(game, caster, slot)) moves.push_back(Moves::Select(slot));
  }
}

void ListAnswers(const Game& game, std::vector<Move>& moves) {
  const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
  const Card* caster = game.GetCard(game.selector_caster_uid);
  if (game.selector == SelectorType::SelectTarget) {
    ListTargets(game, *ability, caster, moves);
  } else if (game.selector == SelectorType::SelectorCard) {
    for (const Card* card : ability->GetCardTargets(game, caster)) moves.push_back(Moves::Select(card));
  } else if (game.selector == SelectorType::SelectorChoice) {
    // The move carries the index into `chain_abilities`, not the position among the allowed
    // options: if the second of three is not allowed, 0 and 2 are offered.
    for (int option = 0; option < std::ssize(ability->chain_abilities); ++option) {
      if (game.CanSelectAbility(caster, ability->chain_abilities[option])) moves.push_back(Moves::Choose(option));
    }
  } else {
    // Every other selector is taken as a choice of cost. With 3 mana, and a limit no lower than
    // that, the offers are 0, 1, 2 and 3.
    const int most = std::min(game.GetPlayer(game.selector_player_id)->mana, GameLogic::kMaxSelectedCost);
    for (int cost = 0; cost <= most; ++cost) moves.push_back(Moves::Pay(cost));
  }
  // Added for each kind of selector, so the list is not empty even when no target fits.
  moves.push_back(Moves::Cancel());
}

}  // namespace

void ListLegalMoves(const Game& game, std::vector<Move>& moves) {
  // Cleared and not replaced, so a caller that passes the same vector again reuses its memory.
  // Outside of play it stays empty.
  moves.clear();
  if (game.state != GameState::Play) return;
  if (game.selector != SelectorType::None) return ListAnswers(game, moves);

  const Player& player = *game.GetActivePlayer();
  // One snapshot serves all cards, as listing does not change the game.
  const OwnSlots slots(game, player.player_id);
  for (const Card* card : player.cards_hand) ListPlays(game, slots, card, moves);
  for (const Card* card : player.cards_board) ListBoardMoves(game, slots, card, moves);
  for (const Card* card : player.cards_equip) ListCasts(game, card, moves);
  if (player.hero) ListCasts(game, player.hero, moves);
  moves.push_back(Moves::EndTurn());
}

// Cards are found by uid in the logic's own game, so a move listed from a copy of that game can be
// applied here. Legality is not checked at this point; the move is simply handed on.
void Apply(GameLogic& logic, const Move& move) {
  Game& game = *logic.GetGameData();
  Card* card = game.GetCard(move.card);
  Card* target = game.GetCard(move.target);
  switch (move.type) {
    case GameAction::PlayCard: return logic.PlayCard(card, move.slot);
    case GameAction::Move: return logic.MoveCard(card, move.slot);
    case GameAction::Attack: return logic.AttackTarget(card, target);
    // `value` depends on the type: a player's id here and in SelectPlayer, an option's index in
    // SelectChoice, an amount in SelectCost.
    case GameAction::AttackPlayer: return logic.AttackPlayer(card, game.GetPlayer(move.value));
    case GameAction::CastAbility: return logic.CastAbility(card, move.ability);
    case GameAction::SelectCard: return logic.SelectCard(target);
    case GameAction::SelectPlayer: return logic.SelectPlayer(game.GetPlayer(move.value));
    case GameAction::SelectSlot: return logic.SelectSlot(move.slot);
    case GameAction::SelectChoice: return logic.SelectChoice(move.value);
    case GameAction::SelectCost: return logic.SelectCost(move.value);
    case GameAction::CancelSelect: return logic.CancelSelection();
    case GameAction::EndTurn: return logic.NextStep();
  }
}

// Parts that a move lacks, or cards that the game does not find, are left out.
std::string Describe(const Game& game, const Move& move) {
  std::string text = GameAction::GetString(move.type);
  if (const Card* card = game.GetCard(move.card)) text += fmt::format(" {}", card->card_id);
  if (move.ability) text += " " + move.ability->id;
  if (const Card* target = game.GetCard(move.target)) text += fmt::format(" at {}", target->card_id);
  if (move.slot != Slot::None) text += fmt::format(" on {},{},{}", move.slot.x, move.slot.y, move.slot.p);
  // Zero is not printed: paying 3 ends in `with 3`, while paying 0 shows no amount.
  if (move.value != 0) text += fmt::format(" with {}", move.value);
  return text;
}

}  // namespace DravikEngine::Testing
